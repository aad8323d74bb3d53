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
#include "../shell/ShellTestKit.h"

namespace {

struct Variant {
    const char* key;
    int variant;
    std::vector<std::pair<int, const char*>> boxes;
};

const std::vector<Variant> kVariants = {
    {"Right Cylinder", 0, {{0, "100"}, {1, "250"}}},
    {"Right Cylinder", 1, {{2, "100"}, {3, "200"}, {4, "30"}}},
    {"Right Cylinder", 2, {{5, "100"}, {6, "200"}, {7, "150.5"}}},
    {"Right Cylinder", 3, {{8, "100"}, {9, "200"}, {10, "30"}, {11, "45"}}},
    {"Right Cylinder", 4, {{12, "100"}, {13, "300"}, {14, "20"}, {15, "10"}, {21, "45"}}},
    {"Right Cylinder", 5, {{16, "100"}, {17, "200"}, {18, "30"}, {19, "35"}, {20, "10"}}},
    {"Right Cone", 0, {{0, "200"}, {1, "100"}, {2, "300"}}},
    {"Right Cone", 1, {{3, "200"}, {4, "100"}, {5, "150"}}},
    {"Right Cone", 2, {{6, "200"}, {7, "100"}, {8, "20"}}},
    {"Truncated Right Cone", 0, {{0, "200"}, {1, "150"}, {2, "36.869897645844"}, {3, "20"}}},
    {"Truncated Right Cone", 1, {{4, "200"}, {5, "20"}, {6, "300"}, {7, "150"}}},
    {"Truncated Right Cone", 2, {{8, "200"}, {9, "150"}, {10, "10"}, {11, "40"}, {12, "20"}, {13, "300"}}},
    {"Truncated Right Cone", 3, {{14, "30"}, {15, "20"}, {16, "40"}, {17, "300"}, {18, "150"}, {19, "200"}}},
    {"Truncated Right Cone", 4, {{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}}},
    {"Offset Cone", 0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "30"}}},
    {"Offset Cone", 1, {{4, "200"}, {5, "100"}, {6, "150"}}},
    {"Offset Cylinder", 0, {{0, "200"}, {1, "300"}, {2, "50"}}},
    {"Offset Cylinder", 1, {{3, "200"}, {4, "90"}, {5, "100"}}},
    {"Round to Round", 0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "30"}}},
    {"Round to Round", 1, {{4, "400"}, {5, "200"}, {6, "300"}, {7, "150"}, {8, "20"}}},
    {"Round to Round", 2, {{9, "400"}, {10, "200"}, {11, "300"}, {12, "250"}}},
    {"Oval Right Cylinder", 0, {{0, "100"}, {2, "300"}, {1, "250"}}},
    {"Oval Right Cylinder", 1, {{5, "100"}, {15, "300"}, {3, "250"}, {4, "20"}}},
    {"Oval Right Cylinder", 2, {{12, "100"}, {14, "300"}, {6, "300"}, {7, "200"}}},
    {"Oval Right Cylinder", 3, {{13, "100"}, {11, "300"}, {9, "250"}, {8, "20"}, {10, "15"}}},
};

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
    for (const Variant& v : kVariants) {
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
