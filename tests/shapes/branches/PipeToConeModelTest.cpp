// The pipe-to-cone model: the pipe is cut exactly where it meets the cone, the cone's pattern is
// its development about the apex with the hole mapped on it, the pipe's its stretch-out, and a
// turned-over model is cut upright and developed as built upright.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/branches/model/CPipeToCone.h"

using MathModule::DegToRad;
using MathModule::HalfPi;
using MathModule::Pi;
using MathModule::TwoPi;

namespace {

// A frustum of base radius R, top radius r and height h, with the pipe of the window's terms.
struct Dims {
    int16_t type;
    double R, r, h, rp, L, c, offset = 0, angle = 0;  // the angle above the base plane, degrees
};

CPipeToCone Make(const Dims& d, int32_t segs = 24) {
    CPipeToCone m;
    m.Dtype = d.type;
    m.BaseRad = d.R;
    m.ConeAngle = std::atan(d.R / (d.h * d.R / (d.R - d.r)));
    m.CPHeight1 = d.h;
    m.PipeRad = d.rp;
    m.PipeLength = d.L;
    m.CenterDistance = d.c;
    m.Offset = d.offset;
    m.PipeAngle = d.type == 2 ? DegToRad(d.angle) - HalfPi : 0;
    m.segs = segs;
    m.Miscellaneous = CPipeToCone::DevelopConePattern;
    return m;
}

double Ha(const Dims& d) { return d.h * d.R / (d.R - d.r); }

// The pipe axis: a point on it and its direction, in the upright frame.
C3DPoint AxisPoint(const Dims& d) { return d.type == 1 ? C3DPoint(d.c, d.offset, 0) : C3DPoint(0, d.offset, d.c); }
C3DPoint AxisDirection(const Dims& d) {
    if (d.type == 1) return {0, 0, 1};
    if (d.type == 0) return {1, 0, 0};
    const double phi = DegToRad(d.angle) - HalfPi;
    return {-std::sin(phi), 0, std::cos(phi)};
}

double Dot(const C3DPoint& a, const C3DPoint& b) { return a.x * b.x + a.y * b.y + a.Z * b.Z; }
C3DPoint Minus(const C3DPoint& a, const C3DPoint& b) { return {a.x - b.x, a.y - b.y, a.Z - b.Z}; }
// |a x u| for a unit u: how far a lies off the direction u.
double Across(const C3DPoint& a, const C3DPoint& u) {
    return std::sqrt(std::pow(a.y * u.Z - a.Z * u.y, 2) + std::pow(a.Z * u.x - a.x * u.Z, 2) +
                     std::pow(a.x * u.y - a.y * u.x, 2));
}
double FromAxis(const C3DPoint& p, const Dims& d) { return Across(Minus(p, AxisPoint(d)), AxisDirection(d)); }
// How far p lies off the cone surface of base R and apex height H, measured across the radius.
double OffCone(const C3DPoint& p, double R, double H) { return std::hypot(p.x, p.y) - R * (1 - p.Z / H); }

const Dims kCases[] = {
    {0, 500, 250, 1000, 100, 1500, 400},
    {0, 500, 250, 1000, 100, 1500, 400, -250},
    {1, 500, 250, 1000, 100, 1500, 300},
    {1, 500, 250, 1000, 100, 1500, 300, 200},
    {2, 500, 250, 1000, 100, 1500, 400, 0, 30},
    {2, 500, 250, 1000, 100, 1500, 500, 150, -20},
    // A low, wide frustum that the stepping search never reached the wall of.
    {0, 1000, 900, 50, 10, 1200, 20},
    // Leaning back over the axis: the hole lies where the seam would, which moves across.
    {2, 500, 250, 1000, 100, 1500, 300, 0, 150},
    {2, 500, 250, 1000, 100, 1500, 300, 60, 150},
};

} // namespace

TEST(PipeToConeModel, EveryCutPointLiesOnTheConeAndOnItsGenerator) {
    for (const Dims& d : kCases) {
        SCOPED_TRACE(std::to_string(d.type) + " " + std::to_string(d.R) + " " + std::to_string(d.offset));
        CPipeToCone m = Make(d);
        m.ConstructModel();
        EXPECT_NEAR(m.ApexHeight, Ha(d), 1e-9 * Ha(d));
        const CRuleSurf& pipe = *m.ModelSurfaceList->Item(2);
        ASSERT_EQ(pipe.List2->Count(), 49);
        const C3DPoint u = AxisDirection(d);
        for (int i = 1; i <= pipe.List2->Count(); ++i) {
            const C3DPoint& cut = *pipe.List2->Item(i);
            const C3DPoint& end = *pipe.List1->Item(i);
            EXPECT_NEAR(OffCone(cut, d.R, Ha(d)), 0, 1e-9) << i;
            EXPECT_NEAR(FromAxis(cut, d), d.rp, 1e-9) << i;
            // The free end lies on the same generator, ahead along the axis.
            const C3DPoint v = Minus(end, cut);
            EXPECT_NEAR(Across(v, u), 0, 1e-9) << i;
            EXPECT_GT(Dot(v, u), 0) << i;
            EXPECT_NEAR(Dot(Minus(end, AxisPoint(d)), u), d.L, 1e-9) << i;
            EXPECT_EQ(cut.Flag, i % 2) << i;
        }
    }
    // The Part's failing case is cut at the wall, 960 from the axis at the pipe's centre line.
    CPipeToCone m = Make(kCases[6]);
    m.ConstructModel();
    const CRuleSurf& pipe = *m.ModelSurfaceList->Item(2);
    EXPECT_NEAR(pipe.List2->Item(1)->x, 980, 1e-9);   // the lowest generator, z = 10
    EXPECT_NEAR(pipe.List2->Item(25)->x, 940, 1e-9);  // the highest, z = 30
}

TEST(PipeToConeModel, TheHoleOutlineIsTheCutReversedAndTheSeamLiesOppositeThePipe) {
    CPipeToCone m = Make(kCases[0]);
    m.ConstructModel();
    const CRuleSurf& cone = *m.ModelSurfaceList->Item(1);
    const CRuleSurf& pipe = *m.ModelSurfaceList->Item(2);
    const int n = pipe.List2->Count();
    ASSERT_EQ(cone.List3->Count(), n);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(MathModule::Distance3D(*cone.List3->Item(i), *pipe.List2->Item(n + 1 - i)), 0);
    EXPECT_NEAR(cone.List2->Item(1)->x, -500, 1e-9);
    EXPECT_NEAR(cone.List2->Item(1)->y, 0, 1e-9);
    EXPECT_NEAR(cone.List1->Item(1)->Z, 1000, 1e-9);
    for (const auto& p : *cone.List3) EXPECT_GT(p->x, 0);
}

TEST(PipeToConeModel, TheConePatternPutsEveryPointAtItsDistanceFromTheApexAndItsTurnFromTheSeam) {
    for (const Dims& d : kCases) {
        SCOPED_TRACE(std::to_string(d.type) + " " + std::to_string(d.offset));
        CPipeToCone built = Make(d);
        built.ConstructModel();
        const CRuleSurf cone = *built.ModelSurfaceList->Item(1);
        CPipeToCone m = Make(d);
        m.DevelopModel();
        ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
        const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
        ASSERT_TRUE(p.RefPointDisplay);
        EXPECT_EQ(p.RefPoint->x, 0);
        EXPECT_EQ(p.RefPoint->y, 0);
        const double H = Ha(d), S = std::hypot(d.R, H);
        const C3DPoint apex(0, 0, H);
        const double seam = std::atan2(cone.List2->Item(1)->y, cone.List2->Item(1)->x);
        // The pattern point of a model point at turn a from the seam.
        auto expect = [&](const C3DPoint& model, const C3DPoint& flat, double a, const char* what, int i) {
            const double rho = MathModule::Distance3D(apex, model), fan = a * d.R / S;
            EXPECT_NEAR(flat.x, rho * std::cos(fan), 1e-8) << what << i;
            EXPECT_NEAR(flat.y, rho * std::sin(fan), 1e-8) << what << i;
        };
        auto turn = [seam](const C3DPoint& q) { return std::fmod(std::atan2(q.y, q.x) - seam + 2 * TwoPi, TwoPi); };
        const int n = cone.List2->Count();
        for (int i = 1; i <= n; ++i) {
            const double a = i == n ? TwoPi : TwoPi * (i - 1) / 48;
            expect(*cone.List1->Item(i), *p.List1->Item(i), a, "top ", i);
            expect(*cone.List2->Item(i), *p.List2->Item(i), a, "base ", i);
            EXPECT_EQ(p.List2->Item(i)->Flag, i % 2);
        }
        // The hole, back in the order of the pipe's generators.
        const int k = cone.List3->Count();
        for (int i = 1; i <= k; ++i) {
            const C3DPoint& q = *cone.List3->Item(k + 1 - i);
            expect(q, *p.List3->Item(i), turn(q), "hole ", i);
        }
        // The base arc keeps the base circle's length: a fan of 2 pi R / S at radius S.
        EXPECT_NEAR(std::fmod(std::atan2(p.List2->Item(n)->y, p.List2->Item(n)->x) + TwoPi, TwoPi), TwoPi * d.R / S, 1e-9);
    }
}

TEST(PipeToConeModel, WithNoOffsetTheHoleIsSymmetricAboutTheGeneratorOppositeTheSeam) {
    for (const Dims& d : {kCases[0], kCases[2], kCases[4], kCases[7]}) {
        CPipeToCone m = Make(d);
        m.DevelopModel();
        const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
        const double S = std::hypot(d.R, Ha(d));
        const double mirror = Pi * d.R / S;
        // Each hole point has its mirror image about the line at the fan angle mirror.
        for (const auto& q : *p.List3) {
            const double a = 2 * mirror - std::atan2(q->y, q->x), r = std::hypot(q->x, q->y);
            const C3DPoint image(r * std::cos(a), r * std::sin(a), 0);
            double nearest = 1e9;
            for (const auto& o : *p.List3) nearest = std::min(nearest, MathModule::Distance3D(image, *o));
            EXPECT_LT(nearest, 1e-8) << d.type;
        }
    }
}

TEST(PipeToConeModel, ThePipePatternStepsRoundThePipeAndStandsItsGeneratorsUp) {
    // Horizontal and centred: generator i lies at height c - rp cos t, sideways rp sin t, and
    // meets the cone where its plan radius is the cone's radius at that height.
    const Dims d = kCases[0];
    CPipeToCone m = Make(d);
    m.Miscellaneous = CPipeToCone::DevelopPipePattern;
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    ASSERT_EQ(p.List1->Count(), 49);
    for (int i = 1; i <= 49; ++i) {
        const double t = Pi * (i - 1) / 24;
        const double z = d.c - d.rp * std::cos(t), y = d.rp * std::sin(t);
        const double x = std::sqrt(std::pow(d.R * (1 - z / Ha(d)), 2) - y * y);
        EXPECT_NEAR(p.List1->Item(i)->x, (i - 1) * d.rp * TwoPi / 48, 1e-9);
        EXPECT_NEAR(p.List1->Item(i)->y, d.L - x, 1e-9) << i;
        EXPECT_EQ(p.List2->Item(i)->y, 0);
        EXPECT_EQ(p.List2->Item(i)->x, p.List1->Item(i)->x);
        EXPECT_EQ(p.List1->Item(i)->Flag, i % 2);
    }
    EXPECT_FALSE(p.List3);
    EXPECT_FALSE(p.RefPoint);
}

TEST(PipeToConeModel, LapsTakeTheApexMarkButKeepTheHole) {
    CPipeToCone m = Make(kCases[1]);
    m.JoinType = LapBits::All;
    m.LapSize = 10;
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    EXPECT_FALSE(p.RefPoint && p.RefPointDisplay);
    ASSERT_TRUE(p.List3);
    EXPECT_EQ(p.List3->Count(), 49);
    ASSERT_TRUE(p.LapList1 && p.LapList2);
}

TEST(PipeToConeModel, OnlyTheConeOrThePipeIsDeveloped) {
    for (int16_t choice : {0, 3, -1}) {
        CPipeToCone m = Make(kCases[0]);
        m.Miscellaneous = choice;
        m.DevelopModel();
        ASSERT_TRUE(m.PatternSurfaceList);
        EXPECT_EQ(m.PatternSurfaceList->Count(), 0);
        EXPECT_FALSE(m.PatternSurface);
        EXPECT_FALSE(m.ModelSurface);
        EXPECT_EQ(m.ModelSurfaceList->Count(), 2);
    }
    CPipeToCone m = Make(kCases[0]);
    m.ApexHeight = 5;
    m.ConstructModel();
    EXPECT_NEAR(m.ApexHeight, 2000, 1e-9);
}

TEST(PipeToConeModel, AHalfPatternHalvesBothPiecesAndTheHoleOnTheConesOwnSide) {
    for (const Dims& d : {kCases[0], kCases[2], kCases[4]}) {
        CPipeToCone m = Make(d);
        m.HalfPattern = true;
        m.ConstructModel();
        const CRuleSurf& cone = *m.ModelSurfaceList->Item(1);
        const CRuleSurf& pipe = *m.ModelSurfaceList->Item(2);
        EXPECT_EQ(cone.List1->Count(), 25);
        EXPECT_EQ(pipe.List1->Count(), 25);
        ASSERT_EQ(cone.List3->Count(), 25);
        // The halved cone runs from the seam through y < 0; its hole half with it.
        for (const auto& q : *cone.List2) EXPECT_LE(q->y, 1e-9) << d.type;
        for (const auto& q : *cone.List3) EXPECT_LE(q->y, 1e-9) << d.type;
        // A run of the full hole, in its order: the first half for the horizontal and inclined
        // pipes, the second for the vertical pipe, whose circle starts at the other side.
        CPipeToCone whole = Make(d);
        whole.ConstructModel();
        const C3DPoints& full = *whole.ModelSurfaceList->Item(1)->List3;
        const int shift = d.type == 1 ? 24 : 0;
        for (int i = 1; i <= 25; ++i)
            EXPECT_EQ(MathModule::Distance3D(*cone.List3->Item(i), *full.Item(i + shift)), 0) << d.type << " " << i;
        m.Miscellaneous = CPipeToCone::DevelopPipePattern;
        m.DevelopModel();
        EXPECT_NEAR(m.PatternSurfaceList->Item(1)->List1->Item(25)->x, 24 * d.rp * TwoPi / 48, 1e-9);
    }
}

// Where the hole would cross the seam at plan angle pi, the seam lies opposite the middle of the
// hole's turn about the axis; elsewhere at pi.
TEST(PipeToConeModel, TheSeamLiesAcrossTheConeFromAHoleThatWouldCrossIt) {
    for (const Dims& d : kCases) {
        SCOPED_TRACE(std::to_string(d.type) + " " + std::to_string(d.angle) + " " + std::to_string(d.offset));
        CPipeToCone m = Make(d);
        m.ConstructModel();
        const CRuleSurf& cone = *m.ModelSurfaceList->Item(1);
        const double seam = std::atan2(cone.List2->Item(1)->y, cone.List2->Item(1)->x);
        // The hole's turn measured from the far side of the cone from the seam.
        double lo = 1e9, hi = -1e9;
        for (const auto& q : *cone.List3) {
            const double a = std::remainder(std::atan2(q->y, q->x) - seam - Pi, TwoPi);
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        EXPECT_GT(lo, -Pi);
        EXPECT_LT(hi, Pi);
        if (d.angle > 90) EXPECT_NEAR(lo + hi, 0, 1e-9);
        else EXPECT_NEAR(std::abs(seam), Pi, 1e-9);
    }
    // Mirrored in y = 0, the seam lies at plan angle 0 exactly.
    CPipeToCone m = Make(kCases[7]);
    m.ConstructModel();
    EXPECT_EQ(m.ModelSurfaceList->Item(1)->List2->Item(1)->y, 0);
}

// A halved cone whose seam moved runs from plan angle 0 through y > 0: the hole's half with it.
TEST(PipeToConeModel, AHalvedConeWithItsSeamMovedKeepsTheHalfOfTheHoleOnItsSide) {
    CPipeToCone m = Make(kCases[7]);
    m.HalfPattern = true;
    m.ConstructModel();
    const CRuleSurf& cone = *m.ModelSurfaceList->Item(1);
    ASSERT_EQ(cone.List3->Count(), 25);
    for (const auto& q : *cone.List2) EXPECT_GE(q->y, -1e-9);
    for (const auto& q : *cone.List3) EXPECT_GE(q->y, -1e-9);
    // A run of the full hole, in its order.
    CPipeToCone whole = Make(kCases[7]);
    whole.ConstructModel();
    const C3DPoints& full = *whole.ModelSurfaceList->Item(1)->List3;
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(MathModule::Distance3D(*cone.List3->Item(i), *full.Item(i + 24)), 0) << i;
    // Developed, the half hole lies inside the half fan.
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    const double fan = std::atan2(p.List2->Item(25)->y, p.List2->Item(25)->x);
    for (const auto& q : *p.List3) {
        EXPECT_GT(std::atan2(q->y, q->x), 0);
        EXPECT_LE(std::atan2(q->y, q->x), fan + 1e-9);
    }
}

TEST(PipeToConeModel, TheCutOfAPipeWithoutEndTellsHowLongItMustBeAndWhetherItMeetsTheSide) {
    // The wide, low frustum: the lowest generator reaches the wall 980 from the axis.
    CPipeToCone m = Make(kCases[6]);
    CPipeToCone::Cut cut = m.PipeCut();
    EXPECT_TRUE(cut.onSide);
    EXPECT_NEAR(cut.reach, 980, 1e-9);
    // It does not depend on the length typed.
    m.PipeLength = 0;
    EXPECT_NEAR(m.PipeCut().reach, 980, 1e-9);
    // A pipe that ends short of the wall is cut nowhere: an error, no surface.
    m.PipeLength = 970;
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
    EXPECT_FALSE(m.ModelSurfaceList);
    m.PipeLength = 0;
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);

    // Leaving through the top, or standing straight up or down: off the side.
    const Dims off[] = {
        {2, 500, 250, 1000, 100, 3000, 1000, 0, 80},
        {2, 500, 250, 1000, 100, 3000, 400, 0, 90},
        {2, 500, 250, 1000, 100, 3000, 400, 0, -90},
    };
    for (const Dims& d : off) EXPECT_FALSE(Make(d).PipeCut().onSide) << d.angle;
    // Inclined at 0 it is the horizontal pipe.
    Dims level = kCases[0];
    level.type = 2;
    EXPECT_NEAR(Make(level).PipeCut().reach, Make(kCases[0]).PipeCut().reach, 1e-9);
}

TEST(PipeToConeModel, ALineThatGrazesTheConeTouchesIt) {
    CPipeToCone m = Make(kCases[0]);  // apex 2000 over a base of 500: radius 500 - z/4
    // The line x = 250, z = 1000 along y touches the cone where the radius is 250, at y = 0.
    auto t = m.ConeMeeting(C3DPoint(250, -100, 1000), C3DPoint(0, 1, 0));
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 100, 1e-9);
    // A hair outside still touches; a clear miss does not meet it.
    EXPECT_TRUE(m.ConeMeeting(C3DPoint(250 + 1e-10, -100, 1000), C3DPoint(0, 1, 0)));
    EXPECT_FALSE(m.ConeMeeting(C3DPoint(251, -100, 1000), C3DPoint(0, 1, 0)));
    // Parallel to a generator: from the axis up towards the apex it meets the wall where the
    // radius is half the height's; down and out it keeps inside, as straight down does.
    const double s = std::sqrt(1 + 0.0625);
    auto along = m.ConeMeeting(C3DPoint(0, 0, 1000), C3DPoint(0.25 / s, 0, 1 / s));
    ASSERT_TRUE(along);
    EXPECT_NEAR(*along, 500 * s, 1e-9);
    EXPECT_FALSE(m.ConeMeeting(C3DPoint(0, 0, 1000), C3DPoint(0.25 / s, 0, -1 / s)));
    EXPECT_FALSE(m.ConeMeeting(C3DPoint(0, 0, 1000), C3DPoint(0, 0, -1)));
    // Upwards through the apex region, the far nappe is no wall.
    auto up = m.ConeMeeting(C3DPoint(10, 0, 1000), C3DPoint(0, 0, 1));
    ASSERT_TRUE(up);
    EXPECT_NEAR(*up, 2000 - 1000 - 40, 1e-9);
}

// The cone cyclone's model: the upright model turned over, the inlet laid towards -x first.
TEST(PipeToConeModel, ATurnedOverModelIsCutUprightAndItsConeDevelopedAsBuiltUpright) {
    // Top 1000, base 200, height 800, inlet 100 at 200 below the top: the Part's worked case.
    const double rt = 500, J = 1000, theta = std::atan(0.5);
    const double offset = (J - 200) * rt / J - 50 / std::cos(theta);
    Dims d{0, rt, 100, 800, 50, -600, 200, offset};
    CPipeToCone up = Make(d), over = Make(d);
    over.Invert = true;
    up.DevelopModel();
    over.DevelopModel();
    EXPECT_NEAR(over.ApexHeight, 1000, 1e-9);

    const CRuleSurf& pipe = *over.ModelSurfaceList->Item(2);
    const CRuleSurf& cone = *over.ModelSurfaceList->Item(1);
    // The inlet runs towards +x, its axis 200 below the wide end, the cuts on the turned cone
    // whose apex is at z = -1000.
    for (int i = 1; i <= pipe.List1->Count(); ++i) {
        const C3DPoint& cut = *pipe.List2->Item(i);
        const C3DPoint& end = *pipe.List1->Item(i);
        EXPECT_NEAR(std::hypot(cut.x, cut.y), rt * (1 + cut.Z / J), 1e-9) << i;
        EXPECT_GT(end.x, cut.x);
        EXPECT_NEAR(end.x, 600, 1e-9);
        EXPECT_NEAR(std::hypot(end.y - offset, end.Z + 200), 50, 1e-9);
        EXPECT_GE(cut.x, -1e-9);
    }
    for (const auto& q : *cone.List2) EXPECT_NEAR(q->Z, 0, 1e-9);
    for (const auto& q : *cone.List1) EXPECT_NEAR(q->Z, -800, 1e-9);
    EXPECT_NEAR(cone.List2->Item(1)->x, rt, 1e-9);  // the seam on the inlet's side

    // The trunk's pattern is the upright cone's, point for point, hole included.
    const CRuleSurf& a = *up.PatternSurfaceList->Item(1);
    const CRuleSurf& b = *over.PatternSurfaceList->Item(1);
    for (auto [x, y] : {std::pair{a.List1, b.List1}, std::pair{a.List2, b.List2}, std::pair{a.List3, b.List3}}) {
        ASSERT_EQ(x->Count(), y->Count());
        for (int i = 1; i <= x->Count(); ++i) EXPECT_LT(MathModule::Distance3D(*x->Item(i), *y->Item(i)), 1e-9);
    }
    EXPECT_TRUE(b.RefPointDisplay);
    // Half of the inlet's touching generator reaches the wall at once.
    EXPECT_TRUE(over.PipeCut().onSide);
    EXPECT_LE(over.PipeCut().reach, rt);
}
