// The cone-to-pipe and pipe-to-cone windows offscreen: their designs, what each type hands the
// model, the pattern choice, the label lines and the limits of their checks.
#include <QLabel>
#include <QRadioButton>

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowPipeToCone.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using testsupport::Pi;

// Shared fixture for the two windows that join a cone and a pipe. Enter brings a window from
// opening to a pressed pattern, and the Expect helpers hold the checks common to both; the tests
// add the sizes, limits and signs in which the windows differ. Boxes 0 to 3 belong to the
// right-angle type and 4 to 8 to the type with a typed angle. A pattern shows the one piece
// chosen, a model view both. As the base depends on W, its members are reached through this->.
template <typename W>
class ConePipeWindow : public testsupport::ShapeWindowTest<W> {
protected:
    using Base = testsupport::ShapeWindowTest<W>;
    using typename Base::BoxTexts;

    // Finds the button by its object name, 0 for the cone and 1 for the pipe. The result is null
    // when there is no such child, so the design check asserts both before using them.
    QRadioButton* Choice(int i) const {
        return this->window->template findChild<QRadioButton*>(QStringLiteral("optPatternSelect%1").arg(i));
    }
    // Both windows fill the same model class; they differ in the category, in the sign of the pipe
    // angle and in which way the cone tapers.
    CElbowPipeToCone& Model() const { return this->template ModelOf<CElbowPipeToCone>(); }
    // A fresh window of the type on the material, filled in, a piece chosen (-1: none) and the
    // pattern pressed.
    void Enter(int type, const BoxTexts& texts, int choice = 1, double thickness = 0, int16_t side = 0) {
        // Reopening comes first because it also leaves both choices unset, which a choice of -1
        // relies on; the settings and texts must then be in place before the press.
        this->Reopen();
        this->StepTo(type);
        this->window->PatternSettings->Thickness = thickness;
        this->window->PatternSettings->InOutMean = side;
        this->Fill(texts);
        // Clicks the button as a user would, so that the window's own handling of the choice runs
        // too.
        if (choice >= 0) Choice(choice)->click();
        this->PressPattern();
    }

    // The drawn pattern's generators all run forwards: the pipe's free end beyond its joint
    // edge, the cone's joint edge above its free end (nearer the apex when the cone narrows
    // towards the joint, farther when it widens).
    void ExpectNoNegativeGenerator(bool coneWidens) const {
        // Exactly one surface is expected, so this helper suits a pattern view and not a model
        // view, which holds two.
        ASSERT_EQ(this->window->Display->Surfaces->Count(), 1);
        const CRuleSurfPtr p = this->window->Display->Surfaces->Item(1);
        // The apex mark tells the two pieces apart, so the caller need not say which one was
        // drawn.
        const bool cone = p->RefPointDisplay;
        for (int i = 1; i <= p->List1->Count(); ++i) {
            const C3DPoint a = *p->List1->Item(i), b = *p->List2->Item(i);
            // For a pipe, List1 is the free end and List2 the joint edge, so the generator's
            // length is the difference in y.
            double forwards = a.y - b.y;
            // For a cone, List1 is the joint edge and lengths are measured from the apex at the
            // origin. In a cone that narrows towards the joint, a joint point at 50 and a free
            // point at 120 give -(50 - 120) = 70, a forward generator; the sign turns round for a
            // widening cone.
            if (cone) forwards = (coneWidens ? 1 : -1) * (std::hypot(a.x, a.y) - std::hypot(b.x, b.y));
            // The small tolerance lets a generator shrink to zero, as can happen with a leg
            // exactly at its limit, without failing on rounding.
            EXPECT_GE(forwards, -1e-9) << (cone ? "cone" : "pipe") << " generator " << i;
        }
    }

    void ExpectDesign() {
        W* w = this->window;
        for (int k : {0, 1, 2, 3}) EXPECT_EQ(this->Box(k)->parentWidget(), w->Picture1[0]) << k;
        for (int k : {4, 5, 6, 7, 8}) EXPECT_EQ(this->Box(k)->parentWidget(), w->Picture1[1]) << k;
        // The first type has no angle box, so its right angle can be found only among the
        // captions.
        const auto captions = w->Picture1[0]->template findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [](QLabel* l) { return l->text() == "90"; }))
            << "type 1 shows its fixed angle";
        // Guards the calls below, which would go through a null pointer if either button were
        // absent.
        ASSERT_TRUE(Choice(0) && Choice(1));
        EXPECT_EQ(Choice(0)->text(), "Cone");
        EXPECT_EQ(Choice(1)->text(), "Pipe");
        for (int i : {0, 1}) {
            EXPECT_EQ(Choice(i)->parentWidget(), w->fraControls2) << "beside the pattern button";
            EXPECT_FALSE(Choice(i)->isChecked()) << "neither chosen at the start";
        }
        // Miscellaneous holds 0 for no choice, 1 for the cone and 2 for the pipe, that is the
        // button's index plus one. Clicking the pipe and then the cone also shows that a later
        // choice replaces the earlier one.
        EXPECT_EQ(w->Miscellaneous, 0);
        Choice(1)->click();
        EXPECT_EQ(w->Miscellaneous, 2);
        Choice(0)->click();
        EXPECT_EQ(w->Miscellaneous, 1);
    }

    // A pattern view with no piece chosen says so and draws nothing; a model view needs none.
    void ExpectAChoiceForAPattern(const BoxTexts& texts) {
        // The sizes passed in are valid, so the lack of a choice is the one thing that can stop
        // this build.
        Enter(0, texts, -1);
        ASSERT_EQ(this->boxes->Count(), 1);
        EXPECT_EQ(this->LastMessage(), "A pattern must be selected");
        // The title sets this message apart from the refusals of a wrong entry.
        EXPECT_NE(this->boxes->Last().title, "User Error");
        EXPECT_FALSE(this->window->ModelReady);
        EXPECT_EQ(this->window->ViewList->Count(), 0);
        EXPECT_EQ(this->Ink(), 0);
        // Emptied so that the count below covers the model command alone.
        this->boxes->Clear();
        // The same window with the same texts and still no choice: the model view must now build.
        this->window->btnView_Click(0);
        EXPECT_EQ(this->boxes->Count(), 0);
        ASSERT_TRUE(this->window->ModelReady);
        ASSERT_EQ(this->window->Display->Surfaces->Count(), 2) << "both pieces in the model view";
        EXPECT_GT(this->Ink(), 50);
    }
};

// In this window the first diameter is the cone's and the second the pipe's, and the pipe must be
// the narrower. Length 1 is held against the pipe's radius and length 2 against the cone's. The
// class derives from a concrete fixture, so its tests can name the members without this->.
class ConeToPipeWindow : public ConePipeWindow<frmElbowPipeCone1> {
protected:
};

// Here the first diameter is the pipe's and the second the cone's, and the cone must be the
// narrower. Both lengths are held against the pipe's radius.
class PipeToConeWindow : public ConePipeWindow<frmElbowPipeCone2> {
protected:
};

} // namespace

TEST_F(ConeToPipeWindow, TheDesignOffersTheSeamLapAndAChoiceOfPiece) {
    ExpectDesign();
    Shot("ConeToPipeWindowType1");
    // Steps from the right-angle type to the one with the typed angle.
    window->btnPoint_Click(0);
    Shot("ConeToPipeWindowType2");
}

TEST_F(PipeToConeWindow, TheDesignOffersTheSeamLapAndAChoiceOfPiece) {
    ExpectDesign();
    Shot("PipeToConeWindowType1");
    window->btnPoint_Click(0);
    Shot("PipeToConeWindowType2");
}

// The cone comes first here: diameter 200 against a pipe of 80, with lengths 150 and 200 above
// their limits of 40 and 100.
TEST_F(ConeToPipeWindow, APatternNeedsAChoice) { ExpectAChoiceForAPattern({{0, "200"}, {1, "80"}, {2, "150"}, {3, "200"}}); }
// The pipe comes first here, 80 against a cone of 60, so the same boxes carry the other piece's
// size.
TEST_F(PipeToConeWindow, APatternNeedsAChoice) { ExpectAChoiceForAPattern({{0, "80"}, {1, "60"}, {2, "150"}, {3, "200"}}); }

// What each type hands the model, the label it writes, and the piece chosen drawn.
TEST_F(ConeToPipeWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    // A is the pipe angle expected in radians, positive in this window; the first row's literal is
    // 90 degrees. The lines keep the typed text, so 200.0 is not shortened. The two rows choose
    // different pieces, which covers both values of the choice.
    struct Case {
        int type;
        BoxTexts texts;
        int choice;
        double A;
        QStringList lines;
    } cases[] = {
        {0, {{0, "200"}, {1, "80"}, {2, "150"}, {3, "200.0"}}, 0, 1.570796326794895,
         {"Cone diameter = 200", "Pipe diameter = 80", "Length 1 = 150", "Length 2 = 200.0", "Angle = 90"}},
        {1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "200"}, {8, "120"}}, 1, 120 * Pi / 180,
         {"Cone diameter = 200", "Pipe diameter = 80", "Length 1 = 150", "Length 2 = 200", "Angle = 120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        // Thickness 2 on side 1 adds half the thickness to both radii: 100 becomes 101 and 40
        // becomes 41.
        Enter(c.type, c.texts, c.choice, 2, 1);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        const CElbowPipeToCone& m = Model();
        EXPECT_EQ(m.Category, "Cone to Pipe Elbow");
        EXPECT_EQ(m.Dtype, c.type);
        EXPECT_DOUBLE_EQ(m.ConeRad, 101) << "on the inside line";
        EXPECT_DOUBLE_EQ(m.PipeRad, 41);
        EXPECT_NEAR(m.PipeAngle, c.A, 1e-15);
        // The lengths reach the model as typed; the thickness moves the radii alone.
        EXPECT_EQ(m.Length1, 150);
        EXPECT_EQ(m.Length2, 200);
        EXPECT_EQ(m.Miscellaneous, c.choice + 1);
        QStringList expected = QStringList{"", ""} + c.lines;
        expected << "Thickness = 2";
        const QStringList lines = Labels();
        // Two empty lines, five values, the thickness and the closing line make nine. The
        // right-angle type also writes its angle, so the count is the same for both types.
        ASSERT_EQ(lines.size(), 9);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Cone to Pipe Elbow  Full pattern  ")) << lines.last().toStdString();
        ASSERT_EQ(window->Display->Surfaces->Count(), 1) << "the piece chosen";
        EXPECT_EQ(window->Display->Surfaces->Item(1)->RefPointDisplay, c.choice == 0) << "a cone shows its apex";
        EXPECT_GT(Ink(), 50);
    }
}

TEST_F(PipeToConeWindow, EachTypeSetsTheModelAndWritesItsLabel) {
    // The angle expected is negative in this window, for the fixed right angle as well as for the
    // typed 120 degrees. That sign and the category are what tell the shared model which way round
    // the elbow is.
    struct Case {
        int type;
        BoxTexts texts;
        int choice;
        double A;
        QStringList lines;
    } cases[] = {
        {0, {{0, "80"}, {1, "60"}, {2, "150"}, {3, "200"}}, 1, -1.570796326794895,
         {"Pipe diameter = 80", "Cone diameter = 60", "Length 1 = 150", "Length 2 = 200", "Angle = 90"}},
        {1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "120"}}, 0, -(120 * Pi / 180),
         {"Pipe diameter = 80", "Cone diameter = 60", "Length 1 = 150", "Length 2 = 200", "Angle = 120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        // Side 2 takes half the thickness of 2 off both radii: 30 becomes 29 for the cone and 40
        // becomes 39 for the pipe.
        Enter(c.type, c.texts, c.choice, 2, 2);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        const CElbowPipeToCone& m = Model();
        EXPECT_EQ(m.Category, "Pipe to Cone Elbow");
        EXPECT_EQ(m.Dtype, c.type);
        EXPECT_DOUBLE_EQ(m.ConeRad, 29) << "on the outside line";
        EXPECT_DOUBLE_EQ(m.PipeRad, 39);
        EXPECT_NEAR(m.PipeAngle, c.A, 1e-15);
        EXPECT_EQ(m.Miscellaneous, c.choice + 1);
        QStringList expected = QStringList{"", ""} + c.lines;
        expected << "Thickness = 2";
        const QStringList lines = Labels();
        ASSERT_EQ(lines.size(), 9);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_TRUE(lines.last().startsWith("Pipe to Cone Elbow  Full pattern  ")) << lines.last().toStdString();
        ASSERT_EQ(window->Display->Surfaces->Count(), 1);
        EXPECT_EQ(window->Display->Surfaces->Item(1)->RefPointDisplay, c.choice == 0);
    }
}

TEST_F(ConeToPipeWindow, LimitsRefuseWithTheirMessages) {
    // The message ends with the limit broken and the focus is the box at fault. Angles run from 90
    // inclusive to below 180, and the pipe must be strictly narrower than the cone, so equal
    // diameters are refused at the pipe's box. On side 2 with thickness 4 the limit is 8, which
    // both 7 and 3 break; the focus on box 4 shows that the cone is reported first.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        int focus;
        QString message;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"cone diameter 0", 0, {{0, "0"}, {1, "80"}, {2, "150"}, {3, "200"}}, 0, Msg(10)},
        {"pipe diameter negative", 0, {{0, "200"}, {1, "-80"}, {2, "150"}, {3, "200"}}, 1, Msg(10)},
        {"equal diameters", 0, {{0, "200"}, {1, "200"}, {2, "150"}, {3, "200"}}, 1, Msg(5) + "200"},
        {"pipe wider than the cone", 1, {{4, "100"}, {5, "150"}, {6, "150"}, {7, "200"}, {8, "90"}}, 5, Msg(5) + "100"},
        {"angle below 90", 1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "200"}, {8, "89.9"}}, 8, Msg(12) + "90"},
        {"angle 180", 1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "200"}, {8, "180"}}, 8, Msg(5) + "180"},
        {"length 1 below the pipe radius", 0, {{0, "200"}, {1, "80"}, {2, "39.9"}, {3, "200"}}, 2, Msg(12) + "40"},
        {"length 2 below the cone radius", 1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "99.9"}, {8, "120"}}, 7, Msg(12) + "100"},
        {"mean line: pipe diameter below the thickness", 0, {{0, "200"}, {1, "3"}, {2, "150"}, {3, "200"}}, 1, Msg(17), 4, 0},
        {"outside line: cone below twice the thickness", 1, {{4, "7"}, {5, "3"}, {6, "150"}, {7, "200"}, {8, "90"}}, 4, Msg(17), 4, 2},
    };
    for (const auto& c : cases) {
        // A piece is chosen even though a refusal is expected, so that a missing choice cannot be
        // what stops the build.
        Enter(c.type, c.texts, 0, c.thickness, c.side);
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.what;
    }
}

// The mend: the pipe leg is held against the pipe's radius, the wider one in this window.
TEST_F(PipeToConeWindow, LimitsRefuseWithTheirMessages) {
    // The length 2 of 30 equals the cone's radius, so a limit taken from the cone would let it
    // pass; the message must name the pipe's 40 instead. In the thickness rows the cone is the
    // narrower piece and so the one at fault: 3 is below 4 on side 0, and 7.9 is below twice 4 on
    // side 2.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        int focus;
        QString message;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"equal diameters", 0, {{0, "200"}, {1, "200"}, {2, "150"}, {3, "200"}}, 1, Msg(5) + "200"},
        {"angle below 90", 1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "89.9"}}, 8, Msg(12) + "90"},
        {"angle 180", 1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "180"}}, 8, Msg(5) + "180"},
        {"length 1 below the pipe radius", 1, {{4, "80"}, {5, "60"}, {6, "39.9"}, {7, "200"}, {8, "90"}}, 6, Msg(12) + "40"},
        {"length 2 below the pipe radius", 0, {{0, "80"}, {1, "60"}, {2, "150"}, {3, "30"}}, 3, Msg(12) + "40"},
        {"length 2 below the pipe radius, any angle", 1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "39.99"}, {8, "120"}}, 7, Msg(12) + "40"},
        {"mean line: cone diameter below the thickness", 0, {{0, "80"}, {1, "3"}, {2, "150"}, {3, "200"}}, 1, Msg(17), 4, 0},
        {"outside line: cone below twice the thickness", 0, {{0, "80"}, {1, "7.9"}, {2, "150"}, {3, "200"}}, 1, Msg(17), 4, 2},
    };
    for (const auto& c : cases) {
        Enter(c.type, c.texts, 1, c.thickness, c.side);
        EXPECT_TRUE(Refused(c.message, c.focus)) << c.what;
    }
}

// The edges of the limits, in both windows.
TEST_F(PipeToConeWindow, TheEdgesOfTheLimitsPass) {
    // These values sit on or just inside the limits. Legs of 40 equal the pipe's radius; on side 1
    // a cone of 3 is accepted with thickness 4 because its radius grows to 1.5 + 2 = 3.5; on side
    // 2 a cone of 8 is exactly twice the thickness and keeps a radius of 4 - 2 = 2.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"angle 90 typed", 1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "90"}}},
        {"angle 179.9", 1, {{4, "80"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "179.9"}}},
        {"lengths of exactly the pipe radius", 0, {{0, "80"}, {1, "60"}, {2, "40"}, {3, "40"}}},
        {"a thin cone, short legs, nearly straight", 1, {{4, "80"}, {5, "2"}, {6, "40"}, {7, "40"}, {8, "179.9"}}},
        {"a cone nearly the pipe", 1, {{4, "80"}, {5, "79.9"}, {6, "40"}, {7, "40"}, {8, "150"}}},
        {"inside line: diameters below the thickness", 0, {{0, "80"}, {1, "3"}, {2, "150"}, {3, "200"}}, 4, 1},
        {"outside line: twice the thickness", 0, {{0, "80"}, {1, "8"}, {2, "150"}, {3, "200"}}, 4, 2},
    };
    for (const auto& c : cases) {
        // Both pieces are built for each case, since sizes that suit the pipe's pattern could
        // still turn a generator of the cone's round.
        for (int choice : {0, 1}) {
            Enter(c.type, c.texts, choice, c.thickness, c.side);
            ASSERT_TRUE(window->ModelReady) << c.what << ": " << LastMessage().toStdString();
            EXPECT_EQ(boxes->Count(), 0) << c.what;
            // True because the cone's own diameter is at its free end and it widens from there to
            // meet the wider pipe.
            ExpectNoNegativeGenerator(true);
        }
    }
}

TEST_F(ConeToPipeWindow, TheEdgesOfTheLimitsPass) {
    // Each leg is tried at its own piece's radius: 40 for a pipe of 80, 100 for a cone of 200, and
    // 1 for a pipe of 2. The pipe of 199.9 is just under the cone, with a leg of exactly 99.95. On
    // side 0 a pipe of 4 equals the thickness and passes, as only a smaller one is refused.
    struct Case {
        const char* what;
        int type;
        BoxTexts texts;
        double thickness = 0;
        int16_t side = 0;
    } cases[] = {
        {"angle 90 typed", 1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "200"}, {8, "90"}}},
        {"length 1 of exactly the pipe radius", 0, {{0, "200"}, {1, "80"}, {2, "40"}, {3, "200"}}},
        {"length 2 of exactly the cone radius", 0, {{0, "200"}, {1, "80"}, {2, "150"}, {3, "100"}}},
        {"both lengths at their limits, nearly straight", 1, {{4, "200"}, {5, "80"}, {6, "40"}, {7, "100"}, {8, "179.9"}}},
        {"a thin pipe", 1, {{4, "200"}, {5, "2"}, {6, "1"}, {7, "100"}, {8, "135"}}},
        {"a pipe nearly the cone", 0, {{0, "200"}, {1, "199.9"}, {2, "99.95"}, {3, "100"}}},
        {"inside line: pipe below the thickness", 0, {{0, "200"}, {1, "3"}, {2, "150"}, {3, "200"}}, 4, 1},
        {"mean line: exactly the thickness", 0, {{0, "200"}, {1, "4"}, {2, "150"}, {3, "200"}}, 4, 0},
    };
    for (const auto& c : cases) {
        for (int choice : {0, 1}) {
            Enter(c.type, c.texts, choice, c.thickness, c.side);
            ASSERT_TRUE(window->ModelReady) << c.what << ": " << LastMessage().toStdString();
            EXPECT_EQ(boxes->Count(), 0) << c.what;
            // False because the cone starts at its wide free end and narrows to the pipe at the
            // joint.
            ExpectNoNegativeGenerator(false);
        }
    }
}

// The pictures: each window's cone pattern with its seam lap, its pipe pattern and its model.
TEST_F(ConeToPipeWindow, PatternsAndModelPictures) {
    // The seam lap is set before the press, so it is part of the cone pattern pictured first.
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 10;
    Fill({{0, "200"}, {1, "80"}, {2, "150"}, {3, "200"}});
    Choice(0)->click();
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    Shot("ConeToPipeConePattern");
    Choice(1)->click();
    // Choosing the other piece is followed by a new press, so the picture shows the pipe's pattern
    // built from the same entries.
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    Shot("ConeToPipePipePattern");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    Shot("ConeToPipeModel");
}

TEST_F(PipeToConeWindow, PatternsAndModelPictures) {
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 10;
    // Boxes 4 to 8 belong to the second type, so the window is moved there before they are filled.
    StepTo(1);
    Fill({{4, "160"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "120"}});
    Choice(0)->click();
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    Shot("PipeToConeConePattern");
    Choice(1)->click();
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    Shot("PipeToConePipePattern");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    Shot("PipeToConeModel");
}

// The cone's lap warnings reach the user once per command, though the command draws twice; the
// pipe-to-cone cone, lapped the other way, has none for the same lap.
TEST_F(ConeToPipeWindow, ATopLapTooLargeIsWarnedOnce) {
    window->PatternSettings->JoinType = LapBits::Seam;
    // A lap of 1000 is several times both lengths, 150 and 200, so it cannot fit the cone.
    window->PatternSettings->LapSize = 1000;
    Fill({{0, "200"}, {1, "80"}, {2, "150"}, {3, "200"}});
    Choice(0)->click();
    PressPattern();
    // The warning does not refuse the build: the model must be ready even with the lap too large.
    ASSERT_TRUE(window->ModelReady);
    int top = 0;
    // Counts this one message by its text, so other messages shown by the same command do not
    // disturb the result.
    for (const auto& shown : boxes->Shown()) top += shown.text == Msg(28) ? 1 : 0;
    EXPECT_EQ(top, 1);
}

TEST_F(PipeToConeWindow, ATopLapTooLargeIsNeverWarned) {
    window->PatternSettings->JoinType = LapBits::Seam;
    window->PatternSettings->LapSize = 1000;
    // The cone is chosen with the same lap and the same lengths as in the other window, so the
    // difference in outcome comes from the shape and not from the lap.
    Fill({{0, "80"}, {1, "60"}, {2, "150"}, {3, "200"}});
    Choice(0)->click();
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    // Passes when no box was shown as well; other messages are allowed, just not this one.
    for (const auto& shown : boxes->Shown()) EXPECT_NE(shown.text, Msg(28));
}
