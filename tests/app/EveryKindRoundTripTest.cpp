// Save, open and save again through the main window, for every variant of every kind built:
// the second file is byte for byte the first and the reopened window draws the same pattern.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "platform/FileDialogService.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "tests/support/ShapeVariants.h"
#include "../shell/ShellTestKit.h"

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EveryKind : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
        main = std::make_unique<frmMain>();
        main->SplashShown = true;
        main->resize(1200, 800);
        main->show();
        main->ChooseCategory = [this](QWidget*) { return key; };
    }
    void TearDown() override {
        main.reset();
        ShapeWindowRegistry::Clear();
    }
    int Windows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(main->Workspace()->subWindowList().size());
    }

    ShellTestKit::Environment env;
    platform::ScopedFileDialogRecorder dialogs;
    std::unique_ptr<frmMain> main;
    QString key;
};

std::vector<std::pair<double, double>> PatternPoints(const CObjectDisplay& d) {
    std::vector<std::pair<double, double>> points;
    if (!d.Surfaces) return points;
    for (const auto& s : *d.Surfaces)
        for (const auto* list : {&s->List1, &s->List2})
            if (*list)
                for (const auto& p : **list) points.emplace_back(p->x, p->y);
    return points;
}

} // namespace

TEST_F(EveryKind, SaveOpenSaveAgainGivesTheSameBytesAndTheSamePattern) {
    int n = 0;
    for (const testsupport::ShapeVariant& v : testsupport::EveryShapeVariant()) {
        SCOPED_TRACE(std::string(v.key) + " type " + std::to_string(v.variant + 1));
        key = QString::fromLatin1(v.key);
        main->mnuFileNew_Click();
        frmShape* w = main->ActiveShapeWindow();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 2 * w->TypeCount() && w->Dtype != v.variant; ++i)
            w->btnPoint_Click(w->Dtype < v.variant ? 0 : 1);
        ASSERT_EQ(w->Dtype, v.variant);
        for (const auto& [box, text] : v.boxes) w->txtParameter.at(size_t(box))->setText(QString::fromLatin1(text));
        w->Comment1 = "Job-7";
        w->Comment2 = "Shop";
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelReady) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");

        const QString first = QDir::current().filePath(QString("kind%1.Cvd").arg(n));
        const QString second = QDir::current().filePath(QString("kind%1-again.Cvd").arg(n));
        ++n;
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

        dialogs->Answer(second);
        main->RunShapeCommand(ShapeCommand::SaveAs);
        EXPECT_EQ(ReadBytes(second), ReadBytes(first));

        const auto a = PatternPoints(*w->Display), b = PatternPoints(*back->Display);
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_DOUBLE_EQ(a[i].first, b[i].first);
            EXPECT_DOUBLE_EQ(a[i].second, b[i].second);
        }
        // Close both without a question: they are saved.
        env.boxes->Answer({platform::MsgAnswer::No, platform::MsgAnswer::No});
        for (QMdiSubWindow* sub : main->Workspace()->subWindowList()) sub->close();
        env.boxes->Clear();
    }
    EXPECT_EQ(n, 25);
}
