// The general transition model: its outlines, and its pattern checked against facts that do
// not come from its own formulas (the isometry of the development, edge lengths, symmetry,
// analytic lengths of the rectangle-to-round).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/transitions/model/CTransition.h"
#include "tests/support/DevelopmentIsometry.h"
#include "tests/support/Measure.h"

namespace {

using MathModule::Pi;
using testsupport::IsExactDevelopment;

using testsupport::Distance;

C3DPoint Mid(const C3DPoint& a, const C3DPoint& b) { return C3DPoint((a.x + b.x) / 2, (a.y + b.y) / 2, (a.Z + b.Z) / 2); }

// A rectangle L_x by L_y under a round of diameter D at height H, as the rectangle to round
// window sets it.
CTransition RectToRound(double Lx, double Ly, double D, double H, int32_t segs = 12) {
    CTransition m;
    m.BaseLengthX = Lx;
    m.BaseLengthY = Ly;
    m.TopLengthX = m.TopLengthY = D;
    m.TopRad1 = m.TopRad2 = D / 2;
    m.Height = H;
    m.segs = segs;
    return m;
}

double EdgeLength(const C3DPoints& list) {
    double length = 0;
    for (int i = 1; i < list.Count(); ++i) length += Distance(*list.Item(i), *list.Item(i + 1));
    return length;
}

// Pattern point of model generator i (the pattern runs in reverse).
const C3DPoint& Developed(const C3DPointsPtr& list, int i) { return *list->Item(list->Count() + 1 - i); }

} // namespace

// A sharp base under a centred circle: 4n + 2 points an outline, the seams on the +X side,
// each base corner holding one arc's n points with the flags 5, 0, 1, ..., 0, 5, the circle's
// points at its radius.
TEST(TransitionOutline, ARectangleUnderACentredCircle) {
    CTransition m = RectToRound(500, 400, 300, 350);
    m.ConstructModel();
    const C3DPoints& top = *m.ModelSurface->List1;
    const C3DPoints& base = *m.ModelSurface->List2;
    const int n = 7;
    ASSERT_EQ(top.Count(), 30);
    ASSERT_EQ(base.Count(), 30);
    EXPECT_NEAR(Distance(*base.Item(1), C3DPoint(250, 0, 0)), 0, 1e-12);
    EXPECT_NEAR(Distance(*top.Item(1), C3DPoint(150, 0, 350)), 0, 1e-12);
    EXPECT_EQ(base.Item(1)->Flag, PointFlag::Key);
    EXPECT_EQ(base.Item(30)->Flag, PointFlag::Key);
    const C3DPoint corners[4] = {{250, 200, 0}, {-250, 200, 0}, {-250, -200, 0}, {250, -200, 0}};
    const int16_t flags[n] = {5, 0, 1, 0, 1, 0, 5};
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= n; ++i) {
            const int at = 1 + k * n + i;
            EXPECT_NEAR(Distance(*base.Item(at), corners[k]), 0, 1e-12) << at;
            EXPECT_EQ(base.Item(at)->Flag, flags[i - 1]) << at;
            EXPECT_EQ(top.Item(at)->Flag, flags[i - 1]) << at;
            // Counter-clockwise from +X in steps of pi/segs, a quarter turn an arc.
            const double theta = k * Pi / 2 + (i - 1) * Pi / 12;
            EXPECT_NEAR(Distance(*top.Item(at), C3DPoint(150 * std::cos(theta), 150 * std::sin(theta), 350)), 0, 1e-9)
                << at;
        }
}

// The other end shapes of the family: an oval's arcs share two centres and its seam is the
// middle of its +X end; an ellipse's points lie at equal plan angles on it; a rounded
// rectangle's straight sides run between its arcs.
TEST(TransitionOutline, OvalEllipseAndRoundedRectangle) {
    CTransition m = RectToRound(500, 400, 300, 350);
    m.TopLengthX = 400;
    m.TopLengthY = 200;
    m.TopRad1 = m.TopRad2 = 100; // an oval
    m.BaseRad1 = 250;
    m.BaseRad2 = 200;            // an ellipse
    m.ConstructModel();
    const C3DPoints& top = *m.ModelSurface->List1;
    const C3DPoints& base = *m.ModelSurface->List2;
    const int n = 7;
    EXPECT_NEAR(Distance(*top.Item(1), C3DPoint(200, 0, 350)), 0, 1e-12);
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i <= n; ++i) {
            const int at = 1 + k * n + i;
            const double theta = k * Pi / 2 + (i - 1) * Pi / 12;
            const C3DPoint centre(k == 0 || k == 3 ? 100 : -100, 0, 350);
            EXPECT_NEAR(Distance(*top.Item(at), centre), 100, 1e-9) << at;
            const C3DPoint& p = *base.Item(at);
            EXPECT_NEAR(p.x * p.x / (250.0 * 250) + p.y * p.y / (200.0 * 200), 1, 1e-12) << at;
            EXPECT_NEAR(std::remainder(std::atan2(p.y, p.x) - theta, 2 * Pi), 0, 1e-9) << at;
        }

    // A rounded rectangle offset in Y keeps its seam at the middle of its own +X side.
    m.TopLengthX = 300;
    m.TopLengthY = 260;
    m.TopRad1 = m.TopRad2 = 40;
    m.TopOffsetY = 30;
    m.ConstructModel();
    EXPECT_NEAR(Distance(*m.ModelSurface->List1->Item(1), C3DPoint(150, 30, 350)), 0, 1e-12);
    EXPECT_NEAR(Distance(*m.ModelSurface->List1->Item(2), C3DPoint(150, 30 + 90, 350)), 0, 1e-12);
}

// Odd fold-line counts, which only a file can bring: every arc still spans a quarter turn, so
// its last point meets the next arc's first and the outline never folds back.
TEST(TransitionOutline, AnOddFoldLineCountStillTurnsAQuarterAnArc) {
    for (const auto& [segs, n] : {std::pair{13, 8}, std::pair{11, 6}, std::pair{1, 2}}) {
        SCOPED_TRACE(segs);
        EXPECT_EQ(CTransition::ArcPoints(segs), n);
        CTransition m = RectToRound(500, 400, 300, 350, segs);
        m.DevelopModel();
        const C3DPoints& top = *m.ModelSurface->List1;
        ASSERT_EQ(top.Count(), 4 * n + 2);
        double turned = 0;
        for (int i = 1; i < top.Count(); ++i) {
            const C3DPoint &p = *top.Item(i), &q = *top.Item(i + 1);
            const double step = std::remainder(std::atan2(q.y, q.x) - std::atan2(p.y, p.x), 2 * Pi);
            EXPECT_GE(step, -1e-12) << i;
            turned += step;
        }
        EXPECT_NEAR(turned, 2 * Pi, 1e-9);
        EXPECT_TRUE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface, {.everyStripPlanar = true}));
    }
}

// The pattern is the surface's exact development, with and without offsets and tilts: every
// strip of a rectangle to round is a triangle, so every side holds. Other end shapes keep the
// sides the triangulation keeps.
TEST(TransitionPattern, IsTheExactDevelopmentOfTheModel) {
    struct Case {
        const char* name;
        std::function<void(CTransition&)> set;
        bool triangles;
    } cases[] = {
        {"centred", [](CTransition&) {}, true},
        {"offset", [](CTransition& m) { m.TopOffsetX = 120; m.TopOffsetY = -70; }, true},
        {"tilted about X", [](CTransition& m) { m.TopTiltX = 0.3; m.BaseTiltX = -0.2; }, true},
        {"tilted about Y", [](CTransition& m) { m.TopTiltY = -0.4; m.BaseTiltY = 0.15; }, true},
        {"everything", [](CTransition& m) {
             m.TopOffsetX = 60; m.TopOffsetY = 40; m.TopTiltX = 0.2; m.TopTiltY = 0.1;
             m.BaseTiltX = -0.1; m.BaseTiltY = 0.25; m.segs = 144; }, true},
        {"negative height", [](CTransition& m) { m.Height = -350; }, true},
        {"half", [](CTransition& m) { m.HalfPattern = true; m.TopTiltY = 0.3; }, true},
        {"a round of no size", [](CTransition& m) { m.TopLengthX = m.TopLengthY = m.TopRad1 = m.TopRad2 = 0; }, true},
        {"rounded rectangle to ellipse", [](CTransition& m) {
             m.BaseRad1 = m.BaseRad2 = 60; m.TopLengthX = 360; m.TopRad1 = 180; m.TopOffsetY = 20; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTransition m = RectToRound(500, 400, 300, 350);
        c.set(m);
        m.DevelopModel();
        EXPECT_TRUE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface, {.everyStripPlanar = c.triangles}));
    }
}

// The developed edges keep the model's lengths: the rectangle's perimeter and the chords of the
// circle.
TEST(TransitionPattern, TheDevelopedEdgesHaveTheLengthsOfTheEnds) {
    for (int32_t segs : {12, 24, 144}) {
        SCOPED_TRACE(segs);
        CTransition m = RectToRound(500, 400, 300, 350, segs);
        m.TopOffsetX = 50;
        m.TopOffsetY = -30;
        m.TopTiltX = 0.2;
        m.BaseTiltY = -0.3;
        m.DevelopModel();
        EXPECT_NEAR(EdgeLength(*m.PatternSurface->List2), 2 * (500 + 400), 1e-9);
        EXPECT_NEAR(EdgeLength(*m.PatternSurface->List1), 2 * segs * 2 * 150 * std::sin(Pi / (2 * segs)), 1e-9);
    }
}

// A centred level transition unrolls symmetrically about the line through the developed -X
// point of the round and the middle of the developed -X side: generator i mirrors 4n + 3 - i.
// Its seam generator and its side triangles have the lengths of the solid.
TEST(TransitionPattern, ACentredTransitionIsSymmetricWithTheLengthsOfTheSolid) {
    const double Lx = 500, Ly = 400, D = 300, H = 350;
    CTransition m = RectToRound(Lx, Ly, D, H);
    m.DevelopModel();
    const auto& top = m.PatternSurface->List1;
    const auto& base = m.PatternSurface->List2;
    const int n = 7, N = 4 * n + 2;
    const C3DPoint axisA = Developed(top, 2 * n + 1);
    const C3DPoint axisB = Mid(Developed(base, 2 * n + 1), Developed(base, 2 * n + 2));
    const double ux = (axisB.x - axisA.x) / Distance(axisA, axisB), uy = (axisB.y - axisA.y) / Distance(axisA, axisB);
    auto mirrored = [&](const C3DPoint& p) {
        const double t = (p.x - axisA.x) * ux + (p.y - axisA.y) * uy;
        const double fx = axisA.x + t * ux, fy = axisA.y + t * uy;
        return C3DPoint(2 * fx - p.x, 2 * fy - p.y, p.Z);
    };
    for (int i = 1; i <= N; ++i) {
        EXPECT_NEAR(Distance(mirrored(Developed(top, i)), Developed(top, N + 1 - i)), 0, 1e-9) << i;
        EXPECT_NEAR(Distance(mirrored(Developed(base, i)), Developed(base, N + 1 - i)), 0, 1e-9) << i;
    }

    EXPECT_NEAR(Distance(Developed(top, 1), Developed(base, 1)), std::hypot(Lx / 2 - D / 2, H), 1e-9);
    // The +Y side: generators n + 1 and n + 2 share the round's +Y point.
    const C3DPoint apex = Developed(top, n + 1), c1 = Developed(base, n + 1), c2 = Developed(base, n + 2);
    EXPECT_NEAR(Distance(c1, c2), Lx, 1e-9);
    const double height = std::fabs((c2.x - c1.x) * (apex.y - c1.y) - (c2.y - c1.y) * (apex.x - c1.x)) / Lx;
    EXPECT_NEAR(height, std::hypot(H, Ly / 2 - D / 2), 1e-9);
}

// A half pattern (no offset in Y, tilts about Y only) develops from the same first generator:
// its points are the full pattern's, and it ends at the middle of the full pattern's -X side.
TEST(TransitionPattern, AHalfPatternIsTheFirstHalfOfTheFullOne) {
    CTransition m = RectToRound(500, 400, 300, 350, 24);
    m.TopOffsetX = 40;
    m.TopTiltY = 0.2;
    m.BaseTiltY = -0.1;
    m.DevelopModel();
    const CRuleSurfPtr full = m.PatternSurface;
    m.HalfPattern = true;
    m.DevelopModel();
    const CRuleSurfPtr half = m.PatternSurface;
    const int n = 13;
    ASSERT_EQ(half->List1->Count(), 2 * n + 2);
    for (int i = 1; i <= 2 * n + 1; ++i) {
        EXPECT_NEAR(Distance(Developed(half->List1, i), Developed(full->List1, i)), 0, 1e-9) << i;
        EXPECT_NEAR(Distance(Developed(half->List2, i), Developed(full->List2, i)), 0, 1e-9) << i;
    }
    const C3DPoint middle = Mid(Developed(full->List2, 2 * n + 1), Developed(full->List2, 2 * n + 2));
    EXPECT_NEAR(Distance(*half->List2->Item(1), middle), 0, 1e-9);
    EXPECT_EQ(half->List2->Item(1)->Flag, PointFlag::Key);

    // Asked for with an offset in Y, which cannot be halved, the whole surface is developed
    // rather than a surface whose two edges do not pair up.
    m.TopOffsetY = 10;
    m.DevelopModel();
    EXPECT_EQ(m.ModelSurface->List1->Count(), 4 * n + 2);
    EXPECT_EQ(m.ModelSurface->List2->Count(), 4 * n + 2);
}

// A top tilted about Y lies on its tilted plane at its radius from its centre; about X likewise;
// a base tilted about X turns about the X axis through the origin.
TEST(TransitionModel, TiltsTurnEachEndAboutItsOwnCentre) {
    const double a = MathModule::DegToRad(20), xT = 80, yT = -30, H = 350;
    for (int axis : {1, 2}) {
        SCOPED_TRACE(axis);
        CTransition m = RectToRound(500, 400, 300, H);
        m.TopOffsetX = xT;
        m.TopOffsetY = yT;
        (axis == 1 ? m.TopTiltX : m.TopTiltY) = a;
        m.ConstructModel();
        for (const auto& p : *m.ModelSurface->List1) {
            EXPECT_NEAR(Distance(*p, C3DPoint(xT, yT, H)), 150, 1e-9);
            EXPECT_NEAR(p->Z - H, ((axis == 1 ? p->y - yT : p->x - xT)) * std::tan(a), 1e-9);
        }
    }
    CTransition m = RectToRound(500, 400, 300, H);
    m.BaseTiltX = a;
    m.ConstructModel();
    const C3DPoint& corner = *m.ModelSurface->List2->Item(2); // (250, 200, 0) before the turn
    EXPECT_NEAR(Distance(corner, C3DPoint(250, 200 * std::cos(a), 200 * std::sin(a))), 0, 1e-9);
}

// The settings the model only stores change nothing.
TEST(TransitionModel, VariantJoinAngleAndMiscellaneousChangeNothing) {
    CTransition plain = RectToRound(500, 400, 300, 350);
    plain.DevelopModel();
    CTransition other = RectToRound(500, 400, 300, 350);
    other.Dtype = 1;
    other.JoinAngle = 1.2;
    other.Miscellaneous = 3;
    other.DevelopModel();
    const CRuleSurf &a = *plain.PatternSurface, &b = *other.PatternSurface;
    ASSERT_EQ(a.List1->Count(), b.List1->Count());
    for (int i = 1; i <= a.List1->Count(); ++i) {
        EXPECT_EQ(Distance(*a.List1->Item(i), *b.List1->Item(i)), 0) << i;
        EXPECT_EQ(Distance(*a.List2->Item(i), *b.List2->Item(i)), 0) << i;
    }
}

// Warning 25 for a seam lap wider than the gap between the seam edges, in the "User Error" box;
// none for a narrow lap or a butt join.
TEST(TransitionModel, ASeamLapWiderThanTheSeamGapIsReported) {
    struct Case { int16_t join; double lap; bool warned; } cases[] = {
        {LapBits::Seam, 5, false}, {LapBits::Seam, 5000, true}, {LapBits::None, 5000, false}};
    for (const auto& c : cases) {
        CTransition m = RectToRound(500, 400, 300, 350);
        m.JoinType = c.join;
        m.LapSize = c.lap;
        m.DevelopModel();
        const auto warnings = m.TakeWarnings();
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.join << " " << c.lap;
        if (c.warned) {
            EXPECT_EQ(warnings[0].MessageNumber, ModelMessage::SeamLapTooLarge);
            EXPECT_TRUE(warnings[0].UserError);
        }
    }
}

// The isometry check is no formality: a pattern point moved by a micrometre fails it, and so
// does a curved strip where every strip must be planar.
TEST(IsometryCheck, CatchesAMovedPointAndACurvedStrip) {
    CTransition m = RectToRound(500, 400, 300, 350);
    m.DevelopModel();
    ASSERT_TRUE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface));
    m.PatternSurface->List2->Item(9)->x += 1e-6;
    EXPECT_FALSE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface));

    m.BaseRad1 = m.BaseRad2 = 60; // an ellipse over rounded corners
    m.TopLengthX = 360;
    m.TopRad1 = 180;
    m.DevelopModel();
    EXPECT_TRUE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface));
    EXPECT_FALSE(IsExactDevelopment(*m.ModelSurface, *m.PatternSurface, {.everyStripPlanar = true}));
}
