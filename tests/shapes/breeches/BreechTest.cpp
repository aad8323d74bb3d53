// The equal-pipe breech against facts of its geometry: neighbours meet on the plane bisecting
// their axes, each pattern's cut edge is the exact development of its two mitres, and the
// patterns are laid out a kerf apart.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/model/CBreech.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

// A breech of dtype + 3 pipes takes dtype + 2 typed angles, so type 0 lists two and type 2 lists
// four. The vector must match its dtype, since the tests count pipes from dtype but index the
// angles built from the vector.
struct Angles {
    int16_t dtype;
    std::vector<double> degrees;  // the typed angles; the closing one follows
};

// The closing angles come to 120, 80, 170, 90, 145, 85, 180 and 40 degrees. The 200 degree entries
// make tan(a / 2) negative, so that half of the cut rises above the joint; the closing 180 leaves
// its half cut square.
const Angles kCases[] = {
    {0, {120, 120}}, {0, {200, 80}}, {0, {90, 100}},    {1, {90, 90, 90}},
    {1, {50, 85, 80}}, {2, {60, 70, 80, 65}}, {2, {45, 45, 45, 45}}, {2, {30, 200, 40, 50}},
};

// Every angle between neighbours, the closing one last, in radians.
std::vector<double> AllAngles(const Angles& c) {
    std::vector<double> a;
    for (double d : c.degrees) a.push_back(d * Pi / 180);
    // The sum is taken before the push, so it covers the typed angles alone. Entry k is the angle
    // between pipes k and k + 1 counted from 0, and the last one leads back to the first pipe.
    a.push_back(2 * Pi - std::accumulate(a.begin(), a.end(), 0.0));
    return a;
}

// A breech of radius 40 long enough for every mitre to stay above the open end.
CBreech Make(const Angles& c, int32_t segs = 12) {
    CBreech m;
    m.Dtype = c.dtype;
    m.BaseRad = 40;
    double length = 10;
    // A mitre dips R / tan(a / 2) below the joint, so the sharpest angle sets the length and at
    // least 10 of plain pipe remains. With 30 degrees the length is 40 / tan 15 + 10, about
    // 159.28. An angle over 180 gives a negative dip and never decides it.
    for (double a : AllAngles(c)) length = std::max(length, 40 / std::tan(a / 2) + 10);
    m.PipeLength1 = length;
    double* typed[] = {&m.PipeAngle1, &m.PipeAngle2, &m.PipeAngle3, &m.PipeAngle4};
    // Only the typed angles are set here. The closing one is left for the model to work out, and
    // the array of four slots caps what a case may list.
    for (size_t i = 0; i < c.degrees.size(); ++i) *typed[i] = MathModule::DegToRad(c.degrees[i]);
    m.segs = segs;
    return m;
}

// Copies the points out by value, so the result stays usable after the model is built again.
std::vector<C3DPoint> Points(const C3DPointsPtr& list) {
    std::vector<C3DPoint> p;
    for (const auto& q : *list) p.push_back(*q);
    return p;
}

double Dot(const C3DPoint& a, const C3DPoint& b) { return a.x * b.x + a.y * b.y + a.Z * b.Z; }

// The direction of a pipe's axis from the joint point, through the centre of its open end.
C3DPoint Axis(const CRuleSurf& pipe, const C3DPoint& joint) {
    auto bottom = Points(pipe.List2);
    // Left in, the repeated point would count twice and pull the mean off the axis. This holds
    // only for a whole ring, which is why the axes are measured before a half pattern is asked
    // for.
    bottom.pop_back();  // the ring closes on its first point
    C3DPoint c(0, 0, 0, 0);
    for (const auto& p : bottom) c.x += p.x / bottom.size(), c.y += p.y / bottom.size(), c.Z += p.Z / bottom.size();
    C3DPoint u(c.x - joint.x, c.y - joint.y, c.Z - joint.Z, 0);
    const double l = std::sqrt(Dot(u, u));
    return C3DPoint(u.x / l, u.y / l, u.Z / l, 0);
}

} // namespace

// The axes are measured on the full model, then the model is built again, whole or half, and its
// cut edges are held against planes worked out from those axes alone. Each plane passes through
// the joint, square to the difference of two neighbouring unit axes.
TEST(Breech, NeighboursMeetOnThePlaneBisectingTheirAxes) {
    for (const Angles& c : kCases) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.dtype + 1 << " first angle " << c.degrees[0] << (half ? " half" : ""));
            CBreech m = Make(c);
            const C3DPoint joint(0, 0, m.PipeLength1, 0);
            // The axes through the centres of the whole open ends.
            m.ConstructModel();
            ASSERT_TRUE(m.ModelSurfaceList);
            std::vector<C3DPoint> axes;
            for (const auto& p : *m.ModelSurfaceList) axes.push_back(Axis(*p, joint));
            m.HalfPattern = half;
            m.ConstructModel();
            // Bound only after the second build, so that it refers to the surfaces of the half or
            // whole model under test.
            const CRuleSurfs& pipes = *m.ModelSurfaceList;
            const int n = c.dtype + 3;
            ASSERT_EQ(pipes.Count(), n);
            const auto angles = AllAngles(c);
            EXPECT_NEAR(axes[0].Z, -1, 1e-12) << "pipe 1 hangs straight down";
            for (int k = 0; k < n; ++k) {
                const C3DPoint& u = axes[size_t(k)];
                const C3DPoint& v = axes[size_t((k + 1) % n)];
                EXPECT_NEAR(u.y, 0, 1e-12) << "every axis lies in the plane y = 0";
                // Turning from one axis to the next in the sense -Z towards +x.
                const double turn = std::atan2(u.x * v.Z - u.Z * v.x, Dot(u, v));
                // atan2 answers between -180 and 180 degrees, so a turn of 200 comes back as -160.
                // The remainder drops the whole turn between them and leaves 0.
                EXPECT_NEAR(std::remainder(turn - angles[size_t(k)], 2 * Pi), 0, 1e-9) << "pipe " << k + 1;

                // For unit vectors (u - v) is square to (u + v), so the plane with this normal
                // holds the bisector of the two axes. It needs both axes at length 1, and y can be
                // 0 because both lie in the plane y = 0.
                const C3DPoint normal(u.x - v.x, 0, u.Z - v.Z, 0);
                const double nl = std::sqrt(Dot(normal, normal));
                auto onPlane = [&](const C3DPoint& p) {
                    return std::fabs(((p.x - joint.x) * normal.x + (p.Z - joint.Z) * normal.Z) / nl) < 1e-9;
                };
                // Item counts from 1 while k counts from 0, hence the added 1. For the last pipe
                // (k + 1) % n is 0, so its neighbour is Item(1).
                const auto mine = Points(pipes.Item(k + 1)->List1), theirs = Points(pipes.Item((k + 1) % n + 1)->List1);
                // Each mitre point on either side has its partner on the other.
                auto partnered = [&](const std::vector<C3DPoint>& from, const std::vector<C3DPoint>& to) {
                    int count = 0;
                    for (const C3DPoint& p : from) {
                        if (!onPlane(p)) continue;
                        ++count;
                        // Starting at infinity makes an empty list on the other side fail the
                        // comparison.
                        double nearest = INFINITY;
                        for (const C3DPoint& q : to) nearest = std::min(nearest, MathModule::Distance3D(p, q));
                        EXPECT_LT(nearest, 1e-9) << "a mitre point between pipes " << k + 1 << " and " << (k + 1) % n + 1 << " has no partner";
                    }
                    return count;
                };
                // The half facing the neighbour with its two corners (one in a half pattern).
                EXPECT_GE(partnered(mine, theirs), half ? m.segs / 2 + 2 : m.segs + 3) << "pipe " << k + 1;
                // The search runs both ways, since a point present only on the neighbour would not
                // show from this side. With 12 segs at least 15 points are due on the plane, or 8
                // in a half pattern.
                EXPECT_GE(partnered(theirs, mine), half ? m.segs / 2 + 2 : m.segs + 3) << "pipe " << (k + 1) % n + 1;
            }
            // Every cut point lies on one of its pipe's two mitres.
            for (int k = 0; k < n; ++k) {
                const C3DPoint& u = axes[size_t(k)];
                const C3DPoint& next = axes[size_t((k + 1) % n)];
                const C3DPoint& prev = axes[size_t((k + n - 1) % n)];
                for (const C3DPoint& p : Points(pipes.Item(k + 1)->List1)) {
                    // Distance of the point from the plane bisecting this pipe's axis and w. The
                    // smaller of the two distances has to vanish, as a point need lie on one mitre
                    // only.
                    auto off = [&](const C3DPoint& w) {
                        const double nx = u.x - w.x, nz = u.Z - w.Z;
                        return std::fabs(((p.x - joint.x) * nx + (p.Z - joint.Z) * nz) / std::hypot(nx, nz));
                    };
                    EXPECT_LT(std::min(off(next), off(prev)), 1e-9) << "pipe " << k + 1;
                }
            }
        }
    }
}

// Unrolled, x is the arc length R * theta and y the height above the open end. The expected cut is
// computed from the angles alone, without reading the model's surfaces.
TEST(Breech, EachPatternIsTheDevelopmentOfItsTwoMitres) {
    for (const Angles& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.dtype + 1 << " first angle " << c.degrees[0]);
        CBreech m = Make(c, 24);
        m.DevelopModel();
        ASSERT_TRUE(m.PatternSurfaceList);
        EXPECT_FALSE(m.PatternSurface);
        EXPECT_FALSE(m.ModelSurface);
        const auto angles = AllAngles(c);
        const int n = c.dtype + 3;
        const double R = m.BaseRad, L = m.PipeLength1;
        for (int k = 0; k < n; ++k) {
            const CRuleSurf& p = *m.PatternSurfaceList->Item(k + 1);
            // Pipe 1 has the closing angle on its previous side, which the n - 1 step reaches
            // without a negative index.
            const double next = angles[size_t(k)], previous = angles[size_t((k + n - 1) % n)];
            const auto top = Points(p.List1), bottom = Points(p.List2);
            ASSERT_EQ(top.size(), bottom.size());
            EXPECT_NEAR(top.front().x, 0, 1e-12);
            EXPECT_NEAR(top.back().x, 2 * Pi * R, 1e-9) << "the girth";
            int corners = 0;
            for (size_t i = 0; i < top.size(); ++i) {
                const double theta = top[i].x / R;
                // Facing the next pipe for cos > 0, the previous one otherwise.
                const double A = std::cos(theta) > 0 ? next : previous;
                // With R = 40 and A = 120 the dip at theta = 0 is 40 / tan 60, about 23.09. With A
                // = 200 it is about -7.05, so the cut stands above L. At a quarter girth the
                // cosine vanishes and both angles give L, so the choice of A does not matter
                // there.
                EXPECT_NEAR(top[i].y, L - R * std::fabs(std::cos(theta)) / std::tan(A / 2), 1e-9) << "pipe " << k + 1 << " point " << i + 1;
                EXPECT_NEAR(bottom[i].x, top[i].x, 1e-12);
                EXPECT_NEAR(bottom[i].y, 0, 1e-12) << "the open end";
                if (top[i].Flag == 5) {
                    ++corners;
                    EXPECT_NEAR(top[i].y, L, 1e-12) << "a corner lies at the joint height";
                }
            }
            // The two halves of the cut change over at a quarter and three quarters of the girth,
            // giving one corner at each.
            EXPECT_EQ(corners, 2);
        }
    }
}

TEST(Breech, TwoAnglesOf120GiveThreeCongruentPipes) {
    CBreech m = Make({0, {120, 120}});
    m.PipeAngle4 = 5;  // not read by three pipes
    m.DevelopModel();
    EXPECT_NEAR(m.PipeAngle3, 2 * Pi / 3, 1e-12) << "the closing angle is stored";
    EXPECT_EQ(m.PipeAngle4, 5);
    // The mitre plane lies at half of 120 degrees to the axis, which is 30 degrees away from a
    // square cut.
    EXPECT_NEAR(CBreech::CutAngle(m.PipeAngle1), Pi / 6, 1e-12);
    const auto first = Points(m.PatternSurfaceList->Item(1)->List1);
    for (int k = 2; k <= 3; ++k) {
        const auto other = Points(m.PatternSurfaceList->Item(k)->List1);
        ASSERT_EQ(other.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_NEAR(other[i].x, first[i].x, 1e-9);
            EXPECT_NEAR(other[i].y, first[i].y, 1e-9);
            // Each cut symmetric about the middle of the girth.
            EXPECT_NEAR(first[i].y, first[first.size() - 1 - i].y, 1e-9);
        }
    }
}

TEST(Breech, PatternsStandInARowOrAColumnAKerfApart) {
    // The arrangement goes into Miscellaneous: 1 stands the patterns in a row, 2 in a column,
    // while 0 and 3 must leave them all at the origin.
    struct Case {
        int16_t arrangement;
        int16_t joinType;
        bool half;
    } cases[] = {{1, LapBits::None, false}, {1, LapBits::Seam, false}, {1, LapBits::Seam, true},
                 {2, LapBits::None, false}, {2, LapBits::Seam, true}, {0, LapBits::None, false}, {3, LapBits::Seam, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arrangement " << c.arrangement << " laps " << c.joinType << (c.half ? " half" : ""));
        // The closing angle is 20 degrees. Unequal angles give unequal cuts, and the 200 lifts the
        // edges of pipes 3 and 4 above the joint height, so a column cannot be spaced by the pipe
        // length alone.
        CBreech m = Make({2, {60, 70, 200, 10}});
        m.Miscellaneous = c.arrangement;
        m.KerfSpacing = 7.5;
        m.JoinType = c.joinType;
        m.LapSize = 4;
        m.HalfPattern = c.half;
        m.DevelopModel();
        CBreech alone = m;  // the same pipes, all at the origin
        // Only the arrangement differs between the two, so any difference in coordinates comes
        // from the placing.
        alone.Miscellaneous = 0;
        alone.DevelopModel();
        const CRuleSurfs& laid = *m.PatternSurfaceList;
        ASSERT_EQ(laid.Count(), 5);
        C3DPoint shift(0, 0, 0, 0);
        for (int k = 1; k <= 5; ++k) {
            const CRuleSurf& p = *laid.Item(k);
            const CRuleSurf& q = *alone.PatternSurfaceList->Item(k);
            if (k > 1) {
                const CRuleSurf& before = *laid.Item(k - 1);
                const auto top = Points(before.List1);
                double highest = 0;
                for (const auto& t : top) highest = std::max(highest, t.y);
                // The shift is assigned, not added up, because the pattern before is read where it
                // already stands. With a full girth of 251.33 and no laps, pipe 2 starts at 258.83
                // and pipe 3 at 517.65.
                if (c.arrangement == 1) shift.x = top.back().x + 7.5;
                else if (c.arrangement == 2) shift.y = highest + 7.5;
            }
            const auto a = Points(p.List1), b = Points(q.List1), a2 = Points(p.List2), b2 = Points(q.List2);
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(a[i].x, b[i].x + shift.x, 1e-9) << "pipe " << k;
                EXPECT_NEAR(a[i].y, b[i].y + shift.y, 1e-9) << "pipe " << k;
                EXPECT_NEAR(a2[i].x, b2[i].x + shift.x, 1e-9);
                EXPECT_NEAR(a2[i].y, b2[i].y + shift.y, 1e-9);
            }
            if (c.arrangement == 1 && k > 1) {
                const auto before = Points(laid.Item(k - 1)->List1);
                EXPECT_NEAR(a.front().x - before.back().x, 7.5, 1e-9) << "a kerf beyond the end of the one before";
            }
        }
    }
}
