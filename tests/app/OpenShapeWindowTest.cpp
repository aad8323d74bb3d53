#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "display/CViewPoint.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/CPatternSettings.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/services/Messages.h"
#include "../shell/ShellTestKit.h"

namespace {
class OpenFromCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
        main = std::make_unique<frmMain>();
        main->SplashShown = true;
        main->resize(1200, 800);
        main->show();
        main->ChooseCategory = [this](QWidget*) { return choice; };
    }
    void TearDown() override {
        main.reset();
        ShapeWindowRegistry::Clear();
    }
    ShellTestKit::Environment env;
    std::unique_ptr<frmMain> main;
    QString choice;
};
} // namespace

TEST_F(OpenFromCatalogue, RightCylinderOpensBuildsAndTakesTheRoutedCommands) {
    choice = "Right Cylinder";
    main->mnuFileNew_Click();
    auto* window = dynamic_cast<frmRightCylinder*>(main->Workspace()->activeSubWindow()->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Development 1");
    EXPECT_EQ(window->Category, "Right Cylinder");
    EXPECT_EQ(main->ActiveShapeWindow(), window);
    EXPECT_TRUE(main->Workspace()->activeSubWindow()->isMaximized()) << "the first window of a run";
    for (QAction* item : main->ItemMenus()) EXPECT_TRUE(item->isEnabled());

    window->txtParameter[0]->setText("100");
    window->txtParameter[1]->setText("250");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 1);
    EXPECT_TRUE(main->StatusText().contains("Segments = 24")) << main->StatusText().toStdString();

    // Routed: zoom to the extents appends one more fitted view.
    main->RunShapeCommand(ShapeCommand::ZoomExtents);
    EXPECT_EQ(window->ViewList->Count(), 2);
    EXPECT_EQ(env.boxes->Count(), 0);
}

TEST_F(OpenFromCatalogue, EveryKeyOpensItsWindowOrSaysItIsNotAvailable) {
    int opened = 0, refused = 0;
    const QStringList built = {"Right Cone",      "Truncated Right Cone", "Right Cylinder",     "Offset Cone",
                               "Offset Cylinder", "Round to Round",       "Oval Right Cylinder"};
    for (const QString& key : frmCategoryMenu::CategoryKeys()) {
        choice = key;
        env.boxes->Clear();
        QWidget* w = main->OpenShapeWindow(false);
        EXPECT_EQ(w != nullptr, built.contains(key)) << key.toStdString();
        if (w) {
            ++opened;
            EXPECT_EQ(env.boxes->Count(), 0) << key.toStdString();
            auto* shape = qobject_cast<frmShape*>(w);
            ASSERT_NE(shape, nullptr);
            EXPECT_EQ(shape->Category, key);
        } else {
            ++refused;
            ASSERT_EQ(env.boxes->Count(), 1) << key.toStdString();
            EXPECT_TRUE(env.boxes->Last().text.contains(key));
        }
    }
    EXPECT_EQ(frmCategoryMenu::CategoryKeys().size(), 38);
    EXPECT_EQ(opened, 7);
    EXPECT_EQ(opened + refused, 38);
    // A key outside the table opens nothing and says nothing; the count still rises.
    choice = "right cylinder";
    env.boxes->Clear();
    const int before = main->DocumentCount;
    EXPECT_EQ(main->OpenShapeWindow(false), nullptr);
    EXPECT_EQ(env.boxes->Count(), 0);
    EXPECT_EQ(main->DocumentCount, before + 1);
}

TEST_F(OpenFromCatalogue, ActivatingAWindowShowsItsPatternSettings) {
    choice = "Right Cylinder";
    main->mnuFileNew_Click();
    auto* first = main->ActiveShapeWindow();
    ASSERT_NE(first, nullptr);
    first->PatternSettings->segs = 36;
    first->PatternSettings->UpdateSettings();
    main->mnuFileNew_Click();
    auto* second = main->ActiveShapeWindow();
    ASSERT_NE(second, first);
    EXPECT_TRUE(main->StatusText().contains("Segments = 24"));
    main->Workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_TRUE(main->StatusText().contains("Segments = 36")) << main->StatusText().toStdString();
}

TEST_F(OpenFromCatalogue, PictureOfTheMainWindowWithAPattern) {
    // CORVANDEL_SHOTS=<dir> keeps a picture of the whole program with a developed cone.
    choice = "Right Cone";
    main->mnuFileNew_Click();
    frmShape* window = main->ActiveShapeWindow();
    ASSERT_NE(window, nullptr);
    const size_t base = size_t(3 * window->Dtype); // the cone window opens on its second type
    window->txtParameter[base]->setText("600");
    window->txtParameter[base + 1]->setText("300");
    window->txtParameter[base + 2]->setText("400");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    EXPECT_TRUE(window->ModelReady) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
    const QString dir = qEnvironmentVariable("CORVANDEL_SHOTS");
    if (!dir.isEmpty()) main->grab().save(dir + "/main-window-cone.png");
}
