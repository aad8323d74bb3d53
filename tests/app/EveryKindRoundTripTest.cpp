// Save, open and save again through the main window, for every variant of every kind built:
// the second file is byte for byte the first and the reopened window draws the same pattern.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <array>

#include "display/CObjectDisplay.h"
#include "platform/FileDialogService.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"

namespace {

using testsupport::ShapeVariant;

using testsupport::ReadBytes;

class RoundTrip : public testsupport::ProgramTest, public ::testing::WithParamInterface<ShapeVariant> {
protected:
    platform::ScopedFileDialogRecorder dialogs;
};

// The points of the surfaces drawn: the patterns, or the model of a row saved in a model view.
std::vector<std::array<double, 3>> DrawnPoints(const CObjectDisplay& d) {
    std::vector<std::array<double, 3>> points;
    if (!d.Surfaces) return points;
    for (const auto& s : *d.Surfaces)
        for (const auto* list : {&s->List1, &s->List2})
            if (*list)
                for (const auto& p : **list) points.push_back({p->x, p->y, p->Z});
    return points;
}

} // namespace

TEST_P(RoundTrip, SaveOpenSaveAgainGivesTheSameBytesAndTheSamePattern) {
    const ShapeVariant& v = GetParam();
    const QString key = QString::fromLatin1(v.key);
    frmShape* w = NewBuiltWindow(v, [](frmShape& w) {
        w.Comment1 = "Job-7";
        w.Comment2 = "Shop";
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ModelReady) << LastMessage().toStdString();

    const QString first = QDir::current().filePath("kind.Cvd");
    const QString second = QDir::current().filePath("kind-again.Cvd");
    dialogs->Answer(first);
    main->RunShapeCommand(ShapeCommand::Save);
    ASSERT_EQ(w->Caption(), first);

    const int before = Windows();
    dialogs->Answer(first);
    main->mnuFileOpen_Click();
    ASSERT_EQ(Windows(), before + 1);
    frmShape* back = main->ActiveShapeWindow();
    ASSERT_NE(back, w);
    EXPECT_EQ(back->Category, key);
    EXPECT_EQ(back->Dtype, v.variant);
    EXPECT_EQ(back->Comment1, "Job-7");
    EXPECT_TRUE(back->ModelReady);
    for (const testsupport::OptionClick& o : v.options)
        EXPECT_EQ(back->OptionButtonValue(QString::fromLatin1(o.group), o.index), std::optional<bool>(true))
            << o.group << o.index;

    dialogs->Answer(second);
    main->RunShapeCommand(ShapeCommand::SaveAs);
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));

    EXPECT_EQ(back->ViewList->Item(1)->Patternview, v.view == testsupport::PatternView) << "the stored view";
    const auto a = DrawnPoints(*w->Display), b = DrawnPoints(*back->Display);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(a[i][k], b[i][k]) << "point " << i << " coordinate " << k;
    // Close both, declining the offer to save them again.
    env.boxes->Answer({platform::MsgAnswer::No, platform::MsgAnswer::No});
    for (QMdiSubWindow* sub : main->Workspace()->subWindowList()) sub->close();
    EXPECT_EQ(Windows(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, RoundTrip, ::testing::ValuesIn(testsupport::EveryShapeVariant()),
                         testsupport::VariantTestName());
