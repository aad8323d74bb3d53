/*
 * Enters sizes in the offset cone window, asks for the pattern and checks the outcome: a ready
 * model whose apex, radii, pattern and labels fit the sizes, or a refusal with its message on the
 * right box. Expected apexes follow from similar triangles: the apex height is H * R / (R - r),
 * and the top's offset grows by the same factor. Types count from 0 in the cases but from 1 in
 * failure texts and picture names.
 */
#include "display/CObjectDisplay.h"
#include "shapes/cones_cylinders/model/COffsetCone.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class OffsetConeWindow : public testsupport::ShapeWindowTest<frmOffsetCone> {
protected:
    COffsetCone& Model() { return ModelOf<COffsetCone>(); }
};
} // namespace

TEST_F(OffsetConeWindow, BothTypesBuildAndDrawAboutTheirApex) {
    // With R = 100, r = 50 and H = 150 the factor R / (R - r) is 2, so the apex height is 300 and
    // type 1's offset of 30 becomes 60. Type 2 has no offset box: its apex stands over the base
    // edge at x = 100, which makes the generator there upright.
    struct Case { int type; BoxTexts texts; C3DPoint apex; int lines; } cases[] = {
        {0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "30"}}, {60, 0, 300}, 8},
        {1, {{4, "200"}, {5, "100"}, {6, "150"}}, {100, 0, 300}, 7},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << c.type << ": " << LastMessage().toStdString();
        // Ends the test here if the sizes were refused, since the lines below dereference the
        // model's surfaces.
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        EXPECT_DOUBLE_EQ(Model().ApexPt.x, c.apex.x);
        EXPECT_DOUBLE_EQ(Model().ApexPt.y, 0);
        EXPECT_DOUBLE_EQ(Model().ApexPt.Z, c.apex.Z);
        EXPECT_DOUBLE_EQ(Model().BaseRad, 100);
        EXPECT_DOUBLE_EQ(Model().CPHeight, 150);
        // Every pattern point lies as far from the pattern's apex as its model point from the apex.
        const CRuleSurf& model = *window->Model->ModelSurface;
        const CRuleSurf& pattern = *window->Model->PatternSurface;
        ASSERT_TRUE(pattern.RefPoint);
        for (auto [m, p] : {std::pair{model.List1, pattern.List1}, std::pair{model.List2, pattern.List2}}) {
            ASSERT_EQ(m->Count(), p->Count());
            for (int i = 1; i <= m->Count(); ++i)
                EXPECT_NEAR(Distance(*p->Item(i), *pattern.RefPoint), Distance(*m->Item(i), Model().ApexPt), 1e-9);
        }
        ASSERT_EQ(window->LabelList->Count(), c.lines);
        EXPECT_EQ(Label(3), "Base diameter = 200");
        EXPECT_EQ(Label(4), "Top diameter = 100");
        EXPECT_EQ(Label(5), "Cutting plane height = 150");
        EXPECT_TRUE(Label(c.lines).startsWith("Offset Cone  Full pattern  "));
        Shot(QString("OffsetCone%1").arg(c.type + 1));
    }
    EXPECT_EQ(Label(6), "Thickness = 0") << "type 2 has no offset line";
    // The top circle of type 1 is centred at (30, 0, 150).
    Build(0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "30"}});
    window->Model->ConstructModel();
    const C3DPoints& top = *window->Model->ModelSurface->List1;
    for (int i = 1; i <= top.Count(); ++i) {
        const C3DPoint& p = *top.Item(i);
        EXPECT_NEAR(std::hypot(p.x - 30, p.y), 50, 1e-9);
        EXPECT_NEAR(p.Z, 150, 1e-9);
    }
}

TEST_F(OffsetConeWindow, NegativeHeightsAndOffsetsPass) {
    Build(0, {{0, "200"}, {1, "100"}, {2, "-150"}, {3, "-30"}});
    EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().ApexPt.x, -60);
    EXPECT_DOUBLE_EQ(Model().ApexPt.Z, -300);
    EXPECT_GT(Ink(), 50);
}

TEST_F(OffsetConeWindow, BadValuesAreRefusedOnTheirBox) {
    // Equal diameters would make R - r zero and leave no apex, so the top must stay below the
    // base; that message ends with the base diameter as the limit.
    struct Case { int type; BoxTexts texts; int focus; QString message; } cases[] = {
        {0, {{0, "0"}, {1, "100"}, {2, "150"}, {3, "30"}}, 0, Messages::MessageText(10)},
        {0, {{0, "200"}, {1, "-1"}, {2, "150"}, {3, "30"}}, 1, Messages::MessageText(10)},
        {0, {{0, "200"}, {1, "100"}, {2, "0"}, {3, "30"}}, 2, Messages::MessageText(15) + "0"},
        {0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "0"}}, 3, Messages::MessageText(15) + "0"},
        {0, {{0, "200"}, {1, "200"}, {2, "150"}, {3, "30"}}, 1, Messages::MessageText(5) + "200"},
        {0, {{0, "200"}, {1, "250.25"}, {2, "150"}, {3, "30"}}, 1, Messages::MessageText(5) + "200"},
        {1, {{4, "200"}, {5, "0"}, {6, "150"}}, 5, Messages::MessageText(10)},
        {1, {{4, "200"}, {5, "100"}, {6, "0"}}, 6, Messages::MessageText(15) + "0"},
        {1, {{4, "150.5"}, {5, "150.5"}, {6, "10"}}, 5, Messages::MessageText(5) + "150.5"},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1;
    }
}

TEST_F(OffsetConeWindow, TheTopDiameterAllowsForTheThickness) {
    // T = 4: the top diameter must be at least 2T outside and T on the mean line; inside any.
    struct Case { int16_t side; QString top; bool passes; } cases[] = {
        {2, "7.9", false}, {2, "8", true}, {0, "3.9", false}, {0, "4", true}, {1, "0.1", true},
    };
    for (const auto& c : cases) {
        Reopen();
        window->PatternSettings->Thickness = 4;
        window->PatternSettings->InOutMean = c.side;
        Fill({{0, "200"}, {1, c.top}, {2, "150"}, {3, "30"}});
        PressPattern();
        EXPECT_EQ(window->ModelReady, c.passes) << c.side << " " << c.top.toStdString();
        if (!c.passes) {
            EXPECT_TRUE(Refused(Messages::MessageText(17), 1));
        } else {
            // Both radii move by the same allowance: the apex stays where the typed sizes put it.
            const double R = Model().BaseRad, r = R - (200 - c.top.toDouble()) / 2;
            EXPECT_NEAR(Model().ApexPt.Z, 150 * R / (R - r), 1e-9);
            EXPECT_EQ(Label(7), "Thickness = 4");
        }
    }
}
