#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/rect_round/model/CRectToRect.h"
#include "tests/shapes/rect_round/StripChecks.h"

namespace {

using stripchecks::EveryStripKeepsItsLengths;
using stripchecks::Length;

// A transition of every type, with unequal margins, tilts or a turn where the type has them.
CRectToRect Transition(int16_t dtype) {
    CRectToRect m;
    m.Dtype = dtype;
    m.Diagonal = dtype;
    m.TopLengthX = 300;
    m.TopLengthY = 200;
    m.BaseLengthX = 500;
    m.BaseLengthY = 350;
    m.TopOffsetX = dtype == 3 ? 40 : -60;
    m.TopOffsetY = dtype == 3 ? -25 : -90;
    m.Height = 400;
    if (dtype == 1 || dtype == 2) {
        m.TopTiltY = 0.3;
        m.BaseTiltY = -0.15;
    }
    if (dtype == 3) m.TopRotation = 0.4;
    return m;
}

double Coincide(const C3DPoint& a, const C3DPoint& b) { return MathModule::Distance3D(a, b); }

} // namespace

TEST(RectToRect, TheFoldSchemesRepeatCornersTo5_9Or13PointsAndOtherValuesFoldNothing) {
    const std::pair<int16_t, int> cases[] = {{0, 5}, {1, 9}, {2, 9}, {3, 13}, {4, 5}, {-1, 5}, {300, 5}};
    for (const auto& [scheme, points] : cases) {
        CRectToRect m = Transition(0);
        m.Diagonal = scheme;
        m.ConstructModel();
        EXPECT_EQ(m.ModelSurface->List1->Count(), points) << "Diagonal " << scheme;
        EXPECT_EQ(m.ModelSurface->List2->Count(), points) << "Diagonal " << scheme;
        for (const auto* list : {&m.ModelSurface->List1, &m.ModelSurface->List2})
            for (const auto& p : **list) EXPECT_EQ(p->Flag, PointFlag::KeyCorner);
    }
}

// Every strip of every type develops with all its lengths kept: a flat trapezoid or a triangle.
// The edges keep the rectangles' perimeters and the pattern closes on its seam generator.
TEST(RectToRect, EveryTypeDevelopsExactlyAndKeepsBothPerimeters) {
    for (int16_t dtype = 0; dtype <= 3; ++dtype) {
        SCOPED_TRACE("Dtype " + std::to_string(dtype));
        CRectToRect m = Transition(dtype);
        m.DevelopModel();
        const CRuleSurf& model = *m.ModelSurface;
        const CRuleSurf& pattern = *m.PatternSurface;
        EXPECT_TRUE(EveryStripKeepsItsLengths(model, pattern));
        EXPECT_NEAR(Length(*pattern.List1), 2 * (m.BaseLengthX + m.BaseLengthY), 1e-9);
        EXPECT_NEAR(Length(*pattern.List2), 2 * (m.TopLengthX + m.TopLengthY), 1e-9);
        // Both ends of the pattern are the seam generator B1-T1.
        const int n = pattern.List1->Count();
        EXPECT_NEAR(Coincide(*pattern.List1->Item(1), *pattern.List2->Item(1)),
                    Coincide(*pattern.List1->Item(n), *pattern.List2->Item(n)), 1e-9);
        for (const auto* list : {&pattern.List1, &pattern.List2})
            for (const auto& p : **list) {
                EXPECT_EQ(p->Z, 0.0);
                EXPECT_EQ(p->Flag, PointFlag::KeyCorner);
            }
    }
}

// A turned top on unfolded sides warps every side: no development keeps its lengths, and the
// check sees it. This is why the turned type folds every side.
TEST(RectToRect, AWarpedSideCannotBeDevelopedExactly) {
    CRectToRect m = Transition(3);
    m.Diagonal = 0;
    m.DevelopModel();
    EXPECT_FALSE(EveryStripKeepsItsLengths(*m.ModelSurface, *m.PatternSurface, 1e-6));
}

// Scheme 3: eight triangles, each side k split on its diagonal Bk-T(k+1).
TEST(RectToRect, SchemeThreeFoldsEverySideOnItsDiagonal) {
    CRectToRect m = Transition(3);
    m.DevelopModel();
    const CRuleSurf& s = *m.ModelSurface;
    CRectToRect corners = Transition(3);
    corners.Diagonal = 0;
    corners.ConstructModel();
    const C3DPoints& B = *corners.ModelSurface->List1;
    const C3DPoints& T = *corners.ModelSurface->List2;
    for (int k = 1; k <= 4; ++k) {
        bool found = false;
        for (int i = 1; i <= s.List1->Count(); ++i)
            found = found || (Coincide(*s.List1->Item(i), *B.Item(k)) < 1e-12 &&
                              Coincide(*s.List2->Item(i), *T.Item(k + 1)) < 1e-12);
        EXPECT_TRUE(found) << "no generator B" << k << "-T" << k + 1;
    }
    // Strips with one end a point are triangles; strips with both ends points are empty.
    int triangles = 0;
    for (int i = 1; i < s.List1->Count(); ++i) {
        const bool base = Coincide(*s.List1->Item(i), *s.List1->Item(i + 1)) < 1e-12;
        const bool top = Coincide(*s.List2->Item(i), *s.List2->Item(i + 1)) < 1e-12;
        EXPECT_TRUE(base || top) << "strip " << i << " is no triangle";
        triangles += base != top;
    }
    EXPECT_EQ(triangles, 8);
    EXPECT_TRUE(EveryStripKeepsItsLengths(s, *m.PatternSurface));
}

TEST(RectToRect, EdgeOffsetsCentreOffsetsTiltsAndTheTurn) {
    auto centre = [](const CRectToRect& m) {
        C3DPoint c;
        for (int i = 1; i <= 4; ++i) {
            c.x += m.ModelSurface->List2->Item(i)->x / 4;
            c.y += m.ModelSurface->List2->Item(i)->y / 4;
        }
        return c;
    };
    {   // Edge offsets: the top's -X side lies 50 beyond the base's, so the top is centred.
        CRectToRect m;
        m.TopLengthX = 200;
        m.BaseLengthX = 100;
        m.TopOffsetX = 50;
        m.TopLengthY = m.BaseLengthY = 80;
        m.Height = 10;
        m.ConstructModel();
        EXPECT_NEAR(centre(m).x, 0, 1e-12);
        EXPECT_NEAR(m.ModelSurface->List2->Item(1)->x - m.ModelSurface->List1->Item(1)->x, -50, 1e-12);
        // Centre offsets: the top centre lies at minus the offsets.
        m.Dtype = 3;
        m.ConstructModel();
        EXPECT_NEAR(centre(m).x, -50, 1e-12);
        m.TopOffsetX = 0;
        m.ConstructModel();
        EXPECT_NEAR(centre(m).x, 0, 1e-12);
        EXPECT_NEAR(centre(m).y, 0, 1e-12);
    }
    {   // A positive top tilt raises corners 2 and 3 and leaves 1 and 4; the base stays level.
        CRectToRect m = Transition(0);
        m.TopTiltY = 0.2;
        m.ConstructModel();
        const C3DPoints& T = *m.ModelSurface->List2;
        EXPECT_DOUBLE_EQ(T.Item(1)->Z, 400);
        EXPECT_DOUBLE_EQ(T.Item(4)->Z, 400);
        EXPECT_NEAR(T.Item(2)->Z, 400 + 300 * std::sin(0.2), 1e-9);
        EXPECT_NEAR(T.Item(3)->Z, 400 + 300 * std::sin(0.2), 1e-9);
        for (const auto& p : *m.ModelSurface->List1) EXPECT_EQ(p->Z, 0.0);
    }
    {   // The turn is about the vertical through the top centre before the tilt.
        CRectToRect tilted = Transition(1);
        tilted.Diagonal = 0;
        tilted.ConstructModel();
        CRectToRect turned = tilted;
        turned.TopRotation = 0.5;
        turned.ConstructModel();
        const double tx = (300.0 - 500.0) / 2 + 60, ty = (200.0 - 350.0) / 2 + 90;
        for (int i = 1; i <= 5; ++i) {
            const C3DPoint& a = *tilted.ModelSurface->List2->Item(i);
            const C3DPoint& b = *turned.ModelSurface->List2->Item(i);
            EXPECT_NEAR(b.x, tx + (a.x - tx) * std::cos(0.5) - (a.y - ty) * std::sin(0.5), 1e-9);
            EXPECT_NEAR(b.y, ty + (a.x - tx) * std::sin(0.5) + (a.y - ty) * std::cos(0.5), 1e-9);
            EXPECT_DOUBLE_EQ(b.Z, a.Z);
        }
    }
}

TEST(RectToRect, ACentredLevelTransitionDevelopsOppositeSidesAlike) {
    CRectToRect m;
    m.TopLengthX = 300;
    m.TopLengthY = 200;
    m.BaseLengthX = 500;
    m.BaseLengthY = 400;
    m.TopOffsetX = -100;  // half the difference of the lengths: centred
    m.TopOffsetY = -100;
    m.Height = 250;
    m.DevelopModel();
    const C3DPoints& b = *m.PatternSurface->List1;
    const C3DPoints& t = *m.PatternSurface->List2;
    // Each side's base, top and two diagonals; pattern strips come last side first.
    auto side = [&](int k) {
        const int i = 5 - k;
        return std::array<double, 4>{Coincide(*b.Item(i), *b.Item(i + 1)), Coincide(*t.Item(i), *t.Item(i + 1)),
                                     Coincide(*b.Item(i), *t.Item(i + 1)), Coincide(*t.Item(i), *b.Item(i + 1))};
    };
    for (auto [k, l] : {std::pair{1, 3}, std::pair{2, 4}})
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(side(k)[j], side(l)[j], 1e-9) << "sides " << k << " and " << l;
    EXPECT_NEAR(side(1)[0], 500, 1e-9);
    EXPECT_NEAR(side(2)[1], 200, 1e-9);
}

TEST(RectToRect, TheSettingsAndTheTiltsAboutXChangeNothing) {
    CRectToRect plain = Transition(2);
    plain.DevelopModel();
    CRectToRect m = Transition(2);
    m.TopTiltX = 0.7;
    m.BaseTiltX = -0.4;
    m.JoinAngle = 1.1;
    m.segs = 0;
    m.HalfPattern = true;
    m.JoinType = 7;
    m.LapSize = 25;
    m.Miscellaneous = 3;
    m.DevelopModel();
    for (const auto& [a, b] : {std::pair{plain.ModelSurface, m.ModelSurface}, std::pair{plain.PatternSurface, m.PatternSurface}}) {
        ASSERT_EQ(a->List1->Count(), b->List1->Count());
        for (int i = 1; i <= a->List1->Count(); ++i) {
            EXPECT_EQ(Coincide(*a->List1->Item(i), *b->List1->Item(i)), 0.0);
            EXPECT_EQ(Coincide(*a->List2->Item(i), *b->List2->Item(i)), 0.0);
        }
    }
    EXPECT_FALSE(m.PatternSurface->LapList1);
    EXPECT_TRUE(m.TakeWarnings().empty());
}
