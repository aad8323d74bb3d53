// The cone-and-pipe elbow against independent facts: the worked examples, the two pieces
// meeting on one edge that lies on the joint plane and on the cone, each pattern the exact
// development of its upright piece, and no leg with a negative generator on accepted inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/CRuleSurf.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/model/CElbowPipeToCone.h"
#include "shapewindow/model/CShapeModel.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;
constexpr const char* ConeToPipe = "Cone to Pipe Elbow";
constexpr const char* PipeToCone = "Pipe to Cone Elbow";

void Set(CElbowPipeToCone& m, const char* category, double R, double r, double L1, double L2, double A, int segs = 12) {
    m.Category = category;
    m.ConeRad = R;
    m.PipeRad = r;
    m.Length1 = L1;
    m.Length2 = L2;
    m.PipeAngle = A;
    m.segs = segs;
}

C3DPoint Pt(const CRuleSurfPtr& s, int list, int i) { return *(list == 1 ? s->List1 : s->List2)->Item(i); }

// A model point turned about axis 2 around the crossing point, as the pieces are placed.
C3DPoint Turn(const C3DPoint& p, double L1, double a) {
    const double dx = p.x, dz = p.Z - L1;
    return C3DPoint(dx * std::cos(a) - dz * std::sin(a), p.y, L1 + dx * std::sin(a) + dz * std::cos(a), p.Flag);
}

void ExpectAt(const C3DPoint& p, double x, double y, double z, double tol, const std::string& what) {
    EXPECT_NEAR(p.x, x, tol) << what;
    EXPECT_NEAR(p.y, y, tol) << what;
    EXPECT_NEAR(p.Z, z, tol) << what;
}

} // namespace

// The worked examples: the numbers of the cone and the planes, and where the pieces stand.
TEST(ElbowPipeToCone, TheWorkedExamples) {
    struct Case {
        const char* name;
        const char* category;
        double R, r, A;
        double phi, H, c, hc, ap, hp;  // NAN: not given
        C3DPoint seam, mid, pipeEnd, coneEnd;
    } cases[] = {
        {"cone to pipe, 90", ConeToPipe, 100, 40, Pi / 2, 0.364, 262.28, 0.751, 164.25, 0.819, 165.25,
         {-58.06, 0, 110.00}, {27.56, 0, 190.00}, {-200, 0, 150}, {0, 0, 0}},
        {"pipe to cone, 90", PipeToCone, 30, 40, -Pi / 2, -0.067, -445.97, -0.784, 147.32, 5.497, 147.31,
         {-40, 0, 112.60}, {NAN, 0, NAN}, {0, 0, -50}, {-150, 0, 150}},
        {"cone to pipe, 120", ConeToPipe, 100, 40, 2 * Pi / 3, NAN, NAN, 0.504, 159.71, NAN, NAN,
         {NAN, 0, NAN}, {NAN, 0, NAN}, {-173.21, 0, 250}, {0, 0, 0}},
    };
    auto near = [](double got, double want, double tol, const char* what) {
        if (!std::isnan(want)) {
            EXPECT_NEAR(got, want, tol) << what;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CElbowPipeToCone m;
        Set(m, c.category, c.R, c.r, 150, 200, c.A);
        m.ConstructModel();
        near(m.ConeHalfAngle(), c.phi, 5e-4, "phi");
        near(m.ApexHeight(), c.H, 5e-3, "H");
        near(m.JointTilt(), c.c, 5e-4, "c");
        near(m.JointHeight(), c.hc, 5e-3, "hc");
        near(m.PipeCutAngle(), c.ap, 5e-4, "ap");
        near(m.PipeCutHeight(), c.hp, 5e-3, "hp");
        ASSERT_EQ(m.ModelSurfaceList->Count(), 2);
        const CRuleSurfPtr cone = m.ModelSurfaceList->Item(1), pipe = m.ModelSurfaceList->Item(2);
        const int mid = m.segs + 1;
        for (const auto& [p, want, what] : {std::tuple{Pt(cone, 1, 1), c.seam, "cone seam"},
                                            std::tuple{Pt(pipe, 2, 1), c.seam, "pipe seam"},
                                            std::tuple{Pt(cone, 1, mid), c.mid, "cone segs + 1"},
                                            std::tuple{Pt(pipe, 2, mid), c.mid, "pipe segs + 1"}}) {
            near(p.x, want.x, 5e-3, what);
            near(p.y, want.y, 1e-9, what);
            near(p.Z, want.Z, 5e-3, what);
        }
        // The free ends' centres: the mean of each end's points over a whole turn.
        C3DPoint pipeEnd, coneEnd;
        const int n = 2 * m.segs;
        for (int i = 1; i <= n; ++i) {
            const C3DPoint p = Pt(pipe, 1, i), q = Pt(cone, 2, i);
            pipeEnd = C3DPoint(pipeEnd.x + p.x / n, pipeEnd.y + p.y / n, pipeEnd.Z + p.Z / n, 0);
            coneEnd = C3DPoint(coneEnd.x + q.x / n, coneEnd.y + q.y / n, coneEnd.Z + q.Z / n, 0);
        }
        ExpectAt(pipeEnd, c.pipeEnd.x, c.pipeEnd.y, c.pipeEnd.Z, 5e-3, "the pipe's free end");
        ExpectAt(coneEnd, c.coneEnd.x, c.coneEnd.y, c.coneEnd.Z, 5e-3, "the cone's free end");
    }
}

struct Elbow {
    std::string name;
    const char* category;
    double R, r, L1, L2, degrees;
    double join = 0;
    bool half = false;
    int segs = 12;
};

// Cone to pipe takes the included angle, pipe to cone its negative.
double SignedAngle(const Elbow& e) {
    return (std::string(e.category) == PipeToCone ? -1 : 1) * e.degrees * Pi / 180;
}

class PlacedElbow : public ::testing::TestWithParam<Elbow> {
protected:
    void SetUp() override {
        const Elbow& e = GetParam();
        Set(m, e.category, e.R, e.r, e.L1, e.L2, SignedAngle(e), e.segs);
        m.JoinAngle = e.join;
        m.HalfPattern = e.half;
    }
    bool Over() const { return m.Category == PipeToCone; }
    // Back into the upright cone's frame.
    C3DPoint ConeFrame(const C3DPoint& p) const { return Over() ? Turn(p, m.Length1, -m.PipeAngle) : p; }
    int Generators() const { return GetParam().half ? m.segs + 1 : 2 * m.segs + 1; }
    CElbowPipeToCone m;
};

// The two joint edges meet at their seams and at their points segs + 1, and every pipe joint
// point lies on the joint plane and on the cone; the pipe leaves at the elbow's angle.
TEST_P(PlacedElbow, ThePipeJointEdgeLiesOnTheJointPlaneAndOnTheCone) {
    m.ConstructModel();
    ASSERT_EQ(m.ModelSurfaceList->Count(), 2);
    const CRuleSurfPtr cone = m.ModelSurfaceList->Item(1), pipe = m.ModelSurfaceList->Item(2);
    ASSERT_EQ(cone->List1->Count(), Generators());
    ASSERT_EQ(pipe->List2->Count(), Generators());
    const double tol = 1e-9 * std::max(1.0, std::abs(m.ApexHeight()));
    // With the seams in the plane of symmetry (the windows' join angle 0).
    if (GetParam().join == 0) {
        for (int i : {1, m.segs + 1}) {
            const C3DPoint a = Pt(cone, 1, i), b = Pt(pipe, 2, i);
            ExpectAt(a, b.x, b.y, b.Z, 1e-9, "the edges meet at point " + std::to_string(i));
        }
    }
    const double H = m.ApexHeight(), phi = m.ConeHalfAngle();
    for (int i = 1; i <= Generators(); ++i) {
        const C3DPoint p = ConeFrame(Pt(pipe, 2, i));
        EXPECT_NEAR(p.Z, m.JointHeight() + p.x * std::tan(m.JointTilt()), tol) << "on the joint plane, " << i;
        EXPECT_NEAR(std::hypot(p.x, p.y), (H - p.Z) * std::tan(phi), tol) << "on the cone, " << i;
        // The cone's own joint edge is on the plane too, and its free end on z = 0.
        const C3DPoint q = ConeFrame(Pt(cone, 1, i));
        EXPECT_NEAR(q.Z, m.JointHeight() + q.x * std::tan(m.JointTilt()), tol) << i;
        EXPECT_NEAR(ConeFrame(Pt(cone, 2, i)).Z, 0, 1e-9) << i;
    }
    // The pipe's generators all run along its centre line, which makes the elbow's angle with
    // the cone's axis (to -x in cone to pipe, to +x in the turned-over cone's frame); the free
    // end is square to it, L2 from the crossing point.
    const double A = m.PipeAngle;
    for (int i = 1; i <= Generators(); ++i) {
        const C3DPoint top = ConeFrame(Pt(pipe, 1, i)), joint = ConeFrame(Pt(pipe, 2, i));
        const double len = MathModule::Distance3D(top, joint);
        ASSERT_GT(len, 0);
        EXPECT_NEAR((top.x - joint.x) / len, -std::sin(A), 1e-9) << i;
        EXPECT_NEAR((top.Z - joint.Z) / len, -std::cos(A), 1e-9) << i;
        const double alongAxis = -std::sin(A) * top.x - std::cos(A) * (top.Z - m.Length1);
        EXPECT_NEAR(alongAxis, m.Length2, 1e-9) << i;
    }
}

// The cone's pattern: each point at its model distance from the apex, at the sector angle of
// its generator; the pipe's: x the arc length on r from the seam, y the height in the pipe's
// own frame, so each generator keeps its length.
TEST_P(PlacedElbow, EachPatternIsTheExactDevelopmentOfItsPiece) {
    const double R = m.ConeRad, r = m.PipeRad;
    m.Miscellaneous = 1;
    m.DevelopModel();
    ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
    const CRuleSurfPtr conePattern = m.PatternSurfaceList->Item(1);
    const CRuleSurfPtr cone = m.ModelSurfaceList->Item(1), pipe = m.ModelSurfaceList->Item(2);
    const double H = m.ApexHeight();
    const double slant = std::hypot(R, H);
    const C3DPoint apex(0, 0, H, 0);
    const double tol = 1e-9 * std::max(1.0, slant);
    EXPECT_TRUE(conePattern->RefPointDisplay);
    ExpectAt(*conePattern->RefPoint, 0, 0, 0, 0, "the apex is the reference point");
    ASSERT_EQ(conePattern->List1->Count(), Generators());
    const double step = 2 * Pi / (2 * m.segs);
    double start = std::fmod(m.JoinAngle + (Over() ? 0 : Pi), 2 * Pi);
    for (int i = 1; i <= Generators(); ++i) {
        const double psi = (start + (i - 1) * step) * R / slant;
        for (int list : {1, 2}) {
            const C3DPoint model = ConeFrame(Pt(cone, list, i)), flat = Pt(conePattern, list, i);
            const double d = MathModule::Distance3D(apex, model);
            EXPECT_NEAR(std::hypot(flat.x, flat.y), d, tol) << "distance from the apex, " << list << ":" << i;
            if (d > 1e-6) {
                EXPECT_NEAR(flat.x, d * std::cos(psi), tol) << list << ":" << i;
                EXPECT_NEAR(flat.y, d * std::sin(psi), tol) << list << ":" << i;
            }
            EXPECT_EQ(flat.Z, 0);
            EXPECT_EQ(flat.Flag, model.Flag);
        }
    }

    for (int16_t choice : {0, 2, 7}) {
        m.Miscellaneous = choice;
        m.DevelopModel();
        ASSERT_EQ(m.PatternSurfaceList->Count(), 1) << choice;
        const CRuleSurfPtr p = m.PatternSurfaceList->Item(1);
        EXPECT_FALSE(p->RefPointDisplay) << "the pipe's pattern, " << choice;
        ASSERT_EQ(p->List1->Count(), Generators());
        const CRuleSurfPtr placed = m.ModelSurfaceList->Item(2);
        for (int i = 1; i <= Generators(); ++i) {
            const C3DPoint top = Pt(p, 1, i), joint = Pt(p, 2, i);
            EXPECT_NEAR(top.x, (i - 1) * step * r, 1e-9) << i;
            EXPECT_NEAR(joint.x, top.x, 1e-12) << i;
            EXPECT_NEAR(top.y, m.Length1 + m.Length2, 1e-9) << i;
            const double theta = m.JoinAngle + (Over() ? 0 : Pi) + (i - 1) * step;
            EXPECT_NEAR(joint.y, m.PipeCutHeight() - r * std::cos(theta) * std::tan(m.PipeCutAngle()), 1e-9) << i;
            EXPECT_NEAR(top.y - joint.y, MathModule::Distance3D(Pt(placed, 1, i), Pt(placed, 2, i)), 1e-9)
                << "the generator keeps its length, " << i;
        }
    }
    EXPECT_EQ(m.ModelSurfaceList->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Elbows, PlacedElbow,
    ::testing::Values(Elbow{"ConeToPipe90", ConeToPipe, 100, 40, 150, 200, 90},
                      Elbow{"ConeToPipe120", ConeToPipe, 100, 40, 150, 200, 120},
                      Elbow{"ConeToPipe179", ConeToPipe, 200, 60, 100, 80, 179.9},
                      Elbow{"ConeToPipeJoinAngle", ConeToPipe, 100, 40, 150, 200, 100, 0.7},
                      Elbow{"ConeToPipeHalf", ConeToPipe, 100, 40, 150, 200, 135, 0, true},
                      Elbow{"ConeToPipeNearlyCylinder", ConeToPipe, 100, 99, 100, 120, 90},
                      Elbow{"ConeToPipeSphereOnTheFreeEnd", ConeToPipe, 100, 40, 40, 200, 90},
                      Elbow{"EmptyCategoryIsConeToPipe", "", 100, 40, 150, 200, 110},
                      Elbow{"PipeToCone90", PipeToCone, 30, 40, 150, 200, 90},
                      Elbow{"PipeToCone120", PipeToCone, 30, 40, 150, 200, 120},
                      Elbow{"PipeToConeWide", PipeToCone, 20, 150, 150, 150, 150},
                      Elbow{"PipeToConeHalfJoinAngle", PipeToCone, 30, 40, 150, 200, 100, 1.3, true}),
    [](const auto& info) { return info.param.name; });

// R close to r: a slender cone with its apex far away, and the joint still exact (above); an
// empty or any other category is the cone-to-pipe arrangement.
TEST(ElbowPipeToCone, OrientationAndLimits) {
    CElbowPipeToCone m;
    Set(m, ConeToPipe, 100, 99, 100, 120, Pi / 2);
    m.ConstructModel();
    EXPECT_NEAR(m.ApexHeight(), 10049, 1);

    // The sphere on the free end's plane: the cone's generator inside the bend has no length.
    Set(m, ConeToPipe, 100, 40, 40, 200, Pi / 2);
    m.ConstructModel();
    const CRuleSurfPtr cone = m.ModelSurfaceList->Item(1);
    EXPECT_NEAR(MathModule::Distance3D(Pt(cone, 1, 1), Pt(cone, 2, 1)), 0, 1e-9);

    auto placed = [](const char* category) {
        CElbowPipeToCone e;
        Set(e, category, 100, 40, 150, 200, Pi / 2);
        e.ConstructModel();
        return Pt(e.ModelSurfaceList->Item(2), 1, 3);
    };
    for (const char* other : {"", "cone to pipe elbow", "pipe to cone elbow", "Elbow"}) {
        const C3DPoint a = placed(other), b = placed(ConeToPipe);
        ExpectAt(a, b.x, b.y, b.Z, 0, other);
    }
    const C3DPoint turned = placed(PipeToCone), plain = placed(ConeToPipe);
    EXPECT_GT(std::abs(turned.x - plain.x) + std::abs(turned.Z - plain.Z), 1) << "only the exact key turns it over";
}

// The cone's laps: its warnings reach the model's list; in the pipe-to-cone arrangement the
// negated size puts the seam lap outside the sector and the top-lap warning never comes.
TEST(ElbowPipeToCone, TheConeLapAndItsWarnings) {
    CElbowPipeToCone m;
    Set(m, ConeToPipe, 100, 40, 150, 200, Pi / 2);
    m.Miscellaneous = 1;
    m.JoinType = LapBits::Seam;
    m.LapSize = 1000;
    m.DevelopModel();
    std::vector<int> numbers;
    for (const auto& w : m.TakeWarnings()) numbers.push_back(w.MessageNumber);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), ModelMessage::TopLapTooLarge), numbers.end());

    for (const char* category : {ConeToPipe, PipeToCone}) {
        SCOPED_TRACE(category);
        CElbowPipeToCone e;
        const bool over = std::string(category) == PipeToCone;
        Set(e, category, over ? 30 : 100, 40, 150, 200, over ? -Pi / 2 : Pi / 2);
        e.Miscellaneous = 1;
        e.DevelopModel();
        const CRuleSurfPtr plain = e.PatternSurfaceList->Item(1);
        const int n = plain->List1->Count();
        const C3DPoint closing = Pt(plain, 1, n), closingFree = Pt(plain, 2, n);
        e.JoinType = LapBits::Seam;
        e.LapSize = over ? 1e6 : 10;
        e.DevelopModel();
        if (over) {
            EXPECT_TRUE(e.TakeWarnings().empty()) << "no top-lap warning with the negated size";
        }
        e.LapSize = 10;
        e.DevelopModel();
        const CRuleSurfPtr lapped = e.PatternSurfaceList->Item(1);
        ASSERT_GT(lapped->List1->Count(), n);
        // Outside: past the closing generator, on the far side from the first generator.
        const double ex = closingFree.x - closing.x, ey = closingFree.y - closing.y;
        auto side = [&](const C3DPoint& q) { return ex * (q.y - closing.y) - ey * (q.x - closing.x); };
        const double first = side(Pt(plain, 1, n / 2));
        for (int i = n + 1; i <= lapped->List1->Count(); ++i) {
            EXPECT_LT(side(Pt(lapped, 1, i)) * first, 0) << "lap point " << i << " lies outside the sector";
        }
    }
}

// The window's checks keep every generator of both legs from running backwards: on the cone
// the joint edge lies above the free end, on the pipe the free end beyond the joint edge.
TEST(ElbowPipeToCone, AcceptedInputsLeaveNoNegativeGenerator) {
    struct Case {
        const char* category;
        double R, r, L1, L2, degrees;
    } cases[] = {
        {ConeToPipe, 100, 40, 40, 100, 90},  {ConeToPipe, 100, 40, 40, 100, 179.9}, {ConeToPipe, 100, 99, 99, 100, 90},
        {ConeToPipe, 100, 99, 99, 100, 150}, {ConeToPipe, 100, 10, 10, 100, 90},    {ConeToPipe, 100, 10, 10, 100, 135},
        {ConeToPipe, 500, 20, 20, 500, 95},  {ConeToPipe, 30, 29, 29, 30, 120},     {PipeToCone, 39, 40, 40, 40, 90},
        {PipeToCone, 10, 40, 40, 40, 90},    {PipeToCone, 10, 40, 40, 40, 179.9},   {PipeToCone, 30, 40, 150, 40, 90},
        {PipeToCone, 1, 100, 100, 100, 120}, {PipeToCone, 99, 100, 100, 100, 150},  {PipeToCone, 30, 40, 1000, 40, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " R " + std::to_string(c.R) + " r " + std::to_string(c.r) + " L1 " +
                     std::to_string(c.L1) + " L2 " + std::to_string(c.L2) + " A " + std::to_string(c.degrees));
        CElbowPipeToCone m;
        const bool over = std::string(c.category) == PipeToCone;
        Set(m, c.category, c.R, c.r, c.L1, c.L2, (over ? -1 : 1) * c.degrees * Pi / 180);
        for (int16_t piece : {1, 2}) {
            m.Miscellaneous = piece;
            ASSERT_NO_THROW(m.DevelopModel());
        }
        double shortestPipe = INFINITY, lowestCone = INFINITY;
        const CRuleSurfPtr pattern = m.PatternSurfaceList->Item(1);
        for (int i = 1; i <= pattern->List1->Count(); ++i)
            shortestPipe = std::min(shortestPipe, Pt(pattern, 1, i).y - Pt(pattern, 2, i).y);
        m.Miscellaneous = 1;
        m.DevelopModel();
        // The cone's joint edge lies above its free end: in the sector, on the apex's side of
        // the free end's arc when the cone narrows, beyond it when it widens.
        const CRuleSurfPtr cone = m.PatternSurfaceList->Item(1);
        for (int i = 1; i <= cone->List1->Count(); ++i) {
            const C3DPoint joint = Pt(cone, 1, i), free = Pt(cone, 2, i);
            // Pipe to cone: the apex lies below the free end, so the joint edge is the farther.
            const double towardsJoint = std::hypot(joint.x, joint.y) - std::hypot(free.x, free.y);
            lowestCone = std::min(lowestCone, over ? towardsJoint : -towardsJoint);
        }
        EXPECT_GE(shortestPipe, -1e-9) << "pipe";
        EXPECT_GE(lowestCone, -1e-9) << "cone";
    }

    // What the pipe leg held against the cone's radius let through: a pipe running backwards.
    CElbowPipeToCone m;
    Set(m, PipeToCone, 30, 40, 150, 30, -Pi / 2);
    m.DevelopModel();
    const CRuleSurfPtr pattern = m.PatternSurfaceList->Item(1);
    double shortest = INFINITY;
    for (int i = 1; i <= pattern->List1->Count(); ++i)
        shortest = std::min(shortest, Pt(pattern, 1, i).y - Pt(pattern, 2, i).y);
    EXPECT_NEAR(shortest, -7.40, 5e-3);
}
