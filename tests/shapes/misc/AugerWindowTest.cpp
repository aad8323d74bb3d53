#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CAuger.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class AugerWindow : public testsupport::ShapeWindowTest<frmAuger> {
protected:
    CAuger& Model() { return ModelOf<CAuger>(); }
};
} // namespace

TEST_F(AugerWindow, EveryTypeSetsItsFlightAndWritesItsLabel) {
    struct Case {
        int type;
        BoxTexts texts;
        double pitch, length, inside1, outside1, inside2, outside2;
        QStringList lines;  // between the comments and the thickness line
        int pieces;
    } cases[] = {
        // A flight width of half the diameter leaves no shaft.
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "100"}}, 100, 250, 0, 200, 0, 200,
         {"Outside diameter = 200", "Pitch = 100", "Fight width = 100", "Length = 250"}, 3},
        {1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}}, 250, 1000, 300, 400, 100, 200,
         {"Outside diameter 1 = 400", "Outside diameter 2 = 200", "Pitch = 250", "Fight width = 50", "Length = 1000"}, 4},
        {1, {{4, "400"}, {5, "400"}, {6, "100"}, {7, "201"}, {8, "50"}}, 100, 201, 300, 400, 300, 400,
         {"Outside diameter 1 = 400", "Outside diameter 2 = 400", "Pitch = 100", "Fight width = 50", "Length = 201"}, 3},
        // Outside diameters 300 and 200: the width may be 100, whichever end is the larger.
        {1, {{4, "200"}, {5, "300"}, {6, "100"}, {7, "300"}, {8, "100"}}, 100, 300, 0, 200, 100, 300,
         {"Outside diameter 1 = 200", "Outside diameter 2 = 300", "Pitch = 100", "Fight width = 100", "Length = 300"}, 3},
        {2, {{9, "100"}, {10, "100"}, {11, "50"}}, 100, 100, 100, 200, 100, 200,
         {"Single plate type - based on ID", "Inside diameter = 100", "Pitch = 100", "Fight width = 50", "Length = Pitch"}, 1},
        {3, {{12, "200"}, {13, "100"}, {14, "50.0"}}, 100, 100, 100, 200, 100, 200,
         {"Single plate type - based on OD", "Outside diameter = 200", "Pitch = 100", "Fight width = 50.0", "Length = Pitch"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_EQ(Model().Dtype, c.type);
        EXPECT_DOUBLE_EQ(Model().Pitch, c.pitch);
        EXPECT_DOUBLE_EQ(Model().Length, c.length);
        EXPECT_DOUBLE_EQ(Model().InsideDia1, c.inside1);
        EXPECT_DOUBLE_EQ(Model().OutsideDia1, c.outside1);
        EXPECT_DOUBLE_EQ(Model().InsideDia2, c.inside2);
        EXPECT_DOUBLE_EQ(Model().OutsideDia2, c.outside2);
        const QStringList lines = Labels();
        ASSERT_EQ(lines.size(), c.lines.size() + 4);
        EXPECT_EQ(lines.mid(2, c.lines.size()), c.lines);
        EXPECT_EQ(lines[lines.size() - 2], "Thickness = 0");
        EXPECT_TRUE(lines.last().startsWith("Auger  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Model->PatternSurfaceList);
        EXPECT_EQ(window->Model->PatternSurfaceList->Count(), c.pieces);
        EXPECT_TRUE(DrawsItsSurfaces());
    }
}

TEST_F(AugerWindow, ChecksEachTypesBoxesInOrder) {
    const QString greater = Messages::MessageText(8), atMost = Messages::MessageText(13);
    struct Case {
        int type;
        BoxTexts texts;
        QString message;
        int focus;
    } cases[] = {
        {0, {{0, "0"}, {1, "100"}, {2, "250"}, {3, "50"}}, greater + "0", 0},
        {0, {{0, "200"}, {1, "-1"}, {2, "250"}, {3, "50"}}, greater + "0", 1},
        {0, {{0, "200"}, {1, "100"}, {2, "0"}, {3, "50"}}, greater + "0", 2},
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "0"}}, greater + "0", 3},
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "101"}}, atMost + "100", 3},
        // More whole turns than a 16-bit count holds.
        {0, {{0, "200"}, {1, "2"}, {2, "65534.5"}, {3, "50"}}, atMost + "65534", 2},
        {1, {{4, "0"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "50"}}, greater + "0", 4},
        {1, {{4, "400"}, {5, "0"}, {6, "100"}, {7, "300"}, {8, "50"}}, greater + "0", 5},
        {1, {{4, "400"}, {5, "200"}, {6, "0"}, {7, "300"}, {8, "50"}}, greater + "0", 6},
        // The length must exceed half of outside diameter 1.
        {1, {{4, "400"}, {5, "200"}, {6, "100"}, {7, "200"}, {8, "50"}}, greater + "200", 7},
        {1, {{4, "400"}, {5, "200"}, {6, "1"}, {7, "32768"}, {8, "50"}}, atMost + "32767", 7},
        {1, {{4, "400"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "0"}}, greater + "0", 8},
        {1, {{4, "300"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "101"}}, atMost + "100", 8},
        {1, {{4, "200"}, {5, "300"}, {6, "100"}, {7, "300"}, {8, "101"}}, atMost + "100", 8},
        {2, {{9, "0"}, {10, "100"}, {11, "50"}}, greater + "0", 9},
        {2, {{9, "100"}, {10, "0"}, {11, "50"}}, greater + "0", 10},
        {2, {{9, "100"}, {10, "100"}, {11, "0"}}, greater + "0", 11},
        {3, {{12, "0"}, {13, "100"}, {14, "50"}}, greater + "0", 12},
        {3, {{12, "200"}, {13, "0"}, {14, "50"}}, greater + "0", 13},
        {3, {{12, "200"}, {13, "100"}, {14, "0"}}, greater + "0", 14},
        {3, {{12, "200"}, {13, "100"}, {14, "120"}}, atMost + "100", 14},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1 << ", box " << c.focus;
        ASSERT_EQ(window->LabelList->Count(), 2) << "only the comments";
    }
}

TEST_F(AugerWindow, TheRingStartsAtTheJoinAngleAndTheTurnsShowAsTheyAreBuilt) {
    Build(1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}});
    ASSERT_TRUE(window->ModelReady);
    Shot("AugerTaperedTurns");
    window->btnView_Click(0);
    Shot("AugerTaperedModel");
    // A thickness narrows the start of a tapered flight by half of it, whatever the side.
    window->PatternSettings->Thickness = 10;
    window->PatternSettings->InOutMean = 2;
    window->btnView_Click(9);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().Thickness, 10);
    EXPECT_DOUBLE_EQ(Model().OutsideDia1, 400);
    window->Model->ConstructModel();
    const C3DPoint& start = *window->Model->ModelSurfaceList->Item(1)->List2->Item(1);
    EXPECT_NEAR(std::hypot(start.x, start.y), 199.5, 1e-9);

    Build(2, {{9, "100"}, {10, "100"}, {11, "50"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->Model->JoinAngle, 0);
    const C3DPoints& inner = *window->Display->Surfaces->Item(1)->List1;
    EXPECT_EQ(inner.Count(), 2 * window->PatternSettings->segs + 1);
    Shot("AugerRing");
}
