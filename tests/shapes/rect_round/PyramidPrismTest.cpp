#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/rect_round/model/CPrism.h"
#include "shapes/rect_round/model/CPyramid.h"
#include "tests/shapes/rect_round/StripChecks.h"

using MathModule::DegToRad;
using MathModule::Distance3D;
using MathModule::Pi;
using MathModule::RadToDeg;

namespace {

CPyramid Pyramid(int16_t n, double R, double H, double h, double angle, double join = 0) {
    CPyramid m;
    m.NoOfSides = n;
    m.BaseRad = R;
    m.ApexHeight = H;
    m.CPHeight = h;
    m.CPAngle = angle;
    m.JoinAngle = join;
    return m;
}

double PlanAngleOf(const C3DPoint& p) { return std::atan2(p.y, p.x); }

} // namespace

// Each developed face is its model face: the apex at the origin, the corner edges at their
// lengths, the top and base chords kept; neighbouring edges one face angle apart.
TEST(Pyramid, EveryFaceDevelopsCongruentWithItsModelFace) {
    const CPyramid cases[] = {
        Pyramid(4, 100, 100, 100, 0), Pyramid(6, 200, 300, 120, 0), Pyramid(5, 150, 400, 200, DegToRad(20), 0.3),
        Pyramid(3, 100, 50, 30, DegToRad(-25)), Pyramid(12, 400, 300, 100, DegToRad(10), 1.0),
    };
    for (CPyramid m : cases) {
        const int n = m.NoOfSides;
        SCOPED_TRACE(std::to_string(n) + " sides, cut angle " + std::to_string(m.CPAngle));
        m.DevelopModel();
        const CRuleSurf& model = *m.ModelSurface;
        const CRuleSurf& p = *m.PatternSurface;
        ASSERT_EQ(model.List1->Count(), n + 1);
        ASSERT_EQ(p.List1->Count(), n + 1);
        const C3DPoint apex(0, 0, m.ApexHeight), origin;
        const double L = std::hypot(m.BaseRad, m.ApexHeight);
        const double s = 2 * std::asin(m.BaseRad * std::sin(Pi / n) / L);
        for (int i = 1; i <= n + 1; ++i) {
            EXPECT_NEAR(Distance3D(origin, *p.List2->Item(i)), L, 1e-9);
            EXPECT_NEAR(Distance3D(origin, *p.List1->Item(i)), Distance3D(apex, *model.List1->Item(i)), 1e-9);
            EXPECT_NEAR(std::remainder(PlanAngleOf(*p.List2->Item(i)) - i * s, 2 * Pi), 0, 1e-9);
            EXPECT_NEAR(model.List2->Item(i)->Z, 0, 1e-9);
            EXPECT_EQ(p.List1->Item(i)->Flag, PointFlag::KeyCorner);
            if (i > n) continue;
            EXPECT_NEAR(Distance3D(*p.List2->Item(i), *p.List2->Item(i + 1)), 2 * m.BaseRad * std::sin(Pi / n), 1e-9);
        }
        // Every strip is a flat face through the apex: all its lengths are kept.
        EXPECT_TRUE(stripchecks::EveryStripKeepsItsLengths(model, p, 1e-9, stripchecks::Order::Same));
        // Corner 1 lies at the join angle, and the last corner repeats it a turn later.
        EXPECT_NEAR(std::remainder(PlanAngleOf(*model.List2->Item(1)) - m.JoinAngle, 2 * Pi), 0, 1e-9);
        EXPECT_NEAR(Distance3D(*model.List2->Item(1), *model.List2->Item(n + 1)), 0, 1e-9);
    }
}

TEST(Pyramid, TheWorkedCases) {
    {
        CPyramid m = Pyramid(4, 100, 100, 100, 0);
        m.DevelopModel();
        const CRuleSurf& p = *m.PatternSurface;
        // Equilateral faces: the developed edges at 60, 120, ..., 300 degrees, L long.
        for (int i = 1; i <= 5; ++i) {
            EXPECT_NEAR(RadToDeg(std::atan2(p.List2->Item(i)->y, p.List2->Item(i)->x)), i == 3 ? 180 : std::remainder(60.0 * i, 360), 1e-9);
            EXPECT_NEAR(Distance3D(C3DPoint(), *p.List2->Item(i)), 141.42, 0.005);
            // A complete pyramid: every top point is the apex, developed at the origin.
            EXPECT_NEAR(Distance3D(*m.ModelSurface->List1->Item(i), C3DPoint(0, 0, 100)), 0, 1e-9);
            EXPECT_NEAR(Distance3D(*p.List1->Item(i), C3DPoint()), 0, 1e-9);
        }
        EXPECT_NEAR(Distance3D(*p.List2->Item(1), *p.List2->Item(2)), 141.42, 0.005);
    }
    {
        CPyramid m = Pyramid(4, 100, 200, 100, DegToRad(20));
        m.DevelopModel();
        const C3DPoint expected[] = {{61.12, 0, 77.75}, {0, 50, 100}, {-42.30, 0, 115.40}, {0, -50, 100}, {61.12, 0, 77.75}};
        for (int i = 1; i <= 5; ++i) {
            const C3DPoint& t = *m.ModelSurface->List1->Item(i);
            EXPECT_NEAR(t.x, expected[i - 1].x, 0.005) << i;
            EXPECT_NEAR(t.y, expected[i - 1].y, 0.005) << i;
            EXPECT_NEAR(t.Z, expected[i - 1].Z, 0.005) << i;
            // On the cut plane z = 100 - x tan 20.
            EXPECT_NEAR(t.Z, 100 - t.x * std::tan(DegToRad(20)), 1e-9);
        }
        const C3DPoints& b = *m.PatternSurface->List2;
        EXPECT_NEAR(RadToDeg(std::atan2(b.Item(1)->y, b.Item(1)->x)), 36.87, 0.005);
    }
    {   // A level cut: every top point at the cut height on the shrunken circle.
        CPyramid m = Pyramid(6, 150, 300, 100, 0);
        m.ConstructModel();
        for (const auto& t : *m.ModelSurface->List1) {
            EXPECT_NEAR(t->Z, 100, 1e-9);
            EXPECT_NEAR(std::hypot(t->x, t->y), 150.0 * 200 / 300, 1e-9);
        }
    }
}

TEST(Pyramid, NoSidesOrNoHeightIsAnErrorAndTooManySidesOverflowTheCount) {
    for (CPyramid m : {Pyramid(0, 100, 100, 50, 0), Pyramid(4, 100, 0, 0, 0), Pyramid(32767, 100, 100, 50, 0)}) {
        EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
        EXPECT_FALSE(m.PatternSurface);
    }
    CPyramid most = Pyramid(32766, 100, 100, 50, 0);
    most.ConstructModel();
    EXPECT_EQ(most.ModelSurface->List1->Count(), 32767);
}

namespace {

CPrism Prism(int16_t dtype, int16_t n, double R, double H, double a1 = 0, double a2 = 0, double a3 = 0) {
    CPrism m;
    m.Dtype = dtype;
    m.NoOfSides = n;
    m.BaseRad = R;
    m.CPHeight1 = H;
    m.CPAngle1 = a1;
    m.CPAngle2 = a2;
    m.CPAngle3 = a3;
    return m;
}

double StripArea(const CRuleSurf& p) {
    double area = 0;
    for (int i = 1; i < p.List1->Count(); ++i) {
        const double w = p.List1->Item(i + 1)->x - p.List1->Item(i)->x;
        const double g1 = p.List1->Item(i)->y - p.List2->Item(i)->y, g2 = p.List1->Item(i + 1)->y - p.List2->Item(i + 1)->y;
        area += w * (g1 + g2) / 2;
    }
    return area;
}

} // namespace

// The strip: corner i upright at (i - 1) chords, at its true length; every face keeps its lengths.
TEST(Prism, TheStripIsTheExactDevelopment) {
    const CPrism cases[] = {
        Prism(0, 4, 100, 200), Prism(1, 6, 100, 150, DegToRad(-30)), Prism(2, 5, 80, 200, DegToRad(20), DegToRad(-10)),
        Prism(2, 7, 120, 300, DegToRad(-35), DegToRad(25)), Prism(3, 6, 100, 200, DegToRad(30), 0, DegToRad(30)),
        Prism(3, 9, 100, 200, DegToRad(10), 0, DegToRad(40)),
    };
    for (CPrism m : cases) {
        const int n = m.NoOfSides;
        SCOPED_TRACE("Dtype " + std::to_string(m.Dtype) + ", " + std::to_string(n) + " sides");
        m.JoinAngle = 0.2;
        m.DevelopModel();
        const CRuleSurf& model = *m.ModelSurface;
        const CRuleSurf& p = *m.PatternSurface;
        const double c = 2 * m.BaseRad * std::sin(Pi / n);
        // The corners lie on the corner circle; a ridge top adds points between them.
        int corner = 0;
        for (int i = 1; i <= p.List1->Count(); ++i) {
            const C3DPoint& top = *model.List1->Item(i);
            if (std::fabs(std::hypot(top.x, top.y) - m.BaseRad) < 1e-9) {
                ++corner;
                EXPECT_NEAR(p.List1->Item(i)->x, (corner - 1) * c, 1e-9);
                EXPECT_EQ(top.Flag, PointFlag::Key);
            } else {
                EXPECT_EQ(m.Dtype, 3) << "a point off the corners at " << i;
                EXPECT_GT(p.List1->Item(i)->x, p.List1->Item(i - 1)->x);
            }
            EXPECT_EQ(p.List2->Item(i)->x, p.List1->Item(i)->x);
            EXPECT_NEAR(p.List1->Item(i)->y - p.List2->Item(i)->y, top.Z - model.List2->Item(i)->Z, 1e-9);
        }
        EXPECT_EQ(corner, n + 1);
        EXPECT_NEAR(p.List1->Item(p.List1->Count())->x, n * c, 1e-9);
        EXPECT_TRUE(stripchecks::EveryStripKeepsItsLengths(model, p, 1e-9, stripchecks::Order::Same));
        // One plane top and bottom: the cosines of N equally spaced angles sum to 0.
        if (m.Dtype != 3) {
            EXPECT_NEAR(StripArea(p), n * c * m.CPHeight1, 1e-9);
        }
    }
}

TEST(Prism, TheWorkedWidthsAndRidgeHeights) {
    for (const auto& [n, width] : {std::pair{4, 565.69}, std::pair{6, 600.0}, std::pair{3, 519.62}}) {
        CPrism m = Prism(0, int16_t(n), 100, 100);
        m.DevelopModel();
        EXPECT_NEAR(m.PatternSurface->List1->Item(n + 1)->x, width, 0.005) << n;
    }
    // The corners of a ridge top lie on the corner circle; the points where faces cross the
    // ridge line lie inside it.
    auto corners = [](const CPrism& m) {
        std::vector<C3DPoint> c;
        for (const auto& p : *m.ModelSurface->List1)
            if (std::fabs(std::hypot(p->x, p->y) - m.BaseRad) < 1e-9) c.push_back(*p);
        return c;
    };
    CPrism ridge = Prism(3, 6, 100, 200, DegToRad(30), 0, DegToRad(30));
    ridge.ConstructModel();
    const double heights[] = {142.26, 171.13, 171.13, 142.26, 171.13, 171.13, 142.26};
    const auto six = corners(ridge);
    ASSERT_EQ(six.size(), 7u);
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(six[size_t(i - 1)].Z, heights[i - 1], 0.005) << i;
    for (const auto& p : *ridge.ModelSurface->List1) EXPECT_LE(p->Z, 200);
    // Four sides: corners 2 and 4 lie on the ridge line, at its height, whichever plane they take.
    CPrism four = Prism(3, 4, 100, 200, DegToRad(30), 0, DegToRad(10));
    four.ConstructModel();
    EXPECT_NEAR(four.ModelSurface->List1->Item(2)->Z, 200, 1e-9);
    EXPECT_NEAR(four.ModelSurface->List1->Item(4)->Z, 200, 1e-9);
    // An odd count: both seam edges are equally long.
    CPrism odd = Prism(3, 5, 100, 200, DegToRad(30), 0, DegToRad(10));
    odd.DevelopModel();
    const CRuleSurf& p = *odd.PatternSurface;
    const int last = p.List1->Count();
    EXPECT_NEAR(p.List1->Item(1)->y - p.List2->Item(1)->y, p.List1->Item(last)->y - p.List2->Item(last)->y, 1e-9);
}

// A ridge top: each face's developed top edge is as long as its top on the two roof planes,
// and its area is the face's, for any number of sides, any seam, a roof or a valley; the faces
// that cross the ridge keep their gables.
TEST(Prism, EveryFaceOfARidgeTopDevelopsWithItsGable) {
    const double R = 100, H = 200;
    const std::pair<double, double> roofs[] = {{30, 30}, {10, 40}, {-20, 35}, {-30, -10}, {60, 5}};
    int gables = 0;
    for (int n = 3; n <= 12; ++n)
        for (double join : {0.0, 0.2, Pi / n, 2.0})
            for (const auto& [right, left] : roofs) {
                SCOPED_TRACE(testing::Message() << n << " sides, join " << join << ", roof " << right << "/" << left);
                CPrism m = Prism(3, int16_t(n), R, H, DegToRad(left), 0, DegToRad(right));
                m.JoinAngle = join;
                m.DevelopModel();
                const CRuleSurf& model = *m.ModelSurface;
                const CRuleSurf& pattern = *m.PatternSurface;
                auto roof = [&](double x) {
                    return x >= 0 ? H - x * std::tan(DegToRad(right)) : H + x * std::tan(DegToRad(left));
                };
                auto base = [](double) { return 0.0; };
                const auto faces = stripchecks::DevelopedFaces(model, pattern, R);
                ASSERT_EQ(faces.size(), size_t(n));
                for (int k = 0; k < n; ++k) {
                    const double a0 = join + k * 2 * Pi / n;
                    const stripchecks::Face truth = stripchecks::TrueFace(R, a0, a0 + 2 * Pi / n, roof, base, 20000);
                    // The samples cut the corner of a gable by less than a step, 0.009 at most.
                    EXPECT_NEAR(faces[size_t(k)].top, truth.top, 0.01) << "face " << k + 1;
                    EXPECT_NEAR(faces[size_t(k)].area, truth.area, 1e-3) << "face " << k + 1;
                    gables += std::cos(a0) * std::cos(a0 + 2 * Pi / n) < -1e-6;
                }
                // Every point of the model's top lies on the roof, above its bottom point.
                for (int i = 1; i <= model.List1->Count(); ++i) {
                    const C3DPoint& t = *model.List1->Item(i);
                    EXPECT_NEAR(t.Z, roof(t.x), 1e-9) << i;
                    EXPECT_EQ(model.List2->Item(i)->x, t.x);
                    EXPECT_EQ(model.List2->Item(i)->y, t.y);
                }
                EXPECT_TRUE(stripchecks::EveryStripKeepsItsLengths(model, pattern, 1e-9, stripchecks::Order::Same));
            }
    EXPECT_GT(gables, 300);
}

// The point where a face crosses the ridge is a corner of the top edge, with a generator of its
// own that is no fold line (the face is flat across it); a corner on the ridge line (four sides,
// seam at 0) needs none.
TEST(Prism, TheRidgeCrossingIsACornerButNoFoldAndACornerOnTheRidgeAddsNone) {
    CPrism six = Prism(3, 6, 100, 200, DegToRad(30), 0, DegToRad(30));
    six.DevelopModel();
    ASSERT_EQ(six.ModelSurface->List1->Count(), 9);
    for (int i : {3, 7}) {
        const C3DPoint& r = *six.ModelSurface->List1->Item(i);
        EXPECT_NEAR(r.x, 0, 1e-12);
        EXPECT_NEAR(std::fabs(r.y), 100 * std::sin(Pi / 3), 1e-9);
        EXPECT_EQ(r.Z, 200);
        EXPECT_EQ(r.Flag, PointFlag::Corner);
        EXPECT_EQ(six.ModelSurface->List2->Item(i)->Flag, PointFlag::Corner);
        EXPECT_EQ(six.PatternSurface->List1->Item(i)->Flag, PointFlag::Corner);
        EXPECT_EQ(six.PatternSurface->List2->Item(i)->Flag, PointFlag::Corner);
        // Half way across the face, which is 100 wide.
        EXPECT_NEAR(six.PatternSurface->List1->Item(i)->x - six.PatternSurface->List1->Item(i - 1)->x, 50, 1e-9);
        EXPECT_NEAR(six.PatternSurface->List1->Item(i)->y, 200, 1e-12);
    }
    CPrism four = Prism(3, 4, 100, 200, DegToRad(30), 0, DegToRad(10));
    four.DevelopModel();
    EXPECT_EQ(four.ModelSurface->List1->Count(), 5);
    EXPECT_EQ(four.PatternSurface->List1->Count(), 5);
    // One plane over the whole top adds nothing.
    CPrism inclined = Prism(1, 6, 100, 200, DegToRad(30));
    inclined.DevelopModel();
    EXPECT_EQ(inclined.PatternSurface->List1->Count(), 7);
}

// The window's most sides for a ridge top fill the 16-bit count with both ridge points, and the
// edge laps walk the lists in that count too.
TEST(Prism, TheMostSidesOfARidgeTopDevelopWithLaps) {
    CPrism most = Prism(3, 32764, 1000, 200, DegToRad(10), 0, DegToRad(10));
    most.JoinAngle = 1e-5;  // no corner on the ridge line
    most.JoinType = LapBits::Top | LapBits::Base;
    most.LapSize = 5;
    most.DevelopModel();
    ASSERT_TRUE(most.PatternSurface);
    EXPECT_EQ(most.PatternSurface->List1->Count(), 32767);
}

TEST(PyramidAndPrism, AHalfPatternIsRefusedWithMessage19AndTheWholeShapeBuilt) {
    CPrism prism = Prism(0, 6, 100, 200);
    CPyramid pyramid = Pyramid(6, 100, 200, 100, 0);
    for (CShapeModel* m : {static_cast<CShapeModel*>(&prism), static_cast<CShapeModel*>(&pyramid)}) {
        m->HalfPattern = true;
        m->ConstructModel();
        EXPECT_FALSE(m->HalfPattern);
        EXPECT_EQ(m->ModelSurface->List1->Count(), 7);
        const auto w = m->TakeWarnings();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].MessageNumber, 19);
        EXPECT_FALSE(w[0].UserError) << "a plain box";
    }
}
