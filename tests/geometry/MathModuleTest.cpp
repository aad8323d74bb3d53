/*
 * Checks the plane and space geometry functions against values known in closed form, and above all
 * their behaviour at the ends of their ranges. Angles are in radians. Results that must come out
 * exactly are compared with EXPECT_EQ, the others within a tolerance that fits the rounding.
 * TriangleAngle and HalfSurface can change the variables passed to them, so the tests give them
 * named variables and look at these afterwards. The notifier used by Inters is shared by the whole
 * module and has to be reset by the test that sets it.
 */
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using namespace MathModule;
using geometry::ErrorKind;
using geometry::GeometryError;

TEST(MathModule, PlanAngleQuadrants) {
    // Angles run counter-clockwise from +x and stay from 0 to below a full turn. The arctangent
    // alone cannot tell the quadrants apart, so half a turn is added for (-1, -1), giving about
    // 3.927, and a full turn for (1, -1), giving about 5.498. Two equal points give 0. The
    // comparison is exact, so the digits of pi written here matter: a longer constant would fail.
    struct Case { double x, y, expected; } cases[] = {
        {1, 0, 0.0},
        {0, 1, 1.570796326794895},
        {-1, 0, 3.14159265358979},
        {0, -1, 4.712388980384685},
        {1, -1, std::atan(-1.0) + 6.28318530717958},
        {0, 0, 0.0},
        {-1, -1, std::atan(1.0) + 3.14159265358979},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlanAngle(C3DPoint(), C3DPoint(c.x, c.y, 0)), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(PlanAngle2D(PlanPoint{}, PlanPoint{c.x, c.y}), c.expected);
    }
}

TEST(MathModule, ArcCosAtTheEnds) {
    EXPECT_EQ(ArcCos(1.0), 0.0);
    EXPECT_EQ(ArcCos(-1.0), Pi);
    // The two ends are not forgiven alike: an excess of 5e-9 below -1 still counts as -1, while an
    // excess of 1e-9 above 1 is refused.
    EXPECT_EQ(ArcCos(-1.000000001), Pi);
    EXPECT_EQ(ArcCos(-1.000000005), Pi);
    EXPECT_EQ(ArcCos(0.0), 2 * std::atan(1.0));
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-15);
    // Rounding spoil just above 1 is an angle of 0; beyond that it is an error.
    EXPECT_EQ(ArcCos(1.0 + 4e-16), 0.0);
    EXPECT_EQ(ArcCos(1.0 + 1e-12), 0.0);
    EXPECT_THROW(ArcCos(1.000000001), GeometryError);
    EXPECT_THROW(ArcCos(-1.0001), GeometryError);
    // A cosine just below 1 must not be snapped to 1: its angle is small, about 4.5e-8, but not
    // zero.
    EXPECT_GT(ArcCos(1.0 - 1e-15), 0.0);
}

TEST(MathModule, ArcSinAndOtherLeg) {
    EXPECT_EQ(ArcSin(1.0), HalfPi);
    EXPECT_EQ(ArcSin(-1.0), -HalfPi);
    EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-15);
    EXPECT_THROW(ArcSin(1.0000001), GeometryError);
    // The known leg comes first and the hypotenuse second: sqrt(25 - 9) = 4. Swapped, the root
    // would be taken of 9 - 25 = -16, which raises an error.
    EXPECT_EQ(OtherLeg(3, 5), 4.0);
    EXPECT_THROW(OtherLeg(5, 3), GeometryError);
    EXPECT_EQ(Hypotenuse(3, 4), 5.0);
    EXPECT_EQ(AbsValue(-2.5), 2.5);
}

TEST(MathModule, TriangleAngle) {
    double a = 3, b = 4, c = 5;
    // The angle returned lies opposite the first side, between the other two: (16 + 25 - 9) / (2 *
    // 4 * 5) = 0.8.
    EXPECT_EQ(TriangleAngle(a, b, c), ArcCos(0.8));
    EXPECT_NEAR(TriangleAngle(a, b, c), 0.6435011, 1e-7);

    // A side as short as 5e-9 counts as zero. The caller sees this as well, because the side is
    // passed by reference.
    double tiny = 5e-9, b2 = 4, c2 = 5;
    EXPECT_EQ(TriangleAngle(tiny, b2, c2), 0.0);
    EXPECT_EQ(tiny, 0.0) << "the caller's side is zeroed";

    double a3 = 3, zero = 0, c3 = 5;
    // A zero side next to the angle would make the divisor 2 * b * c zero, so the result is 0
    // without that division.
    EXPECT_EQ(TriangleAngle(a3, zero, c3), 0.0);
}

TEST(MathModule, TriangleAngleOfCollinearSidesIsZeroNotAnError) {
    // Random collinear triples: the cosine often lands a few ulps above 1.
    unsigned seed = 12345;
    // The fixed seed gives the same triples on every run. Unsigned arithmetic wraps by definition,
    // and dropping the low 8 bits leaves 24, so the values lie from 0 to just below 1.
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 8) / double(1 << 24); };
    for (int i = 0; i < 2000; ++i) {
        C3DPoint p(next() * 100, next() * 100, next() * 100);
        C3DPoint dir(next() - 0.5, next() - 0.5, next() - 0.5);
        // t exceeds s by at least 0.1, so Q lies between P and R and the angle at P, opposite QR,
        // is zero.
        const double s = next() * 50 + 0.1, t = s + next() * 50 + 0.1;
        C3DPoint q(p.x + s * dir.x, p.y + s * dir.y, p.Z + s * dir.Z);
        C3DPoint r(p.x + t * dir.x, p.y + t * dir.y, p.Z + t * dir.Z);
        double qr = Distance3D(q, r), pq = Distance3D(p, q), pr = Distance3D(p, r);
        double angle = -1;
        ASSERT_NO_THROW(angle = TriangleAngle(qr, pq, pr)) << i;
        // Near a cosine of 1 a small error grows into the root of twice its size: 1e-15 becomes
        // about 4.5e-8 radians. A tolerance near machine precision would therefore fail.
        EXPECT_NEAR(angle, 0.0, 1e-6);
    }
}

TEST(MathModule, TriangleAngleOfAStraightLineIsPiNotAnError) {
    // Q between P and R, one side a million million times the other (the end arc of a very
    // long oval meeting its side): the angle at Q is a straight one, and its cosine rounds
    // below -1 by more than ArcCos forgives.
    unsigned seed = 54321;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 8) / double(1 << 24); };
    int beyond = 0;
    for (int i = 0; i < 2000; ++i) {
        const C3DPoint dir(next() - 0.5, next() - 0.5, next() - 0.5);
        // s runs from 1e12 to 1e15 while t is only 1 to 101 larger, so QR is tiny beside PQ and PR
        // and loses most of its digits in the subtraction.
        const double s = std::pow(10.0, 12 + 3 * next()), t = s + 1 + 100 * next();
        const C3DPoint p(next() * 100, next() * 100, next() * 100);
        const C3DPoint q(p.x + s * dir.x, p.y + s * dir.y, p.Z + s * dir.Z);
        const C3DPoint r(p.x + t * dir.x, p.y + t * dir.y, p.Z + t * dir.Z);
        double pr = Distance3D(p, r), pq = Distance3D(p, q), qr = Distance3D(q, r);
        // Works out the same cosine by hand and counts the triples that fall clearly below -1, so
        // that the check after the loop can show the hard case was really reached.
        beyond += (pq * pq + qr * qr - pr * pr) / (2 * pq * qr) < -1.0 - 1e-8;
        // The law of cosines keeps the angle only as well as rounding lets it at this ratio.
        const double slack = std::sqrt(16 * DBL_EPSILON * pr / qr);
        double angle = -1;
        ASSERT_NO_THROW(angle = TriangleAngle(pr, pq, qr)) << i;
        EXPECT_NEAR(angle, Pi, slack) << i;
    }
    EXPECT_GT(beyond, 0) << "no case rounded beyond -1";
    // Sides that form no triangle still fail.
    double a = 10, b = 1, c = 1;
    // The cosine would be (1 + 1 - 100) / 2 = -49, far beyond what rounding can explain, so the
    // tolerance for straight lines must not swallow it.
    EXPECT_THROW(TriangleAngle(a, b, c), GeometryError);
}

TEST(MathModule, IntersUsesUnreducedAngles) {
    // The ray from P2 (0,0) toward P1 (1,0) and the ray from P4 (5,-5) toward P3 (5,0).
    auto q = Inters(C3DPoint(1, 0, 0), C3DPoint(0, 0, 0), C3DPoint(5, 0, 0), C3DPoint(5, -5, 0));
    ASSERT_TRUE(q.has_value());
    EXPECT_NEAR(q->x, 5.0, 1e-9);
    EXPECT_NEAR(q->y, 0.0, 1e-9);
    EXPECT_EQ(q->Flag, 0);
}

TEST(MathModule, IntersDivergentAndParallelRaysGiveNoPoint) {
    // From (0,0) up-left and from (10,0) up-right: they move apart.
    EXPECT_FALSE(Inters(C3DPoint(-1, 1, 0), C3DPoint(0, 0, 0), C3DPoint(11, 1, 0), C3DPoint(10, 0, 0)).has_value());
    // From (0,0) up-right and from (10,0) up-left: they meet at (5,5).
    auto meet = Inters(C3DPoint(1, 1, 0), C3DPoint(0, 0, 0), C3DPoint(9, 1, 0), C3DPoint(10, 0, 0));
    ASSERT_TRUE(meet.has_value());
    EXPECT_NEAR(meet->x, 5, 1e-9);
    EXPECT_NEAR(meet->y, 5, 1e-9);
    // Two parallel rays: no point, not one far away.
    EXPECT_FALSE(Inters(C3DPoint(1, 0, 0), C3DPoint(0, 0, 0), C3DPoint(1, 1, 0), C3DPoint(0, 1, 0)).has_value());
    // The same with two slanting parallels, so the check does not depend on a ray lying along an
    // axis.
    EXPECT_FALSE(Inters(C3DPoint(2, 2, 0), C3DPoint(0, 0, 0), C3DPoint(12, 2, 0), C3DPoint(10, 0, 0)).has_value());
}

TEST(MathModule, IntersReportsAZValueOnceAndStillAnswers) {
    int shown = 0;
    std::string text;
    // The callback holds references to shown and text, which live only as long as this test.
    SetNotifier([&](const std::string& m) { ++shown; text = m; });
    auto q = Inters(C3DPoint(1, 0, 1), C3DPoint(0, 0, 1), C3DPoint(5, 0, 1), C3DPoint(5, -5, 1));
    // Without this reset a later report would call into variables that no longer exist.
    SetNotifier(nullptr);
    // All four points have a Z value, yet one call makes one report, and the crossing is still
    // worked out and given that Z.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text, "Error in MathModule:Inters 'Z value present'");
    ASSERT_TRUE(q.has_value());
    EXPECT_NEAR(q->x, 5.0, 1e-9);
    EXPECT_EQ(q->Z, 1.0);
}

TEST(MathModule, PolarMidAndConversions) {
    C3DPoint base(1, 2, 3, 5);
    // A quarter turn and a distance of 2 lead from (1, 2) to (1, 4). Z is taken over from the base
    // point, but its flag 5 is not.
    auto p = PolarPoint(base, HalfPi, 2);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
    EXPECT_EQ(p.Z, 3);
    EXPECT_EQ(p.Flag, 0);
    auto m = MidPoint(C3DPoint(0, 0, 0, 1), C3DPoint(2, 4, 6, 1));
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(m.y, 2);
    EXPECT_EQ(m.Z, 3);
    EXPECT_EQ(m.Flag, 0);
    // Exact equality holds for pi written with these digits; another constant in the conversion
    // would break it.
    EXPECT_EQ(DegToRad(180), 3.14159265358979);
    EXPECT_EQ(DegToRad(90), 1.570796326794895);
    EXPECT_EQ(RadToDeg(3.14159265358979), 180.0);
    // The differences are 2, 3 and 6, and 4 + 9 + 36 = 49 has an exact root.
    EXPECT_EQ(Distance3D(C3DPoint(1, 1, 1), C3DPoint(3, 4, 7)), 7.0);
    auto q = PolarPoint2D(PlanPoint{1, 1}, 0, 3);
    EXPECT_EQ(q.x, 4);
    EXPECT_EQ(Distance2D(PlanPoint{0, 0}, PlanPoint{3, 4}), 5);
}

TEST(MathModule, HalfSurfaceTakesTheFirstHalfAndEmptiesTheVariable) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->LapList1 = NewPoints();
    for (int i = 1; i <= 25; ++i) {
        s->List1->Add(C3DPoint(i, 0, 0, 1));
        s->List2->Add(C3DPoint(i, 1, 0));
        s->LapList1->Add(C3DPoint(i, 2, 0));
    }
    s->RefPoint = std::make_shared<C3DPoint>(1, 1, 1);
    s->RefPointDisplay = true;
    // A second owner keeps the surface alive and readable after HalfSurface has emptied s.
    auto keep = s;
    auto half = HalfSurface(s);
    EXPECT_EQ(s, nullptr);
    // The half includes the middle generator: 25 / 2 + 1 = 13 in whole numbers. Lists that were
    // absent stay absent, and the reference point is not taken over.
    ASSERT_EQ(half->List1->Count(), 13);
    EXPECT_EQ(half->List2->Count(), 13);
    EXPECT_EQ(half->LapList1->Count(), 13);
    EXPECT_EQ(half->List3, nullptr);
    EXPECT_EQ(half->LapList2, nullptr);
    EXPECT_EQ(half->RefPoint, nullptr);
    EXPECT_FALSE(half->RefPointDisplay);
    EXPECT_EQ(half->List1->Item(13)->x, 13);
    EXPECT_EQ(half->List1->Item(13)->Flag, 1);
    EXPECT_EQ(keep->List1->Count(), 25) << "the given surface itself is unchanged";

    // An even count also keeps one more than its half, 24 / 2 + 1 = 13, and a single generator is
    // kept: 1 / 2 + 1 = 1.
    for (int count : {24, 1}) {
        auto t = std::make_shared<CRuleSurf>();
        t->List1 = NewPoints();
        t->List2 = NewPoints();
        for (int i = 0; i < count; ++i) { t->List1->Add(C3DPoint()); t->List2->Add(C3DPoint()); }
        EXPECT_EQ(HalfSurface(t)->List1->Count(), count == 24 ? 13 : 1);
    }
}

TEST(MathModule, HalfSurfaceFailsAndKeepsTheVariable) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    try {
        HalfSurface(s);
        FAIL();
    } catch (const GeometryError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::OutOfRange);
    }
    // The variable may be emptied only once the half is complete; otherwise a failure would cost
    // the caller the surface.
    EXPECT_NE(s, nullptr);
    s->List1->Add(C3DPoint());
    s->List1->Add(C3DPoint());
    s->List1->Add(C3DPoint());
    // Three points in List1 call for 3 / 2 + 1 = 2 generators, and List2 has no points at all.
    EXPECT_THROW(HalfSurface(s), GeometryError); // List2 too short
    EXPECT_NE(s, nullptr);
    CRuleSurfPtr none;
    EXPECT_THROW(HalfSurface(none), GeometryError);
}

TEST(MathModule, ReversePoints) {
    EXPECT_EQ(ReversePoints(NewPoints())->Count(), 0);
    auto list = NewPoints();
    list->Add(C3DPoint(1, 0, 0, 1));
    list->Add(C3DPoint(2, 0, 0, 2));
    list->Add(C3DPoint(3, 0, 0, 3));
    auto r = ReversePoints(list);
    ASSERT_EQ(r->Count(), 3);
    EXPECT_EQ(r->Item(1)->x, 3);
    EXPECT_EQ(r->Item(1)->Flag, 3);
    EXPECT_EQ(r->Item(3)->Flag, 1);
    // The reversed list holds copies, so changing one list leaves the points of the other alone.
    // Each flag travels with its point.
    EXPECT_NE(r->Item(1).get(), list->Item(3).get());
}

TEST(MathModule, EllipseRadius) {
    EXPECT_NEAR(EllipseRadius(4, 2, 0), 4, 1e-12);
    // At a quarter and at three quarters of a turn the radius must equal the second half axis
    // exactly, not merely within rounding.
    EXPECT_EQ(EllipseRadius(4, 2, 1.570796326794895), 2);
    EXPECT_EQ(EllipseRadius(4, 2, 4.712388980384685), 2);
    // The angle is the polar one, seen from the centre: 4 * 2 / sqrt(16 * 0.5 + 4 * 0.5) = 8 /
    // sqrt(10), about 2.5298.
    EXPECT_NEAR(EllipseRadius(4, 2, 0.785398163397448), 2.5298, 1e-4);
    // A half axis of zero leaves no ellipse, and the radius is 0 rather than an error.
    EXPECT_EQ(EllipseRadius(0, 2, 1.0), 0);
    EXPECT_EQ(EllipseRadius(4, 0, 1.0), 0);
    // Independent: the point at that radius lies on the ellipse.
    for (double t = 0.1; t < 6.2; t += 0.37) {
        const double r = EllipseRadius(4, 2, t);
        const double x = r * std::cos(t), y = r * std::sin(t);
        EXPECT_NEAR(x * x / 16 + y * y / 4, 1.0, 1e-9) << t;
    }
}
