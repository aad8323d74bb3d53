// What the rectangle (radius) to round and the rectangle to ellipse windows share: their start,
// the axis a tilt needs, the half pattern only where the shape is symmetric, and diagonals only
// for a base with round corners.
#include <QAbstractButton>
#include <QCheckBox>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "shapewindow/frmDimensionOptions.h"
#include "tests/support/TransitionWindowKit.h"
#include "tests/support/WhenModal.h"

namespace {

using transitiontest::BoxTexts;

struct RadiusToRound {
    using Window = frmRectRound2;
    static constexpr const char* Category = "Rectangle (Radius) to Round";
    static constexpr int Help = 2180, Boxes = 14, Radius1 = 10, Radius2 = 11, TopAngle = 12, BaseAngle = 13;
    static BoxTexts Entries(int type) {
        return type == 0 ? BoxTexts{{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}}
                         : BoxTexts{{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"},
                                    {9, "350"}, {11, "50"}, {12, "12"}, {13, "-8"}};
    }
};

struct RectangleToEllipse {
    using Window = frmRectEllipse;
    static constexpr const char* Category = "Rectangle to Ellipse";
    static constexpr int Help = 2300, Boxes = 16, Radius1 = 10, Radius2 = 11, TopAngle = 14, BaseAngle = 15;
    static BoxTexts Entries(int type) {
        return type == 0 ? BoxTexts{{0, "400"}, {12, "250"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}}
                         : BoxTexts{{4, "400"}, {13, "250"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"},
                                    {9, "350"}, {11, "50"}, {14, "10"}, {15, "-6"}};
    }
};

template <typename K>
class TiltingWindow : public transitiontest::TransitionWindowTest<typename K::Window> {
protected:
    // A fresh type 2 window, its entries changed and the two axes chosen (or none, -1).
    void BuildType2(const BoxTexts& changes, int topAxis, int baseAxis, bool half = false) {
        this->Reopen();
        this->Settings().HalfPattern = half;
        this->StepTo(1);
        this->Fill(K::Entries(1));
        this->Fill(changes);
        for (int i : {0, 1}) {
            this->Choose("optTopAngle", i, i == topAxis);
            this->Choose("optBaseAngle", i, i == baseAxis);
        }
        this->PressPattern();
    }
};

using Kinds = ::testing::Types<RadiusToRound, RectangleToEllipse>;
TYPED_TEST_SUITE(TiltingWindow, Kinds);

} // namespace

TYPED_TEST(TiltingWindow, OpensOnType1WithTheYAxesChosenAndDiagonalsOffered) {
    auto* w = this->window;
    for (const char* group : {"optTopAngle", "optBaseAngle"}) {
        EXPECT_EQ(w->OptionButtonValue(group, 0), false) << group;
        EXPECT_EQ(w->OptionButtonValue(group, 1), true) << group;
        auto* button = w->template findChild<QAbstractButton*>(QString(group) + "0");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget()->parentWidget(), w->pboxMore[1]) << group;
        EXPECT_EQ(button->text(), "Angle about X-axis");
    }
    // The angles sit on the second side view, the radii on the plans.
    EXPECT_EQ(this->Box(TypeParam::TopAngle)->parentWidget(), w->pboxMore[1]);
    EXPECT_EQ(this->Box(TypeParam::BaseAngle)->parentWidget(), w->pboxMore[1]);
    EXPECT_EQ(this->Box(TypeParam::Radius1)->parentWidget(), w->Picture1[0]);
    EXPECT_EQ(this->Box(TypeParam::Radius2)->parentWidget(), w->Picture1[1]);
}

// A non-zero angle needs its axis: message 23 in a plain box, once even with both axes missing,
// and nothing built, no box blamed. An angle of 0 needs none.
TYPED_TEST(TiltingWindow, ATiltNeedsItsAxis) {
    struct Case { int topAxis, baseAxis; BoxTexts changes; bool built; } cases[] = {
        {-1, -1, {}, false},
        {1, -1, {}, false},
        {-1, 0, {}, false},
        {-1, -1, {{TypeParam::TopAngle, "0"}, {TypeParam::BaseAngle, "0"}}, true},
    };
    for (const auto& c : cases) {
        this->BuildType2(c.changes, c.topAxis, c.baseAxis);
        EXPECT_EQ(this->window->ModelReady, c.built) << c.topAxis << " " << c.baseAxis;
        if (c.built) {
            EXPECT_EQ(this->boxes->Count(), 0) << this->LastMessage().toStdString();
            EXPECT_GT(this->Ink(), 50);
        } else {
            EXPECT_TRUE(this->OnePlainBox(23));
            EXPECT_EQ(this->Ink(), 0);
        }
    }
    // With the top about Y, 30 degrees tilt the top about Y alone.
    this->BuildType2({{TypeParam::TopAngle, "30"}}, 1, 0);
    ASSERT_TRUE(this->window->ModelReady);
    EXPECT_DOUBLE_EQ(this->Model().TopTiltY, MathModule::DegToRad(30));
    EXPECT_EQ(this->Model().TopTiltX, 0);
    EXPECT_DOUBLE_EQ(this->Model().BaseTiltX, MathModule::DegToRad(this->Box(TypeParam::BaseAngle)->text().toDouble()));
    EXPECT_EQ(this->Model().BaseTiltY, 0);
}

// Only a surface symmetric about the X-Z plane is halved: an offset in Y or a tilt about X
// switches the half pattern off with message 19 and draws the whole; an offset in X and tilts
// about Y keep it.
TYPED_TEST(TiltingWindow, HalfPatternOnlyWhereTheShapeIsSymmetric) {
    struct Case { BoxTexts changes; int topAxis, baseAxis; bool kept; } cases[] = {
        {{{8, "5"}}, 1, 1, false},
        {{{8, "0"}}, 0, 1, false},
        {{{8, "0"}}, 1, 0, false},
        {{{8, "0"}, {7, "5"}}, 1, 1, true},
    };
    for (const auto& c : cases) {
        this->BuildType2(c.changes, c.topAxis, c.baseAxis, true);
        ASSERT_TRUE(this->window->ModelReady) << this->LastMessage().toStdString();
        if (c.kept) {
            EXPECT_EQ(this->boxes->Count(), 0) << this->LastMessage().toStdString();
        } else {
            EXPECT_TRUE(this->OnePlainBox(19));
        }
        EXPECT_EQ(this->Settings().HalfPattern, c.kept);
        const QStringList lines = this->Labels();
        EXPECT_TRUE(lines.last().startsWith(QString(TypeParam::Category) +
                                            (c.kept ? "  Half pattern  " : "  Full pattern  ")))
            << lines.last().toStdString();
        const int n = this->Settings().segs / 2 + 1;
        EXPECT_EQ(this->Model().PatternSurface->List1->Count(), c.kept ? 2 * n + 2 : 4 * n + 2);
    }
}

// A radius of exactly T/2 on the outside line compensates to a sharp corner: diagonals are
// then neither offered nor drawn, and a standing request lapses. A round corner keeps both.
TYPED_TEST(TiltingWindow, DiagonalsOnlyForRoundCorners) {
    struct Case { int type; QString radius; double thickness; int16_t side; bool offered; } cases[] = {
        {0, "1", 2, 2, false}, {1, "1", 2, 2, false}, {0, "0", 0, 0, false},
        {0, "1", 2, 0, true},  {1, "5", 2, 2, true},
    };
    for (const auto& c : cases) {
        const int radiusBox = c.type == 0 ? TypeParam::Radius1 : TypeParam::Radius2;
        this->BuildWith(c.type, TypeParam::Entries(c.type), {{radiusBox, c.radius}}, c.thickness, c.side);
        ASSERT_TRUE(this->window->ModelReady) << this->LastMessage().toStdString();
        const int plain = this->Ink();
        EXPECT_EQ(this->Model().BaseRad1 != 0, c.offered);
        this->window->Display->DiagonalsRequested = true;
        this->PressPattern();
        ASSERT_TRUE(this->window->ModelReady);
        EXPECT_EQ(this->window->DiagonalsAllowed, c.offered) << c.radius.toStdString();
        EXPECT_EQ(this->window->Display->DiagonalsRequested, c.offered);
        if (c.offered) {
            EXPECT_GT(this->Ink(), plain) << "the diagonals are drawn";
        } else {
            EXPECT_EQ(this->Ink(), plain) << "no diagonals are drawn";
        }
        bool enabled = !c.offered;
        testsupport::WhenModal([&](QWidget* modal) {
            auto* d = qobject_cast<frmDimensionOptions*>(modal);
            ASSERT_TRUE(d);
            enabled = d->chkDimensions[1]->isEnabled();
            d->btnCancel->click();
        });
        this->window->DimensionOptionsDialog();
        EXPECT_EQ(enabled, c.offered) << "the dimension options offer the diagonals";
    }
}
