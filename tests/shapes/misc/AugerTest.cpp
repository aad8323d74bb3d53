// The auger flight: its helices, its turns, the development of each turn and the flat ring.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/misc/model/CAuger.h"
#include "tests/support/DevelopmentIsometry.h"

using MathModule::Pi;
using MathModule::TwoPi;
using testsupport::IsExactDevelopment;
using testsupport::PathLength;

namespace {

// Runs CAuger without a window. The fixture holds a parallel flight of two and a half turns; a
// test alters its fields, calls ConstructModel for the helical surfaces or DevelopModel for the
// flat pieces, and reads ModelSurfaceList and PatternSurfaceList. For types 0 and 1 DevelopModel
// fills both lists, so each piece can be checked against its turn; types 2 and 3 give a single
// ring with no model. Fields must be set before the call, as the lists keep the result of the last
// one. Radii are measured from the axis in plan, so Z plays no part in them.
double PlanRadius(const C3DPoint& p) { return std::hypot(p.x, p.y); }

// The plan angle of p in [0, 2 pi).
double PlanAngle(const C3DPoint& p) {
    // atan2 gives -pi to pi, so an angle below the x axis is raised by a turn: -90 degrees reads
    // as 270.
    const double a = std::atan2(p.y, p.x);
    return a < 0 ? a + 2 * std::acos(-1.0) : a;
}

// The defaults give 250 / 100 = 2.5 turns between radii 50 and 100. With segs 12 a turn has 2 x 12
// + 1 = 25 points along an edge. Turn and Piece count from 1 and need their list built first.
struct Flight : ::testing::Test {
    CAuger m;
    void SetUp() override {
        m.segs = 12;
        m.Pitch = 100;
        m.Length = 250;
        m.InsideDia1 = m.InsideDia2 = 100;
        m.OutsideDia1 = m.OutsideDia2 = 200;
    }
    const CRuleSurf& Turn(int k) const { return *m.ModelSurfaceList->Item(k); }
    const CRuleSurf& Piece(int k) const { return *m.PatternSurfaceList->Item(k); }
};

} // namespace

TEST(AugerHelix, EveryPointLiesAtItsRadiusAndHeight) {
    struct Case {
        const char* what;
        // radiusStep and pitch are changes over a whole turn, whatever the fraction: a third of a
        // turn from radius 150 with step -30 and pitch 90 ends at radius 140, 30 above its start.
        double fraction, radiusStep, radius, pitch;
        C3DPoint start;
    } cases[] = {
        {"a whole turn", 1.0, 0.0, 50, 100, C3DPoint()},
        {"a half turn, raised", 0.5, 0.0, 75, 120, C3DPoint(0, 0, 240)},
        {"a narrowing turn", 1.0, -24.875, 199.5, 250, C3DPoint()},
        {"a third of a narrowing turn", 1.0 / 3, -30, 150, 90, C3DPoint(0, 0, 10)},
    };
    constexpr int16_t n = 24;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto points = CAuger::HelixPoints(c.fraction, c.start, c.radiusStep, n, c.radius, c.pitch);
        ASSERT_EQ(points->Count(), n + 1);
        for (int i = 1; i <= n + 1; ++i) {
            const C3DPoint& p = *points->Item(i);
            const double t = c.fraction * (i - 1) / n;  // the share of a whole turn
            EXPECT_NEAR(PlanRadius(p), c.radius + c.radiusStep * t, 1e-9) << "point " << i;
            EXPECT_NEAR(p.Z, c.start.Z + c.pitch * t, 1e-9) << "point " << i;
            // Cosine and sine are compared instead of the angle, which jumps between 0 and 2 pi
            // where a whole turn closes.
            EXPECT_NEAR(std::cos(PlanAngle(p)), std::cos(2 * Pi * t), 1e-9) << "point " << i;
            EXPECT_NEAR(std::sin(PlanAngle(p)), std::sin(2 * Pi * t), 1e-9) << "point " << i;
            EXPECT_EQ(p.Flag, i % 2) << "point " << i;
        }
    }
    // A whole turn ends above its start, one pitch up.
    const auto turn = CAuger::HelixPoints(1, C3DPoint(), 0, n, 50, 100);
    EXPECT_NEAR(turn->Item(n + 1)->x, 50, 1e-9);
    EXPECT_NEAR(turn->Item(n + 1)->y, 0, 1e-9);
    EXPECT_NEAR(turn->Item(n + 1)->Z, 100, 1e-9);
}

TEST(AugerHelix, ExtentXStartsItsMaximumAtZero) {
    C3DPoints left;
    for (double x : {-30.0, -10.0, -20.0}) left.Add(C3DPoint(x, 0, 0));
    EXPECT_DOUBLE_EQ(CAuger::ExtentX(left), 30);  // 0 - (-30)
    // The minimum has no such start: 70 - 15 = 55, where one begun at zero would give 70.
    C3DPoints right;
    for (double x : {40.0, 15.0, 70.0}) right.Add(C3DPoint(x, 5, 0));
    EXPECT_DOUBLE_EQ(CAuger::ExtentX(right), 55);
}

TEST_F(Flight, TwoAndAHalfPitchesGiveTwoWholeTurnsAndAHalfTurn) {
    m.ConstructModel();
    ASSERT_EQ(m.ModelSurfaceList->Count(), 3);
    // A flight is held as a list of turns, so the single surface stays unset.
    EXPECT_FALSE(m.ModelSurface);
    for (int k = 1; k <= 3; ++k) {
        const CRuleSurf& t = Turn(k);
        ASSERT_EQ(t.List1->Count(), 25);
        ASSERT_EQ(t.List2->Count(), 25);
        for (int i = 1; i <= 25; ++i) {
            const C3DPoint &in = *t.List1->Item(i), &out = *t.List2->Item(i);
            EXPECT_NEAR(PlanRadius(in), 50, 1e-9);
            EXPECT_NEAR(PlanRadius(out), 100, 1e-9);
            // A radial generator: the same plan direction and height at both ends.
            EXPECT_NEAR(out.x, 2 * in.x, 1e-9);
            EXPECT_NEAR(out.y, 2 * in.y, 1e-9);
            EXPECT_DOUBLE_EQ(out.Z, in.Z);
        }
        EXPECT_NEAR(t.List1->Item(1)->Z, 100 * (k - 1), 1e-9) << "turn " << k;
        EXPECT_NEAR(PlanAngle(*t.List1->Item(1)), 0, 1e-12);
    }
    // The half turn spans 180 degrees and half a pitch.
    const CRuleSurf& half = Turn(3);
    EXPECT_NEAR(half.List2->Item(25)->x, -100, 1e-9);
    EXPECT_NEAR(half.List2->Item(25)->y, 0, 1e-9);
    EXPECT_NEAR(half.List2->Item(25)->Z, 250, 1e-9);
}

TEST_F(Flight, TheTurnsFollowTheRatioOfLengthToPitch) {
    // The count is length over pitch rounded up: 40 / 100 gives one part turn, while 300 / 100
    // gives exactly three and no empty fourth.
    struct Case {
        double length;
        int turns;
        double lastTop;  // height where the last turn ends
    } cases[] = {{100, 1, 100}, {40, 1, 40}, {300, 3, 300}, {1, 1, 1}, {32767 * 100.0, 32767, 3276700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        m.Length = c.length;
        // One fold line leaves 3 points to an edge, which keeps the flight of 32767 turns small.
        m.segs = c.turns > 100 ? 1 : 12;
        m.ConstructModel();
        ASSERT_EQ(m.ModelSurfaceList->Count(), c.turns);
        const C3DPoints& last = *Turn(c.turns).List1;
        EXPECT_NEAR(last.Item(last.Count())->Z, c.lastTop, 1e-6);
    }
    // Beyond the 16-bit turn counter the flight is an overflow that leaves nothing.
    m.Length = 32768 * 100.0;
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
    EXPECT_FALSE(m.ModelSurfaceList);
}

TEST_F(Flight, ATaperedFlightStartsHalfAThicknessInAndEndsOnItsFarDiameters) {
    m.Dtype = 1;
    m.OutsideDia1 = 400;
    m.OutsideDia2 = 200;
    m.InsideDia1 = 300;
    m.InsideDia2 = 100;
    m.Thickness = 10;
    m.Length = 1000;
    m.Pitch = 250;
    m.ConstructModel();
    ASSERT_EQ(m.ModelSurfaceList->Count(), 4);
    // The outer radius falls 100 over a length of 1000, so starting half of thickness 10 along it
    // loses 5 x 0.1 = 0.5: 200 becomes 199.5. The four turns share the rest evenly, (199.5 - 100)
    // / 4 = 24.875 each. The inner radius falls at the same rate, from 149.5 to 50.
    const double outer[] = {199.5, 174.625, 149.75, 124.875}, inner[] = {149.5, 124.625, 99.75, 74.875};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(PlanRadius(*Turn(k).List2->Item(1)), outer[k - 1], 1e-9) << "turn " << k;
        EXPECT_NEAR(PlanRadius(*Turn(k).List1->Item(1)), inner[k - 1], 1e-9) << "turn " << k;
    }
    EXPECT_NEAR(PlanRadius(*Turn(4).List2->Item(25)), 100, 1e-9);
    EXPECT_NEAR(PlanRadius(*Turn(4).List1->Item(25)), 50, 1e-9);
    EXPECT_NEAR(Turn(4).List2->Item(25)->Z, 1000, 1e-9);

    // Equal diameters at both ends: the parallel flight, thickness or not.
    CAuger parallel;
    parallel.segs = 12;
    parallel.Pitch = 250;
    parallel.Length = 1000;
    parallel.InsideDia1 = parallel.InsideDia2 = 100;
    parallel.OutsideDia1 = parallel.OutsideDia2 = 200;
    parallel.ConstructModel();
    // The far diameters are 200 and 100 already. With no slope, the half thickness takes nothing
    // off the start, although Dtype stays 1 and Thickness 10.
    m.OutsideDia1 = 200;
    m.InsideDia1 = 100;
    m.ConstructModel();
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 25; ++i) {
            EXPECT_NEAR(MathModule::Distance3D(*Turn(k).List1->Item(i), *parallel.ModelSurfaceList->Item(k)->List1->Item(i)), 0, 1e-12);
            EXPECT_NEAR(MathModule::Distance3D(*Turn(k).List2->Item(i), *parallel.ModelSurfaceList->Item(k)->List2->Item(i)), 0, 1e-12);
        }
}

// Each turn unrolls by triangles: it is the development of its model turn, its inner edge is
// as long as the inner helix, and the next turn starts where this one's outer edge ends.
TEST_F(Flight, EachTurnDevelopsIsometricallyAndTheTurnsLieSideBySide) {
    for (int16_t type : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(type);
        m.Dtype = type;
        m.OutsideDia2 = type == 1 ? 150 : 200;
        m.InsideDia2 = type == 1 ? 60 : 100;
        m.Thickness = 6;
        m.DevelopModel();
        ASSERT_EQ(m.PatternSurfaceList->Count(), 3);
        ASSERT_EQ(m.ModelSurfaceList->Count(), 3);
        double start = 0;
        for (int k = 1; k <= 3; ++k) {
            const CRuleSurf &model = Turn(k), &piece = Piece(k);
            EXPECT_TRUE(IsExactDevelopment(model, piece, {.plane = 0.0})) << "turn " << k;
            EXPECT_NEAR(PathLength(*piece.List1), PathLength(*model.List1), 1e-9) << "turn " << k;
            // The first generator lies from the turn's base point along +x.
            const int n = piece.List1->Count();
            const C3DPoint &a = *piece.List1->Item(n), &b = *piece.List2->Item(n);
            EXPECT_NEAR(a.x, start, 1e-9) << "turn " << k;
            EXPECT_NEAR(a.y, 0, 1e-9);
            EXPECT_NEAR(b.y, 0, 1e-9);
            EXPECT_NEAR(b.x - a.x, MathModule::Distance3D(*model.List1->Item(1), *model.List2->Item(1)), 1e-9);
            // With 25 points, i and 26 - i are both odd or both even, so reversing keeps the flags
            // alternating from 1.
            for (int i = 1; i <= n; ++i) EXPECT_EQ(piece.List1->Item(i)->Flag, model.List1->Item(n + 1 - i)->Flag);
            // The next base lies one outer-edge extent further on, so start moves only after this
            // turn's checks have used it.
            start += CAuger::ExtentX(*piece.List2);
        }
    }
}

TEST_F(Flight, ASinglePlateIsAFlatRingOnOneTurnOfItsHelix) {
    struct Case {
        int16_t type;
        // One turn of a helix is sqrt((pi D)^2 + pitch^2) long, and the ring's radius is that over
        // 2 pi. Type 2 sizes the inner edge: D 100 gives 329.69 and 52.4719. Type 3 sizes the
        // outer: D 200 gives 636.23 and 101.2586. The other edge lies the flight width of 50 away.
        double inner, outer;
    } cases[] = {{2, 52.4719, 102.4719}, {3, 51.2586, 101.2586}};
    m.Length = 100;
    m.JoinAngle = 0.3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m.Dtype = c.type;
        m.DevelopModel();
        EXPECT_FALSE(m.ModelSurfaceList) << "the ring is drawn without building the flight";
        ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
        const CRuleSurf& ring = Piece(1);
        ASSERT_EQ(ring.List1->Count(), 25);
        for (int i = 1; i <= 25; ++i) {
            EXPECT_NEAR(PlanRadius(*ring.List1->Item(i)), c.inner, 1e-4);
            EXPECT_NEAR(PlanRadius(*ring.List2->Item(i)), c.outer, 1e-4);
            EXPECT_EQ(ring.List1->Item(i)->Z, 0);
            EXPECT_EQ(ring.List1->Item(i)->Flag, i % 2);
            EXPECT_EQ(ring.List2->Item(i)->Flag, i % 2);
        }
        // JoinAngle is in radians and turns the ring's first point by that much; the last point
        // returns to it, which closes the ring.
        EXPECT_NEAR(PlanAngle(*ring.List1->Item(1)), 0.3, 1e-12);
        EXPECT_NEAR(MathModule::Distance3D(*ring.List2->Item(1), *ring.List2->Item(25)), 0, 1e-9);
        ASSERT_TRUE(ring.RefPoint);
        EXPECT_TRUE(ring.RefPointDisplay);
        EXPECT_EQ(PlanRadius(*ring.RefPoint), 0);

        // The sized edge's circumference is one turn of that helix, measured on a fine model.
        CAuger fine = m;
        fine.Dtype = 0;
        // With 4000 chords to the turn the polyline is shorter than the true helix by far less
        // than the 1e-3 allowed.
        fine.segs = 2000;
        fine.ConstructModel();
        const CRuleSurf& turn = *fine.ModelSurfaceList->Item(1);
        const double helix = PathLength(c.type == 2 ? *turn.List1 : *turn.List2);
        EXPECT_NEAR(2 * Pi * (c.type == 2 ? c.inner : c.outer), helix, 1e-3);
        // The ring keeps the flight width.
        EXPECT_NEAR(PlanRadius(*ring.List2->Item(3)) - PlanRadius(*ring.List1->Item(3)), 50, 1e-9);
    }
}

TEST_F(Flight, AHalfPatternIsRefusedOncePerConstructionAndTheFullFlightBuilt) {
    m.HalfPattern = true;
    m.ConstructModel();
    // The refusal clears the flag itself, so the second construction below has nothing left to
    // refuse.
    EXPECT_FALSE(m.HalfPattern);
    EXPECT_EQ(m.ModelSurfaceList->Count(), 3);
    const auto warnings = m.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].MessageNumber, 19);
    EXPECT_FALSE(warnings[0].UserError);
    m.ConstructModel();
    EXPECT_TRUE(m.TakeWarnings().empty());
    m.HalfPattern = true;
    // DevelopModel constructs the flight on its way, yet the refusal is reported once.
    m.DevelopModel();
    EXPECT_EQ(m.PatternSurfaceList->Count(), 3);
    EXPECT_EQ(m.TakeWarnings().size(), 1u);
}

TEST_F(Flight, EveryCallBuildsNewSurfacesAndABadOneLeavesNone) {
    for (int16_t type : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(type);
        m.Dtype = type;
        m.DevelopModel();
        // The display moves the pieces it is given; the next develop starts afresh.
        const CRuleSurfPtr first = m.PatternSurfaceList->Item(1);
        const C3DPointsPtr firstEdge = first->List2;
        // Copied before the move, so it keeps the position the next build must return to.
        const C3DPoint kept = *firstEdge->Item(2);
        first->Move(C3DPoint(), C3DPoint(30, 40, 0));
        m.DevelopModel();
        // Both the edge noted before the move and the one the surface holds after it are ruled
        // out, whether Move shifts points or replaces the list.
        EXPECT_NE(Piece(1).List2, firstEdge);
        EXPECT_NE(Piece(1).List2, first->List2);
        EXPECT_NEAR(MathModule::Distance3D(*Piece(1).List2->Item(2), kept), 0, 1e-12);
    }
    // Each entry breaks one field. 16384 fold lines would need 2 x 16384 = 32768 steps in a turn,
    // one more than a signed 16-bit integer holds.
    const std::pair<const char*, std::function<void(CAuger&)>> spoils[] = {
        {"no fold lines", [](CAuger& a) { a.segs = 0; }},
        {"too many fold lines", [](CAuger& a) { a.segs = 16384; }},
        {"no pitch", [](CAuger& a) { a.Pitch = 0; }},
        {"NaN", [](CAuger& a) { a.OutsideDia1 = std::nan(""); }},
    };
    for (int16_t type : {int16_t(0), int16_t(1), int16_t(3)}) {
        for (const auto& [what, spoil] : spoils) {
            SCOPED_TRACE(std::string(what) + " type " + std::to_string(type));
            CAuger a = m;
            a.Dtype = type;
            // A good build first leaves lists for the failing one to clear.
            a.DevelopModel();
            ASSERT_TRUE(a.PatternSurfaceList);
            spoil(a);
            // Without pitch the sized circumference is pi D, so the radius is simply D / 2 and
            // there is no error to expect.
            if (type == 3 && std::string(what) == "no pitch") continue;  // the ring is then on the circle itself
            EXPECT_THROW(a.DevelopModel(), geometry::GeometryError);
            EXPECT_FALSE(a.PatternSurfaceList);
            EXPECT_FALSE(a.ModelSurfaceList);
        }
    }
}
