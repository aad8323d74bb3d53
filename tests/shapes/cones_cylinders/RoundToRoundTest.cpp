// The round-to-round model, also used with two equal radii for the offset cylinder.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

using testsupport::Distance;

struct RoundCase {
    const char* name;
    double baseRad, topRad, height, offsetX, tiltY;
    int segs;
    double joinAngle;
};

CRoundToRound Make(const RoundCase& c) {
    CRoundToRound m;
    m.BaseRad = c.baseRad;
    m.TopRad = c.topRad;
    m.Height = c.height;
    m.TopOffsetX = c.offsetX;
    m.TopTiltY = c.tiltY;
    m.segs = c.segs;
    m.JoinAngle = c.joinAngle;
    return m;
}

const RoundCase kShapes[] = {
    {"cylinder", 500, 500, 1000, 0, 0, 12, 0},
    {"cone_to_point", 500, 0, 400, 0, 0, 12, 0},
    {"reducer_offset", 400, 150, 600, 120, 0, 24, 0.3},
    {"tilted_top", 300, 200, 500, 50, -0.4, 16, 0},
    {"upright_top", 200, 200, 400, 300, -1.570796326794895, 12, 0},
    {"short_ring", 500, 500, 30, 0, 0, 12, 0},
    {"offset_cylinder", 250, 250, 300, 180, 0, 36, 1.1},
    {"flat_frustum", 300, 290, 8, 0, 0, 24, 0},
    {"tiny_top", 500, 0.05, 400, 0, 0, 12, 0}, // too small a top step to close at the true angle
};

class RoundToRoundShapes : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToRoundShapes, DevelopmentKeepsBaseArcsAndGeneratorLengths) {
    const RoundCase& c = GetParam();
    CRoundToRound m = Make(c);
    m.DevelopModel();
    const CRuleSurf& model = *m.ModelSurface;
    const CRuleSurf& pat = *m.PatternSurface;
    const int n = 2 * c.segs + 1;
    ASSERT_EQ(model.List1->Count(), n);
    ASSERT_EQ(pat.List1->Count(), n);
    ASSERT_EQ(pat.List2->Count(), n);

    // The developed base (List2) steps exactly one arc of the base circle.
    const double arc = c.baseRad * 2.0 * Pi / (2.0 * c.segs);
    double baseLength = 0.0;
    for (int i = 1; i < n; ++i) {
        const double step = Distance(*pat.List2->Item(i), *pat.List2->Item(i + 1));
        EXPECT_NEAR(step, arc, 1e-9 * (1 + arc)) << "base step " << i;
        baseLength += step;
    }
    EXPECT_NEAR(baseLength, 2.0 * Pi * c.baseRad, 1e-8 * (1 + c.baseRad));

    // ... and the developed top (List1) one arc of the top circle.
    const double topArc = c.topRad * 2.0 * Pi / (2.0 * c.segs);
    for (int i = 1; i < n; ++i)
        EXPECT_NEAR(Distance(*pat.List1->Item(i), *pat.List1->Item(i + 1)), topArc, 1e-9 * (1 + c.baseRad)) << "top step " << i;

    // Every generator keeps its true length; the pattern is flat.
    for (int i = 1; i <= n; ++i) {
        const double g3 = Distance(*model.List1->Item(i), *model.List2->Item(i));
        const double g2 = Distance(*pat.List1->Item(i), *pat.List2->Item(i));
        EXPECT_NEAR(g2, g3, 1e-9 * (1 + g3)) << "generator " << i;
        EXPECT_EQ(pat.List1->Item(i)->Z, 0.0);
        EXPECT_EQ(pat.List2->Item(i)->Z, 0.0);
        EXPECT_EQ(pat.List1->Item(i)->Flag, i % 2);
        EXPECT_EQ(pat.List2->Item(i)->Flag, i % 2);
    }

    // The first generator starts at the origin and runs along +x.
    const C3DPoint& b1 = *pat.List2->Item(1);
    const C3DPoint& t1 = *pat.List1->Item(1);
    EXPECT_EQ(b1.x, 0.0);
    EXPECT_EQ(b1.y, 0.0);
    EXPECT_NEAR(t1.y, 0.0, 1e-12);
    EXPECT_NEAR(t1.x, Distance(*model.List1->Item(1), *model.List2->Item(1)), 1e-9);

    // Model base circle about the origin, closed on itself.
    for (int i = 1; i <= n; ++i) {
        const C3DPoint& p = *model.List1->Item(i);
        EXPECT_NEAR(std::hypot(p.x, p.y), c.baseRad, 1e-9);
        EXPECT_EQ(p.Z, 0.0);
    }
    EXPECT_NEAR(Distance(*model.List1->Item(1), *model.List1->Item(n)), 0.0, 1e-9);
    EXPECT_NEAR(Distance(*model.List2->Item(1), *model.List2->Item(n)), 0.0, 1e-9);
    EXPECT_FALSE(m.ModelSurfaceList);
    EXPECT_FALSE(m.PatternSurfaceList);
}

TEST_P(RoundToRoundShapes, HalfPatternHoldsHalfTheGenerators) {
    const RoundCase& c = GetParam();
    CRoundToRound m = Make(c);
    m.HalfPattern = true;
    m.DevelopModel();
    EXPECT_EQ(m.ModelSurface->List1->Count(), c.segs + 1);
    EXPECT_EQ(m.PatternSurface->List1->Count(), c.segs + 1);
    EXPECT_EQ(m.PatternSurface->List2->Count(), c.segs + 1);
    // From the join angle half way round.
    const C3DPoint& first = *m.ModelSurface->List1->Item(1);
    const C3DPoint& last = *m.ModelSurface->List1->Item(c.segs + 1);
    EXPECT_NEAR(first.x, c.baseRad * std::cos(c.joinAngle), 1e-9);
    EXPECT_NEAR(last.x, -c.baseRad * std::cos(c.joinAngle), 1e-9);
    EXPECT_NEAR(last.y, -c.baseRad * std::sin(c.joinAngle), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundToRoundShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundToRound, RightCylinderPatternLiesBelowTheFirstGenerator) {
    CRoundToRound m = Make(kShapes[0]);
    m.DevelopModel();
    const CRuleSurf& pat = *m.PatternSurface;
    EXPECT_NEAR(pat.List1->Item(1)->x, 1000.0, 1e-9);
    for (const auto& list : {pat.List1, pat.List2})
        for (const auto& p : *list) EXPECT_LE(p->y, 1e-9);
}

TEST(RoundToRound, TopRadiusZeroCollapsesTheTop) {
    CRoundToRound m = Make(kShapes[1]);
    m.DevelopModel();
    const double slant = std::sqrt(500.0 * 500.0 + 400.0 * 400.0);
    for (const auto& p : *m.ModelSurface->List2) {
        EXPECT_NEAR(p->x, 0.0, 1e-9);
        EXPECT_NEAR(p->y, 0.0, 1e-9);
        EXPECT_EQ(p->Z, 400.0);
    }
    for (const auto& p : *m.PatternSurface->List1) {
        EXPECT_NEAR(p->x, slant, 1e-6);
        EXPECT_NEAR(p->y, 0.0, 1e-6);
    }
    // The base then develops as a sector of radius equal to the slant length.
    for (const auto& p : *m.PatternSurface->List2) EXPECT_NEAR(std::hypot(p->x - slant, p->y), slant, 1e-6);
}

TEST(RoundToRound, OffsetCylinderGeneratorsAllHaveTheSlantedLength) {
    struct Case { double r, h, off; int segs; double join; };
    for (const Case& c : {Case{250, 300, 180, 12, 0}, Case{100, 50, -75, 24, 0.5}, Case{500, 100 * std::sqrt(3.0), 100, 36, 2}}) {
        CRoundToRound m;
        m.BaseRad = m.TopRad = c.r;
        m.Height = c.h;
        m.TopOffsetX = c.off;
        m.segs = c.segs;
        m.JoinAngle = c.join;
        m.DevelopModel();
        const double expected = std::sqrt(c.h * c.h + c.off * c.off);
        for (int i = 1; i <= m.ModelSurface->List1->Count(); ++i) {
            EXPECT_NEAR(Distance(*m.ModelSurface->List1->Item(i), *m.ModelSurface->List2->Item(i)), expected, 1e-9);
            EXPECT_NEAR(Distance(*m.PatternSurface->List1->Item(i), *m.PatternSurface->List2->Item(i)), expected, 1e-9);
        }
    }
}

TEST(RoundToRound, UprightTopStandsInThePlaneOfItsCentre) {
    CRoundToRound m = Make(kShapes[4]);
    m.ConstructModel();
    double zmin = 1e9, zmax = -1e9;
    for (const auto& p : *m.ModelSurface->List2) {
        EXPECT_NEAR(p->x, 300.0, 1e-9);
        zmin = std::min(zmin, p->Z);
        zmax = std::max(zmax, p->Z);
    }
    EXPECT_NEAR(zmin, 200.0, 1e-9);
    EXPECT_NEAR(zmax, 600.0, 1e-9);
    const C3DPoint& first = *m.ModelSurface->List2->Item(1);
    EXPECT_NEAR(first.x, 300.0, 1e-9);
    EXPECT_NEAR(first.y, 0.0, 1e-9);
    EXPECT_NEAR(first.Z, 200.0, 1e-9);
}

// Outline of a pattern: max distance between corresponding points of two patterns.
double MaxDifference(const CRuleSurf& a, const CRuleSurf& b) {
    double worst = 0.0;
    for (int i = 1; i <= a.List1->Count(); ++i) {
        worst = std::max(worst, Distance(*a.List1->Item(i), *b.List1->Item(i)));
        worst = std::max(worst, Distance(*a.List2->Item(i), *b.List2->Item(i)));
    }
    return worst;
}

TEST(RoundToRound, SeamPositionMattersOnlyForOffsetShapes) {
    CRoundToRound concentric = Make({"", 400, 200, 300, 0, 0, 12, 0});
    concentric.DevelopModel();
    const CRuleSurfPtr at0 = concentric.PatternSurface;
    concentric.JoinAngle = 0.7;
    concentric.DevelopModel();
    EXPECT_LT(MaxDifference(*at0, *concentric.PatternSurface), 1e-7);

    CRoundToRound offset = Make({"", 400, 200, 300, 150, 0, 12, 0});
    offset.DevelopModel();
    const CRuleSurfPtr off0 = offset.PatternSurface;
    offset.JoinAngle = 0.7;
    offset.DevelopModel();
    EXPECT_GT(MaxDifference(*off0, *offset.PatternSurface), 1.0);
}

TEST(RoundToRoundLaps, AllLapsOnACylinder) {
    CRoundToRound m = Make(kShapes[0]);
    m.JoinType = 7;
    m.LapSize = 10;
    m.DevelopModel();
    const CRuleSurf& pat = *m.PatternSurface;
    ASSERT_TRUE(pat.LapList1 && pat.LapList2);
    EXPECT_EQ(pat.List1->Count(), 26); // the seam adds a generator
    EXPECT_EQ(pat.LapList1->Count(), 26);
    EXPECT_EQ(pat.LapList2->Count(), 26);
    // Each generator grows by a lap at both ends.
    for (int i = 1; i <= 25; ++i) EXPECT_NEAR(Distance(*pat.List1->Item(i), *pat.List2->Item(i)), 1020.0, 1e-9);
    // The seam lap starts one lap width beyond the last generator.
    EXPECT_NEAR(Distance(*pat.LapList2->Item(25), *pat.LapList2->Item(26)), 10.0, 1e-9);
    EXPECT_TRUE(m.TakeWarnings().empty()); // the ends of a cylinder lie far apart
}

TEST(RoundToRoundLaps, SeamLapNearlyClosedShapeWarnsOncePerDevelopAndStillLaps) {
    CRoundToRound m = Make(kShapes[1]); // the top of a cone to a point is one point
    m.JoinType = 2;
    m.LapSize = 5;
    for (int pass = 0; pass < 2; ++pass) {
        m.DevelopModel();
        EXPECT_EQ(m.PatternSurface->List1->Count(), 26);
        const auto warnings = m.TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].MessageNumber, 25);
        EXPECT_TRUE(warnings[0].UserError);
    }
}

// A ring of equal radii, however short, unrolls to the exact rectangle: 2*pi*R long, every
// generator square to the base, and the last generator the first moved along the base.
TEST(RoundToRoundDevelopment, ARingOfAnyHeightUnrollsToTheExactRectangle) {
    const RoundCase rings[] = {
        {"short ring", 500, 500, 30, 0, 0, 12, 0},
        {"offset cylinder 1000 across, offset 0", 500, 500, 30, 0, 0, 24, 0.4},
        {"tall", 500, 500, 1000, 0, 0, 12, 0},
        {"nearly flat", 500, 500, 1e-3, 0, 0, 12, 0},
        {"many fold lines", 250, 250, 30, 0, 0, 96, 0},
    };
    for (const RoundCase& c : rings) {
        SCOPED_TRACE(c.name);
        CRoundToRound m = Make(c);
        m.DevelopModel();
        const CRuleSurf& pat = *m.PatternSurface;
        const double width = 2.0 * Pi * c.baseRad;
        const double tol = 1e-6 * width;
        const int n = pat.List1->Count();
        for (int i = 1; i <= n; ++i) {
            const C3DPoint& b = *pat.List2->Item(i);
            const C3DPoint& t = *pat.List1->Item(i);
            EXPECT_NEAR(b.x, 0.0, tol) << i;
            EXPECT_NEAR(t.x, c.height, tol) << i;
            EXPECT_NEAR(t.y, b.y, tol) << i; // square to the base
        }
        const C3DPoint& last = *pat.List2->Item(n);
        EXPECT_NEAR(last.y, -width, tol);
        EXPECT_NEAR(pat.List1->Item(n)->y - pat.List1->Item(1)->y, -width, tol);
    }
}

// The centre of the circle through three points of the plane.
C3DPoint Circumcentre(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c) {
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return C3DPoint((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                    (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0.0);
}

// A nearly flat frustum develops to a ring sector: its base points on one circle, its top
// points on a concentric one, every generator on a radius, and the strips all alike, so that
// turning the first generator about the centre onto the last base point gives the last one.
TEST(RoundToRoundDevelopment, AFlatFrustumDevelopsToConcentricCircles) {
    struct Frustum {
        double base, top, height;
    };
    for (const Frustum& f : {Frustum{300, 290, 8}, Frustum{300, 295, 0.5}}) {
        for (int segs : {12, 24, 96}) {
            SCOPED_TRACE(std::to_string(f.base) + " to " + std::to_string(f.top) + " over " + std::to_string(f.height) +
                         ", segs " + std::to_string(segs));
            CRoundToRound m = Make({"", f.base, f.top, f.height, 0, 0, segs, 0});
            m.DevelopModel();
            const CRuleSurf& pat = *m.PatternSurface;
            const int n = pat.List1->Count();
            const C3DPoint O = Circumcentre(*pat.List2->Item(1), *pat.List2->Item(segs + 1), *pat.List2->Item(n));
            const double rb = Distance(O, *pat.List2->Item(1));
            const double rt = Distance(O, *pat.List1->Item(1));
            for (int i = 1; i <= n; ++i) {
                EXPECT_NEAR(Distance(O, *pat.List2->Item(i)), rb, 1e-6 * rb) << "base point " << i;
                EXPECT_NEAR(Distance(O, *pat.List1->Item(i)), rt, 1e-6 * rb) << "top point " << i;
                const C3DPoint& b = *pat.List2->Item(i);
                const C3DPoint& t = *pat.List1->Item(i);
                const double across = (b.x - O.x) * (t.y - O.y) - (b.y - O.y) * (t.x - O.x);
                EXPECT_NEAR(across / (Distance(O, b) * Distance(O, t)), 0.0, 1e-6) << "generator " << i << " on a radius";
            }
            const double turn = std::atan2(pat.List2->Item(n)->y - O.y, pat.List2->Item(n)->x - O.x) -
                                std::atan2(pat.List2->Item(1)->y - O.y, pat.List2->Item(1)->x - O.x);
            const C3DPoint& t1 = *pat.List1->Item(1);
            const C3DPoint turned(O.x + (t1.x - O.x) * std::cos(turn) - (t1.y - O.y) * std::sin(turn),
                                  O.y + (t1.x - O.x) * std::sin(turn) + (t1.y - O.y) * std::cos(turn), 0.0);
            EXPECT_NEAR(Distance(turned, *pat.List1->Item(n)), 0.0, 1e-6 * rb);
        }
    }
}

} // namespace
