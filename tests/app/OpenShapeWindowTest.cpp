// Opening shape windows through the main window, with every family registered as start-up does.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "display/CViewPoint.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/ProgramKit.h"
#include "tests/support/Shots.h"

namespace {
using OpenFromCatalogue = testsupport::ProgramTest;

// Pixels of a colour in an image.
int CountColour(const QImage& image, QColor colour) {
    // Adds one for each pixel whose colour equals the given one exactly, alpha included. Blended
    // edge pixels of a line do not count, so the result is a lower bound on what the eye would
    // call that colour.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

TEST_F(OpenFromCatalogue, RightCylinderOpensBuildsAndTakesTheRoutedCommands) {
    // The choice stands in for the user's pick in the catalogue, so it has to be set before the
    // command that opens the window.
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
    // Button 9 builds the pattern from the two entries just typed. ModelReady and the first view
    // exist only after this click, so the entries must come first.
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->ViewList->Count(), 1);
    EXPECT_TRUE(main->StatusText().contains("Segments = 24")) << main->StatusText().toStdString();

    // Routed: zoom to the extents appends one more fitted view.
    main->RunShapeCommand(ShapeCommand::ZoomExtents);
    EXPECT_EQ(window->ViewList->Count(), 2);
    EXPECT_EQ(env.boxes->Count(), 0);
}

TEST_F(OpenFromCatalogue, EveryKeyOpensItsWindow) {
    int opened = 0;
    const QStringList built = testsupport::BuiltKinds();
    for (const QString& key : frmCategoryMenu::CategoryKeys()) {
        choice = key;
        // Clearing for each key makes the count below belong to this key alone and not to an
        // earlier one.
        env.boxes->Clear();
        QWidget* w = main->OpenShapeWindow(false);
        EXPECT_TRUE(built.contains(key)) << key.toStdString() << " is not in the table of variants";
        ASSERT_NE(w, nullptr) << key.toStdString();
        ++opened;
        EXPECT_EQ(env.boxes->Count(), 0) << key.toStdString();
        auto* shape = qobject_cast<frmShape*>(w);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Category, key);
    }
    EXPECT_EQ(frmCategoryMenu::CategoryKeys().size(), 38);
    // Each key was found in the table above. With equal sizes and no key listed twice, the two
    // lists hold the same 38 names, so a kind added to one but not the other fails here.
    EXPECT_EQ(opened, built.size()) << "every kind of the table of variants is a catalogue key";
    // A key outside the table opens nothing and says nothing; the count still rises.
    choice = "right cylinder";
    // The key differs from a real one only in its capital letters, which shows that the lookup is
    // case-sensitive.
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
    // The change goes into the first window's own settings object. The second window still reports
    // 24, so the settings are not shared between windows.
    first->PatternSettings->segs = 36;
    first->PatternSettings->UpdateSettings();
    main->mnuFileNew_Click();
    auto* second = main->ActiveShapeWindow();
    ASSERT_NE(second, first);
    EXPECT_TRUE(main->StatusText().contains("Segments = 24"));
    // The MDI area activates sub-windows, not the widgets inside them, hence the step up to the
    // parent.
    main->Workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_TRUE(main->StatusText().contains("Segments = 36")) << main->StatusText().toStdString();
}

TEST_F(OpenFromCatalogue, TheMainWindowShowsTheDevelopedPattern) {
    // CORVANDEL_SHOTS=<dir> keeps a picture of the whole program with a developed cone.
    choice = "Right Cone";
    main->mnuFileNew_Click();
    frmShape* window = main->ActiveShapeWindow();
    ASSERT_NE(window, nullptr);
    // Each type takes three entries in one common array. With Dtype 1 the base is 3, so 600, 300
    // and 400 go into entries 3, 4 and 5.
    const size_t base = size_t(3 * window->Dtype); // the cone window opens on its second type
    window->txtParameter[base]->setText("600");
    window->txtParameter[base + 1]->setText("300");
    window->txtParameter[base + 2]->setText("400");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    // The cut lines of the shape window's picture reach the main window's own picture.
    const QImage picture = main->grab().toImage();
    EXPECT_GT(CountColour(picture, QColor(255, 0, 0)), 500);
    testsupport::SaveShot(picture, "main-window-cone");
}

TEST_F(OpenFromCatalogue, TheConeCycloneOpensByItsKeyWhileItsPictureStaysHidden) {
    frmCategoryMenu catalogue;
    catalogue.show();
    QApplication::processEvents();
    const int index = int(frmCategoryMenu::CategoryKeys().indexOf("Cyclone (Cone)"));
    // An unknown key would give -1, so this assertion also guards the picture lookup below.
    ASSERT_EQ(index, 24);
    EXPECT_FALSE(catalogue.Picture1(index)->isVisible());
    // A visible picture in the same catalogue proves that the one above is hidden by itself and
    // not because the catalogue is not shown.
    EXPECT_TRUE(catalogue.Picture1(int(frmCategoryMenu::CategoryKeys().indexOf("Pipe to Cone")))->isVisible());
    choice = "Cyclone (Cone)";
    env.boxes->Clear();
    auto* shape = qobject_cast<frmShape*>(main->OpenShapeWindow(false));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(env.boxes->Count(), 0);
    EXPECT_EQ(shape->Category, "Cyclone (Cone)");
    EXPECT_EQ(shape->HelpContextID, 2380);
}
