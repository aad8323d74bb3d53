#pragma once
// Checks that a pattern is the exact development of its model: each strip between
// neighbouring generators keeps all six distances between its four corners. Six kept distances
// also prove the model's strip flat: a warped strip cannot be laid down without changing one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/CRuleSurf.h"
#include "geometry/MathModule.h"

namespace stripchecks {

// A pattern developed by triangles lists the generators in the reverse order of the model's.
enum class Order { Reversed, Same };

inline ::testing::AssertionResult EveryStripKeepsItsLengths(const CRuleSurf& model, const CRuleSurf& pattern,
                                                            double tolerance = 1e-9, Order order = Order::Reversed) {
    const int n = model.List1->Count();
    if (pattern.List1->Count() != n || pattern.List2->Count() != n || model.List2->Count() != n)
        return ::testing::AssertionFailure() << "the pattern has " << pattern.List1->Count() << " generators, the model "
                                             << n;
    auto m = [&](int list, int i) { return *(list == 1 ? model.List1 : model.List2)->Item(i); };
    auto p = [&](int list, int i) {
        return *(list == 1 ? pattern.List1 : pattern.List2)->Item(order == Order::Reversed ? n + 1 - i : i);
    };
    for (int i = 1; i < n; ++i) {
        const std::pair<int, int> corners[] = {{1, i}, {2, i}, {1, i + 1}, {2, i + 1}};
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const auto [la, ia] = corners[a];
                const auto [lb, ib] = corners[b];
                const double dm = MathModule::Distance3D(m(la, ia), m(lb, ib));
                const double dp = MathModule::Distance3D(p(la, ia), p(lb, ib));
                if (std::fabs(dm - dp) > tolerance)
                    return ::testing::AssertionFailure()
                           << "strip " << i << ": the distance between list " << la << " point " << ia << " and list "
                           << lb << " point " << ib << " is " << dm << " in the model and " << dp << " in the pattern";
            }
    }
    return ::testing::AssertionSuccess();
}

// The length of a polyline.
inline double Length(const C3DPoints& list) {
    double l = 0;
    for (int i = 2; i <= list.Count(); ++i) l += MathModule::Distance3D(*list.Item(i - 1), *list.Item(i));
    return l;
}

// A flat face of a prism, upright between two neighbouring corners: the length of its top edge
// and its area.
struct Face {
    double top = 0;
    double area = 0;
};

// The face between the plan points at angles a0 and a1 on the circle of radius R, under the top
// height z = top(x) and over the bottom z = bottom(x), measured by sampling the heights along the
// face at `samples` equal steps: independent of the points a model chooses. A kink of the top
// between two samples shortens its length by less than a step's length.
template <typename Top, typename Bottom>
Face TrueFace(double R, double a0, double a1, Top top, Bottom bottom, int samples = 100000) {
    const double x0 = R * std::cos(a0), y0 = R * std::sin(a0), x1 = R * std::cos(a1), y1 = R * std::sin(a1);
    const double width = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)), ds = width / samples;
    Face f;
    double zLast = top(x0), hLast = zLast - bottom(x0);
    for (int i = 1; i <= samples; ++i) {
        const double x = x0 + (x1 - x0) * i / samples;
        const double z = top(x), h = z - bottom(x);
        f.top += std::sqrt(ds * ds + (z - zLast) * (z - zLast));
        f.area += ds * (h + hLast) / 2;
        zLast = z;
        hLast = h;
    }
    return f;
}

// The developed faces of a prism's strip, in order: the corners are the model's points on the
// corner circle of radius R; between two of them the pattern's top edge may bend at points of
// its own. Each face's top is the pattern's top edge from corner to corner, its area that of
// the outline between their generators.
inline std::vector<Face> DevelopedFaces(const CRuleSurf& model, const CRuleSurf& pattern, double R) {
    std::vector<int> corners;
    for (int i = 1; i <= model.List1->Count(); ++i) {
        const C3DPoint& p = *model.List1->Item(i);
        if (std::fabs(std::hypot(p.x, p.y) - R) < 1e-9 * R) corners.push_back(i);
    }
    std::vector<Face> faces;
    for (size_t k = 1; k < corners.size(); ++k) {
        const int from = corners[k - 1], to = corners[k];
        std::vector<C3DPoint> outline;
        for (int i = from; i <= to; ++i) outline.push_back(*pattern.List1->Item(i));
        for (int i = to; i >= from; --i) outline.push_back(*pattern.List2->Item(i));
        Face f;
        for (int i = from + 1; i <= to; ++i)
            f.top += MathModule::Distance3D(*pattern.List1->Item(i - 1), *pattern.List1->Item(i));
        double twice = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const C3DPoint& a = outline[i];
            const C3DPoint& b = outline[(i + 1) % outline.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        f.area = std::fabs(twice) / 2;
        faces.push_back(f);
    }
    return faces;
}

} // namespace stripchecks
