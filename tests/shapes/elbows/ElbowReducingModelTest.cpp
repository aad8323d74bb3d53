// The reducing elbow against independent facts: the worked case, each pattern the exact
// development of its frustum about the one apex, the two patterns sharing their cut edge a kerf
// apart, piece 2 lying on piece 1's cone and joint, and the small end where the centre lines put it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/model/CElbowReducing.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;
using testsupport::Rad;
using testsupport::Distance;

struct Elbow {
    double R = 100, r = 50, L1 = 120, L2 = 150, angle = 90;  // angle: the included angle, degrees
    double kerf = 0;
    int32_t segs = 12;
    bool half = false;
};

CElbowReducing Make(const Elbow& e) {
    CElbowReducing m;
    m.BigRad = e.R;
    m.SmallRad = e.r;
    m.Length1 = e.L1;
    m.Length2 = e.L2;
    m.BendAngle = e.angle == 90 ? -1.570796326794895 : -Rad(e.angle);
    m.KerfSpacing = e.kerf;
    m.segs = e.segs;
    m.HalfPattern = e.half;
    return m;
}

// Inputs the window accepts, from the worked case to the edges of its limits.
const std::vector<Elbow>& Accepted() {
    static const std::vector<Elbow> cases = {
        {},
        {100, 50, 120, 150, 120, 3},
        {100, 50, 60, 100, 150, 2},
        {100, 10, 100, 100, 90},
        {400, 390, 395, 400, 90, 1},
        {100, 99, 99, 100, 179.9},
        {100, 50, 100, 100, 91, 0, 12, true},
        {60, 20, 40, 60, 135, 5, 7},
    };
    return cases;
}

// The worked case of a 90-degree elbow.
TEST(ReducingElbow, TheWorkedCase) {
    CElbowReducing m = Make({});
    m.DevelopModel();
    const double phi = std::atan(50.0 / 270);
    EXPECT_NEAR(phi, 0.18, 0.005);
    EXPECT_NEAR(100 / std::tan(phi), 540, 1e-9) << "apex height";
    EXPECT_NEAR(CElbowReducing::JointHeight(100, 50, 120, 150, -1.570796326794895), 147.85, 0.005);
    const CRuleSurfPtr s1 = m.ModelSurfaceList->Item(1), s2 = m.ModelSurfaceList->Item(2);
    const C3DPoint& j1 = *s1->List1->Item(1);
    const C3DPoint& jm = *s1->List1->Item(13);
    EXPECT_NEAR(j1.x, 89.12, 0.005);
    EXPECT_NEAR(j1.y, 0, 1e-9);
    EXPECT_NEAR(j1.Z, 58.73, 0.005);
    EXPECT_NEAR(jm.x, -61.27, 0.005);
    EXPECT_NEAR(jm.Z, 209.12, 0.005);
    EXPECT_NEAR(Distance(*s2->List2->Item(1), jm), 0, 1e-9) << "piece 2's seam point moved onto piece 1's point segs + 1";
    const C3DPoint& p = *m.PatternSurfaceList->Item(1)->List1->Item(1);
    EXPECT_NEAR(p.x, 489.46, 0.005);
    EXPECT_NEAR(p.y, 0, 1e-9);
    double cx = 0, cz = 0;
    for (int i = 1; i <= 24; ++i) cx += s2->List1->Item(i)->x / 24, cz += s2->List1->Item(i)->Z / 24;
    EXPECT_NEAR(cx, 150, 1e-9);
    EXPECT_NEAR(cz, 120, 1e-9);
}

// Without laps every pattern point lies at its true distance from the apex, measured from its
// own pattern's apex mark, and at the unwrapped plan angle scaled by R over the slant height.
TEST(ReducingElbow, EachPatternIsTheDevelopmentOfItsFrustum) {
    for (const Elbow& e : Accepted()) {
        SCOPED_TRACE(std::to_string(e.angle) + " degrees, L1 " + std::to_string(e.L1));
        CElbowReducing m = Make(e);
        m.DevelopModel();
        const double H = e.R * (e.L1 + e.L2) / (e.R - e.r);
        const C3DPoint apex(0, 0, H, 0);
        const double scale = e.R / std::hypot(e.R, H);
        for (int k = 1; k <= 2; ++k) {
            const CRuleSurfPtr model = m.ModelSurfaceList->Item(k), pattern = m.PatternSurfaceList->Item(k);
            ASSERT_TRUE(pattern->RefPoint);
            const C3DPoint mark = *pattern->RefPoint;
            const int n = pattern->List1->Count();
            ASSERT_EQ(n, e.half ? e.segs + 1 : 2 * e.segs + 1);
            // Piece 2 was built upright, before its turn: its own apex; its first generator lies
            // along +x like piece 1's.
            const double start = MathModule::PlanAngle(mark, *pattern->List1->Item(1));
            EXPECT_NEAR(std::remainder(start, 2 * Pi), 0, 1e-9);
            for (int i = 1; i <= n; ++i) {
                const double angle = (i - 1) * Pi / e.segs * scale;
                for (int l = 1; l <= 2; ++l) {
                    const C3DPoint& q = *(l == 1 ? pattern->List1 : pattern->List2)->Item(i);
                    const C3DPoint& built = *(l == 1 ? model->List1 : model->List2)->Item(i);
                    // Piece 2 is turned and moved in the model: its small end lies r / sin(phi)
                    // from the apex, and its joint that and the generator further.
                    const double small = std::hypot(e.r, H * e.r / e.R);
                    const double generator = Distance(*model->List1->Item(i), *model->List2->Item(i));
                    const double d = k == 1 ? Distance(apex, built) : small + (l == 1 ? 0 : generator);
                    EXPECT_NEAR(Distance(q, mark), d, 1e-12 * H + 1e-9);
                    const double a = std::atan2(q.y - mark.y, q.x - mark.x);
                    EXPECT_NEAR(std::remainder(a - start - angle, 2 * Pi), 0, 1e-9) << "piece " << k << " point " << i;
                    (void)built;
                    EXPECT_EQ(q.Flag, i % 2 ? PointFlag::Key : PointFlag::Plain);
                }
                const double inModel = Distance(*model->List1->Item(i), *model->List2->Item(i));
                const double inPattern = Distance(*pattern->List1->Item(i), *pattern->List2->Item(i));
                EXPECT_NEAR(inPattern, inModel, 1e-9) << "piece " << k << " generator " << i;
            }
        }
        // Piece 1's ends: the large end circle at the slant height.
        const CRuleSurfPtr p1 = m.PatternSurfaceList->Item(1);
        for (const auto& q : *p1->List2) EXPECT_NEAR(Distance(*q, C3DPoint()), std::hypot(e.R, H), 1e-12 * H + 1e-9);
    }
}

// With no kerf pattern 2's joint edge is pattern 1's point for point; a kerf moves pattern 2 and
// its apex mark exactly that far towards the apex along the generator opposite the seam.
TEST(ReducingElbow, ThePatternsShareTheirCutEdgeAKerfApart) {
    for (bool half : {false, true}) {
        for (double kerf : {0.0, 7.5}) {
            SCOPED_TRACE(std::to_string(half) + " kerf " + std::to_string(kerf));
            Elbow e;
            e.half = half;
            e.kerf = kerf;
            e.angle = 120;
            CElbowReducing m = Make(e);
            m.DevelopModel();
            const CRuleSurfPtr p1 = m.PatternSurfaceList->Item(1), p2 = m.PatternSurfaceList->Item(2);
            const int n = p1->List1->Count();
            ASSERT_EQ(p2->List2->Count(), n);
            const int mid = n / 2 + 1;
            const double b = MathModule::PlanAngle(*p2->List1->Item(mid), *p2->List2->Item(mid));
            const double dx = -kerf * std::cos(b), dy = -kerf * std::sin(b);
            for (int i = 1; i <= n; ++i) {
                const C3DPoint &q = *p2->List2->Item(i), &p = *p1->List1->Item(i);
                EXPECT_NEAR(q.x - p.x, dx, 1e-9) << i;
                EXPECT_NEAR(q.y - p.y, dy, 1e-9) << i;
            }
            EXPECT_NEAR(Distance(*p1->RefPoint, C3DPoint()), 0, 1e-12) << "pattern 1 stays";
            EXPECT_NEAR(p2->RefPoint->x, dx, 1e-9);
            EXPECT_NEAR(p2->RefPoint->y, dy, 1e-9);
            // The middle generator points away from the apex: the kerf is towards it.
            EXPECT_LT(Distance(*p2->RefPoint, *p2->List2->Item(mid)), Distance(C3DPoint(), *p1->List1->Item(mid)) + kerf + 1e-9);
        }
    }
}

// A seam lap adds a point, so the kerf follows generator segs + 2; each piece's lap warnings
// reach the elbow, once each.
TEST(ReducingElbow, ASeamLapMovesTheKerfGeneratorAndItsWarningsReachTheElbow) {
    Elbow e;
    e.kerf = 5;
    CElbowReducing m = Make(e);
    m.JoinType = LapBits::Seam;
    m.LapSize = 10;
    m.DevelopModel();
    const CRuleSurfPtr p1 = m.PatternSurfaceList->Item(1), p2 = m.PatternSurfaceList->Item(2);
    ASSERT_EQ(p1->List1->Count(), 26);
    const double b = MathModule::PlanAngle(*p2->List1->Item(14), *p2->List2->Item(14));
    for (int i = 1; i <= 25; ++i) {
        EXPECT_NEAR(p2->List2->Item(i)->x - p1->List1->Item(i)->x, -5 * std::cos(b), 1e-9) << i;
        EXPECT_NEAR(p2->List2->Item(i)->y - p1->List1->Item(i)->y, -5 * std::sin(b), 1e-9) << i;
    }
    EXPECT_TRUE(m.TakeWarnings().empty());

    // A top lap wider than piece 2's small end lies from the apex, and a seam lap wide enough
    // to pass a full turn.
    m.JoinType = LapBits::Top | LapBits::Seam;
    m.LapSize = 400;
    m.DevelopModel();
    const auto warnings = m.TakeWarnings();
    ASSERT_EQ(warnings.size(), 2u) << "both pieces raise both, and the elbow keeps each once";
    EXPECT_EQ(warnings[0].MessageNumber, ModelMessage::TopLapTooLarge);
    EXPECT_EQ(warnings[1].MessageNumber, ModelMessage::SeamLapTooLarge);
    m.DevelopModel();
    EXPECT_EQ(m.TakeWarnings().size(), 2u) << "raised again by the next draw";
}

// Piece 2's joint points lie on piece 1's cone and joint plane; its small end is a circle of the
// small radius about (L2 sin A, 0, L1 - L2 cos A), square to its centre line.
TEST(ReducingElbow, PieceTwoLiesOnTheJointAndEndsWhereTheCentreLinesPutIt) {
    for (const Elbow& e : Accepted()) {
        SCOPED_TRACE(std::to_string(e.angle) + " degrees, L1 " + std::to_string(e.L1));
        CElbowReducing m = Make(e);
        m.ConstructModel();
        ASSERT_EQ(m.ModelSurfaceList->Count(), 2);
        EXPECT_FALSE(m.ModelSurface);
        EXPECT_FALSE(m.PatternSurface);
        const CRuleSurfPtr s2 = m.ModelSurfaceList->Item(2);
        const double H = e.R * (e.L1 + e.L2) / (e.R - e.r);
        const double h = CElbowReducing::JointHeight(e.R, e.r, e.L1, e.L2, m.BendAngle);
        const double tanc = std::tan(Pi / 2 - m.BendAngle / 2);
        for (const auto& q : *s2->List2) {
            EXPECT_NEAR(std::hypot(q->x, q->y), (H - q->Z) * (e.R - e.r) / (e.L1 + e.L2), 1e-9) << "on cone 1";
            EXPECT_NEAR(q->Z, h + q->x * tanc, 1e-9) << "on the joint plane";
        }
        const double A = -m.BendAngle;
        const C3DPoint centre(e.L2 * std::sin(A), 0, e.L1 - e.L2 * std::cos(A), 0);
        const double ax = std::sin(A), az = -std::cos(A);
        for (const auto& q : *s2->List1) {
            EXPECT_NEAR(Distance(*q, centre), e.r, 1e-9);
            EXPECT_NEAR((q->x - centre.x) * ax + (q->Z - centre.Z) * az, 0, 1e-9) << "square to leg 2";
        }
    }
}

// No generator of either piece is negative: the joint stays between the two ends.
TEST(ReducingElbow, EveryGeneratorRunsFromEndToJoint) {
    for (const Elbow& e : Accepted()) {
        SCOPED_TRACE(std::to_string(e.angle) + " degrees, L1 " + std::to_string(e.L1));
        CElbowReducing m = Make(e);
        m.ConstructModel();
        const CRuleSurfPtr s1 = m.ModelSurfaceList->Item(1);
        for (const auto& q : *s1->List1) EXPECT_GE(q->Z, -1e-9) << "piece 1's joint above its large end";
        // Piece 2 before its turn: the joint below the small end, read along its axis.
        const double A = -m.BendAngle;
        const C3DPoint centre(e.L2 * std::sin(A), 0, e.L1 - e.L2 * std::cos(A), 0);
        const double ax = std::sin(A), az = -std::cos(A);
        for (const auto& q : *m.ModelSurfaceList->Item(2)->List2)
            EXPECT_LE((q->x - centre.x) * ax + (q->Z - centre.Z) * az, 1e-9) << "piece 2's joint short of its small end";
    }
}

} // namespace
