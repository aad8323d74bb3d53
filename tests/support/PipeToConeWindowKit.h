#pragma once
// What the pipe-to-cone and cone cyclone window tests share: a fixture of a window of either
// kind with its model, the pattern choice clicked and the panel's sketch, and the check of
// the hole in the cone's pattern.
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "geometry/MathModule.h"

#include "shapes/branches/Branches.h"
#include "shapes/branches/model/CPipeToCone.h"
#include "tests/support/ShapeWindowKit.h"

namespace testsupport {

namespace conehole {
struct Flat {
    double x, y;
};
inline double Cross(Flat o, Flat a, Flat b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// The open segments ab and cd cross.
inline bool Crosses(Flat a, Flat b, Flat c, Flat d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}
} // namespace conehole

// The cone's pattern (a fan about the apex at the origin, its seam's edges from List1(1) to
// List2(1) and from the last points) carries the hole as one closed outline inside the fan:
// the outline ends where it starts, every point lies between the seam's edges and between the
// two arcs, no stretch of it crosses the seam, and every stretch is as long as on
// the cone to within the curve of the cone (a hole split at the seam joins its halves by lines
// across the fan). `cone` is the hole on the cone, in the model's order (the pattern's
// reversed).
inline ::testing::AssertionResult OneClosedHoleInsideTheFan(const CRuleSurf& pattern, const C3DPoints& cone) {
    using conehole::Flat;
    if (!pattern.List3 || pattern.List3->Count() < 3) return ::testing::AssertionFailure() << "no hole";
    const C3DPoints& hole = *pattern.List3;
    const int n = hole.Count();
    if (cone.Count() != n) return ::testing::AssertionFailure() << n << " hole points on a hole of " << cone.Count();
    std::ostringstream wrong;
    const C3DPoint& first = *hole.Item(1);
    const C3DPoint& last = *hole.Item(n);
    if (std::hypot(first.x - last.x, first.y - last.y) > 1e-6) wrong << " the outline is open;";

    // The fan's opening, turned through along the base arc.
    const C3DPoints& base = *pattern.List2;
    const C3DPoints& top = *pattern.List1;
    double fan = 0;
    for (int i = 2; i <= base.Count(); ++i) {
        const C3DPoint& a = *base.Item(i - 1);
        const C3DPoint& b = *base.Item(i);
        fan += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    }
    const double seamTurn = std::atan2(base.Item(1)->y, base.Item(1)->x);
    const double inner = std::hypot(top.Item(1)->x, top.Item(1)->y);
    const double outer = std::hypot(base.Item(1)->x, base.Item(1)->y);
    for (int i = 1; i <= n; ++i) {
        const C3DPoint& q = *hole.Item(i);
        double turn = std::atan2(q.y, q.x) - seamTurn;
        if (turn < 0) turn += MathModule::TwoPi;
        const double r = std::hypot(q.x, q.y);
        if (turn <= 1e-9 || turn >= fan - 1e-9) wrong << " point " << i << " at " << turn << " outside the fan's " << fan << ';';
        if (r < inner - 1e-6 || r > outer + 1e-6) wrong << " point " << i << " " << r << " from the apex;";
    }

    // The seam's edges; the arcs are held to by the distances above, as true arcs: their chords
    // cut inside them, where a hole that touches the top or the base plane reaches past them.
    const std::pair<Flat, Flat> edges[] = {
        {{top.Item(1)->x, top.Item(1)->y}, {base.Item(1)->x, base.Item(1)->y}},
        {{top.Item(top.Count())->x, top.Item(top.Count())->y}, {base.Item(base.Count())->x, base.Item(base.Count())->y}}};
    for (int i = 1; i < n; ++i) {
        const Flat a{hole.Item(i)->x, hole.Item(i)->y}, b{hole.Item(i + 1)->x, hole.Item(i + 1)->y};
        for (const auto& [c, d] : edges)
            if (conehole::Crosses(a, b, c, d)) {
                wrong << " stretch " << i << " crosses the seam;";
                break;
            }
        const double flat = std::hypot(b.x - a.x, b.y - a.y);
        const double solid = MathModule::Distance3D(*cone.Item(n + 1 - i), *cone.Item(n - i));
        if (flat < solid - 1e-6 || flat > 1.02 * solid + 1e-6)
            wrong << " stretch " << i << " is " << flat << " long, " << solid << " on the cone;";
    }
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong.str();
}

template <typename W>
class PipeToConeWindowTest : public ShapeWindowTest<W> {
protected:
    using ShapeWindowTest<W>::window;
    using ShapeWindowTest<W>::boxes;
    using typename ShapeWindowTest<W>::BoxTexts;
    using ShapeWindowTest<W>::OnePlainBox;
    using ShapeWindowTest<W>::With;

    CPipeToCone& Model() { return this->template ModelOf<CPipeToCone>(); }
    QImage PanelSketch(int type = 0) const {
        return window->Picture1[size_t(type)]->template findChild<QLabel*>("picSketch")->pixmap().toImage();
    }
    // The pattern choice: 0 the cone, 1 the pipe.
    void Choose(int index) {
        QTest::mouseClick(window->template findChild<QRadioButton*>("optPatternSelect" + QString::number(index)),
                          Qt::LeftButton);
    }
};

} // namespace testsupport
