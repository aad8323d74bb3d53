// The right cylinder model checked against facts of the cylinder itself: an unrolled cylinder
// is a strip whose width is the circumference and whose generators keep their lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "tests/support/ModelTestKit.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

namespace {

using modeltest::Generators;
using modeltest::Pi;

// Sets only the type, fold line count, base radius and top height, so joint, lap, thickness and
// angle settings keep the model's own defaults unless a test changes them. A full turn yields 2 *
// segs + 1 generators: the fold lines, a point halfway between each pair, and a last one closing
// on the first. The default 12 gives 25.
CRightCylinder LevelCylinder(double radius = 100, double height = 200, int segs = 12) {
    CRightCylinder c;
    c.Dtype = 0;
    c.segs = segs;
    c.BaseRad = radius;
    c.CPHeight1 = height;
    return c;
}

// The result lies between -pi and pi, so an expected angle or a difference of two angles has to go
// through std::remainder before it is compared.
double Angle(const C3DPoint& p) { return std::atan2(p.y, p.x); }

TEST(RightCylinder, LevelCutUnrollsToRectangleOfCircumferenceWidth) {
    struct Case {
        double joinAngle;
        int16_t templateType;
        double thickness;
        double unrolledRadius;
    };
    // A join angle moves the seam but not the strip, so the first three cases all unroll at radius
    // 100, even with a thickness of 4. Only template type 1 takes the thickness in, adding half of
    // it: 100 + 4 / 2 = 102.
    for (const Case& c : {Case{0, 0, 0, 100}, Case{Pi / 2, 0, 0, 100}, Case{1.0, 0, 4, 100}, Case{0, 1, 4, 102}}) {
        // The trace is one number made from both settings: 10 stands for the template type 1 case,
        // and anything below 10 is the join angle itself.
        SCOPED_TRACE(c.joinAngle + 10 * c.templateType);
        CRightCylinder cyl = LevelCylinder();
        cyl.JoinAngle = c.joinAngle;
        cyl.TemplateType = c.templateType;
        cyl.Thickness = c.thickness;
        cyl.DevelopModel();

        const auto model = Generators(cyl.ModelSurface);
        ASSERT_EQ(model.size(), 25u);
        EXPECT_NEAR(Angle(model.front().top), std::remainder(c.joinAngle, 2 * Pi), 1e-12);
        // The last generator closes on the first.
        EXPECT_NEAR(model.back().top.x, model.front().top.x, 1e-9);
        EXPECT_NEAR(model.back().top.y, model.front().top.y, 1e-9);

        const auto pattern = Generators(cyl.PatternSurface);
        ASSERT_EQ(pattern.size(), 25u);
        for (size_t i = 0; i < pattern.size(); ++i) {
            const double arc = c.unrolledRadius * i * Pi / 12; // arc length from the seam
            EXPECT_NEAR(pattern[i].top.x, arc, 1e-9);
            EXPECT_NEAR(pattern[i].bottom.x, arc, 1e-9);
            EXPECT_NEAR(pattern[i].top.y, 200, 1e-12);
            EXPECT_NEAR(pattern[i].bottom.y, 0, 1e-12);
            EXPECT_EQ(pattern[i].top.Z, 0);
            // Flag 1 marks a fold line and 0 the point halfway to the next one. Index 0 and index
            // 24 are both fold lines, so the seam is flagged at either end of the strip.
            EXPECT_EQ(pattern[i].top.Flag, i % 2 == 0 ? 1 : 0);
            EXPECT_EQ(pattern[i].bottom.Flag, i % 2 == 0 ? 1 : 0);
        }
        EXPECT_NEAR(pattern.back().top.x, 2 * Pi * c.unrolledRadius, 1e-9);
        EXPECT_FALSE(cyl.PatternSurface->LapList1);
        EXPECT_FALSE(cyl.PatternSurface->LapList2);
        EXPECT_FALSE(cyl.PatternSurface->RefPoint);
        EXPECT_FALSE(cyl.ModelSurfaceList);
        EXPECT_FALSE(cyl.PatternSurfaceList);
    }
}

// Half of the 24 steps plus the starting generator makes 13, and the last one lies at pi * 100 =
// 314.16 along the strip.
TEST(RightCylinder, HalfPatternUnrollsHalfTheCircumference) {
    CRightCylinder cyl = LevelCylinder();
    cyl.HalfPattern = true;
    cyl.DevelopModel();
    EXPECT_EQ(cyl.ModelSurface->List1->Count(), 13);
    EXPECT_EQ(cyl.ModelSurface->List2->Count(), 13);
    const auto pattern = Generators(cyl.PatternSurface);
    ASSERT_EQ(pattern.size(), 13u);
    EXPECT_NEAR(pattern.front().top.x, 0, 1e-12);
    EXPECT_NEAR(pattern.back().top.x, Pi * 100, 1e-9);
}

// Window type 2: a top plane through height H on the axis, falling by tan(a) towards +X.
TEST(RightCylinder, InclinedTopFoldLinesFollowThePlane) {
    const double r = 80, h = 150;
    for (double a : {0.3, -0.5, 1.0}) {
        for (double join : {0.0, 1.2}) {
            SCOPED_TRACE(a * 100 + join);
            CRightCylinder cyl;
            cyl.Dtype = 1;
            cyl.segs = 18;
            cyl.BaseRad = r;
            cyl.CPHeight1 = h;
            // The sign is turned because a positive angle in this type makes the plane rise
            // towards +X. With a = 0.3 the top at plan angle 0 is 150 - 80 * tan(0.3) = 125.25.
            // Even a = 1.0 leaves about 25.4 there, so the plane never reaches the base.
            cyl.CPAngle1 = -a;
            cyl.JoinAngle = join;
            cyl.DevelopModel();
            const auto pattern = Generators(cyl.PatternSurface);
            ASSERT_EQ(pattern.size(), 37u);
            int folds = 0;
            for (const auto& g : pattern) {
                EXPECT_NEAR(g.top.x, g.bottom.x, 1e-12); // generators stay upright
                if (g.top.Flag != 1) continue;
                ++folds;
                const double theta = join + g.top.x / r; // plan angle from the unrolled arc
                EXPECT_NEAR(g.top.y - g.bottom.y, h - r * std::cos(theta) * std::tan(a), 1e-9);
            }
            // 18 fold lines plus the closing one, which repeats the first. The count also proves
            // that the height check above was not skipped for want of flags.
            EXPECT_EQ(folds, 19);
        }
    }
}

// Every variant: the unrolled generators have their lengths in space, and the spacing of the
// generators along the pattern is the arc between them.
TEST(RightCylinder, GeneratorsKeepTheirLengthInEveryVariant) {
    struct Case {
        int16_t dtype;
        double angle1, angle2, angle3, offset, rotation, height2;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},       {1, 0.4, 0, 0, 0, 0, 0},       {2, -0.2, 0, 0, 0, 0, 0},
        {4, 0.3, 0.2, 0, 0, 0.7, 0}, {4, -0.1, -0.25, 0, 0, 2.5, 5}, {3, 0.3, 0, 0.5, 0, 0, 0},
        {5, 0.2, 0, 0.4, 30, 0, 0},  {5, 0.5, 0, 0.1, -45, 0, 10},
    };
    // Model and pattern are compared index by index, which relies on both surfaces listing their
    // generators in the same order from the seam.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtype);
        CRightCylinder cyl;
        cyl.Dtype = c.dtype;
        cyl.segs = 16;
        cyl.BaseRad = 60;
        cyl.CPHeight1 = 250;
        cyl.CPHeight2 = c.height2;
        cyl.CPAngle1 = c.angle1;
        cyl.CPAngle2 = c.angle2;
        cyl.CPAngle3 = c.angle3;
        cyl.Offset = c.offset;
        cyl.Rotation = c.rotation;
        cyl.DevelopModel();
        const auto model = Generators(cyl.ModelSurface);
        const auto pattern = Generators(cyl.PatternSurface);
        ASSERT_EQ(model.size(), pattern.size());
        for (size_t i = 0; i < model.size(); ++i) {
            EXPECT_NEAR(MathModule::Distance3D(model[i].top, model[i].bottom),
                        MathModule::Distance3D(pattern[i].top, pattern[i].bottom), 1e-9);
            EXPECT_NEAR(std::hypot(model[i].top.x, model[i].top.y), 60, 1e-9);
            if (i == 0) continue;
            // Without the remainder the step would jump by a full turn where the angle passes pi:
            // going from 3.1 to -3.1 gives -6.2, which becomes the true step of about 0.083.
            const double step = std::remainder(Angle(model[i].top) - Angle(model[i - 1].top), 2 * Pi);
            EXPECT_NEAR(pattern[i].top.x - pattern[i - 1].top.x, 60 * step, 1e-9);
        }
        EXPECT_NEAR(pattern.back().top.x, 2 * Pi * 60, 1e-9);
    }
}

TEST(RightCylinder, InclinedBottomIsTurnedByTheRotation) {
    CRightCylinder cyl = LevelCylinder();
    cyl.Dtype = 4;
    cyl.segs = 36;
    cyl.CPAngle2 = 0.1;
    cyl.Rotation = 0.5;
    cyl.ConstructModel();
    const auto model = Generators(cyl.ModelSurface);
    // The rotation counts against the plan angle, so a Rotation of 0.5 points the fall of the
    // bottom plane towards -0.5.
    const double dirX = std::cos(-0.5), dirY = std::sin(-0.5);
    const modeltest::Generator* lowest = &model.front();
    for (const auto& g : model) {
        EXPECT_NEAR(Angle(g.bottom), Angle(g.top), 1e-12); // same plan angle as the top
        // A plane through the origin falling by tan(0.1) towards plan angle -0.5.
        EXPECT_NEAR(g.bottom.Z, -std::tan(0.1) * (g.bottom.x * dirX + g.bottom.y * dirY), 1e-9);
        if (g.bottom.Z < lowest->bottom.Z) lowest = &g;
    }
    // Generators stand pi / 36 apart, so the lowest one may miss the true direction by up to half
    // of that, about 0.044.
    EXPECT_NEAR(Angle(lowest->bottom), -0.5, Pi / 36 / 2 + 1e-9);
}

TEST(RightCylinder, TwoPlaneTopMeetsAtTheRidge) {
    struct Case {
        int16_t dtype;
        double offset;
    };
    for (const Case& c : {Case{3, 0}, Case{5, 25}, Case{5, -40}}) {
        SCOPED_TRACE(c.offset);
        const double r = 50, ridge = 120, left = 0.4, right = 0.6;
        CRightCylinder cyl;
        cyl.Dtype = c.dtype;
        cyl.segs = 12;
        cyl.BaseRad = r;
        cyl.CPHeight1 = ridge;
        cyl.CPHeight2 = 7;
        cyl.CPAngle1 = left;
        cyl.CPAngle3 = right;
        cyl.Offset = c.offset;
        // Neither the join angle nor the bottom plane's settings reach a two-plane top.
        cyl.JoinAngle = 1.0;
        cyl.Rotation = 0.3;
        cyl.CPAngle2 = 0.2;
        cyl.ConstructModel();
        const auto model = Generators(cyl.ModelSurface);
        // The usual 2 * 12 + 1 generators plus one for each end of the ridge, where its line x =
        // Offset meets the circle.
        ASSERT_EQ(model.size(), 27u);
        EXPECT_NEAR(Angle(model.front().top), 0, 1e-12);
        int corners = 0;
        for (const auto& g : model) {
            EXPECT_EQ(g.bottom.Z, 7);
            // Flag 5 marks a ridge corner on the top edge, while its foot on the bottom edge
            // carries the plain fold line flag.
            if (g.top.Flag == 5) {
                ++corners;
                EXPECT_EQ(g.bottom.Flag, 1);
                EXPECT_NEAR(g.top.x, c.offset, 1e-9);
                EXPECT_NEAR(g.top.Z, ridge, 1e-9);
                continue;
            }
            // CPAngle3 governs the side beyond the ridge towards +X and CPAngle1 the other, both
            // falling away from it when positive. With an offset of 25 the top at x = 50 is 120 -
            // 25 * tan(0.6) = 102.90.
            const double fall = g.top.x > c.offset ? right : left;
            EXPECT_NEAR(g.top.Z, ridge - std::fabs(g.top.x - c.offset) * std::tan(fall), 1e-9);
        }
        EXPECT_EQ(corners, 2);
        if (c.offset == 0) {
            // Corners in the plane x = 0, first at plan angle pi/2, then at 3*pi/2.
            std::vector<double> ys;
            for (const auto& g : model)
                if (g.top.Flag == 5) ys.push_back(g.top.y);
            ASSERT_EQ(ys.size(), 2u);
            EXPECT_NEAR(ys[0], r, 1e-9);
            EXPECT_NEAR(ys[1], -r, 1e-9);
        }
        cyl.HalfPattern = true;
        cyl.ConstructModel();
        EXPECT_EQ(cyl.ModelSurface->List1->Count(), 14); // seam to pi with the first corner
    }
}

TEST(RightCylinder, LapsOnAllThreeEdges) {
    CRightCylinder cyl = LevelCylinder();
    cyl.JoinType = 7;
    cyl.LapSize = 10;
    cyl.DevelopModel();
    const CRuleSurf& p = *cyl.PatternSurface;
    ASSERT_TRUE(p.LapList1 && p.LapList2);
    // With laps, List1 and List2 hold the outer edges, 200 + 10 and 0 - 10, while LapList1 keeps
    // the top edge of the cylinder itself at 200.
    ASSERT_EQ(p.List1->Count(), 26); // the seam lap adds a point beyond the last generator
    EXPECT_EQ(p.LapList1->Count(), 26);
    EXPECT_NEAR(p.List1->Item(26)->x, 2 * Pi * 100 + 10, 1e-9);
    for (const auto& q : *p.List1) EXPECT_NEAR(q->y, 210, 1e-9);
    for (const auto& q : *p.List2) EXPECT_NEAR(q->y, -10, 1e-9);
    for (const auto& q : *p.LapList1) EXPECT_NEAR(q->y, 200, 1e-9);
    EXPECT_TRUE(cyl.TakeWarnings().empty());
}

TEST(RightCylinder, BadInputLeavesNoSurfaceBehind) {
    struct Case {
        const char* what;
        int16_t dtype;
        int segs;
        double radius, offset;
    };
    const Case cases[] = {
        {"ridge beyond the circle", 5, 12, 50, 60},
        {"no radius, two planes", 3, 12, 0, 0},
        {"negative fold lines", 3, -4, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRightCylinder cyl = LevelCylinder();
        // A good build comes first so that both surfaces exist; otherwise the null checks below
        // would pass without showing that a failed build clears the earlier result.
        cyl.DevelopModel();
        ASSERT_TRUE(cyl.ModelSurface && cyl.PatternSurface);
        cyl.Dtype = c.dtype;
        cyl.segs = c.segs;
        cyl.BaseRad = c.radius;
        cyl.Offset = c.offset;
        cyl.ConstructModel(); // ends quietly
        EXPECT_FALSE(cyl.ModelSurface);
        // The same input that ConstructModel passes over in silence makes DevelopModel throw, and
        // the pattern of the good build goes too.
        EXPECT_THROW(cyl.DevelopModel(), geometry::GeometryError);
        EXPECT_FALSE(cyl.ModelSurface);
        EXPECT_FALSE(cyl.PatternSurface);
    }
}

TEST(RightCylinder, InfiniteHeightIsRefusedNotDrawn) {
    CRightCylinder cyl = LevelCylinder();
    cyl.CPHeight1 = std::numeric_limits<double>::infinity();
    cyl.ConstructModel();
    EXPECT_FALSE(cyl.ModelSurface);
}

TEST(RightCylinder, LargestCountOfFoldLinesStillBuilds) {
    // 2 * 16383 + 1 = 32767, the largest value a signed 16-bit integer holds; one more fold line
    // would need 32769 points.
    CRightCylinder cyl = LevelCylinder(100, 200, 16383);
    cyl.ConstructModel();
    ASSERT_TRUE(cyl.ModelSurface);
    EXPECT_EQ(cyl.ModelSurface->List1->Count(), 32767);
}

} // namespace
