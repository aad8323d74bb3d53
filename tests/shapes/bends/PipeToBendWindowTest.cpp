#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CPipeToBend.h"
#include "tests/support/ShapeWindowKit.h"

namespace {


class PipeToBendWindow : public testsupport::ShapeWindowTest<frmPipeToBend> {
protected:
    CPipeToBend& Model() { return ModelOf<CPipeToBend>(); }
    // Pipe diameter, bend diameter, bend centre-line radius, pipe centre height, pipe length.
    static BoxTexts Entries(const char* pipe, const char* bend, const char* radius, const char* height, const char* length) {
        return {{0, pipe}, {1, bend}, {2, radius}, {3, height}, {4, length}};
    }
    // The worked case: R 100, r_b 50, r_p 30, H 120, L 300.
    static BoxTexts Worked() { return Entries("60", "100", "100", "120", "300"); }
    void BuildWith(const BoxTexts& texts, const std::function<void(CPatternSettings&)>& settings = {}) {
        Reopen();
        if (settings) settings(*window->PatternSettings);
        Fill(texts);
        PressPattern();
    }
};

} // namespace

TEST_F(PipeToBendWindow, TheWorkedCaseFillsTheModelAndTheLabel) {
    BuildWith(Worked());
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_DOUBLE_EQ(Model().PipeRadius, 30);
    EXPECT_DOUBLE_EQ(Model().BendRadius, 50);
    EXPECT_DOUBLE_EQ(Model().BendCLRadius, 100);
    EXPECT_DOUBLE_EQ(Model().PipeCLHeight, 120);
    EXPECT_DOUBLE_EQ(Model().PipeLength, 300);
    EXPECT_EQ(Drawn(), 1) << "the pipe's pattern alone";
    const QStringList lines{"Pipe diameter = 60", "Bend diameter = 100", "Bend center line radius = 100",
                            "Pipe center height = 120", "Pipe length = 300", "Thickness = 0"};
    ASSERT_EQ(window->LabelList->Count(), 9);
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(Label(i + 3), lines[i]);
    EXPECT_TRUE(Label(9).startsWith("Pipe to Bend  Full pattern  "));
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn(), 14) << "the bend's thirteen pieces and the pipe";
}

// The pipe's diameter is on the material line, the bend's as typed; the wrapped template
// reaches the model.
TEST_F(PipeToBendWindow, OnlyThePipeIsCompensatedForThickness) {
    BuildWith(Entries("60", "100", "100", "110", "300"), [](CPatternSettings& s) {
        s.Thickness = 4;
        s.InOutMean = 1;  // inside
        s.TemplateType = 1;
    });
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Model().PipeRadius, 32);
    EXPECT_DOUBLE_EQ(Model().BendRadius, 50);
    EXPECT_EQ(Model().TemplateType, 1);
    EXPECT_DOUBLE_EQ(Model().Thickness, 4);
    EXPECT_EQ(Label(8), "Thickness = 4");
    // On the inside line, a bend as wide as the pipe is too narrow for the pipe's mean line.
    BuildWith(Entries("60", "60", "100", "120", "300"), [](CPatternSettings& s) {
        s.Thickness = 4;
        s.InOutMean = 1;
    });
    EXPECT_TRUE(Refused(Msg(12) + "64", 1));
}

// The checks in their order, each refusing with its text on its box; box 3 is checked twice.
TEST_F(PipeToBendWindow, RefusesWhatMakesNoJunction) {
    struct Case {
        BoxTexts texts;
        QString message;
        int focus;
    } cases[] = {
        // A pipe of no size, before the thickness check that thickness 0 would pass.
        {Entries("0", "100", "100", "120", "300"), Msg(10), 0},
        {Entries("-60", "100", "100", "120", "300"), Msg(10), 0},
        {Entries("60", "59.9", "100", "120", "300"), Msg(12) + "60", 1},
        {Entries("60", "100", "100", "29", "300"), Msg(12) + "30", 3},
        {Entries("60", "100", "49", "120", "300"), Msg(12) + "50", 2},
        {Entries("60", "100", "100", "120.5", "300"), Msg(13) + "120", 3},
        // L equal to the root: sqrt(150^2 - 90^2) = 120.
        {Entries("60", "100", "100", "120", "120"), Msg(8) + "120", 4},
        {Entries("60", "100", "100", "120", "50"), Msg(8) + "120", 4},
        // The order: box 3's lower limit before box 2, its upper limit after.
        {Entries("60", "100", "49", "29", "300"), Msg(12) + "30", 3},
        {Entries("60", "100", "49", "500", "300"), Msg(12) + "50", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " on box " + std::to_string(c.focus));
        Build(0, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
    // Thickness 4, diameter 4 as an outside dimension leaves no radius for the material.
    BuildWith(Entries("4", "100", "100", "120", "300"), [](CPatternSettings& s) {
        s.Thickness = 4;
        s.InOutMean = 2;
    });
    EXPECT_TRUE(Refused(Msg(17), 0));
    // A bend so large that the reach of its cut overflows has no limit to show: the build ends
    // as a failure, never as a message with a number that is none.
    BuildWith(Entries("60", "100", "1e200", "120", "1e300"));
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(Ink(), 0);
    EXPECT_EQ(LastMessage(), Msg(76));
}

TEST_F(PipeToBendWindow, AcceptsTheLimitsThatStillMakeAJunction) {
    const BoxTexts cases[] = {
        Entries("60", "100", "100", "30", "300"),       // H = r_p: the pipe on the base plane
        Entries("60", "100", "100", "120", "300"),      // H = R + r_b - r_p: level with the top
        Entries("60", "100", "100", "120", "120.001"),  // just beyond the root
        Entries("60", "100", "50", "60", "300"),        // R = r_b
    };
    for (const BoxTexts& texts : cases) {
        BuildWith(texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_EQ(Drawn(), 1);
    }
}

// Equal diameters and no thickness: the pipe touches the tube's sides and its pattern carries
// the corners; a pipe and a bend to look at.
TEST_F(PipeToBendWindow, EqualDiametersDrawTheCornersAndShots) {
    BuildWith(Entries("100", "100", "150", "120", "400"), [](CPatternSettings& s) { s.segs = 12; });
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    ASSERT_EQ(Drawn(), 1);
    const CRuleSurf& pattern = *window->Display->Surfaces->Item(1);
    for (int i = 1; i <= pattern.List2->Count(); ++i)
        EXPECT_EQ(pattern.List2->Item(i)->Flag, i == 7 || i == 19 ? PointFlag::KeyCorner : PointFlag::Alternating(i)) << i;

    BuildWith(Worked());
    ASSERT_TRUE(window->ModelReady);
    Shot("PipeToBend-pattern");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    Shot("PipeToBend-model");
    window->btnView_Click(7);  // from the side the panel's sketch shows
    Shot("PipeToBend-model-side");
    testsupport::SaveShot(window->Picture1[0]->grab().toImage().scaled(550, 550, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                          "PipeToBend-panel");
}
