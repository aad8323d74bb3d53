/*
 * Drives the reducing breech window the way a user would and checks what comes out: message boxes,
 * model values, drawn surfaces and label lines. A case opens a window, steps to an entry type,
 * fills that type's numbered boxes, picks a piece and presses the pattern or the view button; the
 * results are then read back from the window and its model. Types are counted from 0 in the code
 * and from 1 in the traces. The long sweep goes further and rebuilds the accepted models to
 * measure their generators.
 */
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/Breeches.h"
#include "shapes/breeches/model/CBreechReducing.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

// The sweep tells a failed construction from an ordinary refusal by comparing with this text, so
// it must match the window's message letter for letter; otherwise the comparison can never fail.
const QString kNoJoint = QStringLiteral("These dimensions give no joint between the trunk and the legs.");

class BreechReducingWindow : public testsupport::ShapeWindowTest<frmBreechReducing> {
protected:

    QRadioButton* Piece(int i) const {
        // The number belongs to the button's object name. It is neither the place on the screen,
        // where button 2 stands above button 1, nor the value of Miscellaneous, which is one more
        // than it.
        return window->findChild<QRadioButton*>(QStringLiteral("optPatternSelect%1").arg(i));
    }
    // A fresh window of the type, with the material, the entries and a piece, and the pattern
    // pressed.
    void Enter(int type, const BoxTexts& texts, double thickness = 0, int16_t side = 0, int piece = 0) {
        // The order matters: a new window drops the entries and piece of the case before, the type
        // must be current before its boxes are filled, and the material must be set before the
        // pattern is pressed.
        Reopen();
        StepTo(type);
        window->PatternSettings->Thickness = thickness;
        window->PatternSettings->InOutMean = side;
        Fill(texts);
        // A negative piece leaves the choice open, so the press below cannot give a pattern. The
        // default of 0 picks the trunk, which keeps a missing piece from hiding the refusal a case
        // is after.
        if (piece >= 0) Piece(piece)->click();
        PressPattern();
    }
    CBreechReducing& Model() const { return ModelOf<CBreechReducing>(); }
    const CRuleSurfs& Drawn() const { return *window->Display->Surfaces; }
};

// Pipe 100, cones 60 and 80, main pipe 150, branch 160, at 35 and 25 degrees.
const testsupport::BoxTexts kTypeThree = {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "160"}, {16, "35"}, {17, "25"}};

} // namespace

TEST_F(BreechReducingWindow, OpensOnTypeOneWithNoPieceChosen) {
    // 0 stands for no piece, and the model develops nothing for it; 1 is the trunk, 2 leg A and 3
    // leg B.
    EXPECT_EQ(window->Miscellaneous, 0);
    // From the top: "Trunk", "Right Branch", "Left Branch", beside the pattern button.
    const char* fromTheTop[] = {"Trunk", "Right Branch", "Left Branch"};
    // Button numbers in the order of the texts above: the right branch is button 2 and the left
    // branch button 1.
    const int index[] = {0, 2, 1};
    // Starts below 0 so that a first button at y 0 still passes; after that every button must lie
    // strictly lower than the one before.
    int top = -1;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = Piece(index[i]);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), fromTheTop[i]);
        EXPECT_EQ(b->parentWidget(), window->fraControls2);
        EXPECT_FALSE(b->isChecked());
        EXPECT_GT(b->y(), top);
        top = b->y();
    }
    for (int type = 1; type <= 3; ++type) {
        // The picture is taken before the click, so the window as it opened counts as type 1.
        Shot(QStringLiteral("reducing-breech-type%1").arg(type));
        window->btnPoint_Click(0);
    }
}

TEST_F(BreechReducingWindow, APatternNeedsAPieceAndAModelViewShowsAllThree) {
    StepTo(1);
    // Leg A, on the left, at 20 degrees; leg B at 50.
    Fill({{5, "100"}, {6, "60"}, {7, "150"}, {8, "160"}, {9, "20"}, {10, "50"}});
    // The entries are good, so the missing piece is the one thing left to refuse. Nothing may be
    // built or drawn after that.
    PressPattern();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "A pattern must be selected");
    EXPECT_NE(boxes->Last().title, "User Error");
    EXPECT_FALSE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 0);
    EXPECT_EQ(Ink(), 0);
    // Two lines come before the six entries of this type, and the thickness and the pattern kind
    // come after them.
    EXPECT_EQ(window->LabelList->Count(), 2 + 6 + 2) << "the label list is rebuilt in full";

    boxes->Clear();
    // The same window with still no piece chosen: a view draws the trunk and both legs, so it must
    // not ask for one.
    window->btnView_Click(0);
    EXPECT_EQ(boxes->Count(), 0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn().Count(), 3);
    EXPECT_GT(Ink(), 50);
    Shot("reducing-breech-model");

    // Each piece's pattern: the trunk unrolled on its girth, each leg about its apex.
    const std::pair<int, int16_t> pieces[] = {{1, 2}, {2, 3}, {0, 1}};
    // The pairs are button and Miscellaneous. All three run on one window, so a surface left from
    // the piece before would make the count of 1 fail.
    for (const auto& [button, misc] : pieces) {
        Piece(button)->click();
        EXPECT_EQ(window->Miscellaneous, misc);
        PressPattern();
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        ASSERT_EQ(Drawn().Count(), 1);
        EXPECT_EQ(Model().Miscellaneous, misc);
        EXPECT_EQ(bool(Drawn().Item(1)->RefPoint), misc != 1) << "a cone's pattern is marked at its apex";
        Shot(QStringLiteral("reducing-breech-pattern%1").arg(misc));
    }
    // The two angles differ on purpose: with equal ones, swapped legs would go unnoticed.
    EXPECT_NEAR(Model().CLAngleA, MathModule::DegToRad(20), 1e-15) << "the left leg's angle is the first";
    EXPECT_NEAR(Model().CLAngleB, MathModule::DegToRad(50), 1e-15);
}

TEST_F(BreechReducingWindow, EntriesOutOfRangeAreRefusedOnTheirBox) {
    // These four texts are completed by the limit as the window prints it. A pipe of 100 with a
    // branch of 49 expects the third followed by 50, the pipe's radius.
    const QString less = Messages::MessageText(5), greater = Messages::MessageText(8);
    const QString atLeast = Messages::MessageText(12), atMost = Messages::MessageText(13);
    // The focus is the number of the box that must be blamed, in the same numbering as the texts:
    // 0 to 4 for the first type, 5 to 10 for the second, 11 to 17 for the third.
    struct Case {
        int type;
        BoxTexts texts;
        double thickness;
        int16_t side;
        int focus;
        QString message;
    } cases[] = {
        {0, {{0, "100"}, {1, "100"}, {2, "150"}, {3, "200"}, {4, "60"}}, 0, 0, 1, less + "100"},
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "49"}, {4, "60"}}, 0, 0, 3, atLeast + "50"},
        // 40 / tan 30 degrees, about 69.282.
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "69"}, {4, "60"}}, 0, 0, 3, greater + "69.3"},
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "100"}, {4, "0"}}, 0, 0, 4, greater + "0"},
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "100"}, {4, "181"}}, 0, 0, 4, atMost + "180"},
        {0, {{0, "0"}, {1, "80"}, {2, "150"}, {3, "100"}, {4, "60"}}, 0, 0, 0, Messages::MessageText(10)},
        // Outside, 2 thick: the cone's radius 1 less 1.5 is below the allowance of 1.5.
        {0, {{0, "100"}, {1, "2"}, {2, "150"}, {3, "100"}, {4, "60"}}, 3, 2, 1, Messages::MessageText(17)},
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "100"}, {9, "-1"}, {10, "30"}}, 0, 0, 9, atLeast + "0"},
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "100"}, {9, "30"}, {10, "91"}}, 0, 0, 10, atMost + "90"},
        // Both legs in line with the trunk: no bound to divide by.
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "100"}, {9, "0"}, {10, "0"}}, 0, 0, 10, greater + "0"},
        // A branch shorter than the pipe's radius: the legs' generators would run backwards.
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "30"}, {9, "60"}, {10, "60"}}, 0, 0, 8, atLeast + "50"},
        {2, {{11, "100"}, {12, "80"}, {13, "80"}, {14, "150"}, {15, "30"}, {16, "60"}, {17, "60"}}, 0, 0, 15, atLeast + "50"},
        // The wider cone sets the bound: 40 / tan 30 degrees, not 30 / tan 30 degrees.
        {2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "60"}, {16, "30"}, {17, "30"}}, 0, 0, 15, greater + "69.3"},
        {2, {{11, "100"}, {12, "80"}, {13, "60"}, {14, "150"}, {15, "60"}, {16, "30"}, {17, "30"}}, 0, 0, 15, greater + "69.3"},
        {2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "160"}, {16, "0"}, {17, "30"}}, 0, 0, 16, greater + "0"},
        {2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "160"}, {16, "30"}, {17, "0"}}, 0, 0, 17, greater + "0"},
        {2, {{11, "100"}, {12, "60"}, {13, "100"}, {14, "150"}, {15, "160"}, {16, "30"}, {17, "30"}}, 0, 0, 13, less + "100"},
        {2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "0"}, {15, "160"}, {16, "30"}, {17, "30"}}, 0, 0, 14, Messages::MessageText(10)},
        // The trunk must reach the lowest point of its cut: X2 lies 1.27 below the joint point.
        {1, {{5, "100"}, {6, "10"}, {7, "1"}, {8, "100"}, {9, "5"}, {10, "30"}}, 0, 0, 7, atLeast + "1.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type + 1 << ", box " << c.focus << ": " << c.message.toStdString());
        Enter(c.type, c.texts, c.thickness, c.side);
        EXPECT_TRUE(Refused(c.message, c.focus));
    }
}

// The accepted side of the limits tested above: 69.3 passes where 69 failed against 69.282, and a
// trunk of 1.3 passes where 1 failed against 1.27. At 0 and 30 degrees the legs stand 15 degrees
// off their bisector, and 40 / tan 15 degrees is about 149.3, so a branch of 150 just clears.
TEST_F(BreechReducingWindow, EntriesAtTheBoundsBuild) {
    struct Case {
        int type;
        BoxTexts texts;
    } cases[] = {
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "70"}, {4, "60"}}},
        {0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "100"}, {4, "180"}}},
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "150"}, {9, "0"}, {10, "30"}}},
        {1, {{5, "100"}, {6, "80"}, {7, "150"}, {8, "50"}, {9, "90"}, {10, "90"}}},
        {2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "69.3"}, {16, "30"}, {17, "30"}}},
        {1, {{5, "100"}, {6, "10"}, {7, "1.3"}, {8, "100"}, {9, "5"}, {10, "30"}}},
    };
    for (const Case& c : cases) {
        // The choice of piece must not change whether the entries are accepted, so each set is
        // tried with all three.
        for (int piece : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type + 1 << " piece " << piece);
            Enter(c.type, c.texts, 0, 0, piece);
            EXPECT_TRUE(window->ModelReady) << LastMessage().toStdString();
            EXPECT_EQ(boxes->Count(), 0);
        }
    }
}

// Across the accepted entries of each type, no construction fails and no generator of any
// piece runs backwards: each trunk generator rises from its open end, each leg's runs from its
// end away from its apex. A generator of no length (a leg at 90 degrees whose branch is the
// pipe's radius ends on the trunk's outline) comes out up to a few millionths below 0, the
// rounding of the construction's outlines, 100000000 long.
TEST_F(BreechReducingWindow, EveryAcceptedEntryGivesPiecesOfNoNegativeGenerator) {
    // An absolute length is enough here because the pipe's diameter is 100 in every case of the
    // sweep.
    constexpr double kRounding = 1e-5;
    int accepted = 0, tried = 0;
    // Returns nothing, as the fatal assertion inside requires. Such a failure leaves this one
    // entry and the sweep goes on.
    auto check = [&](int type, const BoxTexts& texts) {
        ++tried;
        SCOPED_TRACE(testing::Message() << "type " << type + 1 << [&] {
            std::string t;
            for (const auto& [k, v] : texts) t += " " + v.toStdString();
            return t;
        }());
        Enter(type, texts, 0, 0, -1);
        // The press inside Enter came without a piece and may have left a message. Clearing it
        // makes the count below speak for the view alone.
        boxes->Clear();
        window->btnView_Click(0);
        // A refusal is a fair outcome for a combination in the sweep, provided it comes with
        // exactly one message and that message is not the failed joint.
        if (!window->ModelReady) {
            EXPECT_NE(LastMessage(), kNoJoint) << "a construction failed";
            EXPECT_EQ(boxes->Count(), 1) << "refused without a word";
            return;
        }
        ++accepted;
        // A copy, so the window's own model keeps its settings. The surfaces must be built again
        // after segs changes, since their generators depend on it.
        CBreechReducing m = Model();
        m.segs = 12;
        m.ConstructModel();
        const auto j = m.Construction();
        ASSERT_TRUE(j.Success);
        const auto trunk = m.ModelSurfaceList->Item(1);
        for (int i = 1; i <= trunk->List1->Count(); ++i)
            EXPECT_GE(trunk->List1->Item(i)->Z - trunk->List2->Item(i)->Z, -kRounding) << "trunk generator " << i;
        for (int leg : {2, 3}) {
            // The construction's y is the model's Z. A leg's length is taken as the difference of
            // two distances from the apex, joint less end circle, because that turns negative when
            // a generator runs backwards; the plain distance between its ends never would.
            const C3DPoint& a = leg == 2 ? j.A : j.B;
            const C3DPoint apex(a.x, 0, a.y, 0);
            const auto s = m.ModelSurfaceList->Item(leg);
            for (int i = 1; i <= s->List1->Count(); ++i)
                EXPECT_GE(MathModule::Distance3D(apex, *s->List2->Item(i)) - MathModule::Distance3D(apex, *s->List1->Item(i)),
                          -kRounding)
                    << "leg " << leg - 1 << " generator " << i;
        }
    };
    // Cone diameters stop at 99 because one equal to the pipe's 100 is refused.
    const char* cones[] = {"10", "50", "90", "99"};
    const char* angles[] = {"1", "30", "60", "90"};
    for (const char* cone : cones)
        for (const char* angle : {"2", "60", "120", "180"})
            for (const char* branch : {"50", "100", "1000"}) check(0, {{0, "100"}, {1, cone}, {2, "200"}, {3, branch}, {4, angle}});
    // The first angle may be 0 here since the second is at least 1; the two together at 0 would be
    // refused.
    for (const char* cone : cones)
        for (const char* a1 : {"0", "30", "90"})
            for (const char* a2 : angles)
                for (const char* branch : {"50", "120", "1000"})
                    check(1, {{5, "100"}, {6, cone}, {7, "300"}, {8, branch}, {9, a1}, {10, a2}});
    for (const char* coneA : cones)
        for (const char* coneB : {"10", "90"})
            for (const char* a1 : {"1", "45", "90"})
                for (const char* a2 : {"5", "90"})
                    for (const char* branch : {"60", "1000"})
                        check(2, {{11, "100"}, {12, coneA}, {13, coneB}, {14, "300"}, {15, branch}, {16, a1}, {17, a2}});
    // Guards against a sweep that passes by refusing everything: 48, 144 and 96 combinations make
    // 288, so more than 96 must be accepted.
    EXPECT_GT(accepted, tried / 3) << accepted << " of " << tried;
}

TEST_F(BreechReducingWindow, TheMaterialSideMovesTheRadiiToTheMeanLine) {
    // Side, then the expected pipe radius for a diameter of 100 and a thickness of 2: half the
    // thickness is added for side 1 and taken off for side 2. The cones move by the same amount,
    // for example 30 to 31 while the pipe goes from 50 to 51, and the lengths stay as typed.
    const std::pair<int16_t, double> sides[] = {{0, 50}, {1, 51}, {2, 49}};
    for (const auto& [side, radius] : sides) {
        SCOPED_TRACE(side);
        Enter(2, kTypeThree, 2, side);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_DOUBLE_EQ(Model().PipeRad, radius);
        EXPECT_DOUBLE_EQ(Model().ConeRadA, radius - 20);
        EXPECT_DOUBLE_EQ(Model().ConeRadB, radius - 10);
        EXPECT_EQ(Model().ConeLengthA, 160);
        EXPECT_EQ(Model().ConeLengthB, 160);
        EXPECT_EQ(Model().PipeLength, 150);
    }
}

TEST_F(BreechReducingWindow, TheLabelKeepsTheTypedTextsAndNamesThePatternKind) {
    // Texts such as 100.0 and 60.0 show that the label repeats what was typed; a label made from
    // the numbers could lose the final zero.
    const struct {
        int type;
        BoxTexts texts;
        QStringList lines;
    } cases[] = {
        {0,
         {{0, "100.0"}, {1, "80"}, {2, "150"}, {3, "120"}, {4, "60.0"}},
         {"Pipe diameter = 100.0", "Cone diameter = 80", "Main pipe length = 150", "Branch lengths = 120",
          "Included Angle of branch = 60.0"}},
        {1,
         {{5, "100"}, {6, "60"}, {7, "150"}, {8, "160"}, {9, "45.0"}, {10, "30"}},
         {"Pipe diameter = 100", "Cone diameter = 60", "Main pipe length = 150", "Branch lengths = 160",
          "Angle from centerline 1 = 45.0", "Angle from centerline 2 = 30"}},
        {2,
         kTypeThree,
         {"Pipe diameter = 100", "Cone diameter 1 = 60", "Cone diameter 2 = 80", "Main pipe length = 150",
          "Branch lengths = 160", "Angle from centerline 1 = 35", "Angle from centerline 2 = 25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + 1);
        // The steps of Enter are written out here because the half pattern has to be set between
        // opening the window and pressing the pattern.
        Reopen();
        StepTo(c.type);
        window->PatternSettings->HalfPattern = true;
        Fill(c.texts);
        Piece(1)->click();
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        ASSERT_EQ(window->LabelList->Count(), 2 + c.lines.size() + 2);
        for (int i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Label(3 + i), c.lines[i]);
        EXPECT_EQ(Label(3 + c.lines.size()), "Thickness = 0");
        EXPECT_TRUE(Label(4 + c.lines.size()).startsWith("Reducing Breech  Half pattern  "));
        const int segs = window->PatternSettings->segs;
        ASSERT_EQ(Drawn().Count(), 1);
        // Whole-number division: with segs at 12 this gives 27 / 2 + 1 = 14 points.
        EXPECT_EQ(Drawn().Item(1)->List1->Count(), (2 * segs + 3) / 2 + 1) << "half of the leg";
    }
}
