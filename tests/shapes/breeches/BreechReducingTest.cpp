// The reducing breech against facts of its geometry: the worked construction, the joint planes
// through the construction's points, legs that develop about their apexes at their true
// distances, mirror images for equal legs, and no negative generator wherever the window
// accepts the dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/model/CBreechReducing.h"
#include "tests/support/Measure.h"

namespace {

using MathModule::DegToRad;

CBreechReducing Make(double Rp, double RcA, double RcB, double length, double pipe, double degA, double degB,
                     int32_t segs = 12) {
    CBreechReducing m;
    m.PipeRad = Rp;
    m.ConeRadA = RcA;
    m.ConeRadB = RcB;
    m.ConeLengthA = m.ConeLengthB = length;
    m.PipeLength = pipe;
    m.CLAngleA = DegToRad(degA);
    m.CLAngleB = DegToRad(degB);
    m.segs = segs;
    return m;
}

// The worked example: pipe radius 1, cones 0.8, lengths 5, main pipe 3, 30 and 30 degrees.
CBreechReducing Worked() { return Make(1, 0.8, 0.8, 5, 3, 30, 30); }

std::vector<C3DPoint> Points(const C3DPointsPtr& list) {
    std::vector<C3DPoint> p;
    for (const auto& q : *list) p.push_back(*q);
    return p;
}

// The signed distance of a model point from the plane through a and b (in the plane of the
// centre lines, model y = 0) square to that plane: the construction's (x, y) is the model's (x, Z).
double FromTrace(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b) {
    const double dx = b.x - a.x, dz = b.y - a.y, l = std::hypot(dx, dz);
    return ((p.x - a.x) * dz - (p.Z - a.y) * dx) / l;
}

// A leg's apex in the model: its centre line from O at the leg's angle, at the apex distance.
C3DPoint Apex(const CBreechReducing::Joints& j, bool legA) {
    const C3DPoint& a = legA ? j.A : j.B;
    return C3DPoint(a.x, 0, a.y, 0);
}

using testsupport::Distance;

} // namespace

TEST(BreechReducing, TheWorkedConstruction) {
    const CBreechReducing m = Worked();
    const auto j = m.Construction();
    ASSERT_TRUE(j.Success);
    EXPECT_NEAR(j.phiA, 0.04014, 5e-6);
    EXPECT_NEAR(j.phiB, 0.04014, 5e-6);
    EXPECT_NEAR(MathModule::RadToDeg(j.phiA), 2.2998, 5e-5);
    EXPECT_NEAR(j.dA, 24.920, 5e-4);
    EXPECT_NEAR(j.dB, 24.920, 5e-4);
    const std::pair<C3DPoint, std::pair<double, double>> expected[] = {
        {j.P, {0, -2.1513}}, {j.Q, {0, 1.8714}},   {j.X1, {-1, -0.2466}}, {j.X2, {1, -0.2466}},
        {j.X3, {-1, 0.2896}}, {j.X4, {1, 0.2896}}, {j.J, {0, 0.0215}},
    };
    for (const auto& [p, xy] : expected) {
        EXPECT_NEAR(p.x, xy.first, 5e-5);
        EXPECT_NEAR(p.y, xy.second, 5e-5);
        EXPECT_EQ(p.Z, 0);
    }
    // J at 90 and 90 degrees.
    const auto square = Make(1, 0.8, 0.8, 5, 3, 90, 90).Construction();
    ASSERT_TRUE(square.Success);
    // Up to the rounding of the construction's outlines, 100000000 long.
    EXPECT_NEAR(square.J.x, 0, 1e-6);
    EXPECT_NEAR(square.J.y, 0.0402, 5e-5);
}

TEST(BreechReducing, EachConePassesThroughItsEndCircleAndTouchesTheSphere) {
    const struct {
        double R, r, L;
    } cases[] = {{1, 0.8, 5}, {50, 10, 50}, {50, 49, 1000}, {50, 1, 60}, {1, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.R << " " << c.r << " " << c.L);
        const double phi = CBreechReducing::ConeHalfAngle(c.R, c.r, c.L);
        if (c.r == c.R) {
            EXPECT_NEAR(phi, 0, 1e-12) << "a cylinder";
            continue;
        }
        ASSERT_GT(phi, 0);
        // The cone of apex R / sin(phi) on the axis touches the sphere; the rim lies on it: the
        // generator through the rim lies at R from the centre.
        const double apex = c.R / std::sin(phi);
        EXPECT_NEAR(apex * c.r / std::hypot(c.r, apex - c.L), c.R, 1e-9 * c.R);
    }
}

TEST(BreechReducing, ThePiecesOfTheWorkedExample) {
    // The pieces' parameters show in their surfaces: the trunk's ridge and cut slopes, each
    // leg's apex, end circle and bottom ridge.
    CBreechReducing m = Worked();
    m.ConstructModel();
    ASSERT_TRUE(m.ModelSurfaceList);
    ASSERT_EQ(m.ModelSurfaceList->Count(), 3);
    EXPECT_FALSE(m.ModelSurface);
    EXPECT_FALSE(m.PatternSurface);
    const auto j = m.Construction();
    const auto trunk = m.ModelSurfaceList->Item(1);
    for (const auto& p : Points(trunk->List2)) EXPECT_NEAR(p.Z, -3, 1e-12) << "a level open end";
    // The -x cut rises at about 15.006 degrees towards the ridge at J.
    double highest = -1e9;
    for (const auto& p : Points(trunk->List1)) highest = std::max(highest, p.Z);
    EXPECT_NEAR(highest, 0.0215, 5e-5);
    EXPECT_NEAR(std::atan2(j.J.y - j.X1.y, j.J.x - j.X1.x), 0.26191, 5e-5);
    for (bool legA : {true, false}) {
        const auto leg = m.ModelSurfaceList->Item(legA ? 2 : 3);
        const C3DPoint apex = Apex(j, legA);
        // The end circle: radius 0.8 at 5 along the centre line.
        const double a = legA ? m.CLAngleA : -m.CLAngleB;
        const C3DPoint centre(-5 * std::sin(a), 0, 5 * std::cos(a), 0);
        for (const auto& p : Points(leg->List1)) EXPECT_NEAR(Distance(p, centre), 0.8, 1e-9);
        // BaseRad 1.00081: the cone's radius in the plane through O square to its axis.
        EXPECT_NEAR(std::tan(j.phiA) * j.dA, 1.00081, 5e-6);
        for (const auto& p : Points(leg->List2)) {
            // Every bottom point on the cone: at the half apex angle from the axis at the apex.
            const C3DPoint axis(-std::sin(a), 0, std::cos(a), 0);
            const C3DPoint v(p.x - apex.x, p.y - apex.y, p.Z - apex.Z, 0);
            const double along = -(v.x * axis.x + v.y * axis.y + v.Z * axis.Z);
            EXPECT_NEAR(std::acos(along / std::sqrt(v.x * v.x + v.y * v.y + v.Z * v.Z)), j.phiA, 1e-9);
        }
    }
}

TEST(BreechReducing, EveryJointLiesOnItsPlane) {
    // The trunk's top on the planes through X1, J and J, X2; each leg's bottom on the planes
    // through J and X1 (X2) and through J and Q; the two legs' ridges meet at J.
    const CBreechReducing cases[] = {Worked(), Make(50, 30, 40, 160, 120, 30, 30), Make(50, 45, 10, 200, 100, 20, 70),
                                     Make(50, 40, 40, 100, 150, 0, 45), Make(1, 0.8, 0.8, 5, 3, 90, 90),
                                     Make(50, 20, 35, 300, 80, 60, 10)};
    for (CBreechReducing m : cases) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "radii " << m.PipeRad << " " << m.ConeRadA << " " << m.ConeRadB << " angles "
                                            << m.CLAngleA << " " << m.CLAngleB << (half ? " half" : ""));
            m.HalfPattern = half;
            const auto j = m.Construction();
            ASSERT_TRUE(j.Success);
            m.ConstructModel();
            ASSERT_EQ(m.ModelSurfaceList->Count(), 3);
            const double tol = 1e-9 * m.PipeRad * 100;
            for (const auto& p : Points(m.ModelSurfaceList->Item(1)->List1)) {
                const double d = p.x <= j.J.x + tol ? FromTrace(p, j.X1, j.J) : FromTrace(p, j.J, j.X2);
                EXPECT_NEAR(d, 0, tol) << "trunk at x " << p.x;
                EXPECT_NEAR(std::hypot(p.x, p.y), m.PipeRad, tol);
            }
            int onTrunkSide = 0, onLegSide = 0;
            for (int leg : {2, 3}) {
                const C3DPoint& outer = leg == 2 ? j.X1 : j.X2;
                for (const auto& p : Points(m.ModelSurfaceList->Item(leg)->List2)) {
                    const double toTrunk = FromTrace(p, outer, j.J), toLeg = FromTrace(p, j.J, j.Q);
                    EXPECT_NEAR(std::min(std::fabs(toTrunk), std::fabs(toLeg)), 0, tol) << "leg " << leg - 1;
                    onTrunkSide += std::fabs(toTrunk) < tol;
                    onLegSide += std::fabs(toLeg) < tol;
                }
            }
            EXPECT_GT(onTrunkSide, 4);
            EXPECT_GT(onLegSide, 4);
        }
    }
}

TEST(BreechReducing, EachLegDevelopsAboutItsApexAtTrueDistances) {
    for (int16_t misc : {2, 3}) {
        CBreechReducing m = Make(50, 30, 40, 160, 120, 35, 25);
        m.Miscellaneous = misc;
        m.DevelopModel();
        ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
        const auto pattern = m.PatternSurfaceList->Item(1);
        const auto j = m.Construction();
        const C3DPoint apex = Apex(j, misc == 2);
        const auto model = m.ModelSurfaceList->Item(misc);
        ASSERT_TRUE(pattern->RefPoint);
        const C3DPoint centre = *pattern->RefPoint;
        EXPECT_EQ(Distance(centre, C3DPoint()), 0) << "the apex at the origin";
        ASSERT_EQ(pattern->List1->Count(), model->List1->Count());
        // The sector: the plan angle round the axis times sin(phi), the slant's share of the
        // radius, at every generator.
        const double phi = misc == 2 ? j.phiA : j.phiB;
        const C3DPoint axis(misc == 2 ? -std::sin(m.CLAngleA) : std::sin(m.CLAngleB), 0,
                            misc == 2 ? std::cos(m.CLAngleA) : std::cos(m.CLAngleB), 0);
        const C3DPoint across(axis.Z, 0, -axis.x, 0), third(0, 1, 0, 0);
        double last = 0, turn = 0;
        for (int i = 1; i <= model->List1->Count(); ++i) {
            EXPECT_NEAR(Distance(*pattern->List1->Item(i), centre), Distance(*model->List1->Item(i), apex), 1e-9);
            EXPECT_NEAR(Distance(*pattern->List2->Item(i), centre), Distance(*model->List2->Item(i), apex), 1e-9);
            const auto& q = *model->List2->Item(i);
            const C3DPoint v(q.x - apex.x, q.y - apex.y, q.Z - apex.Z, 0);
            double around = std::atan2(v.y * third.y, v.x * across.x + v.Z * across.Z);
            if (i > 1) {
                double step = around - last;
                while (step < 0) step += 2 * MathModule::Pi;
                turn += step;
                const auto& p = *pattern->List2->Item(i);
                const auto& p1 = *pattern->List2->Item(1);
                double flat = std::atan2(p.y, p.x) - std::atan2(p1.y, p1.x);
                while (flat < -1e-9) flat += 2 * MathModule::Pi;
                EXPECT_NEAR(flat, turn * std::sin(phi), 1e-9) << "generator " << i;
            }
            last = around;
        }
        EXPECT_NEAR(turn, 2 * MathModule::Pi, 1e-6) << "a whole turn round the leg";
    }
}

TEST(BreechReducing, TheTrunkUnrollsOntoItsGirth) {
    CBreechReducing m = Make(50, 30, 40, 160, 120, 35, 25);
    m.Miscellaneous = 1;
    m.DevelopModel();
    ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
    const auto pattern = m.PatternSurfaceList->Item(1);
    const auto model = m.ModelSurfaceList->Item(1);
    ASSERT_EQ(pattern->List1->Count(), model->List1->Count());
    const int n = pattern->List1->Count();
    EXPECT_NEAR(pattern->List1->Item(n)->x - pattern->List1->Item(1)->x, 2 * MathModule::Pi * 50, 1e-6);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(pattern->List1->Item(i)->y, model->List1->Item(i)->Z, 1e-9);
        EXPECT_NEAR(pattern->List2->Item(i)->y, -120, 1e-9);
        if (i > 1) {
            const double arc = pattern->List1->Item(i)->x - pattern->List1->Item(i - 1)->x;
            const double chord = std::hypot(model->List1->Item(i)->x - model->List1->Item(i - 1)->x,
                                            model->List1->Item(i)->y - model->List1->Item(i - 1)->y);
            EXPECT_NEAR(2 * 50 * std::sin(arc / 100), chord, 1e-9) << "generator " << i;
        }
    }
}

TEST(BreechReducing, EqualLegsAreMirrorImages) {
    for (double deg : {30.0, 60.0, 90.0}) {
        SCOPED_TRACE(deg);
        CBreechReducing m = Make(50, 35, 35, 150, 100, deg, deg);
        const auto j = m.Construction();
        ASSERT_TRUE(j.Success);
        // Up to the rounding of the construction's outlines, 100000000 long: at most a
        // millionth of the pipe's size.
        const double tol = 50e-6;
        EXPECT_NEAR(j.J.x, 0, tol);
        m.ConstructModel();
        // The trunk's top is symmetric: the point at (x, y) has its mirror at (-x, y).
        const auto top = Points(m.ModelSurfaceList->Item(1)->List1);
        for (const auto& p : top) {
            double nearest = 1e9;
            for (const auto& q : top) nearest = std::min(nearest, std::hypot(p.x + q.x, p.y - q.y) + std::fabs(p.Z - q.Z));
            EXPECT_LT(nearest, tol);
        }
        std::vector<C3DPoint> patterns[2];
        for (int16_t misc : {2, 3}) {
            m.Miscellaneous = misc;
            m.DevelopModel();
            const auto s = m.PatternSurfaceList->Item(1);
            auto& p = patterns[misc - 2];
            for (const auto& list : {s->List1, s->List2})
                for (const auto& q : *list) p.push_back(*q);
        }
        // Congruent: each pattern point's distance from the apex and from the one before, in
        // order, to a millionth of the distance from the apex.
        ASSERT_EQ(patterns[0].size(), patterns[1].size());
        for (size_t i = 0; i < patterns[0].size(); ++i)
            EXPECT_NEAR(std::hypot(patterns[0][i].x, patterns[0][i].y), std::hypot(patterns[1][i].x, patterns[1][i].y),
                        1e-6 * std::hypot(patterns[0][i].x, patterns[0][i].y));
        for (size_t i = 1; i < patterns[0].size(); ++i)
            EXPECT_NEAR(Distance(patterns[0][i - 1], patterns[0][i]), Distance(patterns[1][i - 1], patterns[1][i]),
                        1e-6 * std::hypot(patterns[0][i].x, patterns[0][i].y));
    }
}

TEST(BreechReducing, ALegInLineWithTheTrunkMeetsItOnALevelJoint) {
    CBreechReducing m = Make(50, 40, 30, 200, 100, 0, 40);
    const auto j = m.Construction();
    ASSERT_TRUE(j.Success);
    // The leg's outer generator nearly runs along the trunk's outline: the crossings lose a
    // few millionths to the construction's outlines, 100000000 long.
    constexpr double tol = 1e-4;
    const double level = 50 * std::tan(j.phiA / 2);
    EXPECT_NEAR(j.X1.y, level, tol);
    EXPECT_NEAR(j.X4.y, level, tol);
    m.ConstructModel();
    // Leg A's bottom on the trunk's side and the trunk's top there are level at that height.
    int onJoint = 0;
    for (const auto& p : Points(m.ModelSurfaceList->Item(2)->List2)) {
        if (std::fabs(FromTrace(p, j.X1, j.J)) > 1e-6) continue;
        ++onJoint;
        EXPECT_NEAR(p.Z, level, tol);
    }
    EXPECT_GT(onJoint, 4);
    for (const auto& p : Points(m.ModelSurfaceList->Item(1)->List1)) {
        if (p.x <= j.J.x) {
            EXPECT_NEAR(p.Z, level, tol);
        }
    }
}

TEST(BreechReducing, OnlyTheNamedPieceIsDeveloped) {
    for (int16_t misc : {0, 4, -1}) {
        CBreechReducing m = Worked();
        m.Miscellaneous = misc;
        m.DevelopModel();
        ASSERT_TRUE(m.PatternSurfaceList);
        EXPECT_EQ(m.PatternSurfaceList->Count(), 0) << misc;
        EXPECT_EQ(m.ModelSurfaceList->Count(), 3);
    }
}

TEST(BreechReducing, ALegsLapWarningsReachThisModel) {
    // A top lap wider than the leg's end lies from the apex: warning 28 from the leg's own cone.
    CBreechReducing m = Worked();
    m.Miscellaneous = 2;
    m.JoinType = LapBits::Top;
    m.LapSize = 1000;
    m.DevelopModel();
    const auto warnings = m.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].MessageNumber, 28);
}

TEST(BreechReducing, ConstructionsWithoutAJointFail) {
    // A branch shorter than the sphere: no cone touches it; legs so unequal that J leaves the trunk.
    const CBreechReducing cases[] = {Make(50, 10, 10, 20, 100, 30, 30), Make(50, 49, 5, 200, 100, 3, 3)};
    for (const CBreechReducing& c : cases) {
        const auto j = c.Construction();
        EXPECT_FALSE(j.Success);
        CBreechReducing m = c;
        EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
        EXPECT_FALSE(m.ModelSurfaceList);
    }
}
