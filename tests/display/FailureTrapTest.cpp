// What the display engine traps: a run-time failure (a GeometryError) ends the redraw quietly,
// or passes over the one surface, dimension or label block it struck; a programming error is
// no such failure and reaches the caller.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "tests/support/DisplayTestKit.h"

using namespace displaytest;
using testsupport::RecordingDevice;

namespace {

enum class Failure { RunTime, Programming };

[[noreturn]] void Fail(Failure f) {
    if (f == Failure::RunTime) geometry::Raise(geometry::ErrorKind::OutOfRange);
    throw std::logic_error("a programming error");
}

// Fails, once, on the first solid line of a colour or on the first text.
class FailingDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    std::optional<platform::ColorRef> lineColour;
    bool onText = false;
    Failure failure = Failure::RunTime;

    void Polyline(const std::vector<platform::PixelPoint>& points, const platform::Pen& pen) override {
        if (lineColour == pen.color && pen.style == platform::PenStyle::Solid) {
            lineColour.reset();
            Fail(failure);
        }
        RecordingDevice::Polyline(points, pen);
    }
    void TextOut(double x, double y, const QString& text, const platform::TextFont& font) override {
        if (onText) {
            onText = false;
            Fail(failure);
        }
        RecordingDevice::TextOut(x, y, text, font);
    }
    int LinesOf(platform::ColorRef colour) const {
        int n = 0;
        for (const auto& l : Polylines()) n += l.pen.color == colour && l.pen.style == platform::PenStyle::Solid;
        return n;
    }
};

struct FailureTrap : DisplayFixture {
    FailingDevice failing{1000, 500, 72};
};

TEST_F(FailureTrap, AFailingStepOfTheModelEndsTheRedraw) {
    views->Add(PatternView());
    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        auto model = std::make_shared<CylinderModel>();
        model->EditPattern = [f](CRuleSurf&) { Fail(f); };
        if (f == Failure::RunTime) {
            EXPECT_FALSE(Draw(model));
            EXPECT_FALSE(display.DrawSucceeded());
        } else {
            EXPECT_THROW(Draw(model), std::logic_error);
        }
    }
}

TEST_F(FailureTrap, AModelViewMeasuresItsPatternOnlyWhereThePatternBuilds) {
    // A model view sizes its pattern too, for the pattern view to come; a pattern that fails
    // at run time is not measured, and a programming error in it is no such failure.
    views->Add(DisplayProcesses::DefaultView());
    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        auto model = std::make_shared<CylinderModel>();
        model->EditPattern = [f](CRuleSurf&) { Fail(f); };
        if (f == Failure::RunTime)
            EXPECT_TRUE(Draw(model));
        else
            EXPECT_THROW(Draw(model), std::logic_error);
    }
}

TEST_F(FailureTrap, AModelViewPassesOverTheSurfaceThatFails) {
    views->Add(DisplayProcesses::DefaultView());
    const platform::ColorRef cut = GlobalOptions().DisplayCutColor;
    ASSERT_TRUE(Draw(std::make_shared<TwoPieceModel>(), true, &failing));
    const int whole = failing.LinesOf(cut);

    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        failing.ClearLog();
        failing.lineColour = cut;
        failing.failure = f;
        if (f == Failure::RunTime) {
            EXPECT_TRUE(Draw(std::make_shared<TwoPieceModel>(), true, &failing));
            // The second tube is drawn whole; the first stopped at its first line.
            EXPECT_GE(failing.LinesOf(cut), whole / 2);
            EXPECT_LT(failing.LinesOf(cut), whole);
            EXPECT_EQ(display.DisplayedSurfaces()->Count(), 2) << "a stand-in keeps the surfaces' numbers";
        } else {
            EXPECT_THROW(Draw(std::make_shared<TwoPieceModel>(), true, &failing), std::logic_error);
        }
    }
}

TEST_F(FailureTrap, ADimensionThatFailsIsPassedOver) {
    views->Add(PatternView());
    dims->Add(CDimension{1, 1, 1, 1, 2, 1});
    dims->Add(CDimension{1, 1, 2, 1, 1, 3});
    const platform::ColorRef dimension = GlobalOptions().DisplayDimensionColor;
    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        failing.ClearLog();
        failing.lineColour = dimension;
        failing.failure = f;
        if (f == Failure::RunTime) {
            EXPECT_TRUE(Draw(std::make_shared<CylinderModel>(), false, &failing));
            EXPECT_EQ(failing.LinesOf(dimension), 1) << "the second dimension follows";
            EXPECT_EQ(failing.Texts().size(), 1u);
        } else {
            EXPECT_THROW(Draw(std::make_shared<CylinderModel>(), false, &failing), std::logic_error);
        }
    }
}

TEST_F(FailureTrap, ALabelBlockThatFailsIsLeftForTheNextRedraw) {
    views->Add(PatternView());
    labels->Add(CLabel{"Label line"});
    display.LabelPoint = std::make_shared<C3DPoint>(0, -40, 0);
    ASSERT_TRUE(Draw(std::make_shared<CylinderModel>(), false, &failing));
    for (Failure f : {Failure::RunTime, Failure::Programming}) {
        failing.onText = true;
        failing.failure = f;
        if (f == Failure::RunTime)
            EXPECT_NO_THROW(display.AddLabel());
        else
            EXPECT_THROW(display.AddLabel(), std::logic_error);
    }
}

} // namespace
