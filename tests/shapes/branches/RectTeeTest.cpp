// The rectangular tee's outlines: the square tee's worked example, and the angled tee against
// its own geometry: a closed, simple outline whose arm ends lie square across the branch, whose
// stem sides end on the branch's near side, and whose area is the stem's and the branch's.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/branches/model/CRectTee.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;

struct XY {
    double x, y;
};
XY At(const C3DPoints& L, int i) { return {L.Item(i)->x, L.Item(i)->y}; }
double Cross(XY o, XY a, XY b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Two segments cross at a point inside both.
bool Cross(XY a, XY b, XY c, XY d) {
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

CRectTee Angled(double angleDeg, double W = 150, double LL = 500, double LR = 400) {
    CRectTee m;
    m.Dtype = 1;
    m.End1PlanWidth = 200;
    m.End1Length = 800;
    m.End2LeftLength = LL;
    m.End2RightLength = LR;
    m.End2LeftPlanWidth = m.End2RightPlanWidth = W;
    m.CenterLineAngle = -angleDeg * Pi / 180;
    m.End1Depth = m.End2Depth = 250;
    return m;
}

} // namespace

TEST(RectTee, TheSquareTeeIsTheWorkedOutlineExtrudedToTheDepth) {
    CRectTee m;
    m.End1PlanWidth = 200;
    m.End1Length = 1000;
    m.End2LeftLength = 400;
    m.End2LeftPlanWidth = 150;
    m.End2RightLength = 300;
    m.End2RightPlanWidth = 100;
    m.End1Depth = m.End2Depth = 250;
    m.CenterLineAngle = Pi / 2;
    m.ConstructModel();
    ASSERT_TRUE(m.ModelSurface);
    const XY expected[] = {{0, 100}, {850, 100}, {850, 400}, {1000, 400}, {1000, -300},
                           {900, -300}, {900, -100}, {0, -100}, {0, 100}};
    const C3DPoints& L1 = *m.ModelSurface->List1;
    const C3DPoints& L2 = *m.ModelSurface->List2;
    ASSERT_EQ(L1.Count(), 9);
    ASSERT_EQ(L2.Count(), 9);
    for (int i = 1; i <= 9; ++i) {
        for (const auto& [list, z] : {std::pair{&L1, 0.0}, {&L2, 250.0}}) {
            EXPECT_EQ(list->Item(i)->x, expected[i - 1].x) << i;
            EXPECT_EQ(list->Item(i)->y, expected[i - 1].y) << i;
            EXPECT_EQ(list->Item(i)->Z, z) << i;
            EXPECT_EQ(list->Item(i)->Flag, 1) << i;
        }
    }
    m.DevelopModel();
    EXPECT_FALSE(m.PatternSurface);
    EXPECT_FALSE(m.PatternSurfaceList);
    // Another type builds no outline.
    m.Dtype = 2;
    m.ConstructModel();
    EXPECT_EQ(m.ModelSurface->List1->Count(), 0);
    EXPECT_EQ(m.ModelSurface->List2->Count(), 0);
}

TEST(RectTee, TheAngledOutlineIsOneStraightBranchCrossingTheStem) {
    const double W = 150, W1 = 200, L1 = 800, LL = 500, LR = 400;
    for (const double angle : {20.0, 45.0, 60.0, 90.0, 120.0, 160.0}) {
        SCOPED_TRACE(angle);
        CRectTee m = Angled(angle, W, LL, LR);
        m.ConstructModel();
        const C3DPoints& L = *m.ModelSurface->List1;
        ASSERT_EQ(L.Count(), 9);
        EXPECT_EQ(L.Item(9)->x, L.Item(1)->x);
        EXPECT_EQ(L.Item(9)->y, L.Item(1)->y);
        for (const auto& p : L) EXPECT_EQ(p->Flag, 1);
        for (const auto& p : *m.ModelSurface->List2) EXPECT_EQ(p->Z, 250);

        const double a = angle * Pi / 180;
        const XY left{std::cos(Pi + a), std::sin(Pi + a)};  // along the left arm
        const XY normal{-left.y, left.x};
        auto along = [&](XY p) { return p.x * left.x + p.y * left.y; };
        auto across = [&](XY p) { return p.x * normal.x + p.y * normal.y; };
        // The stem: from its open end at x = -L1 on both sides.
        EXPECT_EQ(At(L, 1).x, -L1);
        EXPECT_EQ(At(L, 1).y, W1 / 2);
        EXPECT_EQ(At(L, 8).x, -L1);
        EXPECT_EQ(At(L, 8).y, -W1 / 2);
        // Its sides end on the branch's near side, W/2 from the branch's centre line, on the
        // side of the stem's open end.
        const double nearSide = across({-L1, 0}) > 0 ? W / 2 : -W / 2;
        EXPECT_NEAR(At(L, 2).y, W1 / 2, 1e-9);
        EXPECT_NEAR(At(L, 7).y, -W1 / 2, 1e-9);
        EXPECT_NEAR(across(At(L, 2)), nearSide, 1e-9);
        EXPECT_NEAR(across(At(L, 7)), nearSide, 1e-9);
        // The arm ends: square across the branch, W/2 either side of the ends of the arms'
        // centre lines, LR along the right arm and LL along the left.
        for (const auto& [i, j, length] : {std::tuple{3, 4, -LR}, {5, 6, LL}}) {
            const XY p = At(L, i), q = At(L, j);
            EXPECT_NEAR(along(p), length, 1e-9);
            EXPECT_NEAR(along(q), length, 1e-9);
            EXPECT_NEAR(std::abs(across(p)), W / 2, 1e-9);
            EXPECT_NEAR(across(p) + across(q), 0, 1e-9);
        }
        EXPECT_NEAR(across(At(L, 3)), nearSide, 1e-9) << "along the near side first";
        // A simple outline: no two sides cross.
        for (int i = 1; i < 9; ++i)
            for (int j = i + 2; j < 9; ++j)
                if (!(i == 1 && j == 8)) {
                    EXPECT_FALSE(Cross(At(L, i), At(L, i + 1), At(L, j), At(L, j + 1))) << i << " " << j;
                }
        // Its area: the branch, and the stem up to the near side.
        double area = 0;
        for (int i = 1; i < 9; ++i) area += At(L, i).x * At(L, i + 1).y - At(L, i + 1).x * At(L, i).y;
        EXPECT_NEAR(std::abs(area) / 2, W * (LL + LR) + L1 * W1 - W * W1 / (2 * std::sin(a)), 1e-6);
    }
}
