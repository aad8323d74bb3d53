// The duct mitre elbow against independent facts: the worked outline and layout, each wrapper
// the exact development of its side, the cheek congruent with the plan, the straight duct, and
// three patterns that never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/LapBits.h"
#include "shapes/elbows/model/CMitreElbow.h"
#include "tests/support/DevelopmentIsometry.h"
#include "tests/support/Measure.h"
#include "tests/support/ModelContract.h"

namespace {

using testsupport::Pi;
using testsupport::Rad;
double Plan(const C3DPoint& a, const C3DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Mitre {
    std::string name;
    double W = 100, L1 = 200, L2 = 300, angle = 90, D = 50;
    double W2 = std::numeric_limits<double>::quiet_NaN();  // NaN: as W
};

void PrintTo(const Mitre& e, std::ostream* os) { *os << e.name; }

CMitreElbow Make(const Mitre& e) {
    CMitreElbow m;
    m.End1PlanWidth = e.W;
    m.End2PlanWidth = std::isnan(e.W2) ? e.W : e.W2;
    m.End1Length = e.L1;
    m.End2Length = e.L2;
    m.CenterLineAngle = -Rad(e.angle);
    m.End1Depth = e.D;
    m.End2Depth = e.D;
    modelcontract::Settle(m);
    return m;
}

// The mitre's depth along the centre line: the shortest end the window accepts.
double MitreDepth(double W, double angle) { return std::fabs(W) / 2 / std::fabs(std::tan(Rad(angle) / 2)); }

C3DPoint Pt(const CRuleSurfPtr& s, int list, int i) { return *(list == 1 ? s->List1 : s->List2)->Item(i); }

// The band of y a pattern covers.
std::pair<double, double> Rows(const CRuleSurf& s) {
    std::vector<double> ys;
    for (const auto& p : *s.List1) ys.push_back(p->y);
    for (const auto& p : *s.List2) ys.push_back(p->y);
    const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
    return {*lo, *hi};
}

void ExpectAt(const C3DPoint& p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
    EXPECT_EQ(p.Z, 0.0) << what;
}

void ValidMitre(CMitreElbow& m) {
    m.End1PlanWidth = m.End2PlanWidth = 100;
    m.End1Length = 200;
    m.End2Length = 300;
    m.CenterLineAngle = -Rad(120);
    m.End1Depth = m.End2Depth = 50;
}

// No pattern setting reaches it: no laps, the half pattern stored only, no fold-line count.
using modelcontract::ModelContract;
const modelcontract::Traits Ignores{.half = modelcontract::HalfPatternRule::Ignored,
                                    .usesSegs = false,
                                    .laps = false,
                                    .patternsCutFromModel = true};
INSTANTIATE_TEST_SUITE_P(MitreElbows, ModelContract,
                         ::testing::Values(modelcontract::Of<CMitreElbow>("MitreElbow", ValidMitre,
                                                                          &CMitreElbow::End1Length, Ignores),
                                           modelcontract::Of<CMitreElbow>("MitreElbowDepth", ValidMitre,
                                                                          &CMitreElbow::End1Depth, Ignores)),
                         modelcontract::CaseName);

} // namespace

TEST(MitreElbow, TheWorkedOutlineIsRaisedToTheDepthOnSevenFoldLines) {
    CMitreElbow m = Make({});
    m.ConstructModel();
    ASSERT_TRUE(m.ModelSurfaceList);
    ASSERT_EQ(m.ModelSurfaceList->Count(), 1);
    const CRuleSurfPtr s = m.ModelSurfaceList->Item(1);
    EXPECT_EQ(s->List1, m.ModelSurface->List1);
    const double outline[7][2] = {{-200, -50}, {-50, -50}, {-50, -300}, {50, -300}, {50, 50}, {-200, 50}, {-200, -50}};
    ASSERT_EQ(s->List1->Count(), 7);
    ASSERT_EQ(s->List2->Count(), 7);
    for (int i = 1; i <= 7; ++i) {
        const C3DPoint a = Pt(s, 1, i), b = Pt(s, 2, i);
        ExpectAt(a, outline[i - 1][0], outline[i - 1][1], "outline point " + std::to_string(i));
        EXPECT_NEAR(b.x, a.x, 1e-12);
        EXPECT_NEAR(b.y, a.y, 1e-12);
        EXPECT_EQ(b.Z, 50.0);
        EXPECT_EQ(a.Flag, PointFlag::KeyCorner);
        EXPECT_EQ(b.Flag, PointFlag::KeyCorner);
    }
}

// Wrapper A on y = 0 to D, wrapper B a row and a half lower, and the cheek moved down from the
// three-row place (0, -150), where it would cross wrapper B, until it clears B by D/2.
TEST(MitreElbow, TheWorkedPatternsLieInThreeRows) {
    CMitreElbow m = Make({});
    m.DevelopModel();
    ASSERT_TRUE(m.PatternSurfaceList);
    EXPECT_FALSE(m.PatternSurface);
    ASSERT_EQ(m.PatternSurfaceList->Count(), 3);
    const CRuleSurfPtr A = m.PatternSurfaceList->Item(1), B = m.PatternSurfaceList->Item(2),
                       C = m.PatternSurfaceList->Item(3);
    const double ax[3] = {0, -250, -400}, bx[3] = {0, -250, -600};
    for (int i = 1; i <= 3; ++i) {
        const std::string g = "generator " + std::to_string(i);
        ExpectAt(Pt(A, 1, i), ax[i - 1], 0, "wrapper A " + g);
        ExpectAt(Pt(A, 2, i), ax[i - 1], 50, "wrapper A " + g);
        ExpectAt(Pt(B, 1, i), bx[i - 1], -75, "wrapper B " + g);
        ExpectAt(Pt(B, 2, i), bx[i - 1], -25, "wrapper B " + g);
        for (const auto& s : {A, B}) EXPECT_EQ(Pt(s, 1, i).Flag, PointFlag::KeyCorner);
        EXPECT_EQ(Pt(C, 1, i).Flag, PointFlag::Corner);
        EXPECT_EQ(Pt(C, 2, i).Flag, PointFlag::Corner);
    }
    // The plan turned a quarter turn, (x, y) to (-y, x), with outline point 3 on (0, -200):
    // List1 holds points 3, 2, 1 and List2 points 4, 5, 6.
    const double cheek[2][3][2] = {{{0, -200}, {-250, -200}, {-250, -350}}, {{0, -100}, {-350, -100}, {-350, -350}}};
    for (int list = 1; list <= 2; ++list)
        for (int i = 1; i <= 3; ++i)
            ExpectAt(Pt(C, list, i), cheek[list - 1][i - 1][0], cheek[list - 1][i - 1][1],
                     "cheek List" + std::to_string(list) + " point " + std::to_string(i));
}

TEST(MitreElbow, ACheekThatClearsTheWrappersKeepsItsPlace) {
    for (const auto& [name, e] : {std::pair{"width 40", Mitre{"", 40}}, std::pair{"width 49", Mitre{"", 49}}}) {
        SCOPED_TRACE(name);
        CMitreElbow m = Make(e);
        m.DevelopModel();
        const CRuleSurfPtr C = m.PatternSurfaceList->Item(3);
        ExpectAt(Pt(C, 1, 1), 0, -150, "outline point 3");
        EXPECT_GE(Rows(*m.PatternSurfaceList->Item(2)).first - Rows(*C).second, 25.0);
    }
}

TEST(MitreElbow, AtOneEightyDegreesItIsAStraightDuct) {
    CMitreElbow m = Make({.name = "straight", .angle = 180});
    m.DevelopModel();
    const CRuleSurfPtr s = m.ModelSurface;
    for (int i : {2, 5}) EXPECT_NEAR(Pt(s, 1, i).x, 0, 1e-9) << "the mitre corners lie on the Y axis";
    for (int i : {3, 4}) EXPECT_NEAR(Pt(s, 1, i).x, 300, 1e-9);
    for (int i : {1, 2}) {
        const CRuleSurfPtr w = m.PatternSurfaceList->Item(i);
        EXPECT_NEAR(Pt(w, 1, 1).x - Pt(w, 1, 3).x, 500, 1e-9) << "wrapper " << i;
        EXPECT_NEAR(Pt(w, 1, 1).x - Pt(w, 1, 2).x, i == 1 ? 300 : 200, 1e-9) << "wrapper " << i;
    }
    // The cheek: a rectangle 500 by 100.
    const CRuleSurfPtr C = m.PatternSurfaceList->Item(3);
    EXPECT_NEAR(Plan(Pt(C, 1, 1), Pt(C, 1, 3)), 500, 1e-9);
    EXPECT_NEAR(Plan(Pt(C, 1, 1), Pt(C, 2, 1)), 100, 1e-9);
    EXPECT_NEAR(Plan(Pt(C, 1, 3), Pt(C, 2, 3)), 100, 1e-9);
    EXPECT_NEAR(Plan(Pt(C, 1, 1), Pt(C, 2, 3)), std::hypot(500, 100), 1e-9);
}

TEST(MitreElbow, EndTwoTakesItsOwnWidthAndTheMitreTheFirst) {
    CMitreElbow m = Make({.name = "two widths", .W = 100, .W2 = 60});
    m.ConstructModel();
    const CRuleSurfPtr s = m.ModelSurface;
    EXPECT_NEAR(Plan(Pt(s, 1, 3), Pt(s, 1, 4)), 60, 1e-9);
    ExpectAt(Pt(s, 1, 3), -30, -300, "end 2, side A");
    ExpectAt(Pt(s, 1, 2), -50, -50, "mitre corner, side A");
    ExpectAt(Pt(s, 1, 5), 50, 50, "mitre corner, side B");
}

TEST(MitreElbow, NoPatternSettingChangesThePatterns) {
    CMitreElbow plain = Make({});
    plain.DevelopModel();
    CMitreElbow m = Make({});
    m.JoinAngle = 1.2;
    m.segs = 5;
    m.HalfPattern = true;
    m.JoinType = LapBits::All;
    m.LapSize = 20;
    m.Miscellaneous = 2;
    m.DevelopModel();
    ASSERT_EQ(m.PatternSurfaceList->Count(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(modelcontract::SameEdges(modelcontract::Snapshot(m.PatternSurfaceList->Item(k)),
                                             modelcontract::Snapshot(plain.PatternSurfaceList->Item(k))))
            << "piece " << k;
}

namespace {

class AcceptedMitre : public ::testing::TestWithParam<Mitre> {};

// Inputs the window accepts: angles on both sides of a straight duct, ends at the mitre depth,
// wide and narrow sections, and the negative widths and depths it takes as typed.
std::vector<Mitre> Accepted() {
    return {
        {"Worked"},
        {"Sharp30", 100, MitreDepth(100, 30), 200, 30, 50},
        {"Sharp5", 80, 1000, 1200, 5, 40},
        {"Angle120", 100, 200, 300, 120, 50},
        {"Angle179", 100, 200, 300, 179.9, 50},
        {"Straight", 100, 200, 300, 180, 50},
        {"Other way 181", 100, 200, 300, 181, 50},
        {"Other way 270", 100, 60, 80, 270, 50},
        {"Other way 330", 100, 200, MitreDepth(100, 330), 330, 50},
        {"Wide", 400, 300, 300, 90, 50},
        {"Narrow", 10, 200, 300, 90, 500},
        {"End lengths at the mitre depth", 100, MitreDepth(100, 90), MitreDepth(100, 90), 90, 50},
        {"Two widths", 100, 200, 300, 100, 50, 60},
        {"Negative width", -100, 200, 300, 90, 50},
        {"Negative depth", 100, 200, 300, 90, -50},
        {"Negative both, other way", -100, 200, 300, 240, -30},
    };
}

std::string Name(const ::testing::TestParamInfo<Mitre>& info) {
    std::string n;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n;
}

} // namespace

// Each wrapper is its side of the duct unrolled: the exact development of its strip, laid flat
// as an upright rectangle of the plan lengths and the depth, its fold lines the corner edges.
TEST_P(AcceptedMitre, EachWrapperIsItsSideUnrolled) {
    const Mitre& e = GetParam();
    CMitreElbow m = Make(e);
    m.DevelopModel();
    const CRuleSurfPtr model = m.ModelSurface;
    for (int k : {1, 2}) {
        SCOPED_TRACE(k == 1 ? "wrapper A" : "wrapper B");
        const int first = k == 1 ? 1 : 4;
        auto strip = std::make_shared<CRuleSurf>();
        strip->List1 = NewPoints();
        strip->List2 = NewPoints();
        for (int i = first; i < first + 3; ++i) {
            strip->List1->Add(Pt(model, 1, i));
            strip->List2->Add(Pt(model, 2, i));
        }
        const CRuleSurfPtr w = m.PatternSurfaceList->Item(k);
        EXPECT_TRUE(testsupport::IsExactDevelopment(*strip, *w));
        // Rightmost at x = 0, each generator upright and |D| long, steps of the plan distances.
        const double row = k == 1 ? 0 : -1.5 * e.D;
        double x = 0;
        for (int i = 1; i <= 3; ++i) {
            if (i > 1) x -= Plan(Pt(model, 1, first + 4 - i), Pt(model, 1, first + 3 - i));
            ExpectAt(Pt(w, 1, i), x, row, "List1 " + std::to_string(i));
            ExpectAt(Pt(w, 2, i), x, row + std::fabs(e.D), "List2 " + std::to_string(i));
        }
    }
}

// The cheek is the plan outline laid flat: every distance between its six corners is kept.
TEST_P(AcceptedMitre, TheCheekIsCongruentWithThePlan) {
    CMitreElbow m = Make(GetParam());
    m.DevelopModel();
    std::vector<C3DPoint> plan, cheek;
    const CRuleSurfPtr C = m.PatternSurfaceList->Item(3);
    for (int i : {3, 2, 1, 4, 5, 6}) plan.push_back(Pt(m.ModelSurface, 1, i));
    for (int list : {1, 2})
        for (int i = 1; i <= 3; ++i) cheek.push_back(Pt(C, list, i));
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(cheek[i].Z, 0.0);
        for (size_t j = i + 1; j < plan.size(); ++j)
            EXPECT_NEAR(Plan(cheek[i], cheek[j]), Plan(plan[i], plan[j]), 1e-9) << i << ", " << j;
    }
}

// The three patterns lie in rows that never overlap: the wrappers half the depth apart, the
// cheek at least that far from them, and exactly that far where its three-row place would not do.
TEST_P(AcceptedMitre, NoTwoPatternsOverlap) {
    const Mitre& e = GetParam();
    CMitreElbow m = Make(e);
    m.DevelopModel();
    const auto a = Rows(*m.PatternSurfaceList->Item(1)), b = Rows(*m.PatternSurfaceList->Item(2)),
               c = Rows(*m.PatternSurfaceList->Item(3));
    const double gap = std::fabs(e.D) / 2, tol = 1e-9 * std::max(1.0, c.second - c.first);
    // Downwards from wrapper A for a positive depth, upwards for a negative one.
    const double s = e.D > 0 ? 1 : -1;
    auto apart = [s](std::pair<double, double> upper, std::pair<double, double> lower) {
        return s > 0 ? upper.first - lower.second : lower.first - upper.second;
    };
    EXPECT_NEAR(apart(a, b), gap, 1e-9);
    EXPECT_GE(apart(b, c), gap - tol);
    // Where it moved, it moved no further than it had to.
    const C3DPoint p3 = Pt(m.PatternSurfaceList->Item(3), 1, 1);
    EXPECT_NEAR(p3.x, 0, tol);
    if (std::fabs(p3.y + 3 * e.D) > tol) {
        EXPECT_NEAR(apart(b, c), gap, tol);
    }
    EXPECT_TRUE(s > 0 ? p3.y <= -3 * e.D + tol : p3.y >= -3 * e.D - tol) << "it only moves away";
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedMitre, ::testing::ValuesIn(Accepted()), Name);

// A sweep over the accepted range: every angle, sections wide and narrow against the depth,
// ends at and beyond the mitre depth.
TEST(MitreElbow, NoTwoPatternsOverlapOverTheAcceptedRange) {
    int cases = 0;
    for (double angle = 1; angle < 360; angle += 7)
        for (double W : {10.0, 100.0, 300.0, -100.0})
            for (double D : {5.0, 50.0, -50.0})
                for (double extra : {0.0, 100.0}) {
                    const double L = MitreDepth(W, angle) + extra;
                    CMitreElbow m = Make({"", W, L, L + 50, angle, D});
                    m.DevelopModel();
                    std::pair<double, double> rows[3];
                    for (int k = 0; k < 3; ++k) rows[k] = Rows(*m.PatternSurfaceList->Item(k + 1));
                    for (int i = 0; i < 3; ++i)
                        for (int j = i + 1; j < 3; ++j) {
                            const double apart = std::max(rows[j].first - rows[i].second, rows[i].first - rows[j].second);
                            EXPECT_GE(apart, std::fabs(D) / 2 - 1e-9 * std::max(1.0, L))
                                << "patterns " << i + 1 << " and " << j + 1 << " at " << angle << " degrees, width " << W
                                << ", depth " << D << ", ends " << L;
                        }
                    ++cases;
                }
    EXPECT_EQ(cases, 52 * 4 * 3 * 2);
}
