// The two windows of the two-piece reducing breech: the angle top and the parallel top.
#include <QDir>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/breeches/Breeches.h"
#include "shapes/breeches/model/CBreechReducing2Prt.h"
#include "tests/support/DevelopmentIsometry.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

// A refused build: the entries, the material, the box blamed and the message.
struct Refusal {
    testsupport::BoxTexts texts;
    double thickness;
    int16_t material;
    int focus;
    QString message;
};
// An accepted one.
struct Accepted {
    testsupport::BoxTexts texts;
    double thickness;
    int16_t material;
};


testsupport::BoxTexts Boxes(const char* a, const char* b, const char* c, const char* d) {
    return {{0, a}, {1, b}, {2, c}, {3, d}};
}

template <typename W>
class TwoPieceWindow : public testsupport::ShapeWindowTest<W> {
protected:
    using Base = testsupport::ShapeWindowTest<W>;
    using typename Base::BoxTexts;

    QRadioButton* Side(int i) const {
        return this->window->template findChild<QRadioButton*>(QStringLiteral("optFlushSide%1").arg(i));
    }
    // A fresh window with the material, the entries and the side (0 on the centre line, 1
    // flush), chosen on the More panel, and the pattern pressed.
    void Enter(const BoxTexts& texts, double thickness = 0, int16_t material = 0, int side = 0) {
        this->Reopen();
        this->window->PatternSettings->Thickness = thickness;
        this->window->PatternSettings->InOutMean = material;
        this->Fill(texts);
        this->window->btnMore_Click(0);
        Side(side)->click();
        this->window->btnBack_Click(0);
        this->PressPattern();
    }
    // Each case refused as the user sees it, the label holding the comment lines alone.
    void ExpectRefusals(std::initializer_list<Refusal> cases) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            Enter(c.texts, c.thickness, c.material);
            EXPECT_TRUE(this->Refused(c.message, c.focus));
            EXPECT_EQ(this->window->LabelList->Count(), 2);
        }
    }
    // Each case built and drawn, on the centre line and flush.
    void ExpectBuilt(std::initializer_list<Accepted> cases) {
        for (const Accepted& c : cases) {
            for (int side : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.texts[2].second.toStdString() << " " << c.texts[3].second.toStdString()
                                                << " material " << c.material << " side " << side);
                Enter(c.texts, c.thickness, c.material, side);
                EXPECT_EQ(this->boxes->Count(), 0) << this->LastMessage().toStdString();
                ASSERT_TRUE(this->window->ModelReady);
                EXPECT_GT(this->Ink(), 50);
            }
        }
    }
    CBreechReducing2Prt& Model() const { return static_cast<CBreechReducing2Prt&>(*this->window->Model); }
    const CRuleSurfs& Drawn() const { return *this->window->Display->Surfaces; }

    // The window as it opens: no piece chosen, the flush-side choice on its More panel and the
    // note by the pattern button.
    void ExpectOpening() {
        W& w = *this->window;
        EXPECT_EQ(w.Miscellaneous, 0);
        ASSERT_TRUE(Side(0) && Side(1));
        EXPECT_EQ(Side(0)->text(), "Center line");
        EXPECT_EQ(Side(1)->text(), " Flush side");
        EXPECT_TRUE(Side(0)->isChecked());
        EXPECT_FALSE(Side(1)->isChecked());
        for (int i : {0, 1}) EXPECT_TRUE(w.pboxMore[0]->isAncestorOf(Side(i)));
        ASSERT_TRUE(w.Text1);
        EXPECT_EQ(w.Text1->toPlainText(), "Note: This shape is symmetrical. One branch only is developed.");
        EXPECT_TRUE(w.Text1->isReadOnly());
    }
};

class AngleTopWindow : public TwoPieceWindow<frmBreechTwoPieceAngleTop> {
protected:
};
class ParallelTopWindow : public TwoPieceWindow<frmBreechTwoPieceParallelTop> {
protected:
};

} // namespace

TEST_F(AngleTopWindow, OpensWithOneTypeAndTheFlushSideChoiceOnItsMorePanel) {
    ExpectOpening();
    Shot("breech-two-piece-angle-top");
    window->btnMore_Click(0);
    Shot("breech-two-piece-side-views");
}

TEST_F(ParallelTopWindow, OpensWithOneTypeAndTheFlushSideChoiceOnItsMorePanel) {
    ExpectOpening();
    Shot("breech-two-piece-parallel-top");
}

TEST_F(AngleTopWindow, EntriesOutOfRangeAreRefusedOnTheirBox) {
    ExpectRefusals({
        {Boxes("0", "100", "200", "60"), 0, 0, 0, Msg(10)},
        {Boxes("200", "0", "200", "60"), 0, 0, 1, Msg(10)},
        {Boxes("200", "100", "0", "60"), 0, 0, 2, Msg(10)},
        {Boxes("200", "200", "200", "60"), 0, 0, 1, Msg(5) + "200"},
        // Half the thickness is more than the pipe's radius, on the mean line too.
        {Boxes("6", "2", "200", "60"), 8, 0, 0, Msg(17)},
        {Boxes("200", "100", "99", "60"), 0, 0, 2, Msg(12) + "100"},
        // Inside, 4 thick: the pipe's radius is 102.
        {Boxes("200", "100", "101.9", "90"), 4, 1, 2, Msg(12) + "102"},
        {Boxes("200", "100", "200", "0"), 0, 0, 3, Msg(8) + "0"},
        {Boxes("200", "100", "200", "-5"), 0, 0, 3, Msg(8) + "0"},
        {Boxes("200", "100", "200", "180.0001"), 0, 0, 3, Msg(13) + "180"},
        // Each end face, square to its leg, must stay clear of the centre plane: a cone length
        // above 50 / tan 20 degrees, about 137.37, or 52 / tan 20 degrees on the inside line.
        {Boxes("200", "100", "137", "40"), 0, 0, 2, Msg(8) + "137.4"},
        {Boxes("200", "100", "142.8", "40"), 4, 1, 2, Msg(8) + "142.9"},
        // Each end face leans out by half the included angle: beyond 2 atan(L / rc) its outer
        // edge dips below the pipe's end and the leg folds back over the pipe. Cone 180, length
        // 100: 2 atan(100 / 90) = 96.03 degrees; cone 100, length 200: 2 atan(4) = 151.93.
        {Boxes("200", "180", "100", "120"), 0, 0, 3, Msg(5) + "96"},
        {Boxes("200", "180", "100", "180"), 0, 0, 3, Msg(5) + "96"},
        {Boxes("200", "100", "200", "180"), 0, 0, 3, Msg(5) + "151.9"},
        // Inside, 4 thick, the cone's radius is 52: 2 atan(220 / 52) = 153.40.
        {Boxes("200", "100", "220", "153.5"), 4, 1, 3, Msg(5) + "153.4"},
    });
}

TEST_F(AngleTopWindow, EntriesAtTheBoundsBuild) {
    ExpectBuilt({
        // An included angle of 180 sets both end faces upright through the pipe's end plane, so
        // that half of each dips below it: the widest angle left is under 2 atan(L / rc).
        {Boxes("200", "100", "200", "151.9"), 0, 0},
        {Boxes("200", "100", "220", "153.3"), 4, 1},
        {Boxes("200", "100", "100", "60"), 0, 0},  // the cone length equal to the pipe's radius
        {Boxes("200", "100", "102", "90"), 4, 1},
        {Boxes("200", "100", "137.4", "40"), 0, 0},
        {Boxes("200", "199.9", "2000", "5.8"), 0, 0},
    });
}

// Whatever the window accepts, no point of either leg lies below the pipe's end plane, so no
// generator runs down from the pipe; what it refuses for the angle would reach the plane.
TEST_F(AngleTopWindow, NoAcceptedLegReachesBelowThePipesEnd) {
    int accepted = 0, refused = 0;
    for (const char* cone : {"100", "180", "199"})
        for (const char* length : {"100", "200", "400"})
            for (const char* angle : {"30", "60", "90", "96", "120", "150", "170", "180"})
                for (int side : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << cone << " " << length << " " << angle << " side " << side);
                    Enter(Boxes("200", cone, length, angle), 0, 0, side);
                    const double rc = QString(cone).toDouble() / 2, L = QString(length).toDouble();
                    const double half = MathModule::DegToRad(QString(angle).toDouble()) / 2;
                    if (!window->ModelReady) {
                        ASSERT_EQ(boxes->Count(), 1);
                        if (!LastMessage().startsWith(Msg(5))) continue;
                        ++refused;
                        // The end face's outer edge at or below the pipe's end.
                        EXPECT_LE(L * std::cos(half) - rc * std::sin(half), 1e-9);
                        continue;
                    }
                    ++accepted;
                    CBreechReducing2Prt built = Model();
                    built.segs = 12;
                    built.ConstructModel();
                    double lowest = 1e300;
                    for (int leg : {1, 2}) {
                        const CRuleSurf& s = *built.ModelSurfaceList->Item(leg);
                        for (const auto& list : {s.List1, s.List2})
                            for (const auto& p : *list) lowest = std::min(lowest, p->Z);
                    }
                    EXPECT_GE(lowest, -1e-9);
                }
    EXPECT_GT(accepted, 40);
    EXPECT_GT(refused, 30);
}

TEST_F(ParallelTopWindow, EntriesOutOfRangeAreRefusedOnTheirBox) {
    ExpectRefusals({
        {Boxes("200", "0", "200", "300"), 0, 0, 1, Msg(10)},
        {Boxes("200", "100", "0", "300"), 0, 0, 2, Msg(10)},
        {Boxes("200", "200", "200", "300"), 0, 0, 1, Msg(5) + "200"},
        {Boxes("6", "2", "200", "300"), 8, 0, 0, Msg(17)},
        {Boxes("200", "100", "200", "100"), 0, 0, 3, Msg(8) + "100"},
        // Inside, 4 thick, the end circles are 104 across: closer, they would reach the centre
        // plane.
        {Boxes("200", "100", "200", "103"), 4, 1, 3, Msg(8) + "104"},
        {Boxes("200", "100", "200", "104"), 4, 1, 3, Msg(8) + "104"},
    });
}

TEST_F(ParallelTopWindow, EntriesAtTheBoundsBuild) {
    ExpectBuilt({
        {Boxes("200", "100", "200", "100.1"), 0, 0},
        {Boxes("200", "100", "200", "100.1"), 4, 2},  // outside, the ends are 96 across
        {Boxes("200", "100", "200", "104.1"), 4, 1},
        {Boxes("200", "100", "1", "3000"), 0, 0},
    });
}

TEST_F(AngleTopWindow, TheLegsLeanHalfTheIncludedAngleWithTheirEndsSquareToThem) {
    Enter(Boxes("200.0", "100", "250", "60"), 2, 1);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const CBreechReducing2Prt& m = Model();
    EXPECT_DOUBLE_EQ(m.CLAngleA, 0.523598775598298);
    EXPECT_DOUBLE_EQ(m.CLAngleB, -0.523598775598298);
    EXPECT_DOUBLE_EQ(m.ConeFaceAngleA, -0.523598775598298);
    EXPECT_DOUBLE_EQ(m.ConeFaceAngleB, 0.523598775598298);
    EXPECT_EQ(m.ConeLengthA, 250);
    EXPECT_EQ(m.ConeLengthB, 250);
    EXPECT_EQ(m.PipeRad, 101);
    EXPECT_EQ(m.ConeRadA, 51);
    EXPECT_EQ(m.ConeRadB, 51);
    EXPECT_EQ(m.Offset, 0);
    EXPECT_EQ(m.Dtype, 0);
    EXPECT_EQ(m.JoinAngle, 0);
    const QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(2, 4), QStringList({"Pipe diameter = 200.0", "Cone diameter = 100", "Cone length = 250",
                                            "Included Angle of branch = 60"}));
    EXPECT_EQ(lines[6], "Thickness = 2");
    EXPECT_TRUE(lines[7].startsWith("Reducing Breech - Two Piece - Angle Top  Full pattern  ")) << lines[7].toStdString();
}

TEST_F(ParallelTopWindow, TheEndsLieLevelAtTheConeHeight) {
    Enter(Boxes("200", "100", "200", "300"));
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const CBreechReducing2Prt& m = Model();
    EXPECT_DOUBLE_EQ(m.CLAngleA, std::atan(0.75));
    EXPECT_DOUBLE_EQ(m.CLAngleB, -std::atan(0.75));
    EXPECT_EQ(m.ConeFaceAngleA, 0);
    EXPECT_EQ(m.ConeFaceAngleB, 0);
    EXPECT_DOUBLE_EQ(m.ConeLengthA, 250);
    EXPECT_DOUBLE_EQ(m.ConeLengthB, 250);
    // So the end circles lie level at the cone height.
    CBreechReducing2Prt built = m;
    built.ConstructModel();
    for (int leg : {1, 2})
        for (const auto& p : *built.ModelSurfaceList->Item(leg)->List1) EXPECT_NEAR(p->Z, 200, 1e-12);
    const QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(2, 4), QStringList({"Pipe diameter = 200", "Cone diameter = 100", "Cone Height = 200",
                                            "Center distance = 300"}));
}

// " Flush side" sets each leg's side in line with the pipe's: the offset is the difference of
// the radii, the same on every material line.
TEST_F(ParallelTopWindow, TheFlushSideOffsetsBothEndsByTheDifferenceOfTheRadii) {
    for (int16_t material : {0, 1, 2}) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "material " << material << " side " << side);
            Enter(Boxes("200", "100", "200", "300"), material ? 4 : 0, material, side);
            ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
            EXPECT_EQ(Model().Offset, side ? -50 : 0);
        }
    }
    // Outside, 4 thick: the leg's generator at the pipe's side runs from y = -rp to the end's
    // y = Offset - rc, both -98: one straight side.
    Model().ConstructModel();
    const CRuleSurf& a = *Model().ModelSurfaceList->Item(1);
    const int quarter = (a.List1->Count() - 1) / 4;
    EXPECT_NEAR(a.List1->Item(1 + quarter)->y, -98, 1e-9);
    EXPECT_NEAR(a.List2->Item(1 + quarter)->y, -98, 1e-9);
    Shot("breech-two-piece-parallel-flush-pattern");
    window->btnView_Click(2);
    Shot("breech-two-piece-parallel-flush-model");
}

// The pattern is leg A's alone, drawn as it develops; the model view shows both legs.
TEST_F(AngleTopWindow, ThePatternIsLegAAndTheModelBothLegs) {
    window->PatternSettings->segs = 4;
    Fill(Boxes("200", "100", "200", "60"));
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    ASSERT_EQ(Drawn().Count(), 1);
    EXPECT_EQ(Drawn().Item(1)->List1->Count(), 2 * window->PatternSettings->segs + 1);
    Shot("breech-two-piece-angle-top-pattern");

    window->PatternSettings->HalfPattern = true;
    PressPattern();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn().Item(1)->List1->Count(), window->PatternSettings->segs + 1);
    EXPECT_TRUE(Label(8).startsWith("Reducing Breech - Two Piece - Angle Top  Half pattern  "));
    CBreechReducing2Prt built = Model();
    built.ConstructModel();
    EXPECT_TRUE(testsupport::IsExactDevelopment(*built.ModelSurfaceList->Item(1), *Model().PatternSurfaceList->Item(1)));

    window->PatternSettings->HalfPattern = false;
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Drawn().Count(), 2);
    EXPECT_GT(Ink(), 50);
    Shot("breech-two-piece-angle-top-model");
}

// The side chosen is kept in the parameter file: the reopened window builds the same legs.
TEST_F(AngleTopWindow, AParameterFileKeepsTheFlushSide) {
    Enter(Boxes("200", "100", "250", "90"), 0, 0, 1);
    ASSERT_TRUE(window->ModelReady);
    ASSERT_EQ(Model().Offset, -50);
    const QString path = QDir::current().filePath("flush.Cvd");
    ASSERT_TRUE(window->SaveFile(path));
    std::vector<C3DPoint> before;
    for (const auto& p : *Model().PatternSurfaceList->Item(1)->List2) before.push_back(*p);

    Reopen();
    ASSERT_TRUE(Side(0)->isChecked());
    ASSERT_TRUE(window->LoadFile(path));
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(Side(1)->isChecked());
    EXPECT_FALSE(Side(0)->isChecked());
    EXPECT_EQ(Model().Offset, -50);
    const C3DPoints& after = *Model().PatternSurfaceList->Item(1)->List2;
    ASSERT_EQ(after.Count(), int(before.size()));
    for (int i = 1; i <= after.Count(); ++i) EXPECT_NEAR(MathModule::Distance3D(*after.Item(i), before[size_t(i - 1)]), 0, 1e-12);
}

// A leg set flush is not symmetrical about the plane of the centre lines, so half of it is
// no pattern: message 19, once, and the whole leg. On the centre line the half pattern stays.
TEST_F(ParallelTopWindow, AHalfPatternOfALegSetFlushIsRefusedForTheWholeLeg) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Reopen();
        window->PatternSettings->HalfPattern = true;
        Fill(Boxes("200", "100", "200", "300"));
        window->btnMore_Click(0);
        Side(side)->click();
        PressPattern();
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        const int segs = window->PatternSettings->segs;
        if (side == 0) {
            EXPECT_EQ(boxes->Count(), 0);
            EXPECT_TRUE(window->PatternSettings->HalfPattern);
            EXPECT_EQ(Drawn().Item(1)->List1->Count(), segs + 1);
            continue;
        }
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(LastMessage(), Msg(19));
        EXPECT_NE(boxes->Last().title, "User Error");
        EXPECT_FALSE(window->PatternSettings->HalfPattern);
        EXPECT_EQ(Drawn().Item(1)->List1->Count(), 2 * segs + 1);
        EXPECT_TRUE(Label(8).startsWith("Reducing Breech - Two Piece - Parallel Top  Full pattern  "));
    }
}
