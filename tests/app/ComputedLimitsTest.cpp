// A limit worked out from the other boxes, the thickness or the model is shown in its refusal
// rounded to the global decimals. Typed as shown, it must pass: for every kind that works out a
// limit, an entry beyond one is refused, the value the message shows goes into the box, and the
// shape builds.
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Numbers.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/ProgramKit.h"

namespace {

using testsupport::ShapeVariant;

struct Case {
    const char* what;
    const char* key;
    int variant;
    // The table's row of the variant, with these boxes typed over it.
    std::vector<std::pair<int, const char*>> typed;
    int message;  // 5, 8, 12 or 13, each followed by its limit
    int box;      // refused, and typed again with the limit shown
    const char* shown = nullptr;  // the limit the message shows, where the case pins it
    std::function<void(frmShape&)> setup = {};
};

const Case kCases[] = {
    // Lengths 1 of the reducing elbow: the joint's lowest point reaches the large end at 61.8x;
    // and at 90 degrees with Length 1 the small radius, where the joint just touches the large
    // end, within the rounding of its working.
    {"reducing elbow, joint above the large end", "Reducing Elbow", 0, {{0, "200"}, {1, "100"}, {2, "50"}, {3, "150"}}, 12, 2},
    {"reducing elbow, Length 1 of the small radius", "Reducing Elbow", 0, {{0, "200"}, {1, "160"}, {2, "79"}, {3, "100"}}, 12, 2,
     "80"},
    // The bend radius at which the shortest inner generator reaches 0: 116.5x.
    {"tapered bend, inner generators", "Tapered Bend", 0, {{0, "200"}, {1, "150"}, {2, "100"}, {3, "4"}}, 12, 2},
    // A branch tangent to the trunk's side: offset = trunk radius - branch radius.
    {"branch, tangent offset 35.1", "Branch", 0, {{0, "30.1"}, {1, "100.3"}, {11, "35.2"}}, 13, 11, "35.1"},
    {"branch, tangent offset 10.3", "Branch", 0, {{0, "10.1"}, {1, "30.7"}, {11, "10.4"}}, 13, 11, "10.3"},
    {"branch, the sloping branch's length", "Branch", 1, {{7, "150"}}, 12, 7, "191.5"},
    {"right cylinder, slope of the top", "Right Cylinder", 1, {{4, "80"}}, 5, 4, "75.9"},
    {"right cone, top below the base as typed", "Right Cone", 0, {{0, "200.05"}, {1, "200.05"}}, 5, 1, "200"},
    {"truncated cone, slope of the plane", "Truncated Right Cone", 0, {{3, "60"}}, 5, 3, "56.3"},
    {"offset cone, top below the base as typed", "Offset Cone", 0, {{0, "200.05"}, {1, "200.05"}}, 5, 1, "200"},
    {"oval cylinder, slope of the top", "Oval Right Cylinder", 1, {{4, "85"}}, 5, 4},
    {"elbow, legs past the mitre", "Elbow", 0, {{1, "80"}, {3, "60"}}, 12, 1, "86.7"},
    {"elbow, right-angle legs of R", "Elbow", 1, {{4, "100.08"}, {5, "40"}}, 12, 5, "50.1"},
    {"oval elbow, legs past the mitre", "Oval Elbow", 0, {{1, "80"}, {3, "60"}}, 12, 1, "86.7"},
    {"cone to pipe elbow, leg of the pipe's radius", "Cone to Pipe Elbow", 0, {{1, "80.08"}, {2, "30"}}, 12, 2, "40.1"},
    {"pipe to cone elbow, leg of the pipe's radius", "Pipe to Cone Elbow", 0, {{0, "80.08"}, {2, "30"}}, 12, 2, "40.1"},
    {"mitre elbow, ends past the mitre", "Mitre Elbow", 0, {{1, "80"}, {3, "60"}}, 12, 1, "86.7"},
    {"segmented bend, radius above R", "Segmented Bend", 0, {{0, "100.08"}, {1, "40"}}, 8, 1, "50.1"},
    {"oval segmented bend, radius of R", "Oval Segmented Bend", 0, {{0, "100.08"}, {1, "40"}}, 12, 1, "50.1"},
    {"pipe to bend, free end past the cut", "Pipe to Bend", 0, {{4, "300"}}, 8, 4, "335.5"},
    {"breech, mitres above the open end", "Breech", 0, {{1, "30"}}, 12, 1, "35.1"},
    {"breech, what the angles leave of the turn", "Breech", 0, {{1, "200000"}, {2, "120.05"}, {3, "250"}}, 5, 3, "239.9"},
    {"reducing breech, legs past the bisector", "Reducing Breech", 0, {{3, "60"}}, 8, 3, "69.3"},
    {"reducing breech, trunk down to the joint", "Reducing Breech", 0, {{2, "1"}}, 12, 2},
    {"angle-top breech, leg of the pipe's radius", "Reducing Breech - Two Piece - Angle Top", 0, {{0, "200.08"}, {2, "90"}}, 12,
     2, "100.1"},
    {"parallel-top breech, centres apart", "Reducing Breech - Two Piece - Parallel Top", 0, {{1, "100.04"}, {3, "90"}}, 8, 3,
     "100.1"},
    {"cylinder cyclone, distance to the sloping inlet", "Cyclone (Cylinder)", 1, {{8, "100"}}, 12, 8},
    {"cone cyclone, inlet length of its radius", "Cyclone (Cone)", 0, {{2, "100.08"}, {5, "40"}}, 12, 5, "50.1"},
    {"pipe to cone, pipe diameter", "Pipe to Cone", 0, {{2, "770"}}, 5, 2, "768.3"},
    {"auger, flight within the radius", "Auger", 0, {{0, "200.08"}, {3, "150"}}, 13, 3, "100"},
    {"rectangle (radius) to round, corner radius", "Rectangle (Radius) to Round", 0, {{1, "300.1"}, {10, "160"}}, 13, 10, "150"},
    {"rectangle to ellipse, corner radius", "Rectangle to Ellipse", 0, {{2, "300.1"}, {10, "160"}}, 13, 10, "150"},
    {"folded rectangles, corner radius", "Rectangle to Rectangle (folded)", 0, {{2, "100.1"}, {10, "60"}}, 13, 10, "50"},
    {"oval to oval, length at least the width", "Oval to Oval", 0, {{1, "500.04"}}, 12, 0, "500.1"},
    {"pyramid, slope of the plane", "Pyramid", 2, {{10, "30"}}, 5, 10, "26.5"},
    {"prism, slope of the top", "Prism", 1, {{5, "89"}}, 5, 5},
};

class ComputedLimits : public ::testing::Test {
protected:
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
};

} // namespace

TEST_F(ComputedLimits, TheLimitARefusalShowsPassesWhenTyped) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ShapeVariant v = testsupport::VariantOf(c.key, c.variant);
        v.boxes.insert(v.boxes.end(), c.typed.begin(), c.typed.end());
        env.boxes->Clear();
        const std::unique_ptr<frmShape> w = testsupport::BuiltShapeWindow(v, c.setup);
        ASSERT_TRUE(w);
        ASSERT_EQ(env.boxes->Count(), 1) << "the entry beyond the limit is refused";
        const QString text = env.boxes->Last().text, message = Messages::MessageText(int16_t(c.message));
        ASSERT_TRUE(text.startsWith(message)) << text.toStdString();
        EXPECT_TRUE(testsupport::Refused(*w, *env.boxes, text, c.box));
        const QString shown = text.mid(message.size());
        ASSERT_TRUE(platform::Numbers::ToDouble(shown)) << shown.toStdString();
        if (c.shown) {
            EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        }

        w->txtParameter[size_t(c.box)]->setText(shown);
        env.boxes->Clear();
        w->btnView_Click(v.view);
        EXPECT_TRUE(w->ModelReady) << shown.toStdString() << " typed is refused again";
        EXPECT_EQ(env.boxes->Count(), 0) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
    }
}

// With no decimals, and with three, the limit shown still passes: it is rounded outwards at
// the precision it is shown with.
TEST_F(ComputedLimits, TheLimitShownPassesAtAnyDecimals) {
    const Case& c = kCases[0];
    for (int16_t decimals : {0, 3}) {
        SCOPED_TRACE(decimals);
        GlobalOptions().Decimals = decimals;
        ShapeVariant v = testsupport::VariantOf(c.key, c.variant);
        v.boxes.insert(v.boxes.end(), c.typed.begin(), c.typed.end());
        env.boxes->Clear();
        const std::unique_ptr<frmShape> w = testsupport::BuiltShapeWindow(v);
        ASSERT_TRUE(w);
        ASSERT_EQ(env.boxes->Count(), 1);
        const QString shown = env.boxes->Last().text.mid(Messages::MessageText(12).size());
        EXPECT_EQ(shown.contains(platform::Numbers::LocaleDecimalSeparator()), decimals > 0) << shown.toStdString();
        w->txtParameter[size_t(c.box)]->setText(shown);
        env.boxes->Clear();
        w->btnView_Click(v.view);
        EXPECT_TRUE(w->ModelReady) << shown.toStdString() << " typed is refused again";
    }
}
