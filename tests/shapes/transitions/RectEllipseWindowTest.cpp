#include <algorithm>

#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "tests/support/TransitionWindowKit.h"

namespace {

using transitiontest::Message;

const std::vector<transitiontest::BoxTexts> Entries = {
    {{0, "400"}, {12, "250"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}},
    {{4, "400"}, {13, "250"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {11, "50"}, {14, "10"},
     {15, "-6"}},
};

class RectEllipseWindow : public transitiontest::TransitionWindowTest<frmRectEllipse> {
protected:
};

} // namespace

TEST_F(RectEllipseWindow, EachTypeBuildsItsTransition) {
    BuildWith(0, Entries[0]);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_GT(Ink(), 50);
    QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 11),
              QStringList({"", "", "Ellipse length X = 400", "Ellipse length Y = 250", "Rectangle length X = 500",
                           "Rectangle length Y = 400", "Offset X = 0", "Offset Y = 0", "Height = 350", "Radius = 50",
                           "Thickness = 0"}));
    EXPECT_TRUE(lines[11].startsWith("Rectangle to Ellipse  Full pattern  "));
    EXPECT_TRUE(transitiontest::Sets(Model(), {400, 250, 200, 125, 500, 400, 50, 0, 0, 350}));
    Shot("RectEllipse1Pattern");
    window->btnView_Click(0);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 50);
    Shot("RectEllipse1Model");

    // Inside the line the half-axes and the radius grow by T/2 and the lengths by T.
    BuildWith(0, Entries[0], {}, 2, 1);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_TRUE(transitiontest::Sets(Model(), {402, 252, 201, 126, 502, 402, 51, 0, 0, 350}));

    // Type 2: the typed offset Y in its label, negated in the model; the top about Y, the base
    // about X.
    BuildWith(1, Entries[1]);
    Choose("optBaseAngle", 0);
    PressPattern();
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    lines = Labels();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(6, 4), QStringList({"Offset X = 60", "Offset Y = -40", "Height = 350", "Radius = 50"}));
    EXPECT_EQ(Model().TopOffsetX, 60);
    EXPECT_EQ(Model().TopOffsetY, 40);
    EXPECT_DOUBLE_EQ(Model().TopTiltY, MathModule::DegToRad(10));
    EXPECT_DOUBLE_EQ(Model().BaseTiltX, MathModule::DegToRad(-6));
    EXPECT_EQ(Model().TopTiltX + Model().BaseTiltY, 0);

    // A round top, an ellipse long along Y and one longer than the rectangle all build.
    for (const transitiontest::BoxTexts& top :
         {transitiontest::BoxTexts{{4, "300"}, {13, "300"}}, {{4, "200"}, {13, "380"}}, {{4, "900"}, {13, "700"}}}) {
        BuildWith(1, Entries[1], top);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        EXPECT_EQ(Model().TopRad1, Model().TopLengthX / 2);
        EXPECT_EQ(Model().TopRad2, Model().TopLengthY / 2);
    }
}

// Every limit of the window, each ellipse length held against the thickness (message 17): below
// T on the outside line a half-axis would be negative.
TEST_F(RectEllipseWindow, BadEntriesAreRefusedOnTheirBox) {
    const QString atMost = Message(13), atLeast = Message(12), thickness = Message(17);
    ExpectRefusals(Entries, {
        {0, {{0, "0"}}, 0, Message(10)},
        {0, {{12, "-3"}}, 12, Message(10)},
        {0, {{3, "0"}}, 3, Message(10)},
        {0, {{3, "-350"}}, 3, Message(10)},
        {0, {{10, "-1"}}, 10, thickness},
        {0, {{10, "0.9"}}, 10, thickness, 2},
        {0, {{10, "250.5"}}, 10, atMost + "250"},
        {0, {{10, "200.5"}}, 10, atMost + "200"},
        {0, {{0, "1.9"}}, 0, thickness, 2, 2},
        {0, {{12, "1.9"}}, 12, thickness, 2, 2},
        {1, {{13, "0"}}, 13, Message(10)},
        {1, {{9, "0"}}, 9, Message(10)},
        {1, {{11, "0.5"}}, 11, thickness, 2},
        {1, {{14, "91"}}, 14, atMost + "90"},
        {1, {{15, "-91"}}, 15, atLeast + "-90"},
        {1, {{11, "250.5"}}, 11, atMost + "250"},
        {1, {{4, "1.9"}}, 4, thickness, 2, 2},
        {1, {{13, "1.9"}}, 13, thickness, 2, 2},
        // The order of the tests: a radius below T/2, then an angle, then a radius above half a side.
        {1, {{11, "0.5"}, {14, "91"}}, 11, thickness, 2},
        {1, {{11, "300"}, {14, "91"}}, 14, atMost + "90"},
    });
}

// On the outside line an ellipse length of T leaves that half-axis 0 on the material line: the
// top collapses to its centre, where every fold line meets. A round may shrink to a point;
// an ellipse may not lose an axis, so the length must be greater than T (message 8 with T).
TEST_F(RectEllipseWindow, OnTheOutsideLineAnEllipseLengthMustBeGreaterThanTheThickness) {
    const BoxTexts thin = {{0, "10"}, {12, "300"}, {10, "5"}};
    ExpectRefusals(Entries, {
        {0, thin, 0, Message(8) + "10", 10, 2},
        {0, {{12, "10"}, {10, "5"}}, 12, Message(8) + "10", 10, 2},
        {1, {{4, "10"}, {11, "5"}}, 4, Message(8) + "10", 10, 2},
        {1, {{13, "10"}, {11, "5"}}, 13, Message(8) + "10", 10, 2},
        // Below T the thickness minimum speaks first, as before.
        {0, {{0, "9"}, {10, "5"}}, 0, Message(17), 10, 2},
    });
    // The same length on the mean and the inside line, and a little more outside, keep both axes:
    // the top outline spans its length on the material line across X and the full length along Y.
    struct Built {
        const char* lengthX;
        int16_t side;
        double spanX;
    } built[] = {{"10", 0, 10}, {"10", 1, 20}, {"10.5", 2, 0.5}};
    for (const Built& c : built) {
        SCOPED_TRACE(testing::Message() << c.lengthX << " side " << c.side);
        BoxTexts entries = thin;
        entries[0].second = c.lengthX;
        BuildWith(0, Entries[0], entries, 10, c.side);
        ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
        CTransition m = Model();
        m.ConstructModel();
        double lowX = 1e300, highX = -1e300;
        for (const auto& p : *m.ModelSurface->List1) {
            EXPECT_EQ(p->Z, 350);
            lowX = std::min(lowX, p->x);
            highX = std::max(highX, p->x);
        }
        EXPECT_NEAR(highX - lowX, c.spanX, 1e-9);
    }
}
