// The pipe to bend against facts that do not come from its formulas: every cut point lies on
// the bend's torus (or on its end plane), every free-end point on the pipe's circle, the
// worked case's lengths, the corner marks where the pipe touches the tube's sides, and a
// pattern that keeps every generator's length at its arc-length place round the girth.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/model/CPipeToBend.h"
#include "shapes/bends/model/CSegBendParallel.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

struct Junction {
    double R = 100, rb = 50, rp = 30, H = 120, L = 300;  // the worked case
    int32_t segs = 12;
    bool half = false;
    int16_t template_ = 0;
    double thickness = 0;
    int16_t joinType = LapBits::None;
    double lapSize = 0;
    double joinAngle = 0;
};

CPipeToBend Make(const Junction& j) {
    CPipeToBend m;
    m.BendCLRadius = j.R;
    m.BendRadius = j.rb;
    m.PipeRadius = j.rp;
    m.PipeCLHeight = j.H;
    m.PipeLength = j.L;
    m.segs = j.segs;
    m.HalfPattern = j.half;
    m.TemplateType = j.template_;
    m.Thickness = j.thickness;
    m.JoinType = j.joinType;
    m.LapSize = j.lapSize;
    m.JoinAngle = j.joinAngle;
    return m;
}

CRuleSurfPtr Pipe(const Junction& j) {
    CPipeToBend m = Make(j);
    m.ConstructModel();
    return m.ModelSurfaceList->Item(m.ModelSurfaceList->Count());
}

CRuleSurfPtr Pattern(const Junction& j) {
    CPipeToBend m = Make(j);
    m.DevelopModel();
    EXPECT_EQ(m.PatternSurfaceList->Count(), 1);
    return m.PatternSurfaceList->Item(1);
}

bool NoSurfaces(const CShapeModel& m) {
    return !m.ModelSurface && !m.PatternSurface && !m.ModelSurfaceList && !m.PatternSurfaceList;
}

double Length(const CRuleSurf& s, int i) { return MathModule::Distance3D(*s.List1->Item(i), *s.List2->Item(i)); }

// Cases across the checked ranges, with the number of generators that pass over the bend and
// run on to its end plane: the worked case (the pipe's top level with the bend's top, so its top
// generator passes over it), the pipe's bottom on the base plane, equal radii, odd and fine
// fold-line counts, a half pipe.
struct Case {
    std::string name;
    Junction j;
    int toEndPlane;
};
std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"worked", {}, 1});
    Junction j;
    j.H = j.rp;
    j.L = 160;
    cases.push_back({"bottom on the base plane", j, 0});
    j = {};
    j.rp = j.rb;
    j.segs = 7;
    j.H = 90;
    cases.push_back({"equal radii, segs 7", j, 0});
    j = {};
    j.segs = 13;
    cases.push_back({"top level with the bend's top, segs 13", j, 1});
    j = {};
    j.segs = 36;
    j.half = true;
    j.R = 250;
    j.rb = 40;
    j.rp = 39.5;
    j.H = 230;
    j.L = 900;
    cases.push_back({"half, segs 36", j, 0});
    return cases;
}

} // namespace

TEST(PipeToBend, CutPointsLieOnTheTorusAndFreeEndPointsOnThePipesCircle) {
    for (const auto& [name, j, toEnd] : Cases()) {
        SCOPED_TRACE(name);
        const CRuleSurfPtr pipe = Pipe(j);
        ASSERT_EQ(pipe->List1->Count(), j.half ? j.segs + 1 : 2 * j.segs + 1);
        ASSERT_EQ(pipe->List2->Count(), pipe->List1->Count());
        int toEndPlane = 0;
        for (int i = 1; i <= pipe->List2->Count(); ++i) {
            const C3DPoint& a = *pipe->List1->Item(i);
            const C3DPoint& b = *pipe->List2->Item(i);
            EXPECT_NEAR(a.x, j.L - j.R, 1e-9) << "generator " << i;
            EXPECT_NEAR(std::hypot(a.y, a.Z - j.H), j.rp, 1e-9) << "generator " << i;
            // A generator is parallel to the pipe's axis.
            EXPECT_EQ(b.y, a.y);
            EXPECT_EQ(b.Z, a.Z);
            EXPECT_LT(b.x, a.x);
            if (b.x == -j.R) {
                ++toEndPlane;
                continue;
            }
            const double tube = std::hypot(b.x + j.R, b.Z) - j.R;
            EXPECT_NEAR(tube * tube + b.y * b.y, j.rb * j.rb, 1e-9) << "generator " << i;
            EXPECT_GT(tube, 0) << "on the outer half of the tube, generator " << i;
        }
        // Only a generator passing over the bend runs on to its end plane.
        EXPECT_EQ(toEndPlane, toEnd);
    }
}

TEST(PipeToBend, TheWorkedCase) {
    const Junction j;  // R 100, r_b 50, r_p 30, H 120, L 300, segs 12
    CPipeToBend m = Make(j);
    m.DevelopModel();
    ASSERT_TRUE(m.ModelSurfaceList);
    ASSERT_EQ(m.ModelSurfaceList->Count(), 14);
    ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
    EXPECT_FALSE(m.ModelSurface);
    EXPECT_FALSE(m.PatternSurface);
    const CRuleSurf& pipe = *m.ModelSurfaceList->Item(14);
    ASSERT_EQ(pipe.List1->Count(), 25);
    for (int i : {1, 25}) {
        EXPECT_NEAR(Length(pipe, i), 180, 1e-9) << i;
        EXPECT_NEAR(pipe.List1->Item(i)->x, 200, 1e-9);
        EXPECT_NEAR(pipe.List2->Item(i)->x, 20, 1e-9);
    }
    EXPECT_NEAR(Length(pipe, 13), 300, 1e-9);
    EXPECT_NEAR(pipe.List1->Item(13)->x, 200, 1e-9);
    EXPECT_NEAR(pipe.List2->Item(13)->x, -100, 1e-9);
    // The seam, at the bottom generator, and the top.
    EXPECT_NEAR(pipe.List1->Item(1)->Z, 90, 1e-9);
    EXPECT_NEAR(pipe.List1->Item(13)->Z, 150, 1e-9);
    EXPECT_NEAR(pipe.List1->Item(7)->y, 30, 1e-9) << "round over the +y side";

    // The bend's thirteen pieces are the segmented bend's, from the base plane to the end plane.
    CSegBendParallel bend;
    bend.segs = 12;
    bend.BendSegments = 12;
    bend.BaseRad = 50;
    bend.BendRadius = 100;
    bend.BendAngle = 1.570796326794895;
    bend.ConstructModel();
    for (int k = 1; k <= 13; ++k) {
        const CRuleSurf& ours = *m.ModelSurfaceList->Item(k);
        const CRuleSurf& theirs = *bend.ModelSurfaceList->Item(k);
        ASSERT_EQ(ours.List1->Count(), theirs.List1->Count());
        for (int i = 1; i <= ours.List1->Count(); ++i) {
            EXPECT_EQ(MathModule::Distance3D(*ours.List1->Item(i), *theirs.List1->Item(i)), 0) << k;
            EXPECT_EQ(MathModule::Distance3D(*ours.List2->Item(i), *theirs.List2->Item(i)), 0) << k;
        }
    }
    for (const auto& p : *m.ModelSurfaceList->Item(1)->List2) EXPECT_NEAR(p->Z, 0, 1e-9);
    for (const auto& p : *m.ModelSurfaceList->Item(13)->List1) EXPECT_NEAR(p->x, -100, 1e-9);
}

// The stretch-out: generator i at (i - 1) steps of the girth's 1/n, the free end straight along
// the x axis, the cut at each generator's true length, the seam at the shortest generators.
TEST(PipeToBend, ThePatternIsTheStretchOutOfThePipe) {
    for (const auto& [name, base, toEnd] : Cases())
        for (int16_t wraps : {int16_t(0), int16_t(1)}) {
            Junction j = base;
            j.template_ = wraps;
            j.thickness = 3;
            SCOPED_TRACE(name + (wraps ? ", wraps around OD" : ""));
            const CRuleSurfPtr pipe = Pipe(j);
            const CRuleSurfPtr pattern = Pattern(j);
            const int n = 2 * j.segs;
            ASSERT_EQ(pattern->List1->Count(), pipe->List1->Count());
            const double rho = j.rp + (wraps ? j.thickness / 2 : 0);
            double shortest = 1e300;
            for (int i = 1; i <= pattern->List1->Count(); ++i) {
                const C3DPoint& a = *pattern->List1->Item(i);
                const C3DPoint& b = *pattern->List2->Item(i);
                EXPECT_NEAR(a.x, rho * 2 * Pi * (i - 1) / n, 1e-9) << i;
                EXPECT_NEAR(b.x, a.x, 1e-9) << i;
                EXPECT_EQ(a.y, 0) << i;
                EXPECT_EQ(a.Z, 0);
                EXPECT_EQ(b.Z, 0);
                EXPECT_NEAR(b.y, Length(*pipe, i), 1e-9) << i;
                shortest = std::min(shortest, b.y);
            }
            // The girth, or half of it.
            EXPECT_NEAR(pattern->List1->Item(pattern->List1->Count())->x, (j.half ? Pi : 2 * Pi) * rho, 1e-9);
            EXPECT_NEAR(pattern->List2->Item(1)->y, shortest, 1e-9) << "the seam is the shortest generator";
            if (!j.half) {
                EXPECT_NEAR(pattern->List2->Item(pattern->List2->Count())->y, shortest, 1e-9);
            }
        }
}

// The pipe is symmetric about its vertical plane: generators i and n + 2 - i are as long.
TEST(PipeToBend, ThePatternIsSymmetricAboutTheTopGenerator) {
    for (int32_t segs : {5, 12, 13}) {
        Junction j;
        j.segs = segs;
        const CRuleSurfPtr pattern = Pattern(j);
        const int n = 2 * segs;
        for (int i = 1; i <= n + 1; ++i)
            EXPECT_NEAR(pattern->List2->Item(i)->y, pattern->List2->Item(n + 2 - i)->y, 1e-9) << "segs " << segs << ", " << i;
    }
}

TEST(PipeToBend, AHalfPipeEndsAtItsTopGenerator) {
    Junction j;
    j.half = true;
    const CRuleSurfPtr pipe = Pipe(j);
    ASSERT_EQ(pipe->List1->Count(), 13);
    EXPECT_NEAR(pipe->List1->Item(13)->y, 0, 1e-9);
    EXPECT_NEAR(pipe->List1->Item(13)->Z, j.H + j.rp, 1e-9);
    const CRuleSurfPtr pattern = Pattern(j);
    ASSERT_EQ(pattern->List1->Count(), 13);
    EXPECT_NEAR(pattern->List1->Item(13)->x, Pi * j.rp, 1e-9);
    EXPECT_NEAR(pattern->List2->Item(13)->y, 300, 1e-9);
    // The bend is halved with it.
    CPipeToBend m = Make(j);
    m.ConstructModel();
    EXPECT_EQ(m.ModelSurfaceList->Item(1)->List1->Count(), 13);
}

// Where the pipe is as wide as the bend's tube it touches the tube's sides: the cut has a
// corner there, at the generators a quarter and three quarters round (g = n \ 4).
TEST(PipeToBend, EqualRadiiMarkTheCornersWhereThePipeTouchesTheSides) {
    struct Case {
        int32_t segs;
        int first, second;
    } cases[] = {{12, 7, 19}, {10, 6, 16}, {3, 2, 4}};
    for (const Case& c : cases) {
        Junction j;
        j.rp = j.rb = 40;
        j.H = 90;  // below the centre circle's top, so the sides meet it
        j.segs = c.segs;
        SCOPED_TRACE("segs " + std::to_string(c.segs));
        const CRuleSurfPtr pipe = Pipe(j);
        const CRuleSurfPtr pattern = Pattern(j);
        for (const CRuleSurfPtr& s : {pipe, pattern})
            for (int i = 1; i <= s->List1->Count(); ++i) {
                const int16_t plain = i % 2 ? PointFlag::Key : PointFlag::Plain;
                const int16_t expected = i == c.first || i == c.second ? int16_t(plain + PointFlag::Corner) : plain;
                EXPECT_EQ(s->List1->Item(i)->Flag, expected) << "generator " << i;
                EXPECT_EQ(s->List2->Item(i)->Flag, expected) << "generator " << i;
            }
        // With an even segs the corners are the side generators, which meet the tube at its
        // widest: the cut point lies on the bend's centre-line circle.
        if (c.segs % 2 == 0)
            for (int i : {c.first, c.second}) {
                const C3DPoint& b = *pipe->List2->Item(i);
                EXPECT_NEAR(std::fabs(b.y), j.rb, 1e-9);
                EXPECT_NEAR(std::hypot(b.x + j.R, b.Z), j.R, 1e-6);
            }
    }
    // A radius that differs by any amount leaves no corner.
    for (double rp : {40 - 1e-12, 39.0}) {
        Junction j;
        j.rb = 40;
        j.rp = rp;
        j.H = 110;
        for (const CRuleSurfPtr& s : {Pipe(j), Pattern(j)})
            for (int i = 1; i <= s->List1->Count(); ++i) {
                EXPECT_EQ(s->List1->Item(i)->Flag, i % 2) << rp << " generator " << i;
                EXPECT_EQ(s->List2->Item(i)->Flag, i % 2) << rp << " generator " << i;
            }
    }
}

// The join angle does not move the seam, and laps go on the free end, the seam and the cut.
TEST(PipeToBend, TheJoinAngleChangesNothingAndLapsFollowTheBits) {
    Junction j;
    const CRuleSurfPtr plain = Pattern(j);
    j.joinAngle = 1.2;
    const CRuleSurfPtr turned = Pattern(j);
    for (int i = 1; i <= plain->List2->Count(); ++i)
        EXPECT_EQ(MathModule::Distance3D(*plain->List2->Item(i), *turned->List2->Item(i)), 0) << i;

    j.joinType = LapBits::All;
    j.lapSize = 5;
    const CRuleSurfPtr lapped = Pattern(j);
    ASSERT_TRUE(lapped->LapList1 && lapped->LapList2);
    EXPECT_EQ(lapped->List1->Count(), plain->List1->Count() + 1) << "the seam lap";
    EXPECT_NEAR(lapped->List1->Item(1)->y, -5, 1e-9) << "the free end's lap";
    EXPECT_NEAR(lapped->List2->Item(1)->y, plain->List2->Item(1)->y + 5, 1e-9) << "the cut's lap";
}

// Outside the window's ranges: no bend surface at the pipe's side, or a free end inside the
// bend, is an error that leaves no surface.
TEST(PipeToBend, APipeTheBendCannotTakeIsAnError) {
    const std::pair<const char*, std::function<void(Junction&)>> spoils[] = {
        {"pipe wider than the tube", [](Junction& j) { j.rp = j.rb + 1; }},
        {"free end inside the bend", [](Junction& j) { j.L = 110; }},
        {"no tube", [](Junction& j) { j.rb = 0; }},
        {"negative segs", [](Junction& j) { j.segs = -3; }},
    };
    for (const auto& [what, spoil] : spoils) {
        SCOPED_TRACE(what);
        Junction j;
        spoil(j);
        CPipeToBend m = Make(j);
        EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
        EXPECT_TRUE(NoSurfaces(m));
        EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
        EXPECT_TRUE(NoSurfaces(m));
    }
}
