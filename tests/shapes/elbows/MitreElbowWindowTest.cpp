// The mitre elbow window offscreen: its design, the five numbers it hands the model, its label
// of the two comments, the two boxes it holds where the outline would break, and the pattern
// settings that change nothing.
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CMitreElbow.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

// Drives the elbow window as a user would: text goes into five numbered boxes, the pattern button
// is pressed, and the result is read from the model, the label, the drawing and the message boxes.
// An accepted entry leaves ModelReady set and three surfaces on the display; a refused one leaves
// a message and, for a bad box, the focus in that box. Settings and comments are set before the
// build that is to use them. Model() and Drawn() look at what the last build left, so they are
// called after it.
class MitreElbowWindow : public testsupport::ShapeWindowTest<frmMitreElbow> {
protected:
    CMitreElbow& Model() const { return ModelOf<CMitreElbow>(); }
    // The drawn patterns' points, in order.
    std::vector<C3DPoint> Drawn() const {
        // The points are copied by value, List1 before List2 for each surface, so a set taken
        // before a redraw stays as it was and can be compared index by index with the set taken
        // after.
        std::vector<C3DPoint> points;
        for (const auto& s : *window->Display->Surfaces)
            for (const auto* list : {&s->List1, &s->List2})
                for (const auto& p : **list) points.push_back(*p);
        return points;
    }
};

// By box number: plan width, end 1 length, end 2 length, angle in degrees and depth, as the
// model's fields show once the pattern is built.
const testsupport::BoxTexts Worked = {{0, "100"}, {1, "200"}, {2, "300"}, {3, "90"}, {4, "50"}};

} // namespace

TEST_F(MitreElbowWindow, TheDesignHasOnePanelNoHelpAndNoLaps) {
    EXPECT_EQ(window->lblDtype->text(), "Type 1");
    for (auto* box : window->txtParameter) {
        EXPECT_EQ(box->parentWidget(), window->Picture1[0]);
    }
    const auto captions = window->Picture1[0]->findChildren<QLabel*>();
    const auto depth = std::find_if(captions.begin(), captions.end(), [](QLabel* l) { return l->text() == "Depth"; });
    ASSERT_NE(depth, captions.end());
    EXPECT_LT((*depth)->geometry().right(), Box(4)->x()) << "beside box 4";
    EXPECT_EQ((*depth)->y(), Box(4)->y());
    EXPECT_EQ(window->Text1, nullptr) << "no note";

    // The one overflow panel, which nothing shows.
    ASSERT_EQ(window->pboxMore.size(), 1u);
    EXPECT_FALSE(window->pboxMore[0]->isVisible());
    // isVisibleTo asks whether the button would show if the panel did, so a panel that is itself
    // hidden cannot make this pass.
    EXPECT_FALSE(window->btnMore[0]->isVisibleTo(window->Picture1[0]));

    // "Preview" stands beside the pattern button and does nothing.
    ASSERT_NE(window->btnPreview, nullptr);
    EXPECT_EQ(window->btnPreview->text(), "Preview");
    EXPECT_EQ(window->btnPreview->parentWidget(), window->fraControls2);
    EXPECT_TRUE(window->btnPreview->isVisible());
    EXPECT_FALSE(window->btnPreview->geometry().intersects(window->btnView[9]->geometry()));
    // Valid entries go in first, so that the empty result after the click comes from the button
    // and not from empty boxes.
    Fill(Worked);
    QTest::mouseClick(window->btnPreview, Qt::LeftButton);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 0);
    EXPECT_EQ(Ink(), 0);
    Shot("MitreElbowWindow");
}

TEST_F(MitreElbowWindow, ItHandsTheModelTheFiveNumbersAndLabelsOnlyTheComments) {
    window->Comment1 = "Job 12";
    window->Comment2 = "Duct run B";
    // With a thickness and a side set, an allowance for the metal would move the widths off the
    // typed 100.
    window->PatternSettings->Thickness = 3;
    window->PatternSettings->InOutMean = 1;
    Fill(Worked);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    const CMitreElbow& m = Model();
    EXPECT_EQ(m.Dtype, 0);
    EXPECT_EQ(m.End1PlanWidth, 100) << "no thickness is applied";
    EXPECT_EQ(m.End2PlanWidth, 100);
    EXPECT_EQ(m.End1Length, 200);
    EXPECT_EQ(m.End2Length, 300);
    EXPECT_EQ(m.End1Depth, 50);
    EXPECT_EQ(m.End2Depth, 50);
    // The typed degrees become radians with the sign turned: 90 gives -pi/2.
    EXPECT_DOUBLE_EQ(m.CenterLineAngle, -90 * Pi / 180);
    EXPECT_EQ(Labels(), (QStringList{"Job 12", "Duct run B"}));
    ASSERT_TRUE(window->Display->Surfaces);
    EXPECT_EQ(window->Display->Surfaces->Count(), 3) << "both wrappers and the cheek";
    EXPECT_GT(Ink(), 50);
    for (auto* box : window->txtParameter) EXPECT_EQ(box->palette().color(QPalette::Text), Qt::black);
    Shot("MitreElbowPatterns");

    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(window->Display->Surfaces->Count(), 1) << "one surface round the outline";
    EXPECT_EQ(window->Display->Surfaces->Item(1)->List1->Count(), 7);
    Shot("MitreElbowModel");
    window->btnView_Click(2);
    Shot("MitreElbowModelSide");
}

// Each end must be at least half the width's size over the size of tan(angle / 2). Width 100 at 90
// degrees gives 50 / tan 45 = 50, so 49.9 is refused; at 270 the tangent is -1 and the limit is 50
// again. At 60 it is 50 / tan 30 = 86.6025, just over the 86.6 typed. Width 1e308 at 1 degree
// gives about 5.7e309, past the largest double.
TEST_F(MitreElbowWindow, TheAngleAndTheEndLengthsAreHeldWhereTheOutlineBreaks) {
    struct Case {
        const char* what;
        BoxTexts texts;
        // The box expected to take the focus, or -1 where the failure belongs to no box.
        int focus;
        QString message;
    } cases[] = {
        {"angle 0", {{0, "100"}, {1, "200"}, {2, "300"}, {3, "0"}, {4, "50"}}, 3, Msg(8) + "0"},
        {"negative angle", {{0, "100"}, {1, "200"}, {2, "300"}, {3, "-90"}, {4, "50"}}, 3, Msg(8) + "0"},
        {"angle 360", {{0, "100"}, {1, "200"}, {2, "300"}, {3, "360"}, {4, "50"}}, 3, Msg(5) + "360"},
        {"angle above 360", {{0, "100"}, {1, "200"}, {2, "300"}, {3, "450"}, {4, "50"}}, 3, Msg(5) + "360"},
        {"end 1 short at 90", {{0, "100"}, {1, "49.9"}, {2, "300"}, {3, "90"}, {4, "50"}}, 1, Msg(12) + "50"},
        // 86.6025..., shown rounded up so that the value shown passes.
        {"end 2 short at 60", {{0, "100"}, {1, "200"}, {2, "86.6"}, {3, "60"}, {4, "50"}}, 2, Msg(12) + "86.7"},
        {"end 1 short the other way", {{0, "100"}, {1, "20"}, {2, "300"}, {3, "270"}, {4, "50"}}, 1, Msg(12) + "50"},
        {"negative width: the limit of its size", {{0, "-100"}, {1, "40"}, {2, "300"}, {3, "90"}, {4, "50"}}, 1,
         Msg(12) + "50"},
        {"negative end 2 at a straight duct", {{0, "100"}, {1, "200"}, {2, "-1"}, {3, "180"}, {4, "50"}}, 2,
         Msg(12) + "0"},
        {"not a number", {{0, "100"}, {1, "200"}, {2, "300"}, {3, "ninety"}, {4, "50"}}, 3, Msg(9)},
        // A limit beyond any number is a run-time failure, never a message with no number in it.
        {"a limit that overflows", {{0, "1e308"}, {1, "200"}, {2, "300"}, {3, "1"}, {4, "50"}}, -1, Msg(76)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps the messages, focus and model of the case before out of
        // this one.
        Reopen();
        Fill(c.texts);
        PressPattern();
        if (c.focus < 0) {
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_FALSE(window->ModelReady);
            EXPECT_EQ(Ink(), 0);
            continue;
        }
        if (c.message == Msg(9)) {
            // The entry check's question box, not a "User Error".
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_FALSE(window->ModelReady);
            EXPECT_TRUE(HasFocus(c.focus));
            continue;
        }
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
}

// Widths and depths are taken as typed, and ends exactly at the limit or a straight duct pass.
TEST_F(MitreElbowWindow, WidthsAndDepthsAreTakenAsTyped) {
    // These sit at or inside the end limit: 86.61 clears 86.6025 at 60 degrees, 250 clears 100 /
    // tan 22.5 = 241.4 at 45, and with width 0 the limit is 0, so lengths of 0 pass.
    const BoxTexts cases[] = {
        {{0, "-100"}, {1, "200"}, {2, "300"}, {3, "90"}, {4, "50"}},
        {{0, "100"}, {1, "200"}, {2, "300"}, {3, "90"}, {4, "-50"}},
        {{0, "0"}, {1, "0"}, {2, "0"}, {3, "90"}, {4, "0"}},
        {{0, "100"}, {1, "200"}, {2, "300"}, {3, "180"}, {4, "50"}},
        {{0, "100"}, {1, "86.61"}, {2, "86.61"}, {3, "60"}, {4, "50"}},
        // (W/2)/tan 45 degrees with the program's pi is a hair above W/2: W/2 itself meets it.
        {{0, "100"}, {1, "50"}, {2, "50"}, {3, "90"}, {4, "50"}},
        {{0, "100"}, {1, "200"}, {2, "300"}, {3, "300"}, {4, "1e6"}},
        {{0, "200"}, {1, "300"}, {2, "250"}, {3, "45"}, {4, "50"}},
    };
    int shot = 0;
    for (const auto& texts : cases) {
        // The trace picks width, angle and depth by position, so each list must give its boxes in
        // order from 0.
        SCOPED_TRACE(texts[0].second.toStdString() + " " + texts[3].second.toStdString() + " " +
                     texts[4].second.toStdString());
        Reopen();
        Fill(texts);
        PressPattern();
        EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(boxes->Count(), 0);
        ASSERT_TRUE(window->Display->Surfaces);
        EXPECT_EQ(window->Display->Surfaces->Count(), 3);
        Shot(QString("MitreElbowAccepted%1").arg(++shot));
    }
}

TEST_F(MitreElbowWindow, ThePatternSettingsChangeNothing) {
    Fill(Worked);
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    const std::vector<C3DPoint> before = Drawn();
    // A reference to the window's own settings, so that the changes below reach the redraw.
    CPatternSettings& s = *window->PatternSettings;
    s.HalfPattern = true;
    s.JoinType = LapBits::All;
    s.LapSize = 25;
    s.segs = 5;
    s.JoinAngle = 40;
    window->Redraw();
    ASSERT_TRUE(window->ModelReady);
    const std::vector<C3DPoint> after = Drawn();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-12) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-12) << i;
    }
    // The comments were not set in this test, so the two label lines are blank.
    EXPECT_EQ(Labels(), (QStringList{"", ""})) << "a half pattern writes no category line either";
}
