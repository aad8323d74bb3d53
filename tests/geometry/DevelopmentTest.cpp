/*
 * Checks how CTriangulation unrolls a surface between two rows of points into a flat pattern.
 * Develop sets the model and an optional base point, runs the development and hands back the
 * pattern. The pattern lists the generators in reverse order: the model's first one comes last,
 * with its List1 point on the base point, or on the origin when there is none. The tests go from
 * exact coordinates to properties such as kept lengths, and end with degenerate, mismatched and
 * empty input.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "tests/support/GeometryTestKit.h"
#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using MathModule::Distance3D;

namespace {
// The triangulation is local, but the shared pointer keeps its pattern alive. Errors pass through
// to the caller.
CRuleSurfPtr Develop(const CRuleSurfPtr& model, C3DPointPtr base = nullptr) {
    CTriangulation t;
    t.ModelSurface = model;
    t.BasePoint = base;
    t.DevelopSurface();
    return t.Pattern;
}
} // namespace

TEST(CTriangulation, CylinderOfFiveGenerators) {
    auto pattern = Develop(Cylinder(1, 2, 2));
    // Radius 1 with 2 segments per half turn gives 4 chords of 2 * sin(45°) = 1.4142, so y runs
    // from -5.6569 up to 0. The generators lie along x with the height 2 as their length.
    const double y[] = {-5.6569, -4.2426, -2.8284, -1.4142, 0};
    ASSERT_EQ(pattern->List1->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        ExpectPoint(pattern->List1->Item(i + 1), 0, y[i], 0);
        ExpectPoint(pattern->List2->Item(i + 1), 2, y[i], 0);
    }
    EXPECT_EQ(pattern->List3, nullptr);
    EXPECT_EQ(pattern->LapList1, nullptr);
    EXPECT_EQ(pattern->RefPoint, nullptr);
}

TEST(CTriangulation, FlatRectangle) {
    auto pattern = Develop(Surface(Points({C3DPoint(0, 0, 0), C3DPoint(10, 0, 0)}),
                                   Points({C3DPoint(0, 5, 0), C3DPoint(10, 5, 0)})));
    // The reversal at work: the model's second generator, at x = 10, becomes item 1 at y = -10,
    // and the first one ends at the origin.
    ExpectPoint(pattern->List1->Item(1), 0, -10, 0);
    ExpectPoint(pattern->List1->Item(2), 0, 0, 0);
    ExpectPoint(pattern->List2->Item(1), 5, -10, 0);
    ExpectPoint(pattern->List2->Item(2), 5, 0, 0);
}

TEST(CTriangulation, ConeWithRepeatedApex) {
    auto apex = Points({});
    // The apex is repeated five times because each base point needs a partner in the other row.
    // The strip triangles along this row have no width, and the pattern must still keep the apex
    // in one point.
    for (int i = 0; i < 5; ++i) apex->Add(C3DPoint(0, 0, 3));
    auto base = Cylinder(1, 0, 2)->List1;
    auto pattern = Develop(Surface(apex, base));
    for (int i = 1; i <= 5; ++i) {
        ExpectPoint(pattern->List1->Item(i), 0, 0, 0, 1e-12);
        // Slant length of the cone: radius 1 and height 3 give sqrt(1 + 9) = 3.1623.
        EXPECT_NEAR(std::hypot(pattern->List2->Item(i)->x, pattern->List2->Item(i)->y), std::sqrt(10.0), 1e-12);
    }
    ExpectPoint(pattern->List2->Item(5), 3.1623, 0, 0);
}

TEST(CTriangulation, BasePointShiftsThePatternAndIsNotMoved) {
    auto base = std::make_shared<C3DPoint>(100, 50, 7);
    auto pattern = Develop(Cylinder(1, 2, 2), base);
    // Tolerance 0: the caller's point is shared with the triangulation and must come back exactly
    // as it was.
    ExpectPoint(base, 100, 50, 7, 0);
    ExpectPoint(pattern->List1->Item(5), 100, 50, 7, 1e-12);
    ExpectPoint(pattern->List1->Item(1), 100, 50 - 5.6569, 7);
    for (const auto& p : *pattern->List2) EXPECT_EQ(p->Z, 7);
}

TEST(CTriangulation, FlagsPassThroughReversed) {
    auto model = Cylinder(1, 2, 3);
    model->List1->Item(2)->Flag = 5;
    model->List2->Item(3)->Flag = 4;
    auto pattern = Develop(model);
    const int n = model->List1->Count();
    for (int i = 1; i <= n; ++i) {
        // With 3 segments n is 7, so the flag 5 on model item 2 turns up on pattern item 6, and
        // the flag 4 on item 3 of the other row on item 5.
        EXPECT_EQ(pattern->List1->Item(n + 1 - i)->Flag, model->List1->Item(i)->Flag);
        EXPECT_EQ(pattern->List2->Item(n + 1 - i)->Flag, model->List2->Item(i)->Flag);
    }
}

TEST(CTriangulation, HalfPatternFlagChangesNothing) {
    CTriangulation a, b;
    a.ModelSurface = b.ModelSurface = Cylinder(2, 3, 4);
    b.HalfPattern = true;
    a.DevelopSurface();
    b.DevelopSurface();
    for (int i = 1; i <= a.Pattern->List1->Count(); ++i) {
        // Compared without tolerance: the flag must not even change the rounding.
        EXPECT_EQ(a.Pattern->List1->Item(i)->x, b.Pattern->List1->Item(i)->x);
        EXPECT_EQ(a.Pattern->List2->Item(i)->y, b.Pattern->List2->Item(i)->y);
    }
}

TEST(CTriangulation, CylinderWidthIsTheSumOfChordsAndGeneratorsKeepTheirLength) {
    for (int segs : {3, 12, 48}) {
        const double r = 250, h = 400;
        auto model = Cylinder(r, h, segs);
        auto pattern = Develop(model);
        const int n = pattern->List1->Count();
        ASSERT_EQ(n, 2 * segs + 1);
        // The width is that of the polygon, not of the circle. For 3 segments: 6 chords of 2 * 250
        // * sin(30°) = 250 make 1500, while the circumference is about 1570.8.
        const double chords = 2 * segs * 2 * r * std::sin(MathModule::Pi / (2 * segs));
        EXPECT_NEAR(Distance3D(*pattern->List1->Item(1), *pattern->List1->Item(n)), chords, 1e-8);
        EXPECT_NEAR(Distance3D(*pattern->List2->Item(1), *pattern->List2->Item(n)), chords, 1e-8);
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(Distance3D(*pattern->List1->Item(i), *pattern->List2->Item(i)), h, 1e-9);
    }
}

TEST(CTriangulation, PlaneStripDevelopsCongruently) {
    // A strip in a tilted plane: the pattern must keep every distance between its points.
    const C3DPoint o(3, -2, 5), u(0.6, 0.8, 0), v(-0.48, 0.36, 0.8);
    auto at = [&](double s, double t) { return C3DPoint(o.x + s * u.x + t * v.x, o.y + s * u.y + t * v.y, o.Z + s * u.Z + t * v.Z); };
    auto l1 = NewPoints(), l2 = NewPoints();
    for (int i = 0; i < 7; ++i) {
        l1->Add(at(i * 3.0, 0.2 * i * i));
        l2->Add(at(i * 2.5 + 1, 10 + std::sin(i)));
    }
    auto model = Surface(l1, l2);
    auto pattern = Develop(model);
    std::vector<C3DPoint> m, p;
    const int n = l1->Count();
    for (int i = 1; i <= n; ++i) {
        m.push_back(*l1->Item(i));
        m.push_back(*l2->Item(i));
        // Read backwards, so that m and p hold matching points at the same index.
        p.push_back(*pattern->List1->Item(n + 1 - i));
        p.push_back(*pattern->List2->Item(n + 1 - i));
    }
    for (size_t i = 0; i < m.size(); ++i)
        for (size_t j = i + 1; j < m.size(); ++j) EXPECT_NEAR(Distance3D(m[i], m[j]), Distance3D(p[i], p[j]), 1e-9);
}

TEST(CTriangulation, CollinearFlatTransitionDoesNotFail) {
    // Generators on a straight flat side: the strip triangles are degenerate.
    auto l1 = NewPoints(), l2 = NewPoints();
    for (int i = 0; i <= 20; ++i) {
        l1->Add(C3DPoint(0.1 * i, 0, 0));
        l2->Add(C3DPoint(0.1 * i * 0.37 + 5, 10, 3));
    }
    // Starts at 0 again and so repeats the corner pair, (2, 0, 0) and (5.74, 10, 3), which adds a
    // strip of practically no width to the collinear ones.
    for (int i = 0; i <= 20; ++i) {
        l1->Add(C3DPoint(2, 0.1 * i, 0));
        l2->Add(C3DPoint(5.74, 10 + 0.037 * i, 3));
    }
    EXPECT_NO_THROW(Develop(Surface(l1, l2)));
}

TEST(CTriangulation, FailuresKeepThePreviousPattern) {
    CTriangulation t;
    // No model has been set yet, which is an error and not an empty result.
    EXPECT_THROW(t.DevelopSurface(), geometry::GeometryError);
    t.ModelSurface = Cylinder(1, 2, 2);
    t.DevelopSurface();
    auto good = t.Pattern;
    // Two points against one: the second generator has no partner, which is reported as
    // OutOfRange.
    t.ModelSurface = Surface(Points({C3DPoint(), C3DPoint(1, 0, 0)}), Points({C3DPoint(0, 1, 0)}));
    try {
        t.DevelopSurface();
        FAIL();
    } catch (const geometry::GeometryError& e) {
        EXPECT_EQ(e.kind(), geometry::ErrorKind::OutOfRange);
    }
    // Compares the pointers: the failed run must leave the very same pattern object in place.
    EXPECT_EQ(t.Pattern, good);
    // Two empty rows are valid input. They replace the earlier pattern with one whose lists exist
    // but hold nothing.
    t.ModelSurface = Surface(NewPoints(), NewPoints());
    t.DevelopSurface();
    EXPECT_EQ(t.Pattern->List1->Count(), 0);
    EXPECT_EQ(t.Pattern->List2->Count(), 0);
}
