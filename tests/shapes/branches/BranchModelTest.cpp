// The branch model: its meeting curves lie on both cylinders, its patterns are the exact
// developments of its two surfaces, and its marks and choices are as the window relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/MathModule.h"
#include "shapes/branches/model/CBranch.h"
#include "tests/shapes/branches/MeetingCurves.h"

using MathModule::HalfPi;
using MathModule::Pi;
using MathModule::TwoPi;
using branchtests::ExpectOnBothCylinders;
using branchtests::FromLine;

namespace {

struct Branch {
    double rA, rB, angle, offset;
    double rAHole = -1, rBHole = -1;  // the hole's pair; -1: the branch's
};

CBranch Make(const Branch& c, int32_t segs = 24) {
    CBranch m;
    m.BranchRadiusPipeA = c.rA;
    m.BranchRadiusPipeB = c.rB;
    m.TrunkRadiusPipeA = c.rAHole < 0 ? c.rA : c.rAHole;
    m.TrunkRadiusPipeB = c.rBHole < 0 ? c.rB : c.rBHole;
    m.AxialAngle = c.angle;
    m.Offset = c.offset;
    m.LengthPipeA = 400;
    m.LengthToIP = 500;
    m.LengthPipeB = 1000;
    m.segs = segs;
    return m;
}

} // namespace

TEST(BranchModel, TheMeetingCurvesLieOnBothCylinders) {
    const Branch cases[] = {
        {50, 100, HalfPi, 0},
        {50, 100, Pi / 4, 0},
        {50, 100, Pi / 6, 30},
        {30, 100, 1.2, -70},            // the branch touching the trunk's side
        {49, 103, Pi / 4, 20, 52, 100}, // set-in like: branch to the bore, hole to the outside
        {50, 103, 0.7, -10, 47.5, 100}, // set-on like
    };
    for (const Branch& c : cases) {
        CBranch m = Make(c);
        m.ConstructModel();
        ASSERT_EQ(m.ModelSurfaceList->Count(), 2);
        const CRuleSurf& branch = *m.ModelSurfaceList->Item(1);
        const CRuleSurf& trunk = *m.ModelSurfaceList->Item(2);
        ExpectOnBothCylinders(*branch.List2, m.BranchRadiusPipeA, m.BranchRadiusPipeB, m, "branch");
        // The hole's own branch axis sits by its own radius: shift the frame by the difference.
        ExpectOnBothCylinders(*trunk.List3, m.TrunkRadiusPipeA, m.TrunkRadiusPipeB, m, "hole");
        // The trunk runs from z = 0 to its length, at its radius.
        for (int i = 1; i <= trunk.List1->Count(); ++i) {
            EXPECT_NEAR(trunk.List1->Item(i)->Z, 1000, 1e-9);
            EXPECT_NEAR(trunk.List2->Item(i)->Z, 0, 1e-9);
        }
        // Every generator of the branch runs along its axis.
        const C3DPoint d(std::sin(c.angle), 0, -std::cos(c.angle));
        for (int i = 1; i <= branch.List1->Count(); ++i) {
            const C3DPoint& e = *branch.List1->Item(i);
            const C3DPoint& s = *branch.List2->Item(i);
            const double len = MathModule::Distance3D(e, s);
            EXPECT_NEAR((e.x - s.x) * d.x + (e.y - s.y) * d.y + (e.Z - s.Z) * d.Z, len, 1e-9);
        }
    }
}

TEST(BranchModel, WithEqualPairsTheBranchAndTheHoleMeetOnOneCurve) {
    for (const Branch& c : {Branch{50, 100, Pi / 3, 15}, Branch{80, 100, HalfPi, 0}}) {
        CBranch m = Make(c, 12);
        m.ConstructModel();
        const C3DPoints& branch = *m.ModelSurfaceList->Item(1)->List2;
        const C3DPoints& hole = *m.ModelSurfaceList->Item(2)->List3;
        ASSERT_EQ(branch.Count(), hole.Count());
        for (int i = 1; i <= branch.Count(); ++i)
            EXPECT_NEAR(MathModule::Distance3D(*branch.Item(i), *hole.Item(i)), 0, 1e-9) << i;
    }
}

TEST(BranchModel, EachPieceIsPlacedByItsOwnTrunkRadius) {
    // The branch shaped to 103, the hole cut in 100: the branch's axis runs 3 cot a higher
    // along the trunk than the hole's. Its free end is centred on the hole's axis so raised.
    const double a = Pi / 4;
    CBranch m = Make({50, 103, a, 0, 50, 100});
    m.ConstructModel();
    const C3DPoints& end = *m.ModelSurfaceList->Item(1)->List1;
    C3DPoint centre;
    for (int i = 1; i < end.Count(); ++i) {
        centre.x += end.Item(i)->x / (end.Count() - 1);
        centre.Z += end.Item(i)->Z / (end.Count() - 1);
    }
    const C3DPoint raised(100, 0, 3 * std::tan(HalfPi - a) - m.TrunkBaseHeight());
    EXPECT_NEAR(FromLine(centre, raised, C3DPoint(std::sin(a), 0, -std::cos(a))), 0, 1e-9);
}

TEST(BranchModel, TheSquareBranchsHoleIsCentredOnTheTrunkPattern) {
    CBranch m = Make({50, 100, HalfPi, 0}, 12);
    m.Miscellaneous = CBranch::DevelopTrunk;
    m.DevelopModel();
    ASSERT_EQ(m.PatternSurfaceList->Count(), 1);
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    const double C = TwoPi * 100;
    // The stretch-out is the girth by the length.
    ASSERT_EQ(p.List1->Count(), 25);
    EXPECT_NEAR(p.List1->Item(25)->x, C, 1e-9);
    for (int i = 1; i <= 25; ++i) EXPECT_NEAR(p.List1->Item(i)->y - p.List2->Item(i)->y, 1000, 1e-9);
    // Point k lies at C/2 + C theta / 2 pi for its plan angle theta; the outline is symmetric
    // about x = C/2 (t and 2 pi - t mirror each other) and its centre is 500 up.
    const C3DPoints& model = *m.ModelSurfaceList->Item(2)->List3;
    const C3DPoints& hole = *p.List3;
    ASSERT_EQ(hole.Count(), 25);
    for (int k = 1; k <= 25; ++k) {
        const double theta = std::atan2(model.Item(k)->y, model.Item(k)->x);
        EXPECT_NEAR(hole.Item(k)->x, C / 2 + C * theta / TwoPi, 1e-9);
        const C3DPoint& mirror = *hole.Item(26 - k);
        EXPECT_NEAR(hole.Item(k)->x - C / 2, C / 2 - mirror.x, 1e-9);
        EXPECT_NEAR(hole.Item(k)->y, mirror.y, 1e-9);
        // The hole is a branch of radius 50 seen on the girth: its height about the centre.
        EXPECT_NEAR(hole.Item(k)->y - 500, 50 * std::cos(TwoPi * (25 - k) / 24), 1e-6);
    }
    ASSERT_TRUE(p.RefPoint);
    EXPECT_TRUE(p.RefPointDisplay);
    EXPECT_NEAR(p.RefPoint->x, C / 2, 1e-9);
    EXPECT_NEAR(p.RefPoint->y, 500, 1e-9);
}

TEST(BranchModel, TheBranchPatternKeepsEveryGeneratorsLengthAndTheGirth) {
    for (const Branch& c : {Branch{50, 100, HalfPi, 0}, Branch{50, 100, 0.6, 25}, Branch{40, 100, 1.1, -60}}) {
        for (int16_t template_ : {0, 1}) {
            CBranch m = Make(c, 18);
            m.Miscellaneous = CBranch::DevelopBranch;
            m.TemplateType = template_;
            m.BranchThickness = 4;
            m.DevelopModel();
            const CRuleSurf& s = *m.ModelSurfaceList->Item(1);
            const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
            ASSERT_EQ(p.List1->Count(), 37);
            for (int k = 1; k <= 37; ++k) {
                EXPECT_NEAR(p.List1->Item(k)->y - p.List2->Item(k)->y,
                            MathModule::Distance3D(*s.List1->Item(k), *s.List2->Item(k)), 1e-9);
                EXPECT_EQ(p.List2->Item(k)->y, 0);
                EXPECT_EQ(p.List1->Item(k)->x, p.List2->Item(k)->x);
            }
            // The free end square to the axis unrolls to the girth of its circle.
            const double R = c.rA + (template_ ? 2 : 0);
            EXPECT_NEAR(p.List2->Item(37)->x, TwoPi * R, 1e-9);
            EXPECT_FALSE(p.List3);
        }
    }
}

TEST(BranchModel, TheSidesOfTheBranchAreMarkedAsCorners) {
    struct Case { int32_t segs; int count; std::vector<std::pair<int, int16_t>> marked; } cases[] = {
        {12, 25, {{7, 5}, {19, 5}}}, {6, 13, {{4, 4}, {10, 4}}}, {5, 11, {{3, 5}, {8, 4}}}};
    for (const auto& c : cases) {
        CBranch m = Make({50, 100, 1.0, 0}, c.segs);
        const double step = TwoPi / (2.0 * c.segs);
        const C3DPointsPtr curve = m.IntersectionCurve(50, 100, 0, step);
        ASSERT_EQ(curve->Count(), c.count);
        for (int i = 1; i <= c.count; ++i) {
            int16_t expected = static_cast<int16_t>(i & 1);
            for (const auto& [at, flag] : c.marked)
                if (at == i) expected = flag;
            EXPECT_EQ(curve->Item(i)->Flag, expected) << c.segs << " point " << i;
        }
        // The last point closes on the first.
        EXPECT_NEAR(MathModule::Distance3D(*curve->Item(1), *curve->Item(c.count)), 0, 1e-9);
    }
}

TEST(BranchModel, ABranchTouchingTheTrunksSideMeetsItAtTheSideLine) {
    CBranch m = Make({30, 100, 0.9, 70}, 12);
    const double step = TwoPi / 24, phi0 = std::asin(0.7);
    const C3DPointsPtr curve = m.IntersectionCurve(30, 100, phi0, step);
    EXPECT_NEAR(curve->Item(7)->x, 0, 1e-6);  // t = pi/2
    EXPECT_NEAR(curve->Item(7)->y, 100, 1e-12);
}

TEST(BranchModel, AChoiceItDoesNotKnowDevelopsNothing) {
    for (int16_t choice : {0, 3}) {
        CBranch m = Make({50, 100, 1.0, 0});
        m.Miscellaneous = choice;
        m.DevelopModel();
        ASSERT_TRUE(m.PatternSurfaceList);
        EXPECT_EQ(m.PatternSurfaceList->Count(), 0);
    }
}

TEST(BranchModel, HalfPatternsKeepTheFirstHalfOfEachPiece) {
    for (int16_t piece : {CBranch::DevelopTrunk, CBranch::DevelopBranch}) {
        CBranch m = Make({50, 100, 1.0, 0}, 12);
        m.HalfPattern = true;
        m.Miscellaneous = piece;
        m.DevelopModel();
        const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
        EXPECT_EQ(p.List1->Count(), 13);
        if (piece == CBranch::DevelopTrunk) {
            EXPECT_EQ(p.List3->Count(), 13);
            EXPECT_NEAR(p.List1->Item(13)->x, Pi * 100, 1e-9);
            // Plan angles pi to 2 pi: the trunk's side at -y.
            const CRuleSurf& t = *m.ModelSurfaceList->Item(2);
            for (int i = 1; i <= 13; ++i) EXPECT_LE(t.List1->Item(i)->y, 1e-9);
        } else {
            // t from 2 pi down to pi: the branch's side at -y.
            const CRuleSurf& b = *m.ModelSurfaceList->Item(1);
            for (int i = 1; i <= 13; ++i) EXPECT_LE(b.List2->Item(i)->y, 1e-9);
        }
    }
}

TEST(BranchModel, WrappingWithNoThicknessChangesNoPattern) {
    for (int16_t piece : {CBranch::DevelopTrunk, CBranch::DevelopBranch}) {
        CBranch plain = Make({50, 100, 0.8, 10}), wrapped = Make({50, 100, 0.8, 10});
        plain.Miscellaneous = wrapped.Miscellaneous = piece;
        wrapped.TemplateType = 1;
        plain.DevelopModel();
        wrapped.DevelopModel();
        const CRuleSurf& a = *plain.PatternSurfaceList->Item(1);
        const CRuleSurf& b = *wrapped.PatternSurfaceList->Item(1);
        for (int i = 1; i <= a.List1->Count(); ++i) {
            EXPECT_EQ(a.List1->Item(i)->x, b.List1->Item(i)->x);
            EXPECT_EQ(a.List1->Item(i)->y, b.List1->Item(i)->y);
        }
    }
}

TEST(BranchModel, LapsAreAddedAndTakeTheReferenceMark) {
    CBranch m = Make({50, 100, HalfPi, 0}, 12);
    m.Miscellaneous = CBranch::DevelopTrunk;
    m.JoinType = 7;
    m.LapSize = 10;
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurfaceList->Item(1);
    EXPECT_TRUE(p.LapList1 && p.LapList2);
    EXPECT_FALSE(p.RefPointDisplay);
    EXPECT_EQ(p.List3->Count(), 25);
}

TEST(BranchModel, ABranchThatMissesTheTrunkFails) {
    CBranch m = Make({60, 100, 1.0, 50});
    EXPECT_ANY_THROW(m.ConstructModel());
    EXPECT_FALSE(m.ModelSurfaceList);
    CBranch none = Make({50, 100, 1.0, 0}, 0);
    EXPECT_ANY_THROW(none.ConstructModel());
}

// With the axes crossing, the least branch length and the hole's span over the whole turn are
// those of the branch's heel and of the hole's lowest and highest generators.
TEST(BranchModel, TheLeastLengthAndTheHolesSpanOfACrossingBranch) {
    for (double a : {HalfPi, Pi / 3, Pi / 5}) {
        CBranch m = Make({50, 100, a, 0});
        const double cot = std::tan(HalfPi - a);
        EXPECT_NEAR(m.LeastLengthPipeA(), 100 / std::sin(a) + 50 * cot, 1e-9) << a;
        const auto [lowest, highest] = m.HoleSpan();
        EXPECT_NEAR(lowest, 500 - 100 * cot - 50 / std::sin(a), 1e-9) << a;
        // The top generator meets the trunk at its full radius too.
        EXPECT_NEAR(highest, 500 - 100 * cot + 50 / std::sin(a), 1e-9) << a;
    }
}
