// The two-piece reducing breech: two legs from one pipe circle, cut apart on the centre plane,
// leg A developed by triangles.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/model/CBreechReducing2Prt.h"
#include "tests/support/DevelopmentIsometry.h"

using MathModule::Pi;

namespace {

// Pipe 100, both cones 50 at 200 along legs 30 degrees either side of the vertical, each end
// face square to its leg.
CBreechReducing2Prt AngleTop(int32_t segs = 4) {
    CBreechReducing2Prt m;
    m.PipeRad = 100;
    m.ConeRadA = m.ConeRadB = 50;
    m.ConeLengthA = m.ConeLengthB = 200;
    m.CLAngleA = Pi / 6;
    m.CLAngleB = -Pi / 6;
    m.ConeFaceAngleA = -Pi / 6;
    m.ConeFaceAngleB = Pi / 6;
    m.segs = segs;
    return m;
}

// Level ends at height 200, their centres 300 apart, set flush with the pipe's side.
CBreechReducing2Prt ParallelTopFlush(int32_t segs = 12) {
    CBreechReducing2Prt m;
    m.PipeRad = 100;
    m.ConeRadA = m.ConeRadB = 40;
    m.CLAngleA = std::atan(150.0 / 200);
    m.CLAngleB = -m.CLAngleA;
    m.ConeLengthA = m.ConeLengthB = 250;
    m.Offset = 40 - 100;
    m.segs = segs;
    return m;
}

void ExpectPoint(const C3DPointPtr& p, double x, double y, double z, int16_t flag, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, x, 5e-5);
    EXPECT_NEAR(p->y, y, 5e-5);
    EXPECT_NEAR(p->Z, z, 5e-5);
    EXPECT_EQ(p->Flag, flag);
}

} // namespace

TEST(BreechReducing2Prt, TheWorkedLegsAreCutOnTheCentrePlane) {
    CBreechReducing2Prt m = AngleTop();
    m.ConstructModel();
    EXPECT_FALSE(m.ModelSurface);
    EXPECT_FALSE(m.PatternSurface);
    ASSERT_TRUE(m.ModelSurfaceList);
    ASSERT_EQ(m.ModelSurfaceList->Count(), 2);
    const CRuleSurf& a = *m.ModelSurfaceList->Item(1);
    ASSERT_EQ(a.List1->Count(), 9);
    ASSERT_EQ(a.List2->Count(), 9);
    const int16_t flags[] = {5, 4, 5, 0, 1, 0, 5, 4, 5};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.List2->Item(i)->Flag, flags[i - 1]) << "pipe point " << i;
    ExpectPoint(a.List2->Item(1), 0, 0, 126.4880, 5, "the crotch's top");
    ExpectPoint(a.List2->Item(2), 0, -52.8653, 96.3470, 4, "a cut point");
    // Its x only rounds to 0: it is not moved, yet it is a corner.
    ExpectPoint(a.List2->Item(3), 0, -100, 0, 5, "the pipe's side");
    ExpectPoint(a.List2->Item(5), 100, 0, 0, 1, "the pipe's outer point");
    ExpectPoint(a.List1->Item(1), 56.6987, 0, 198.2051, 1, "the end's inner rim");
    ExpectPoint(a.List1->Item(5), 143.3013, 0, 148.2051, 1, "the end's outer rim");
    // The end face is square to the leg: every end point lies rc from the centre, on the plane
    // through it square to the leg's axis.
    const C3DPoint centre(100, 0, 200 * std::cos(Pi / 6));
    for (int i = 1; i <= 9; ++i) {
        const C3DPoint& p = *a.List1->Item(i);
        EXPECT_NEAR(MathModule::Distance3D(p, centre), 50, 1e-9) << i;
        EXPECT_NEAR((p.x - centre.x) * std::sin(Pi / 6) + (p.Z - centre.Z) * std::cos(Pi / 6), 0, 1e-9) << i;
        EXPECT_EQ(p.Flag, PointFlag::Alternating(i)) << i;
    }
}

// With the end centres on the centre line, leg B is leg A turned half a turn about Z, point
// for point, whatever the seam's plan angle.
TEST(BreechReducing2Prt, OnTheCentreLineLegBIsLegATurnedHalfATurn) {
    for (double join : {0.0, 0.3}) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "join " << join << (half ? ", half" : ""));
            CBreechReducing2Prt m = AngleTop(6);
            m.JoinAngle = join;
            m.HalfPattern = half;
            m.ConstructModel();
            const CRuleSurf& a = *m.ModelSurfaceList->Item(1);
            const CRuleSurf& b = *m.ModelSurfaceList->Item(2);
            ASSERT_EQ(b.List1->Count(), a.List1->Count());
            for (const auto& [la, lb] : {std::pair{a.List1, b.List1}, std::pair{a.List2, b.List2}})
                for (int i = 1; i <= la->Count(); ++i) {
                    const C3DPoint &p = *la->Item(i), &q = *lb->Item(i);
                    EXPECT_NEAR(q.x, -p.x, 1e-9) << i;
                    EXPECT_NEAR(q.y, -p.y, 1e-9) << i;
                    EXPECT_NEAR(q.Z, p.Z, 1e-9) << i;
                    EXPECT_EQ(q.Flag, p.Flag) << i;
                }
        }
    }
}

// Each pipe point on the other leg's side is moved along its own generator, from the uncut
// pipe point towards the end point, onto x = 0, strictly between the two; every other pipe
// point stays on the pipe circle.
TEST(BreechReducing2Prt, EveryCutPointLiesOnTheCentrePlaneOnItsGenerator) {
    const struct {
        const char* name;
        CBreechReducing2Prt m;
    } cases[] = {{"angle top", AngleTop(12)}, {"parallel top, flush", ParallelTopFlush()}};
    for (const auto& c : cases) {
        CBreechReducing2Prt m = c.m;
        m.ConstructModel();
        for (int leg : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", leg " << leg);
            const CRuleSurf& s = *m.ModelSurfaceList->Item(leg);
            const double start = leg == 1 ? Pi : 0;
            const double step = Pi / m.segs;
            int cut = 0;
            for (int i = 1; i <= s.List2->Count(); ++i) {
                const double t = start + (i - 1) * step;
                const C3DPoint pipe(m.PipeRad * std::cos(t), m.PipeRad * std::sin(t), 0);
                const C3DPoint& end = *s.List1->Item(i);
                const C3DPoint& p = *s.List2->Item(i);
                const bool farSide = leg == 1 ? pipe.x < -1e-5 : pipe.x > 1e-5;
                if (!farSide) {
                    EXPECT_NEAR(MathModule::Distance3D(p, pipe), 0, 1e-9) << i;
                    continue;
                }
                ++cut;
                EXPECT_EQ(p.x, 0) << i;
                EXPECT_EQ(p.Flag, PointFlag::Alternating(i) + PointFlag::Corner) << i;
                const double u = pipe.x / (pipe.x - end.x);  // where the generator meets x = 0
                EXPECT_GT(u, 0) << i;
                EXPECT_LT(u, 1) << i;
                EXPECT_NEAR(p.y, pipe.y + u * (end.y - pipe.y), 1e-9) << i;
                EXPECT_NEAR(p.Z, pipe.Z + u * (end.Z - pipe.Z), 1e-9) << i;
            }
            // The far half but for its two points on the plane, the seam's counted at both ends.
            EXPECT_EQ(cut, m.segs);
        }
    }
}

// Leg A's pattern keeps every generator, every end-circle chord and every diagonal of its
// strips; the strips are not planar, so the pipe side is not held to it. Leg B has no pattern.
TEST(BreechReducing2Prt, LegAIsDevelopedExactlyAndAloneWholeOrHalf) {
    const struct {
        const char* name;
        CBreechReducing2Prt m;
        bool half;
        int generators;
    } cases[] = {{"worked", AngleTop(4), false, 9},
                 {"worked, half", AngleTop(4), true, 5},
                 {"parallel top, flush", ParallelTopFlush(), false, 25},
                 {"parallel top, flush, half", ParallelTopFlush(), true, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBreechReducing2Prt m = c.m;
        m.HalfPattern = c.half;
        m.DevelopModel();
        ASSERT_TRUE(m.PatternSurfaceList);
        ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
        EXPECT_FALSE(m.PatternSurface);
        const CRuleSurf& pattern = *m.PatternSurfaceList->Item(1);
        ASSERT_EQ(pattern.List1->Count(), c.generators);
        CBreechReducing2Prt built = c.m;
        built.HalfPattern = c.half;
        built.ConstructModel();
        EXPECT_TRUE(testsupport::IsExactDevelopment(*built.ModelSurfaceList->Item(1), pattern));
        // The first generator, from the crotch, lies along +x from the origin.
        const C3DPoint &p1 = *pattern.List1->Item(c.generators), &p2 = *pattern.List2->Item(c.generators);
        EXPECT_NEAR(MathModule::Distance3D(p1, C3DPoint()), 0, 1e-12);
        EXPECT_NEAR(p2.y, 0, 1e-12);
        EXPECT_GT(p2.x, 0);
        EXPECT_EQ(p2.Flag, PointFlag::KeyCorner) << "the crotch stays a corner";
    }
}

TEST(BreechReducing2Prt, ASeamLapGoesBeyondTheLastGenerator) {
    CBreechReducing2Prt m = AngleTop();
    m.JoinType = LapBits::Seam;
    m.LapSize = 10;
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    ASSERT_EQ(p.List1->Count(), 10);
    EXPECT_NEAR(MathModule::Distance3D(*p.List1->Item(9), *p.List1->Item(10)), 10, 1e-9);
    EXPECT_NEAR(MathModule::Distance3D(*p.List2->Item(9), *p.List2->Item(10)), 10, 1e-9);
}

// An end circle that reaches the centre plane leaves a generator that cannot be cut there:
// the build is an error, never a division by zero or a crossing beyond the leg's end.
TEST(BreechReducing2Prt, AnEndCircleReachingTheCentrePlaneIsAnError) {
    // 86.6 would just reach it.
    for (double length : {80.0, 40.0}) {
        SCOPED_TRACE(length);
        CBreechReducing2Prt m = AngleTop(2);
        m.ConeLengthA = m.ConeLengthB = length;
        EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
        EXPECT_FALSE(m.ModelSurfaceList);
        EXPECT_FALSE(m.PatternSurfaceList);
    }
}
