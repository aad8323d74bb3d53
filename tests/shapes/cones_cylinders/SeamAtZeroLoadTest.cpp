// A parameter file may carry a join angle (hand-edited, or saved elsewhere); a variant that
// lays its seam at plan angle 0 keeps it there after the load, as stepping to it does, and
// draws the pattern the file's own window drew.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display/CObjectDisplay.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/RegisterConesCylinders.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Options.h"
#include "tests/support/Files.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

// Each case builds one variant in a first window, keeps its pattern points, saves it, rewrites the
// join angle in the saved file and loads that file into a second window. The seamAtZero flag picks
// which outcome the second window must show: the angle forced back to 0 with the first window's
// pattern, or the edited angle kept.
struct Case {
    const char* key;
    int variant;
    bool seamAtZero;
};

// variant counts from 0 and the printed type from 1, so variant 4 reads "type 5".
void PrintTo(const Case& c, std::ostream* os) { *os << c.key << " type " << c.variant + 1; }

// The caller owns the window and deletes it; a key that no kind carries gives null.
frmShape* Open(const QString& key) {
    for (const ShapeKind& kind : ConesCylindersKinds())
        if (kind.category == key) {
            frmShape* w = kind.create();
            w->SetCategory(key);
            w->resize(1000, 700);
            w->show();
            QApplication::processEvents();
            return w;
        }
    return nullptr;
}


// Points come surface by surface, List1 before List2, so comparing two results with == checks
// count, order and exact coordinates, with no tolerance.
std::vector<std::pair<double, double>> Pattern(const frmShape& w) {
    std::vector<std::pair<double, double>> points;
    for (const auto& s : *w.Display->Surfaces)
        for (const auto* list : {&s->List1, &s->List2})
            for (const auto& p : **list) points.emplace_back(p->x, p->y);
    return points;
}

class SeamAtZeroLoad : public ::testing::TestWithParam<Case> {
protected:
    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
};

TEST_P(SeamAtZeroLoad, TheFilesJoinAngleIsKeptOnlyWhereTheVariantAllowsOne) {
    const Case c = GetParam();
    const testsupport::ShapeVariant* row = nullptr;
    for (const auto& v : testsupport::EveryShapeVariant())
        if (v.key == std::string(c.key) && v.variant == c.variant) row = &v;
    ASSERT_NE(row, nullptr);

    frmShape* saved = Open(c.key);
    ASSERT_NE(saved, nullptr);
    testsupport::BuildVariant(*saved, *row);
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(saved->ModelReady);
    const auto drawn = Pattern(*saved);
    const QString path = QDir::current().filePath("seam.Cvd");
    ASSERT_TRUE(saved->SaveFile(path));
    delete saved;
    // A nonzero angle makes both outcomes visible: 40 either survives the load or gives way to 0.
    testsupport::SetPatternSetting(path, 3, "40");  // the join angle
    if (HasFatalFailure()) return;

    // This window is not stepped to the variant; what it shows after the load comes from the file.
    frmShape* loaded = Open(c.key);
    ASSERT_TRUE(loaded->LoadFile(path));
    EXPECT_EQ(boxes->Count(), 0);
    if (c.seamAtZero) {
        EXPECT_EQ(loaded->PatternSettings->JoinAngle, 0);
        EXPECT_TRUE(loaded->PatternSettings->JoinAngleDisable);
        EXPECT_EQ(Pattern(*loaded), drawn) << "the whole ring, as its own window drew it";
    } else {
        EXPECT_EQ(loaded->PatternSettings->JoinAngle, 40);
        EXPECT_FALSE(loaded->PatternSettings->JoinAngleDisable);
    }
    delete loaded;
}

// Two categories appear with both outcomes, so the variant decides, not the category alone.
INSTANTIATE_TEST_SUITE_P(Variants, SeamAtZeroLoad,
                         ::testing::Values(Case{"Truncated Right Cone", 4, true}, Case{"Truncated Right Cone", 3, true},
                                           Case{"Right Cylinder", 3, true}, Case{"Oval Right Cylinder", 2, true},
                                           Case{"Right Cylinder", 0, false}, Case{"Truncated Right Cone", 0, false}),
                         [](const auto& info) {
                             std::string name = info.param.key;
                             // GoogleTest allows no spaces in test names: "Truncated Right Cone"
                             // with variant 4 becomes TruncatedRightConeType5.
                             std::erase(name, ' ');
                             return name + "Type" + std::to_string(info.param.variant + 1);
                         });

} // namespace
