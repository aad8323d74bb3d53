#include "CTriangulation.h"

#include <vector>

#include "GeometryError.h"
#include "MathModule.h"

using namespace MathModule;

void CTriangulation::DevelopSurface() {
    const CRuleSurf& model = geometry::Deref(ModelSurface);
    const C3DPoints& list1 = geometry::Deref(model.List1);
    const C3DPoints& list2 = geometry::Deref(model.List2);
    const int16_t n = geometry::ToInt16(static_cast<long long>(list1.Count()));

    // The running point starts as a copy: the caller's BasePoint is never moved.
    C3DPoint p = BasePoint ? *BasePoint : C3DPoint();
    double theta = 0.0;
    // The generators are laid from the base point on and handed out in reverse order.
    std::vector<C3DPoint> l1, l2;
    l1.reserve(static_cast<size_t>(n > 0 ? n : 0));
    l2.reserve(static_cast<size_t>(n > 0 ? n : 0));

    for (int32_t i = 1; i <= n; ++i) {
        const C3DPoint& a = *list1.Item(i);
        const C3DPoint& b = *list2.Item(i);
        double ab = Distance3D(a, b);
        if (i < n) {
            const C3DPoint& c = *list1.Item(i + 1);
            const C3DPoint& d = *list2.Item(i + 1);
            double ac = Distance3D(a, c);
            double bd = Distance3D(b, d);
            double ad = Distance3D(a, d);
            double bc = Distance3D(b, c);
            const double h = TriangleAngle(bc, ac, ab);
            const double k = TriangleAngle(bd, ab, ad);
            C3DPoint pb = PolarPoint(p, theta, ab);
            const C3DPoint pc = PolarPoint(p, theta - h, ac);
            const C3DPoint pd = PolarPoint(p, theta - k, ad);
            theta = PlanAngle(pc, pd);
            l1.emplace_back(p.x, p.y, p.Z, a.Flag);
            l2.emplace_back(pb.x, pb.y, pb.Z, b.Flag);
            p = pc;
        } else {
            // The strip back to the first generator would be discarded, so only the last
            // generator itself is laid; a length below 1e-8 still counts as 0.
            const float f = static_cast<float>(ab);
            if (f > -1e-8f && f < 1e-8f) ab = 0.0;
            const C3DPoint pb = PolarPoint(p, theta, ab);
            l1.emplace_back(p.x, p.y, p.Z, a.Flag);
            l2.emplace_back(pb.x, pb.y, pb.Z, b.Flag);
        }
    }

    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = NewPoints();
    pattern->List2 = NewPoints();
    for (auto it = l1.rbegin(); it != l1.rend(); ++it) pattern->List1->Add(*it);
    for (auto it = l2.rbegin(); it != l2.rend(); ++it) pattern->List2->Add(*it);
    Pattern = pattern;
}
