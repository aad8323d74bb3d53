// The plate pierced by an inclined pipe: the ring on the inclined plate, the flat plate and
// its elliptical hole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "geometry/GeometryError.h"

#include "geometry/MathModule.h"
#include "shapes/misc/model/CBaffle.h"

using MathModule::DegToRad;
using MathModule::Distance3D;

namespace {

// Builds a sloping plate with a pipe hole both as a spatial model and as a flat pattern, and
// checks the two against the ellipse equation and against each other. The fixture refills one set
// of sizes before each test; a test may change a size, then calls ConstructModel for ModelSurface
// or DevelopModel for PatternSurface. In both surfaces List1 and List2 hold two corners each and
// List3 the closed ring of the hole, centred on the origin. The last test covers repeated builds
// and refused input.
struct Plate : ::testing::Test {
    CBaffle m;
    void SetUp() override {
        m.segs = 12;
        m.BaseRad = 50;
        m.CPAngle1 = -DegToRad(30);
        m.LengthX = 400;
        m.LengthY = 300;
        m.CenterDistanceX = 150;
        // The hole centre's distance from the List1 edge: 300 - 120 = 180, which leaves 120 to the
        // List2 edge.
        m.CenterDistanceY = 300 - 120;
    }
    // (x / a)^2 + (y / b)^2 - 1 for the plate's hole.
    double OffEllipse(double x, double y) const {
        // A slope stretches the hole along y only: 50 / cos 30 = 57.735. The cosine makes the sign
        // of the angle irrelevant.
        const double b = m.BaseRad / std::cos(m.CPAngle1);
        return (x / m.BaseRad) * (x / m.BaseRad) + (y / b) * (y / b) - 1;
    }
};

// The tolerance is 1e-6 because the expected values are written to six decimals; closer checks use
// the formulas instead.
void ExpectPoint(const C3DPoint& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
    EXPECT_NEAR(p.Z, z, 1e-6);
}

} // namespace

TEST_F(Plate, TheHoleIsTheEllipseOfThePipeOnThePlate) {
    m.DevelopModel();
    const C3DPoints& hole = *m.PatternSurface->List3;
    // Two points per segment plus the repeated start: 2 * 12 + 1 = 25, so items 1 and 25 coincide.
    ASSERT_EQ(hole.Count(), 25);
    // Semi-axes R across the slope and R / cos a along it.
    ExpectPoint(*hole.Item(1), 50, 0, 0);
    ExpectPoint(*hole.Item(7), 0, 57.735027, 0);
    ExpectPoint(*hole.Item(13), -50, 0, 0);
    ExpectPoint(*hole.Item(19), 0, -57.735027, 0);
    ExpectPoint(*hole.Item(25), 50, 0, 0);
    for (int k = 1; k <= 25; ++k) {
        const C3DPoint& p = *hole.Item(k);
        EXPECT_NEAR(OffEllipse(p.x, p.y), 0, 1e-12) << "point " << k;
        // Points stand at equal polar angles, 15 degrees apart, not at equal steps of the
        // ellipse's parameter. The remainder folds the angle into atan2's range: point 14 is at
        // 195 degrees, which becomes -165.
        EXPECT_NEAR(std::atan2(p.y, p.x), std::remainder((k - 1) * 2 * MathModule::Pi / 24, 2 * MathModule::Pi), 1e-9)
            << "point " << k;
        // Odd points carry flag 1 and even ones 0, so both ends of the closed ring are marked.
        EXPECT_EQ(p.Flag, k % 2) << "point " << k;
    }

    // The model's ring, taken into the plate's own coordinates, is that same ellipse.
    m.ConstructModel();
    const C3DPoints& ring = *m.ModelSurface->List3;
    ASSERT_EQ(ring.Count(), 25);
    ExpectPoint(*ring.Item(7), 0, 50, -28.867513);
    const double c = std::cos(m.CPAngle1), t = std::tan(m.CPAngle1);
    for (int k = 1; k <= 25; ++k) {
        const C3DPoint& p = *ring.Item(k);
        EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-9) << "on the pipe, point " << k;
        // With the slope at -30 degrees, a point at y = 50 has Z = 50 * tan(-30) = -28.87.
        EXPECT_NEAR(p.Z, p.y * t, 1e-9) << "on the plate, point " << k;
        // Dividing y by the cosine turns the horizontal distance into the one along the slope: 50
        // becomes 57.735.
        EXPECT_NEAR(OffEllipse(p.x, p.y / c), 0, 1e-12) << "point " << k;
        EXPECT_EQ(p.Flag, k % 2);
    }
}

TEST_F(Plate, TheCornersKeepTheirDistancesFromTheHoleCentre) {
    m.ConstructModel();
    // Holding the pointer keeps the model surface alive whatever the next build does to the
    // member.
    const CRuleSurfPtr built = m.ModelSurface;
    m.DevelopModel();
    const CRuleSurf &model = *built, &flat = *m.PatternSurface;
    ASSERT_EQ(model.List1->Count(), 2);
    ASSERT_EQ(flat.List2->Count(), 2);
    // The 180 along the slope becomes 180 * cos 30 = 155.88 in y and 180 * sin 30 = 90 in Z. The y
    // sign is opposite to that of the flat plate, so only distances are compared between the two.
    ExpectPoint(*model.List1->Item(1), -150, -155.884573, 90);
    ExpectPoint(*model.List1->Item(2), 250, -155.884573, 90);
    ExpectPoint(*model.List2->Item(1), -150, 103.923048, -60);
    ExpectPoint(*model.List2->Item(2), 250, 103.923048, -60);
    ExpectPoint(*flat.List1->Item(1), -150, 180, 0);
    ExpectPoint(*flat.List1->Item(2), 250, 180, 0);
    ExpectPoint(*flat.List2->Item(1), -150, -120, 0);
    ExpectPoint(*flat.List2->Item(2), 250, -120, 0);
    const C3DPoint centre;
    for (int l = 1; l <= 2; ++l)
        for (int i = 1; i <= 2; ++i) {
            const C3DPoint& a = *(l == 1 ? model.List1 : model.List2)->Item(i);
            const C3DPoint& b = *(l == 1 ? flat.List1 : flat.List2)->Item(i);
            EXPECT_NEAR(Distance3D(a, centre), Distance3D(b, centre), 1e-9) << "list " << l << " corner " << i;
            EXPECT_EQ(a.Flag, 0);
            EXPECT_EQ(b.Flag, 1);
        }
    // The plate keeps its sizes: every edge and a diagonal.
    const auto side = [](const CRuleSurf& s, int l1, int i1, int l2, int i2) {
        return Distance3D(*(l1 == 1 ? s.List1 : s.List2)->Item(i1), *(l2 == 1 ? s.List1 : s.List2)->Item(i2));
    };
    // Four edges alone would allow a skewed plate; the diagonal, 500 for 400 by 300, fixes the
    // right angle.
    for (const auto& [l1, i1, l2, i2] : {std::tuple{1, 1, 1, 2}, {2, 1, 2, 2}, {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 1, 2, 2}})
        EXPECT_NEAR(side(model, l1, i1, l2, i2), side(flat, l1, i1, l2, i2), 1e-9);
    EXPECT_NEAR(side(flat, 1, 1, 1, 2), 400, 1e-9);
    EXPECT_NEAR(side(flat, 1, 1, 2, 1), 300, 1e-9);
}

TEST_F(Plate, ALevelPlateHasARoundHoleAndEitherSlopeTheSameEllipse) {
    m.CPAngle1 = 0;
    m.ConstructModel();
    const CRuleSurfPtr model = m.ModelSurface;
    m.DevelopModel();
    for (const auto& list : {m.PatternSurface->List3, model->List3})
        for (const auto& p : *list) {
            EXPECT_NEAR(std::hypot(p->x, p->y), 50, 1e-9);
            EXPECT_EQ(p->Z, 0);
        }
    for (const auto& p : *model->List1) EXPECT_EQ(p->Z, 0);

    // The opposite slopes share every other size, so their holes must match point by point, not
    // merely in outline.
    CBaffle other = m;
    m.CPAngle1 = -DegToRad(40);
    other.CPAngle1 = DegToRad(40);
    m.DevelopModel();
    other.DevelopModel();
    for (int k = 1; k <= 25; ++k)
        EXPECT_NEAR(Distance3D(*m.PatternSurface->List3->Item(k), *other.PatternSurface->List3->Item(k)), 0, 1e-12);
}

TEST_F(Plate, EveryCallBuildsNewSurfacesAndABadOneLeavesNone) {
    m.DevelopModel();
    const CRuleSurfPtr first = m.PatternSurface;
    const C3DPointsPtr hole = first->List3;
    // Moving the old surface would shift the new one too if they shared points; its first point
    // must still be at x = 50.
    first->Move(C3DPoint(), C3DPoint(30, 40, 0));
    m.DevelopModel();
    EXPECT_NE(m.PatternSurface, first);
    EXPECT_NE(m.PatternSurface->List3, hole);
    EXPECT_NEAR(m.PatternSurface->List3->Item(1)->x, 50, 1e-12);

    const std::pair<const char*, std::function<void(CBaffle&)>> spoils[] = {
        {"no fold lines", [](CBaffle& b) { b.segs = 0; }},
        {"too many fold lines", [](CBaffle& b) { b.segs = 16384; }},
        {"NaN", [](CBaffle& b) { b.LengthY = std::nan(""); }},
    };
    for (const auto& [what, spoil] : spoils) {
        SCOPED_TRACE(what);
        // The copy starts with the pattern already built in m, so an empty PatternSurface
        // afterwards shows that the failed call dropped the old result.
        CBaffle b = m;
        spoil(b);
        EXPECT_THROW(b.DevelopModel(), geometry::GeometryError);
        EXPECT_FALSE(b.PatternSurface);
        EXPECT_THROW(b.ConstructModel(), geometry::GeometryError);
        EXPECT_FALSE(b.ModelSurface);
    }
}
