// The two-piece elbow against independent facts: each pattern the exact development of its
// piece, the mitre curves of the cut, the nesting of the two patterns, and the pieces placed
// so that their mitre edges meet and their centre lines make the elbow's angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/model/CElbow.h"
#include "shapes/elbows/model/CElbowOval.h"
#include "shapes/elbows/model/CElbowPipeToCone.h"
#include "shapes/elbows/model/CElbowReducing.h"
#include "tests/support/Measure.h"
#include "tests/support/ModelContract.h"

namespace {

using testsupport::Pi;
constexpr double R = 50, L1 = 200, L2 = 300;

using testsupport::Rad;

void ValidElbow(CElbow& m) {
    m.BaseRad = R;
    m.Length1 = L1;
    m.Length2 = L2;
    m.BendAngle = -Rad(120);
    m.KerfSpacing = 4;
}

using modelcontract::ModelContract;
INSTANTIATE_TEST_SUITE_P(Elbows, ModelContract,
                         ::testing::Values(modelcontract::Of<CElbow>("Elbow", ValidElbow, &CElbow::BaseRad),
                                           modelcontract::Of<CElbow>("ElbowLength", ValidElbow, &CElbow::Length2)),
                         modelcontract::CaseName);

void ValidReducingElbow(CElbowReducing& m) {
    m.BigRad = 100;
    m.SmallRad = 50;
    m.Length1 = 120;
    m.Length2 = 150;
    m.BendAngle = -Rad(120);
    // No kerf: a seam lap changes the generator the kerf follows, which the contract's comparison
    // with the butt-joined patterns would count as a moved edge.
    m.KerfSpacing = 0;
}
INSTANTIATE_TEST_SUITE_P(ReducingElbows, ModelContract,
                         ::testing::Values(modelcontract::Of<CElbowReducing>("ReducingElbow", ValidReducingElbow,
                                                                             &CElbowReducing::BigRad),
                                           modelcontract::Of<CElbowReducing>("ReducingElbowLength", ValidReducingElbow,
                                                                             &CElbowReducing::Length1)),
                         modelcontract::CaseName);

void ValidOval(CElbowOval& m) {
    m.BaseRad = 50;
    m.OvalCenterDistance = 120;
    m.Length1 = 200;
    m.Length2 = 300;
    m.BendAngle = Rad(120);
    m.KerfSpacing = 4;
}

// Its pieces cannot be halved: it develops them whole whatever it is asked.
INSTANTIATE_TEST_SUITE_P(OvalElbows, ModelContract,
                         ::testing::Values(modelcontract::Of<CElbowOval>("OvalElbow", ValidOval, &CElbowOval::BaseRad, {.half = modelcontract::HalfPatternRule::Ignored}),
                                           modelcontract::Of<CElbowOval>("OvalElbowFlats", ValidOval, &CElbowOval::OvalCenterDistance, {.half = modelcontract::HalfPatternRule::Ignored})),
                         modelcontract::CaseName);

struct Case {
    std::string name;
    double bend;           // BendAngle
    double join = 0;       // JoinAngle
    double kerf = 5;
    int16_t template_ = 0; // TemplateType
    double thickness = 0;
    bool half = false;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"AnyAngle120", -Rad(120)},
        {"AnyAngle90TurnsToPlusX", -Pi / 2},
        {"RightAngleTurnsToMinusX", 1.570796326794895},
        {"BendRadius50", -(Pi - Rad(50))},
        {"Straight", Pi},
        {"JoinAngle", -Rad(75), 0.7},
        {"KerfZero", -Rad(120), 0, 0},
        {"WrapsAroundOD", -Rad(100), 0.3, 5, 1, 4},
        {"Half", -Rad(120), 0, 5, 0, 0, true},
        {"HalfWithJoinAngle", -Rad(60), 1.1, 2, 1, 3, true},
    };
    return cases;
}

class Elbow : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        m.BaseRad = R;
        m.Length1 = L1;
        m.Length2 = L2;
        m.BendAngle = c.bend;
        m.KerfSpacing = c.kerf;
        m.TemplateType = c.template_;
        m.Thickness = c.thickness;
        m.JoinAngle = c.join;
        m.HalfPattern = c.half;
        m.segs = 12;
    }
    double a() const { return GetParam().template_ ? R + GetParam().thickness / 2 : R; }
    double tanc() const { return std::tan((Pi - GetParam().bend) / 2); }
    CRuleSurfPtr Piece(const CRuleSurfsPtr& list, int i) const {
        EXPECT_TRUE(list);
        EXPECT_EQ(list->Count(), 2);
        return list->Item(i);
    }
    CElbow m;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Cases, Elbow, ::testing::ValuesIn(Cases()), Name);

// Every pattern point on the curve of the cut, both patterns as wide as the girth, the two
// generators at one x making up the whole tube.
TEST_P(Elbow, PatternsFollowTheMitreCurvesAndNest) {
    const Case& c = GetParam();
    m.DevelopModel();
    const CRuleSurfPtr p1 = Piece(m.PatternSurfaceList, 1), p2 = Piece(m.PatternSurfaceList, 2);
    const int n = p1->List1->Count();
    ASSERT_EQ(n, c.half ? 13 : 25);
    for (const auto& p : {p1, p2}) {
        ASSERT_EQ(p->List1->Count(), n);
        ASSERT_EQ(p->List2->Count(), n);
    }
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const C3DPoint &e1 = *p1->List1->Item(i), &b1 = *p1->List2->Item(i);
        const C3DPoint &e2 = *p2->List1->Item(i), &m2 = *p2->List2->Item(i);
        const double x = e1.x;
        const double mitre = R * std::cos(c.join + x / a()) * tanc();
        EXPECT_NEAR(x, (i - 1) * Pi / 12 * a(), 1e-9) << "generators a fold-line step of girth apart";
        for (const C3DPoint* q : {&b1, &e2, &m2}) EXPECT_NEAR(q->x, x, 1e-9) << "generators parallel to y";
        EXPECT_NEAR(e1.y, L1 + mitre, 1e-9);
        EXPECT_NEAR(b1.y, 0, 1e-9);
        EXPECT_NEAR(e2.y, L1 + L2 + c.kerf, 1e-9);
        EXPECT_NEAR(m2.y, L1 + c.kerf + mitre, 1e-9);
        EXPECT_NEAR((e1.y - b1.y) + (e2.y - m2.y), L1 + L2, 1e-9);
        for (const C3DPoint* q : {&e1, &b1, &e2, &m2}) {
            EXPECT_EQ(q->Z, 0);
            EXPECT_EQ(q->Flag, i % 2 ? PointFlag::Key : PointFlag::Plain);
        }
    }
    const double width = (c.half ? Pi : 2 * Pi) * a();
    EXPECT_NEAR(p1->List1->Item(n)->x, width, 1e-9);
    EXPECT_NEAR(p2->List2->Item(n)->x, width, 1e-9);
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

// Over a full girth the cosine terms cancel (and so does the trapezium rule's error).
TEST(ElbowAreas, FullPatternsHaveTheAreasOfTheirLegs) {
    for (const Case& c : Cases()) {
        if (c.half) continue;
        SCOPED_TRACE(c.name);
        CElbow m;
        ValidElbow(m);
        m.BendAngle = c.bend;
        m.JoinAngle = c.join;
        m.KerfSpacing = c.kerf;
        m.TemplateType = c.template_;
        m.Thickness = c.thickness;
        m.segs = 12;
        m.DevelopModel();
        const double a = c.template_ ? R + c.thickness / 2 : R;
        EXPECT_NEAR(Area(m.PatternSurfaceList->Item(1)), 2 * Pi * a * L1, 1e-6);
        EXPECT_NEAR(Area(m.PatternSurfaceList->Item(2)), 2 * Pi * a * L2, 1e-6);
    }
}

// Unrolling keeps every generator's length and, on the mean line, the girth between them.
TEST_P(Elbow, EachPatternIsTheDevelopmentOfItsPiece) {
    m.DevelopModel();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const CRuleSurfPtr model = Piece(m.ModelSurfaceList, k), pattern = Piece(m.PatternSurfaceList, k);
        ASSERT_EQ(model->List1->Count(), pattern->List1->Count());
        for (int i = 1; i <= model->List1->Count(); ++i) {
            const double inModel = MathModule::Distance3D(*model->List1->Item(i), *model->List2->Item(i));
            const double inPattern = MathModule::Distance3D(*pattern->List1->Item(i), *pattern->List2->Item(i));
            EXPECT_NEAR(inPattern, inModel, 1e-9) << "generator " << i;
            if (i > 1 && GetParam().template_ == 0) {
                // The arc between neighbours in the pattern spans their chord on the level end.
                const auto& level = k == 1 ? model->List2 : model->List1;
                const double step = pattern->List2->Item(i)->x - pattern->List2->Item(i - 1)->x;
                const double chord = MathModule::Distance3D(*level->Item(i - 1), *level->Item(i));
                EXPECT_NEAR(2 * R * std::sin(step / R / 2), chord, 1e-9) << "generator " << i;
            }
        }
    }
}

// The second piece's mitre edge lies on the first's, point for point by plan angle; its free
// end is level about its own centre line, which leaves the mitre point at the elbow's angle.
TEST_P(Elbow, ThePiecesMeetOnTheMitreAndMakeTheAngle) {
    const Case& c = GetParam();
    m.ConstructModel();
    const CRuleSurfPtr s1 = Piece(m.ModelSurfaceList, 1), s2 = Piece(m.ModelSurfaceList, 2);
    const int n = s1->List1->Count();
    const double r = Pi - c.bend;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        const C3DPoint& q = *s2->List2->Item(k);
        // Piece 2's point k stood at plan angle join + pi + (k - 1) step before it was placed.
        const double theta = c.join + Pi + (k - 1) * Pi / 12;
        EXPECT_NEAR(q.x, R * std::cos(theta), 1e-9);
        EXPECT_NEAR(q.y, R * std::sin(theta), 1e-9);
        EXPECT_NEAR(q.Z, L1 + R * std::cos(theta) * tanc(), 1e-9) << "on the mitre plane of piece 1";
        if (!c.half) {
            const int j = (k - 1 + 12) % 24 + 1;
            EXPECT_NEAR(MathModule::Distance3D(q, *s1->List1->Item(j)), 0, 1e-9) << "on piece 1's point " << j;
        }
        const C3DPoint& b = *s1->List2->Item(k);
        EXPECT_NEAR(b.Z, 0, 1e-12) << "piece 1 stands on its level base";
    }
    if (c.half) return;
    // The free end: its centre, and every point R from it across the leg's axis.
    const C3DPoint centre(-L2 * std::sin(r), 0, L1 + L2 * std::cos(r), 0);
    const double ax = -std::sin(r), az = std::cos(r);
    double cx = 0, cy = 0, cz = 0;
    for (int k = 1; k < n; ++k) {
        const C3DPoint& p = *s2->List1->Item(k);
        cx += p.x / (n - 1), cy += p.y / (n - 1), cz += p.Z / (n - 1);
        EXPECT_NEAR(MathModule::Distance3D(p, centre), R, 1e-9);
        EXPECT_NEAR((p.x - centre.x) * ax + (p.Z - centre.Z) * az, 0, 1e-9) << "the end is square to the leg";
    }
    EXPECT_NEAR(cx, centre.x, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    EXPECT_NEAR(cz, centre.Z, 1e-9);
    // The included angle between the legs' centre lines, each from the mitre point outwards.
    const double included = std::atan2(std::abs(cx), -(cz - L1));
    EXPECT_NEAR(included, std::abs(c.bend), 1e-9);
}

// The window's three types through the model: the included angle of type 1, the right angle
// turning the other way of type 2, the turn of type 3.
TEST(ElbowTypes, TheCentreLinesMeetAtTheTypedAngle) {
    struct Turn {
        double bend, included, towardsX;
    } turns[] = {{-Rad(120), Rad(120), +1}, {-Rad(90), Rad(90), +1}, {1.570796326794895, Rad(90), -1},
                 {-(Pi - Rad(50)), Pi - Rad(50), +1}, {-(Pi - Rad(150)), Pi - Rad(150), +1}};
    for (const Turn& t : turns) {
        CElbow m;
        ValidElbow(m);
        m.BendAngle = t.bend;
        m.segs = 8;
        m.ConstructModel();
        const CRuleSurfPtr s2 = m.ModelSurfaceList->Item(2);
        double cx = 0, cz = 0;
        const int n = s2->List1->Count() - 1;
        for (int k = 1; k <= n; ++k) cx += s2->List1->Item(k)->x / n, cz += s2->List1->Item(k)->Z / n;
        const double included = std::atan2(std::abs(cx), -(cz - L1));
        EXPECT_NEAR(included, t.included, 1e-9) << t.bend;
        EXPECT_GT(cx * t.towardsX, 0) << t.bend;
    }
}

TEST(ElbowKerf, WithoutKerfTheMitreCurvesCoincideFullOrHalf) {
    for (bool half : {false, true}) {
        CElbow m;
        ValidElbow(m);
        m.KerfSpacing = 0;
        m.segs = 10;
        m.JoinAngle = 0.4;
        m.HalfPattern = half;
        m.DevelopModel();
        const CRuleSurfPtr p1 = m.PatternSurfaceList->Item(1), p2 = m.PatternSurfaceList->Item(2);
        ASSERT_EQ(p1->List1->Count(), half ? 11 : 21);
        for (int i = 1; i <= p1->List1->Count(); ++i)
            EXPECT_NEAR(MathModule::Distance3D(*p1->List1->Item(i), *p2->List2->Item(i)), 0, 1e-9) << half << " " << i;
    }
}

// The seam lap, the one the window offers, lengthens both patterns past their last generator.
TEST(ElbowLaps, ASeamLapExtendsBothPatterns) {
    CElbow m;
    ValidElbow(m);
    m.segs = 12;
    m.JoinType = LapBits::Seam;
    m.LapSize = 10;
    m.DevelopModel();
    for (int k = 1; k <= 2; ++k) {
        const CRuleSurfPtr p = m.PatternSurfaceList->Item(k);
        ASSERT_EQ(p->List1->Count(), 26);
        EXPECT_NEAR(p->List2->Item(26)->x - p->List2->Item(25)->x, 10, 1e-9) << k;
    }
}

// Nothing of one build survives into the next, and a failed piece leaves no half-made elbow.
TEST(ElbowLifecycle, EachBuildMakesNewPiecesAndAFailureLeavesNothing) {
    CElbow m;
    ValidElbow(m);
    m.segs = 6;
    m.DevelopModel();
    const CRuleSurfsPtr first = m.PatternSurfaceList;
    m.Length2 = 400;
    m.DevelopModel();
    EXPECT_NE(m.PatternSurfaceList, first);
    EXPECT_NEAR(first->Item(2)->List1->Item(1)->y, L1 + 300 + 4, 1e-9) << "the old patterns keep their points";
    EXPECT_NEAR(m.PatternSurfaceList->Item(2)->List1->Item(1)->y, L1 + 400 + 4, 1e-9);
    m.segs = 0;
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
    EXPECT_FALSE(m.ModelSurfaceList);
    EXPECT_FALSE(m.ModelSurface);
}

} // namespace

// The cone-and-pipe elbow: both arrangements, and the cone's pattern. The contract's suite is
// defined in this file alone.
namespace {

void ConeAndPipe(CElbowPipeToCone& m, const char* category, double R, double r, double A) {
    m.Category = category;
    m.ConeRad = R;
    m.PipeRad = r;
    m.Length1 = 150;
    m.Length2 = 200;
    m.PipeAngle = A;
}
void ValidConeToPipe(CElbowPipeToCone& m) { ConeAndPipe(m, "Cone to Pipe Elbow", 100, 40, Pi / 2); }
void ValidPipeToCone(CElbowPipeToCone& m) { ConeAndPipe(m, "Pipe to Cone Elbow", 30, 40, -Pi / 2); }
void ValidConePattern(CElbowPipeToCone& m) {
    ConeAndPipe(m, "Pipe to Cone Elbow", 30, 40, -2 * Pi / 3);
    m.Miscellaneous = 1;
}

INSTANTIATE_TEST_SUITE_P(
    ElbowPipeToCone, ModelContract,
    ::testing::Values(modelcontract::Of<CElbowPipeToCone>("ConeToPipe", ValidConeToPipe, &CElbowPipeToCone::ConeRad),
                      modelcontract::Of<CElbowPipeToCone>("PipeToCone", ValidPipeToCone, &CElbowPipeToCone::Length2),
                      modelcontract::Of<CElbowPipeToCone>("ConePattern", ValidConePattern, &CElbowPipeToCone::PipeRad)),
    modelcontract::CaseName);

} // namespace
