// The right cone model checked against facts of the cone itself: a developed cone keeps every
// point at its distance from the apex, its generators become rays from the apex, and the
// sector's angle is 2*pi*R/L for a base radius R and a slant height L.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "tests/support/ModelTestKit.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/model/CutPlanes.h"

namespace {

using modeltest::Generators;
using modeltest::Pi;

double Polar(const C3DPoint& p) { return std::atan2(p.y, p.x); }
double Radius(const C3DPoint& p) { return std::hypot(p.x, p.y); }

// A cone of base radius 100 and apex height 300, cut level at 150: a frustum from 100 to 50.
CRightCone Frustum(int segs = 24) {
    CRightCone c;
    c.Dtype = 0;
    c.segs = segs;
    c.BaseRad = 100;
    c.ConeAngle = std::atan(1.0 / 3.0);
    c.CPHeight1 = 150;
    return c;
}

// Facts every development of a cone keeps: each pattern point lies at the 3D distance of its
// model point from the apex, each generator is a ray from the apex, and the angle between
// neighbouring generators is their plan angle scaled by R/L.
void ExpectTrueDevelopment(const CRightCone& cone) {
    const auto model = Generators(cone.ModelSurface);
    const auto pattern = Generators(cone.PatternSurface);
    ASSERT_EQ(model.size(), pattern.size());
    const C3DPoint apex(0, 0, cone.ApexHeight);
    const double scale = cone.BaseRad / std::hypot(cone.BaseRad, cone.ApexHeight);
    for (size_t i = 0; i < model.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Radius(pattern[i].top), MathModule::Distance3D(apex, model[i].top), 1e-9);
        EXPECT_NEAR(Radius(pattern[i].bottom), MathModule::Distance3D(apex, model[i].bottom), 1e-9);
        EXPECT_EQ(pattern[i].top.Z, 0);
        EXPECT_EQ(pattern[i].top.Flag, model[i].top.Flag);
        EXPECT_EQ(pattern[i].bottom.Flag, model[i].bottom.Flag);
        // Top and bottom of a model generator lie on one line through the apex...
        const double cross = (model[i].top.x - apex.x) * (model[i].bottom.Z - apex.Z) -
                             (model[i].top.Z - apex.Z) * (model[i].bottom.x - apex.x);
        EXPECT_NEAR(cross, 0, 1e-7);
        // ... and so on one ray from the apex of the pattern.
        const double turn = pattern[i].top.x * pattern[i].bottom.y - pattern[i].top.y * pattern[i].bottom.x;
        EXPECT_NEAR(turn, 0, 1e-7);
        EXPECT_GE(pattern[i].top.x * pattern[i].bottom.x + pattern[i].top.y * pattern[i].bottom.y, -1e-9);
        if (i == 0) continue;
        const double plan = std::remainder(Polar(model[i].bottom) - Polar(model[i - 1].bottom), 2 * Pi);
        const double sector = std::remainder(Polar(pattern[i].bottom) - Polar(pattern[i - 1].bottom), 2 * Pi);
        EXPECT_NEAR(sector, plan * scale, 1e-9);
    }
}

double PolygonArea(const CRuleSurf& s) {
    std::vector<C3DPoint> ring;
    for (const auto& p : *s.List1) ring.push_back(*p);
    for (int32_t i = s.List2->Count(); i >= 1; --i) ring.push_back(*s.List2->Item(i));
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const C3DPoint& a = ring[i];
        const C3DPoint& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

TEST(RightCone, FrustumBetweenLevelPlanesIsAnAnnularSector) {
    CRightCone cone = Frustum();
    cone.ApexHeight = 999; // always worked out anew from the base and the cone angle
    cone.DevelopModel();
    EXPECT_NEAR(cone.ApexHeight, 300, 1e-9);

    const auto model = Generators(cone.ModelSurface);
    ASSERT_EQ(model.size(), 49u);
    for (size_t i = 0; i < model.size(); ++i) {
        EXPECT_EQ(model[i].top.Flag, i % 2 == 0 ? 1 : 0);
        EXPECT_NEAR(Radius(model[i].top), 50, 1e-9);
        EXPECT_NEAR(model[i].top.Z, 150, 1e-9);
        EXPECT_NEAR(Radius(model[i].bottom), 100, 1e-9);
        EXPECT_NEAR(model[i].bottom.Z, 0, 1e-9);
    }
    EXPECT_NEAR(model.back().bottom.x, model.front().bottom.x, 1e-9); // the ring closes
    EXPECT_NEAR(model.back().bottom.y, model.front().bottom.y, 1e-9);

    ExpectTrueDevelopment(cone);
    const double slant = std::hypot(100.0, 300.0);
    const auto pattern = Generators(cone.PatternSurface);
    EXPECT_NEAR(Polar(pattern.front().bottom), 0, 1e-12); // first generator along +X
    for (const auto& g : pattern) {
        EXPECT_NEAR(Radius(g.bottom), slant, 1e-9);
        EXPECT_NEAR(Radius(g.top), slant / 2, 1e-9);
    }
    // Fold lines (every second generator) are 2*s*R/L apart, s = 2*pi/48.
    EXPECT_NEAR(Polar(pattern[2].bottom) - Polar(pattern[0].bottom), 2 * (2 * Pi / 48) * 100 / slant, 1e-12);
    EXPECT_NEAR(std::atan2(pattern.back().bottom.y, pattern.back().bottom.x) + 2 * Pi * (pattern.back().bottom.y < 0),
                2 * Pi * 100 / slant, 1e-9);
    const CRuleSurf& p = *cone.PatternSurface;
    ASSERT_TRUE(p.RefPoint);
    EXPECT_TRUE(p.RefPointDisplay);
    EXPECT_EQ(p.RefPoint->x, 0);
    EXPECT_EQ(p.RefPoint->y, 0);
    EXPECT_FALSE(p.LapList1);
    EXPECT_FALSE(cone.ModelSurfaceList);
    EXPECT_FALSE(cone.PatternSurfaceList);
    EXPECT_TRUE(cone.TakeWarnings().empty());
}

TEST(RightCone, FrustumAreaTendsToTheSlantSurface) {
    struct Case {
        double baseRad, coneAngle, cutHeight;
    };
    for (const Case& c : {Case{100, std::atan(1.0 / 3.0), 150}, Case{40, 0.9, 10}, Case{250, 0.2, 1000}}) {
        CRightCone cone = Frustum(720);
        cone.BaseRad = c.baseRad;
        cone.ConeAngle = c.coneAngle;
        cone.CPHeight1 = c.cutHeight;
        cone.DevelopModel();
        const double ha = cone.ApexHeight;
        const double top = c.baseRad * (ha - c.cutHeight) / ha;
        const double expected = Pi * (c.baseRad + top) * std::hypot(c.baseRad - top, c.cutHeight);
        EXPECT_NEAR(PolygonArea(*cone.PatternSurface) / expected, 1, 2e-5) << c.baseRad;
    }
}

TEST(RightCone, QuarterApexAngleSpansTwoPiOverRootTwo) {
    CRightCone cone = Frustum();
    cone.ConeAngle = Pi / 4;
    cone.CPHeight1 = 30;
    cone.DevelopModel();
    EXPECT_NEAR(cone.ApexHeight, 100, 1e-9);
    const C3DPoint last = *cone.PatternSurface->List2->Item(49);
    EXPECT_NEAR(std::atan2(-last.y, -last.x) + Pi, 2 * Pi / std::sqrt(2.0), 1e-9);
}

TEST(RightCone, HalfPatternKeepsHalfTheGenerators) {
    CRightCone cone = Frustum();
    cone.HalfPattern = true;
    cone.DevelopModel();
    ASSERT_EQ(cone.ModelSurface->List1->Count(), 25);
    ASSERT_EQ(cone.PatternSurface->List2->Count(), 25);
    const C3DPoint last = *cone.PatternSurface->List2->Item(25);
    EXPECT_NEAR(Polar(last), Pi * 100 / std::hypot(100.0, 300.0), 1e-9);
    ExpectTrueDevelopment(cone);
}

TEST(RightCone, JoinAngleTurnsTheSeam) {
    CRightCone cone = Frustum();
    cone.JoinAngle = 1.0;
    cone.DevelopModel();
    EXPECT_NEAR(Polar(*cone.ModelSurface->List2->Item(1)), 1.0, 1e-12);
    EXPECT_NEAR(Polar(*cone.PatternSurface->List2->Item(1)), 1.0 * 100 / std::hypot(100.0, 300.0), 1e-12);
    ExpectTrueDevelopment(cone);
}

// Inclined planes: every cut point lies on its plane z = h - x*tan(a) and on the cone.
TEST(RightCone, InclinedPlanesCutWhereThePlaneEquationSays) {
    struct Case {
        int16_t dtype;
        double topAngle, topHeight, bottomAngle, bottomHeight, join;
    };
    const Case cases[] = {
        {0, 0.3, 150, 0, 0, 0}, {1, -0.4, 200, 0, 0, 0.5}, {2, 0.2, 180, -0.15, 40, 0}, {2, -0.3, 120, 0.25, 30, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topAngle);
        CRightCone cone = Frustum();
        cone.Dtype = c.dtype;
        cone.CPAngle1 = c.topAngle;
        cone.CPHeight1 = c.topHeight;
        cone.CPAngle2 = c.bottomAngle;
        cone.CPHeight2 = c.bottomHeight;
        cone.JoinAngle = c.join;
        cone.DevelopModel();
        const double ha = cone.ApexHeight;
        for (const auto& g : Generators(cone.ModelSurface)) {
            EXPECT_NEAR(g.top.Z, c.topHeight - g.top.x * std::tan(c.topAngle), 1e-9);
            EXPECT_NEAR(g.bottom.Z, c.bottomHeight - g.bottom.x * std::tan(c.bottomAngle), 1e-9);
            EXPECT_NEAR(Radius(g.top), 100 * (ha - g.top.Z) / ha, 1e-9);
            EXPECT_NEAR(Radius(g.bottom), 100 * (ha - g.bottom.Z) / ha, 1e-9);
        }
        ExpectTrueDevelopment(cone);
    }
}

// Two planes meeting on a ridge at x = Offset, both through the ridge's height there.
TEST(RightCone, TwoPlaneEndsMeetOnTheRidge) {
    struct Case {
        int16_t dtype;
        double offset;
    };
    for (const Case& c : {Case{3, 0}, Case{3, 20}, Case{3, -35}, Case{4, 0}, Case{4, 30}}) {
        SCOPED_TRACE(c.dtype * 1000 + c.offset);
        CRightCone cone = Frustum(12);
        cone.Dtype = c.dtype;
        cone.Offset = c.offset;
        cone.CPAngle3 = -0.3; // -X side
        const bool top = c.dtype == 3;
        const double ridge = top ? 150 : 60;
        const double plusSide = top ? 0.4 : -0.2;
        if (top) {
            cone.CPHeight1 = ridge;
            cone.CPAngle1 = plusSide;
        } else {
            cone.CPHeight1 = 220;
            cone.CPAngle1 = 0.1;
            cone.CPHeight2 = ridge;
            cone.CPAngle2 = plusSide;
        }
        cone.DevelopModel();
        const auto model = Generators(cone.ModelSurface);
        ASSERT_EQ(model.size(), 27u);
        int corners = 0;
        for (const auto& g : model) {
            const C3DPoint& cut = top ? g.top : g.bottom;
            const C3DPoint& other = top ? g.bottom : g.top;
            if (cut.Flag == 5) {
                ++corners;
                EXPECT_EQ(other.Flag, 1);
                EXPECT_NEAR(cut.x, c.offset, 1e-9);
                EXPECT_NEAR(cut.Z, ridge, 1e-9);
                continue;
            }
            const double slope = cut.x > c.offset ? plusSide : -0.3;
            EXPECT_NEAR(cut.Z, ridge - (cut.x - c.offset) * std::tan(slope), 1e-9);
            const double otherZ = top ? 0.0 : 220 - other.x * std::tan(0.1);
            EXPECT_NEAR(other.Z, otherZ, 1e-9);
        }
        EXPECT_EQ(corners, 2);
        if (c.offset == 0) {
            // The ridge through the axis pierces the cone in the YZ plane.
            for (const auto& g : model) {
                if ((top ? g.top : g.bottom).Flag == 5) {
                    EXPECT_NEAR(g.bottom.x, 0, 1e-9);
                }
            }
        }
        ExpectTrueDevelopment(cone);
        cone.HalfPattern = true;
        cone.DevelopModel();
        EXPECT_EQ(cone.PatternSurface->List1->Count(), 14);
        ExpectTrueDevelopment(cone);
    }
}

TEST(RightCone, FullConeDevelopsToASectorAboutItsApex) {
    CRightCone cone = Frustum();
    cone.ConstructModel();
    cone.CPHeight1 = cone.ApexHeight;
    cone.DevelopModel();
    const double slant = std::hypot(100.0, 300.0);
    for (const auto& g : Generators(cone.PatternSurface)) {
        EXPECT_NEAR(Radius(g.top), 0, 1e-9);
        EXPECT_NEAR(Radius(g.bottom), slant, 1e-9);
    }
    EXPECT_NEAR(PolygonArea(*cone.PatternSurface), Pi * 100 * slant, Pi * 100 * slant * 2e-3);
    ExpectTrueDevelopment(cone);
    EXPECT_TRUE(cone.TakeWarnings().empty());

    // Any lap then meets a top edge shorter than the lap, even when the top gets none.
    for (int16_t joinType : {1, 2, 4, 7}) {
        cone.JoinType = joinType;
        cone.LapSize = 5;
        cone.DevelopModel();
        // Raised once, first; a seam lap folded back over the apex may add message 25.
        const auto w = cone.TakeWarnings();
        ASSERT_FALSE(w.empty()) << joinType;
        EXPECT_EQ(w[0].MessageNumber, 28);
        EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const ModelWarning& m) { return m.MessageNumber == 28; }), 1);
    }
}

TEST(RightCone, LapsGrowTheEdgesOutwards) {
    CRightCone cone = Frustum();
    cone.JoinType = 7;
    cone.LapSize = 10;
    cone.DevelopModel();
    const CRuleSurf& p = *cone.PatternSurface;
    ASSERT_TRUE(p.LapList1 && p.LapList2);
    ASSERT_EQ(p.List1->Count(), 50);
    const double slant = std::hypot(100.0, 300.0);
    for (int32_t i = 1; i <= 49; ++i) {
        EXPECT_NEAR(Radius(*p.List1->Item(i)), slant / 2 - 10, 1e-9);
        EXPECT_NEAR(Radius(*p.List2->Item(i)), slant + 10, 1e-9);
        EXPECT_NEAR(Radius(*p.LapList1->Item(i)), slant / 2, 1e-9);
    }
    EXPECT_TRUE(cone.TakeWarnings().empty());
}

TEST(RightCone, SeamLapPastAFullTurnIsWarnedAndStillAdded) {
    // A flat cone: its sector falls short of a full turn by less than the lap's angle.
    CRightCone cone = Frustum();
    cone.ConeAngle = MathModule::DegToRad(85);
    cone.CPHeight1 = 4;
    cone.JoinType = 2;
    cone.LapSize = 10;
    cone.DevelopModel();
    const auto w = cone.TakeWarnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].MessageNumber, 25);
    EXPECT_EQ(cone.PatternSurface->List1->Count(), 50);

    cone.LapSize = 0.5; // too narrow to reach round
    cone.DevelopModel();
    EXPECT_TRUE(cone.TakeWarnings().empty());
}

// A negative cone angle puts the apex below the base: the cone widens upwards, its generators
// run from the apex through the base to the top plane, and it develops like any other.
TEST(RightCone, ANegativeConeAngleWidensUpwards) {
    CRightCone cone;
    cone.segs = 12;
    cone.BaseRad = 30;
    cone.ConeAngle = -0.1;
    cone.CPHeight1 = 100;
    cone.CPAngle1 = -0.3;
    ASSERT_NO_THROW(cone.DevelopModel());
    EXPECT_LT(cone.ApexHeight, 0);
    for (const auto& g : Generators(cone.ModelSurface)) {
        EXPECT_NEAR(g.top.Z, 100 - g.top.x * std::tan(-0.3), 1e-9);
        EXPECT_NEAR(Radius(g.top), 30 + g.top.Z * std::tan(0.1), 1e-9);
        EXPECT_NEAR(g.bottom.Z, 0, 1e-9);
    }
    ExpectTrueDevelopment(cone);
    // Planes past the apex are still refused: here one below it.
    cone.CPHeight2 = cone.ApexHeight - 10;
    EXPECT_THROW(cone.DevelopModel(), geometry::GeometryError);
}

TEST(RightCone, BadInputRaisesAndLeavesNoSurface) {
    struct Case {
        const char* what;
        int16_t dtype;
        int segs;
        double offset, topHeight, topAngle;
    };
    const Case cases[] = {
        {"negative fold lines", 3, -2, 0, 150, 0},
        {"ridge outside the cone", 3, 12, 60, 150, 0},
        {"top plane above the apex", 0, 12, 0, 320, 0},
        {"plane meeting generators beyond the apex", 0, 12, 0, 150, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRightCone cone = Frustum();
        cone.DevelopModel();
        ASSERT_TRUE(cone.ModelSurface && cone.PatternSurface);
        cone.Dtype = c.dtype;
        cone.segs = c.segs;
        cone.Offset = c.offset;
        cone.CPHeight1 = c.topHeight;
        cone.CPAngle1 = c.topAngle;
        EXPECT_THROW(cone.DevelopModel(), geometry::GeometryError);
        EXPECT_FALSE(cone.ModelSurface);
        EXPECT_FALSE(cone.PatternSurface);
    }
}

TEST(CutPlanes, DistanceAlongAGeneratorToAPlane) {
    const double h = 300, r = 100, phi = std::atan(r / h);
    // A level plane at the base lies at the full slant height.
    EXPECT_NEAR(CutPlanes::DistanceToCutPlane(0.7, h, r, phi, 0, 0), h / std::cos(phi), 1e-9);
    for (double theta : {0.0, 1.0, Pi, 4.0})
        for (double alpha : {-0.5, 0.0, 0.3})
            for (double cut : {0.0, 120.0}) {
                const double d = CutPlanes::DistanceToCutPlane(theta, h, r, phi, alpha, cut);
                // The point d from the apex down the generator lies on z = cut - x*tan(alpha).
                const double x = d * std::sin(phi) * std::cos(theta);
                const double z = h - d * std::cos(phi);
                EXPECT_NEAR(z, cut - x * std::tan(alpha), 1e-9);
            }
    EXPECT_THROW(CutPlanes::DistanceToCutPlane(0, 0, r, phi, 0, 0), geometry::GeometryError);
}

TEST(CutPlanes, HeightOfAnInclinedPlaneOverACircle) {
    EXPECT_DOUBLE_EQ(CutPlanes::CutPlaneHeight(100, 0, 50, 0), 50);
    EXPECT_NEAR(CutPlanes::CutPlaneHeight(100, 0, 50, Pi / 4), 150, 1e-9);  // rises towards +X
    EXPECT_NEAR(CutPlanes::CutPlaneHeight(100, Pi, 50, Pi / 4), -50, 1e-9); // falls towards -X
    EXPECT_NEAR(CutPlanes::CutPlaneHeight(100, Pi / 2, 50, 0.8), 50, 1e-9);
}

} // namespace
