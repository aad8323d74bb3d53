// The offset (oblique) cone model, developed as a fan about its apex.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "shapes/cones_cylinders/model/COffsetCone.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

using testsupport::Distance;
double Norm(const C3DPoint& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.Z * p.Z); }

struct ConeCase {
    const char* name;
    double ax, ay, az, baseRad, cpHeight;
    int segs;
    double joinAngle;
    bool half;
};

COffsetCone Make(const ConeCase& c) {
    COffsetCone m;
    m.ApexPt = C3DPoint(c.ax, c.ay, c.az);
    m.BaseRad = c.baseRad;
    m.CPHeight = c.cpHeight;
    m.segs = c.segs;
    m.JoinAngle = c.joinAngle;
    m.HalfPattern = c.half;
    return m;
}

const ConeCase kCones[] = {
    {"window_example", 60, 0, 300, 100, 150, 12, 0, false},
    {"strong_offset", 400, 0, 250, 100, 100, 24, 0, false},
    {"offset_both_axes", -80, 120, 500, 150, 300, 16, 0.8, false},
    {"right_cone", 0, 0, 400, 300, 100, 12, 0, false},
    {"half_even", 60, 0, 300, 100, 150, 12, 0, true},
    {"half_odd", 200, -50, 300, 100, 150, 13, 1.2, true},
    {"apex_outside_base", 300, 0, 120, 100, 60, 36, 2.5, false},
};

class OffsetConeShapes : public ::testing::TestWithParam<ConeCase> {};

TEST_P(OffsetConeShapes, PatternPointsKeepTheirDistanceFromTheApex) {
    const ConeCase& c = GetParam();
    COffsetCone m = Make(c);
    m.DevelopModel();
    const CRuleSurf& model = *m.ModelSurface;
    const CRuleSurf& pat = *m.PatternSurface;
    const int n = c.half ? c.segs + 1 : 2 * c.segs + 1;
    ASSERT_EQ(model.List1->Count(), n);
    ASSERT_EQ(pat.List1->Count(), n);
    ASSERT_EQ(pat.List2->Count(), n);
    const C3DPoint apex(c.ax, c.ay, c.az);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(Norm(*pat.List1->Item(i)), Distance(*model.List1->Item(i), apex), 1e-9) << "top " << i;
        EXPECT_NEAR(Norm(*pat.List2->Item(i)), Distance(*model.List2->Item(i), apex), 1e-9) << "base " << i;
        EXPECT_EQ(pat.List1->Item(i)->Z, 0.0);
        EXPECT_EQ(pat.List2->Item(i)->Flag, i % 2);
        EXPECT_EQ(pat.List1->Item(i)->Flag, i % 2);
    }
    // The first generator lies along +x from the apex.
    EXPECT_NEAR(pat.List2->Item(1)->y, 0.0, 1e-12);
    EXPECT_GT(pat.List2->Item(1)->x, 0.0);
    // The top is the base shrunk about the apex, in the model and so in the pattern.
    const double ratio = 1.0 - c.cpHeight / c.az;
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(pat.List1->Item(i)->x, ratio * pat.List2->Item(i)->x, 1e-9);
        EXPECT_NEAR(pat.List1->Item(i)->y, ratio * pat.List2->Item(i)->y, 1e-9);
    }
    // Neighbouring base points lie one arc step of the full base circle apart.
    const double step = 2 * Pi * c.baseRad / (2 * c.segs);
    for (int i = 1; i < n; ++i) EXPECT_NEAR(Distance(*pat.List2->Item(i), *pat.List2->Item(i + 1)), step, 1e-9) << i;
    // The apex mark.
    ASSERT_TRUE(pat.RefPoint);
    EXPECT_TRUE(pat.RefPointDisplay);
    EXPECT_EQ(Norm(*pat.RefPoint), 0.0);
    EXPECT_FALSE(m.ModelSurfaceList);
    EXPECT_FALSE(m.PatternSurfaceList);
}

TEST_P(OffsetConeShapes, ModelSectionsAreCirclesOnTheAxisLine) {
    const ConeCase& c = GetParam();
    COffsetCone m = Make(c);
    m.ConstructModel();
    const double k = c.cpHeight / c.az;
    const C3DPoint topCentre(c.ax * k, c.ay * k, c.cpHeight);
    const int n = m.ModelSurface->List1->Count();
    for (int i = 1; i <= n; ++i) {
        const C3DPoint& t = *m.ModelSurface->List1->Item(i);
        const C3DPoint& b = *m.ModelSurface->List2->Item(i);
        EXPECT_NEAR(Distance(t, topCentre), (1 - k) * c.baseRad, 1e-9);
        EXPECT_NEAR(t.Z, c.cpHeight, 1e-9);
        EXPECT_NEAR(std::hypot(b.x, b.y), c.baseRad, 1e-9);
        EXPECT_EQ(b.Z, 0.0);
        // Both ends of a generator at the same plan angle about their centres.
        const double a = c.joinAngle + (i - 1) * Pi / c.segs;
        EXPECT_NEAR(b.x, c.baseRad * std::cos(a), 1e-9);
        EXPECT_NEAR(b.y, c.baseRad * std::sin(a), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OffsetConeShapes, ::testing::ValuesIn(kCones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OffsetCone, WindowExampleTopCircle) {
    // D 200, d 100, H 150, offset 30: the window puts the apex at (60, 0, 300).
    COffsetCone m = Make(kCones[0]);
    m.ConstructModel();
    const C3DPoints& top = *m.ModelSurface->List1;
    EXPECT_NEAR(top.Item(1)->x, 30 + 50, 1e-9);
    EXPECT_NEAR(top.Item(13)->x, 30 - 50, 1e-9);
    EXPECT_NEAR(top.Item(7)->y, 50, 1e-9);
    EXPECT_NEAR(top.Item(1)->Z, 150, 1e-12);
}

TEST(OffsetCone, FullPatternEndsOnFoldLinesHalfPatternOnlyForEvenSegs) {
    for (int segs : {12, 13}) {
        for (bool half : {false, true}) {
            COffsetCone m = Make({"", 60, 0, 300, 100, 150, segs, 0, half});
            m.DevelopModel();
            const C3DPoints& l = *m.PatternSurface->List2;
            EXPECT_EQ(l.Item(1)->Flag, 1);
            EXPECT_EQ(l.Item(l.Count())->Flag, (!half || segs % 2 == 0) ? 1 : 0) << segs << half;
        }
    }
}

// A right cone's pattern: a sector of radius the slant length and angle 2*pi*R/slant.
TEST(OffsetCone, ApexAboveTheCentreConvergesToTheRightConeSector) {
    const double R = 300, H = 400, h = 100;
    const double slant = std::sqrt(R * R + H * H);
    const double sector = 2 * Pi * R / slant;
    double previousError = 1e9;
    for (int segs : {6, 12, 24, 48, 96, 144}) {
        COffsetCone m = Make({"", 0, 0, H, R, h, segs, 0.4, false});
        m.DevelopModel();
        const C3DPoints& base = *m.PatternSurface->List2;
        const C3DPoints& top = *m.PatternSurface->List1;
        double worst = 0.0;
        for (int i = 1; i <= base.Count(); ++i) {
            const double psi = sector * (i - 1) / (2.0 * segs);
            const C3DPoint expectedBase(slant * std::cos(psi), slant * std::sin(psi), 0);
            const double topSlant = slant * (H - h) / H;
            const C3DPoint expectedTop(topSlant * std::cos(psi), topSlant * std::sin(psi), 0);
            worst = std::max({worst, Distance(*base.Item(i), expectedBase), Distance(*top.Item(i), expectedTop)});
            EXPECT_NEAR(Norm(*base.Item(i)), slant, 1e-9);
        }
        EXPECT_LT(worst, previousError) << segs;
        previousError = worst;
    }
    EXPECT_LT(previousError, 0.05); // of a 500-long slant with 144 folds
}

// An oblique cone approaches its exact development as the folds grow finer: the fan angle
// between two generators approaches the integral of the arc seen from the apex.
TEST(OffsetCone, ObliqueFanAngleConvergesWithSegs) {
    const double ax = 250, az = 300, R = 100;
    // Reference: total fan angle by fine numerical integration of ds / (distance to apex)
    // corrected for the arc's direction: d(psi) = |r x dr| / |r|^2 on the cone surface.
    const int N = 200000;
    double reference = 0.0;
    for (int j = 0; j < N; ++j) {
        const double a = 2 * Pi * (j + 0.5) / N;
        const double px = R * std::cos(a) - ax, py = R * std::sin(a), pz = -az;
        const double dx = -R * std::sin(a), dy = R * std::cos(a);
        const double cx = py * 0 - pz * dy, cy = pz * dx - px * 0, cz = px * dy - py * dx;
        reference += std::sqrt(cx * cx + cy * cy + cz * cz) / (px * px + py * py + pz * pz) * (2 * Pi / N);
    }
    double previous = 1e9;
    for (int segs : {12, 48, 144}) {
        COffsetCone m = Make({"", ax, 0, az, R, 0.5 * az, segs, 0, false});
        m.DevelopModel();
        const C3DPoints& base = *m.PatternSurface->List2;
        double total = 0.0;
        for (int i = 1; i < base.Count(); ++i) {
            const C3DPoint& p = *base.Item(i);
            const C3DPoint& q = *base.Item(i + 1);
            total += std::acos((p.x * q.x + p.y * q.y) / (Norm(p) * Norm(q)));
        }
        const double error = std::fabs(total - reference);
        EXPECT_LT(error, previous) << segs;
        previous = error;
    }
    EXPECT_LT(previous, 2e-3);
}

TEST(OffsetConeLaps, AllLapsOnAnOrdinaryCone) {
    COffsetCone m = Make(kCones[0]);
    m.JoinType = 7;
    m.LapSize = 5;
    m.DevelopModel();
    const CRuleSurf& pat = *m.PatternSurface;
    ASSERT_TRUE(pat.LapList1 && pat.LapList2);
    EXPECT_EQ(pat.List1->Count(), 26);
    for (int i = 1; i <= 25; ++i)
        EXPECT_NEAR(Distance(*pat.List1->Item(i), *pat.List2->Item(i)), Distance(*pat.LapList1->Item(i), *pat.LapList2->Item(i)) + 10, 1e-9);
    EXPECT_TRUE(m.TakeWarnings().empty());
}

TEST(OffsetConeLaps, TopLapWiderThanTheNearestTopPointWarnsOnce) {
    COffsetCone m = Make(kCones[1]);
    m.DevelopModel();
    double nearest = 1e9;
    for (const auto& p : *m.PatternSurface->List1) nearest = std::min(nearest, Norm(*p));
    m.JoinType = 1;
    m.LapSize = nearest * 1.01;
    m.DevelopModel();
    auto warnings = m.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].MessageNumber, 28);
    EXPECT_FALSE(warnings[0].UserError);
    EXPECT_TRUE(m.PatternSurface->LapList1); // the laps are still added
    m.LapSize = nearest * 0.99;
    m.DevelopModel();
    EXPECT_TRUE(m.TakeWarnings().empty());
}

TEST(OffsetConeLaps, TopAtTheApexWarnsOfTheTopLap) {
    COffsetCone m = Make({"", 60, 0, 300, 100, 300, 12, 0, false});
    m.JoinType = 2;
    m.LapSize = 1;
    m.DevelopModel();
    for (const auto& p : *m.PatternSurface->LapList1) EXPECT_EQ(Norm(*p), 0.0);
    const auto warnings = m.TakeWarnings();
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0].MessageNumber, 28);
}

TEST(OffsetConeLaps, SeamWarningWhenTheLastPointTurnsPastAFullTurn) {
    // A flat cone opening to just under a full turn: a wide seam lap carries it past.
    struct Case { int16_t joinType; double lap; bool warns; };
    for (const Case& c : {Case{2, 20, false}, Case{2, 50, true}, Case{1, 50, false}}) {
        COffsetCone m = Make({"", 0, 0, 148, 1000, 74, 12, 0, false});
        m.JoinType = c.joinType;
        m.LapSize = c.lap;
        m.DevelopModel();
        const auto warnings = m.TakeWarnings();
        ASSERT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.joinType << " " << c.lap;
        if (c.warns) {
            EXPECT_EQ(warnings[0].MessageNumber, 25);
            EXPECT_FALSE(warnings[0].UserError); // a plain box for this model
        }
    }
    // Flatter still, the developed edge itself passes the full turn: any lap warns.
    COffsetCone flat = Make({"", 5, 0, 10, 1000, 5, 12, 0, false});
    flat.JoinType = 4;
    flat.LapSize = 1;
    flat.DevelopModel();
    const auto warnings = flat.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].MessageNumber, 25);
}

TEST(OffsetConeErrors, AnApexInTheBasePlaneIsAnError) {
    COffsetCone flat = Make({"", 60, 0, 0, 100, 150, 12, 0, false}); // apex in the base plane
    EXPECT_THROW(flat.ConstructModel(), geometry::GeometryError);
}

} // namespace
