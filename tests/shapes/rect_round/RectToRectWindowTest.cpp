/*
 * Drives the rectangle-to-rectangle window through its boxes and buttons and checks the model,
 * label lines, messages and panels that result. The tests count types from 0 and share a table of
 * valid texts indexed by type: a test fills the boxes from it, presses the pattern button and then
 * reads the model the window built. The refusal test spoils one of those entries at a time, after
 * filling, so the message can be traced to a single box.
 */
#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/rect_round/RectRound.h"
#include "shapes/rect_round/model/CRectToRect.h"
#include "tests/shapes/rect_round/StripChecks.h"
#include "tests/support/ShapeWindowKit.h"

using MathModule::DegToRad;

namespace {
class RectToRectWindow : public testsupport::ShapeWindowTest<frmRectToRect> {
protected:
    CRectToRect& Model() { return ModelOf<CRectToRect>(); }
    // The type's own panel counts as shown when its More panel is not visible too, so a visible
    // picture alone is not enough.
    bool TypeShown(int type) const {
        return window->Picture1[size_t(type)]->isVisible() && !window->pboxMore[size_t(type)]->isVisible();
    }
};

// Valid entries of each type: top X, top Y, base X, base Y, offset X, offset Y, height, then the
// type's angles.
const testsupport::BoxTexts Entries[] = {
    {{3, "300"}, {0, "200"}, {4, "500"}, {1, "350"}, {5, "-60"}, {2, "-90"}, {6, "400"}},
    {{10, "300"}, {7, "200"}, {11, "500"}, {8, "350"}, {12, "-60"}, {9, "-90"}, {13, "400"}, {15, "15"}, {14, "-10"}},
    {{19, "300"}, {16, "200"}, {20, "500"}, {17, "350"}, {22, "-60"}, {18, "-90"}, {21, "400"}, {24, "15"}, {23, "-10"}},
    {{25, "300"}, {26, "200"}, {27, "500"}, {28, "350"}, {29, "40"}, {30, "-25"}, {32, "400"}, {31, "20"}},
};
} // namespace

TEST_F(RectToRectWindow, EveryTypeShowsItsMoreButton) {
    for (int t = 0; t < 4; ++t) {
        // The first pass looks at the window as it opens; each later pass steps one type on.
        if (t) window->btnPoint_Click(0);
        EXPECT_TRUE(window->btnMore[size_t(t)]->isVisible()) << t;
    }
}

// Every type builds the model its boxes say, with its label, and develops it exactly.
TEST_F(RectToRectWindow, EveryTypeSetsTheModelAndItsLabel) {
    // Two comment lines, seven dimensions and the thickness make 10; the two tilts make 12 and the
    // single rotation 11.
    const int lines[] = {10, 12, 12, 11};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE("type " + std::to_string(t + 1));
        Build(t, Entries[t]);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_GT(Ink(), 50);
        const CRectToRect& m = Model();
        EXPECT_EQ(m.Dtype, t);
        // The fold scheme follows the type number. The turned type needs scheme 3, since its
        // warped sides would not keep their lengths unfolded.
        EXPECT_EQ(m.Diagonal, t);
        EXPECT_EQ(m.TopLengthX, 300);
        EXPECT_EQ(m.TopLengthY, 200);
        EXPECT_EQ(m.BaseLengthX, 500);
        EXPECT_EQ(m.BaseLengthY, 350);
        EXPECT_EQ(m.TopOffsetX, t == 3 ? 40 : -60);
        EXPECT_EQ(m.TopOffsetY, t == 3 ? -25 : -90);
        EXPECT_EQ(m.Height, 400);
        // The typed sign is kept: 15 and -10 degrees reach the model as DegToRad(15) and
        // DegToRad(-10).
        EXPECT_EQ(m.TopTiltY, t == 1 || t == 2 ? DegToRad(15) : 0);
        EXPECT_EQ(m.BaseTiltY, t == 1 || t == 2 ? DegToRad(-10) : 0);
        EXPECT_EQ(m.TopRotation, t == 3 ? DegToRad(20) : 0);
        // Nothing is developed here: both surfaces are the ones the window's own build left in the
        // model.
        EXPECT_TRUE(stripchecks::EveryStripKeepsItsLengths(*m.ModelSurface, *m.PatternSurface));
        ASSERT_EQ(window->LabelList->Count(), lines[t]);
        EXPECT_EQ(Label(3), "Top length X = 300");
        EXPECT_EQ(Label(9), "Height = 400");
        if (t == 1 || t == 2) {
            EXPECT_EQ(Label(10), "Top angle = 15");
            EXPECT_EQ(Label(11), "Base angle = -10");
        }
        if (t == 3) {
            EXPECT_EQ(Label(10), "Top rotation = 20");
        }
        // The thickness comes last, so the expected count is also its line number.
        EXPECT_EQ(Label(lines[t]), "Thickness = 0");
    }
}

// Boxes 12, 9, 15 and 14 are left alone. Their label lines repeat the box text, 0.0, and not a
// number formatted afresh, which would read 0.
TEST_F(RectToRectWindow, UntouchedAnglesAndOffsetsGoIntoTheLabelAsTyped) {
    Build(1, {{10, "300"}, {7, "200"}, {11, "500"}, {8, "350"}, {13, "-400"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(Model().Height, -400) << "a top below the base is accepted";
    EXPECT_EQ(Label(7), "Offset X = 0.0");
    EXPECT_EQ(Label(10), "Top angle = 0.0");
}

// The lengths above 0 and the height not 0, each on its own panel, which comes forward.
TEST_F(RectToRectWindow, RefusedEntriesShowTheirBoxOnItsPanel) {
    const QString greater = Messages::MessageText(8) + "0";
    const QString notZero = Messages::MessageText(15) + "0";
    // Types count from 0 here, and onMore tells which panel holds the box. The split differs by
    // type: the base length X is on the More panel for type 0 (box 4) but on the first panel for
    // type 3 (box 27).
    struct Case { int type, box; const char* text; QString message; bool onMore; } cases[] = {
        {0, 0, "0", greater, false}, {0, 1, "-5", greater, false}, {0, 3, "0", greater, true},
        {0, 4, "0", greater, true},  {0, 6, "0", notZero, true},   {1, 7, "0", greater, false},
        {1, 10, "0", greater, true}, {1, 13, "0", notZero, true},  {2, 20, "-1", greater, true},
        {2, 21, "0", notZero, true}, {3, 26, "0", greater, false}, {3, 27, "0", greater, false},
        {3, 32, "0", notZero, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1) + " box " + std::to_string(c.box));
        // A new window for each case keeps the previous case's bad entry out of this one.
        Reopen();
        StepTo(c.type);
        Fill(Entries[c.type]);
        // Has to follow Fill, which would otherwise put the valid text back.
        Type(c.box, QString::fromLatin1(c.text));
        // Look at the other panel first, so that the refusal has to bring the box's forward.
        if (c.onMore) window->btnBack_Click(c.type);
        else window->btnMore_Click(c.type);
        PressPattern();
        EXPECT_TRUE(Refused(c.message, c.box));
        EXPECT_TRUE(c.onMore ? MoreShown(c.type) : TypeShown(c.type));
        EXPECT_EQ(window->LabelList->Count(), 2) << "only the comment lines";
    }
}

TEST_F(RectToRectWindow, AnEmptyBoxOnAnotherTypesPanelIsNoNumber) {
    Fill(Entries[0]);
    // Box 30 is the fourth type's offset Y, while the first type is being built from valid
    // entries: the build reads this box although its type is not selected.
    Type(30, "");
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(LastMessage(), Messages::MessageText(9));
    EXPECT_FALSE(window->ModelReady);
}

TEST_F(RectToRectWindow, ATurnedTopFoldedOnEverySide) {
    StepTo(3);
    Fill(Entries[3]);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    Shot("RectToRect4_pattern");
    // Switching to the model view has to leave the model ready and something drawn.
    window->btnView_Click(2);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("RectToRect4_model");
    window->btnMore_Click(3);
    Shot("RectToRect4_more");
    window->btnBack_Click(3);
    // Back to the first type with unfilled boxes, so the loop can step forward through the panels.
    Reopen();
    for (int t = 0; t < 3; ++t) {
        if (t) window->btnPoint_Click(0);
        Shot(QString("RectToRect%1_panel").arg(t + 1));
        window->btnMore_Click(t);
        Shot(QString("RectToRect%1_more").arg(t + 1));
        window->btnBack_Click(t);
    }
    // The fourth type's More panel was captured above with its entries, which leaves its first
    // panel.
    window->btnPoint_Click(0);
    Shot("RectToRect4_panel");
}
