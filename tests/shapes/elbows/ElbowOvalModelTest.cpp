// The oval elbow against independent facts: each pattern the exact development of its piece
// (generator lengths, and the section's straight and curved steps kept as girth), the joint
// curve of the common cut, the nesting of the two patterns, kept areas, and the pieces placed
// so that their joint edges meet and their centre lines make the elbow's angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/model/CElbowOval.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;
constexpr int Segs = 12;

using testsupport::Rad;

struct Case {
    std::string name;
    double bend;  // BendAngle, between the legs
    double R = 50, d = 120, L1 = 200, L2 = 300, kerf = 5;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"RightAngle", Pi / 2},
        {"Angle120", Rad(120)},
        {"Angle60", Rad(60)},
        // The shortest leg the window lets through: the inner generators of leg 1 vanish.
        {"Angle60ShortestLeg", Rad(60), 50, 120, 50 / std::tan(Rad(30)), 90},
        {"Straight", Pi},
        {"RoundSection", Rad(100), 40, 0},
        {"KerfZero", Rad(135), 30, 80, 100, 100, 0},
    };
    return cases;
}

// The section's x across the width at girth s from the seam (R, d/2), walking the half circle
// about (0, d/2) first, then the flat at x = -R, the other half circle and the flat at x = +R.
double SectionX(const Case& c, double s) {
    const double arc = Pi * c.R;
    if (s <= arc) return c.R * std::cos(s / c.R);
    if (s <= arc + c.d) return -c.R;
    if (s <= 2 * arc + c.d) return c.R * std::cos(Pi + (s - arc - c.d) / c.R);
    return c.R;
}

class OvalElbow : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        m.BaseRad = c.R;
        m.OvalCenterDistance = c.d;
        m.Length1 = c.L1;
        m.Length2 = c.L2;
        m.BendAngle = c.bend;
        m.KerfSpacing = c.kerf;
        m.segs = Segs;
    }
    double tanc() const { return std::tan(Pi / 2 - GetParam().bend / 2); }
    CRuleSurfPtr Piece(const CRuleSurfsPtr& list, int i) const {
        EXPECT_TRUE(list);
        EXPECT_EQ(list->Count(), 2);
        return list->Item(i);
    }
    CElbowOval m;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Cases, OvalElbow, ::testing::ValuesIn(Cases()), Name);

// Both patterns as wide as the section's girth with their generators at one x; pattern 1 from
// its free edge to the joint curve, pattern 2 from the same curve a kerf higher to its straight
// free edge; the two generators at one x make up both legs.
TEST_P(OvalElbow, PatternsFollowTheJointCurveAndNest) {
    const Case& c = GetParam();
    m.DevelopModel();
    const CRuleSurfPtr p1 = Piece(m.PatternSurfaceList, 1), p2 = Piece(m.PatternSurfaceList, 2);
    const int n = 2 * Segs + 3;
    for (const auto& p : {p1, p2}) {
        ASSERT_EQ(p->List1->Count(), n);
        ASSERT_EQ(p->List2->Count(), n);
    }
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("generator " + std::to_string(i));
        const C3DPoint &j1 = *p1->List1->Item(i), &f1 = *p1->List2->Item(i);
        const C3DPoint &f2 = *p2->List1->Item(i), &j2 = *p2->List2->Item(i);
        const double x = j1.x;
        for (const C3DPoint* q : {&f1, &f2, &j2}) EXPECT_NEAR(q->x, x, 1e-9) << "generators parallel to y, at one x";
        const double joint = -SectionX(c, x) * tanc();
        EXPECT_NEAR(j1.y, joint, 1e-9);
        EXPECT_NEAR(f1.y, -c.L1, 1e-9);
        EXPECT_NEAR(j2.y, joint + c.kerf, 1e-9);
        EXPECT_NEAR(f2.y, c.L2 + c.kerf, 1e-9);
        EXPECT_NEAR((j1.y - f1.y) + (f2.y - j2.y), c.L1 + c.L2, 1e-9);
        EXPECT_GE(j1.y - f1.y, -1e-9) << "no generator of negative length";
    }
    const double girth = 2 * Pi * c.R + 2 * c.d;
    EXPECT_NEAR(p1->List1->Item(n)->x, girth, 1e-9);
    EXPECT_NEAR(p2->List2->Item(n)->x, girth, 1e-9);
    // The curve's landmarks: -R tan c at the seam, +R tan c at the end of the first half circle
    // and along the first flat.
    EXPECT_NEAR(p1->List1->Item(1)->y, -c.R * tanc(), 1e-9);
    EXPECT_NEAR(p1->List1->Item(Segs + 1)->y, c.R * tanc(), 1e-9);
    EXPECT_NEAR(p1->List1->Item(Segs + 2)->y, c.R * tanc(), 1e-9);
    EXPECT_NEAR(p1->List1->Item(Segs + 2)->x, Pi * c.R + c.d, 1e-9);
}

// Unrolling keeps every generator's length, and the girth between neighbours is the chord on
// the level free end: a straight step along the flats, an arc step round the half circles.
TEST_P(OvalElbow, EachPatternIsTheDevelopmentOfItsPiece) {
    const Case& c = GetParam();
    m.DevelopModel();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const CRuleSurfPtr model = Piece(m.ModelSurfaceList, k), pattern = Piece(m.PatternSurfaceList, k);
        ASSERT_EQ(model->List1->Count(), pattern->List1->Count());
        const auto& free = model->List2;  // both pieces are built with their free end as List2
        for (int i = 1; i <= model->List1->Count(); ++i) {
            const double inModel = MathModule::Distance3D(*model->List1->Item(i), *model->List2->Item(i));
            const double inPattern = MathModule::Distance3D(*pattern->List1->Item(i), *pattern->List2->Item(i));
            EXPECT_NEAR(inPattern, inModel, 1e-9) << "generator " << i;
            if (i == 1) continue;
            const double step = pattern->List2->Item(i)->x - pattern->List2->Item(i - 1)->x;
            const double chord = MathModule::Distance3D(*free->Item(i - 1), *free->Item(i));
            const bool flat = i == Segs + 2 || i == 2 * Segs + 3;
            EXPECT_NEAR(flat ? step : 2 * c.R * std::sin(step / c.R / 2), chord, 1e-9) << "generator " << i;
        }
    }
}

// The polygon of a pattern: edge 2 out, edge 1 back.
double Area(const CRuleSurfPtr& s) {
    std::vector<C3DPoint> ring;
    for (const auto& p : *s->List2) ring.push_back(*p);
    for (int i = s->List1->Count(); i >= 1; --i) ring.push_back(*s->List1->Item(i));
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const C3DPoint &p = ring[i], &q = ring[(i + 1) % ring.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

// Round the section the joint curve's rise on one side cancels its fall on the other.
TEST_P(OvalElbow, WithoutLapsThePatternsHaveTheAreasOfTheirLegs) {
    const Case& c = GetParam();
    m.DevelopModel();
    const double girth = 2 * Pi * c.R + 2 * c.d;
    EXPECT_NEAR(Area(m.PatternSurfaceList->Item(1)), girth * c.L1, 1e-6);
    EXPECT_NEAR(Area(m.PatternSurfaceList->Item(2)), girth * c.L2, 1e-6);
}

// Leg 2's joint point at plan angle t lies on leg 1's at pi - t; its free end is square to its
// centre line at Length2 from the origin, and that centre line makes the bend angle with leg 1's.
TEST_P(OvalElbow, ThePiecesMeetOnTheJointAndMakeTheAngle) {
    const Case& c = GetParam();
    m.ConstructModel();
    const CRuleSurfPtr s1 = Piece(m.ModelSurfaceList, 1), s2 = Piece(m.ModelSurfaceList, 2);
    const int n = 2 * Segs + 3;
    ASSERT_EQ(s2->List1->Count(), n);
    // Plan angles on the half circle about (0, d/2): t = (i - 1) step at point i, pi - t at
    // point Segs + 2 - i.
    for (int i = 1; i <= Segs + 1; ++i)
        EXPECT_NEAR(MathModule::Distance3D(*s2->List1->Item(i), *s1->List1->Item(Segs + 2 - i)), 0, 1e-9) << "point " << i;
    // Every joint point of leg 2 is a joint point of leg 1, on its plane z = -x tan c.
    for (int i = 1; i <= n; ++i) {
        const C3DPoint& q = *s2->List1->Item(i);
        double nearest = 1e300;
        for (int k = 1; k <= n; ++k) nearest = std::min(nearest, MathModule::Distance3D(q, *s1->List1->Item(k)));
        EXPECT_NEAR(nearest, 0, 1e-9) << "point " << i;
        EXPECT_NEAR(q.Z, -q.x * tanc(), 1e-9) << "point " << i;
        EXPECT_NEAR(s1->List2->Item(i)->Z, -c.L1, 1e-12) << "leg 1 ends level";
    }
    const double ux = std::sin(c.bend), uz = -std::cos(c.bend);
    for (int i = 1; i <= n; ++i) {
        const C3DPoint& p = *s2->List2->Item(i);
        EXPECT_NEAR(p.x * ux + p.Z * uz, c.L2, 1e-9) << "free end square to leg 2 at Length2, point " << i;
        EXPECT_NEAR(std::hypot(p.x - c.L2 * ux, p.Z - c.L2 * uz), std::abs(s1->List2->Item(i)->x), 1e-9)
            << "the same section across leg 2, point " << i;
    }
    // The seam of leg 1 at (R, d/2): inside the bend, where its generator is shortest.
    EXPECT_NEAR(s1->List1->Item(1)->x, c.R, 1e-12);
    EXPECT_NEAR(s1->List1->Item(1)->y, c.d / 2, 1e-12);
}

// The seam lap, the one the window offers, lengthens both patterns past their closing generator.
TEST(OvalElbowLaps, ASeamLapExtendsBothPatterns) {
    CElbowOval m;
    m.BaseRad = 50;
    m.OvalCenterDistance = 120;
    m.Length1 = 200;
    m.Length2 = 300;
    m.BendAngle = Rad(120);
    m.segs = Segs;
    m.JoinType = LapBits::Seam;
    m.LapSize = 10;
    m.DevelopModel();
    for (int k = 1; k <= 2; ++k) {
        const CRuleSurfPtr p = m.PatternSurfaceList->Item(k);
        ASSERT_EQ(p->List1->Count(), 2 * Segs + 4);
        EXPECT_NEAR(p->List2->Item(2 * Segs + 4)->x - p->List2->Item(2 * Segs + 3)->x, 10, 1e-9) << k;
    }
}

// Neither the join angle's default nor a half-pattern request reaches the pieces as a half
// section: whole pieces, nothing refused.
TEST(OvalElbowHalf, AHalfPatternRequestDevelopsBothWholePieces) {
    CElbowOval m;
    m.BaseRad = 50;
    m.OvalCenterDistance = 120;
    m.Length1 = 200;
    m.Length2 = 300;
    m.BendAngle = Rad(120);
    m.segs = 8;
    m.HalfPattern = true;
    m.DevelopModel();
    ASSERT_TRUE(m.PatternSurfaceList);
    ASSERT_EQ(m.PatternSurfaceList->Count(), 2);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(m.PatternSurfaceList->Item(k)->List1->Count(), 19);
    EXPECT_TRUE(m.TakeWarnings().empty());
}

} // namespace
