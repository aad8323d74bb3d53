#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "platform/AppIdentity.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CBaffle.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class EllipticalHoleWindow : public testsupport::ShapeWindowTest<frmEllipticalHole> {
protected:
    CBaffle& Model() { return ModelOf<CBaffle>(); }
    const BoxTexts plate = {{0, "100"}, {1, "30"}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "120"}};
};
} // namespace

TEST_F(EllipticalHoleWindow, TheBoxesGoToThePlateAsTyped) {
    // A thickness on the outside line changes no size: the plate is cut as typed.
    window->PatternSettings->Thickness = 6;
    window->PatternSettings->InOutMean = 2;
    Fill(plate);
    PressPattern();
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().BaseRad, 50);
    EXPECT_DOUBLE_EQ(Model().CPAngle1, -MathModule::DegToRad(30));
    EXPECT_DOUBLE_EQ(Model().LengthX, 400);
    EXPECT_DOUBLE_EQ(Model().LengthY, 300);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceX, 150);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceY, 180);
    ASSERT_EQ(window->LabelList->Count(), 6);
    EXPECT_EQ(Label(3), "Pipe diameter = 100");
    EXPECT_EQ(Label(4), "Angle = 30");
    EXPECT_EQ(Label(5), "Thickness = 6");
    EXPECT_TRUE(Label(6).startsWith("Elliptical Hole  Full pattern  "));
    const CRuleSurf& drawn = *window->Display->Surface;
    ASSERT_TRUE(drawn.List3);
    EXPECT_EQ(drawn.List3->Count(), 2 * window->PatternSettings->segs + 1);
    EXPECT_GT(Ink(), 50);
    Shot("EllipticalHolePlate");
    window->btnView_Click(0);
    Shot("EllipticalHoleModel");
}

TEST_F(EllipticalHoleWindow, TheDiameterAndTheAngleAreCheckedAndTheSizesTakenAsTheyAre) {
    struct Case {
        QString box0, box1;
        QString message;  // empty: builds
        int focus;
    } cases[] = {
        {"0", "30", Messages::MessageText(8) + "0", 0},
        {"-10", "30", Messages::MessageText(8) + "0", 0},
        {"100", "90", Messages::MessageText(5) + "90", 1},
        {"100", "-90", Messages::MessageText(8) + "-90", 1},
        {"100", "120", Messages::MessageText(5) + "90", 1},
        {"100", "89.9", {}, 0},
        {"100", "-45", {}, 0},
        {"100", "0", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.box0 + " / " + c.box1).toStdString());
        // Long enough for the hole at 89.9 degrees, 28648 long along the slope.
        Build(0, {{0, c.box0}, {1, c.box1}, {2, "400"}, {3, "60000"}, {4, "150"}, {5, "30000"}});
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(Refused(c.message, c.focus));
            EXPECT_EQ(window->LabelList->Count(), 2);
            continue;
        }
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        EXPECT_TRUE(window->ModelReady);
    }
    // Sizes and distances are taken as they are, a negative distance from the lower edge too,
    // as long as the hole lies inside the plate.
    Build(0, {{0, "100"}, {1, "30"}, {2, "400"}, {3, "-300"}, {4, "150"}, {5, "-120"}});
    EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
    EXPECT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().CenterDistanceY, -180);
}

// The hole is cut from the plate: one that does not lie wholly inside it (a typo in one of six
// boxes that look alike) is refused in a plain box, after the diameter and the angle. The hole
// of a pipe 100 at 30 degrees reaches 50 across the slope and 57.74 along it.
TEST_F(EllipticalHoleWindow, AHoleNotWhollyInsideThePlateIsRefused) {
    const QString outside = QStringLiteral("The hole does not lie wholly inside the plate.");
    struct Case {
        const char *width, *length, *side, *lower;
        bool inside;
    } cases[] = {
        {"400", "300", "150", "1200", false},  // far beyond the upper edge
        {"300", "300", "330", "120", false},   // beside the plate
        {"400", "300", "30", "120", false},    // across the left edge: a notch
        {"400", "300", "360", "120", false},   // across the right edge
        {"400", "300", "150", "57.7", false},  // across the lower edge along the slope only
        {"400", "300", "150", "242.3", false}, // across the upper edge
        {"400", "300", "50", "120", false},    // touching the left edge
        {"0", "300", "150", "120", false},     // a plate of no width
        {"400", "300", "150", "57.8", true},
        {"400", "300", "50.1", "242.2", true},
        {"400", "300", "349.9", "120", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.length << " " << c.side << " " << c.lower);
        Build(0, {{0, "100"}, {1, "30"}, {2, c.width}, {3, c.length}, {4, c.side}, {5, c.lower}});
        if (c.inside) {
            EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
            ASSERT_TRUE(window->ModelReady);
            // Every point of the hole drawn lies inside the plate's outline.
            const CRuleSurf& s = *Model().PatternSurface;
            const double left = s.List1->Item(1)->x, right = s.List1->Item(2)->x;
            const double upper = s.List1->Item(1)->y, lower = s.List2->Item(1)->y;
            for (const auto& p : *s.List3) {
                EXPECT_GT(p->x, left);
                EXPECT_LT(p->x, right);
                EXPECT_GT(p->y, lower);
                EXPECT_LT(p->y, upper);
            }
            continue;
        }
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, outside);
        EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
        EXPECT_EQ(boxes->Last().title, platform::ApplicationTitle());
        EXPECT_FALSE(window->ModelReady);
        EXPECT_EQ(window->LabelList->Count(), 2);
        EXPECT_EQ(Ink(), 0);
    }
    // The diameter and the angle are checked first.
    Build(0, {{0, "0"}, {1, "30"}, {2, "0"}, {3, "300"}, {4, "150"}, {5, "120"}});
    EXPECT_TRUE(Refused(Messages::MessageText(8) + "0", 0));
    Build(0, {{0, "100"}, {1, "90"}, {2, "0"}, {3, "300"}, {4, "150"}, {5, "120"}});
    EXPECT_TRUE(Refused(Messages::MessageText(5) + "90", 1));
}
