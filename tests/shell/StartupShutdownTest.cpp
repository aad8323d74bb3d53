// Start-up, the splash at the first activation, the placement in the settings store, the
// shut-down question to every child, and the workspace's children.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Units.h"
#include "shell/MainModule.h"
#include "shell/MainPlacement.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/frmSplash.h"
#include "tests/support/ShellTestKit.h"

using namespace ShellTestKit;

namespace {

// The placement is kept in twips, 1440 to the inch, and the window works in pixels. At 96 dpi a
// pixel is 15 twips, so 1500 twips are 100 pixels. Across and down have a function each because
// their resolutions may differ.
int PxX(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX()); }
int PxY(double twips) { return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiY()); }

// The default "missing" tells a key that was never written from one that holds an empty or odd
// value.
QString Stored(Environment& env, const char* key) {
    return env.store.GetSetting("Settings", QString::fromLatin1(key), "missing");
}

TEST(Startup, CreatesTheGlobalsLoadsSplashAndMainWindowWithTheProductWord) {
    Environment env;
    // Environment has already filled the product word. It is emptied so that the check further
    // down proves that start-up sets it.
    ProductWord.clear();
    MainModule::CreateGlobalObjects();
    frmMain* window = MainModule::MainWindowObject();
    ASSERT_NE(window, nullptr);
    // Start-up has two steps: CreateGlobalObjects only makes the window, and
    // InitialiseProductSettings sets the product word and then has the window loaded with it.
    // Loading in the first step would come too early for the title.
    EXPECT_FALSE(window->IsLoaded());
    // The options file of the current directory was written with the defaults.
    EXPECT_TRUE(QFileInfo::exists("settings.ini"));

    SettingsModule::InitialiseProductSettings();
    EXPECT_EQ(ProductWord, "Tolmerin");
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_EQ(window->windowTitle(), "Tolmerin");
    frmSplash& splash = window->Splash();
    EXPECT_EQ(splash.windowTitle(), "Tolmerin");
    EXPECT_EQ(splash.lblVersion->text(), "Version 3.1.2a");
    EXPECT_FALSE(splash.Image1->pixmap().isNull());
    MainModule::ReleaseGlobalObjects();
    // Releasing must also clear the pointer, so that later callers find null and not a destroyed
    // window.
    EXPECT_EQ(MainModule::MainWindowObject(), nullptr);
}

TEST(Splash, ShownAtTheFirstActivationOnly) {
    Environment env;
    frmMain window;
    QWidget other;
    int shown = 0;
    QString caption;
    // The cast makes sure that only the splash is counted, not some other modal window. Closing it
    // lets the activation that opened it carry on.
    auto closeSplash = [&](QWidget* modal) {
        if (auto* splash = qobject_cast<frmSplash*>(modal)) {
            ++shown;
            caption = splash->windowTitle();
            QTest::keyClick(splash, Qt::Key_Escape); // Esc is Continue
        }
    };
    WhenModal(closeSplash);
    window.show();
    window.activateWindow();
    // Waits in a running event loop, because the activation, the splash and the timer that closes
    // it all depend on events being handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SplashShown; }, 5000));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "Tolmerin");

    // Switching away and back does not show it again.
    other.show();
    other.activateWindow();
    QTest::qWait(50);
    window.activateWindow();
    QTest::qWait(100);
    EXPECT_EQ(shown, 1);
    // The timer stopped after its first modal window, so the counter alone could not notice a
    // second splash. A window still standing here would.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Holds no window, since several tests must fill the store before one is loaded, and others open
// two in a row on the same store.
class Placement : public ::testing::Test {
protected:
    Environment env;
};

TEST_F(Placement, FirstRunOpensAtTheDefaults) {
    frmMain window;
    window.Load();
    // An empty store gives 1000 twips for left and top and 6500 for width and height. They
    // describe the outer frame, not the area inside it.
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(PxX(1000), PxY(1000)));
    EXPECT_EQ(window.frameGeometry().size(), QSize(PxX(6500), PxY(6500)));
}

TEST_F(Placement, WrittenOnExitAndRestoredAtTheNextStart) {
    QRect outer;
    {
        frmMain window;
        window.SplashShown = true;
        window.show();
        window.move(PxX(1500), PxY(1200));
        window.resize(PxX(7000), PxY(5000));
        // The expected values are taken from the frame the window really got, not from the sizes
        // asked for above, as a window manager may change those. They must be read before close().
        outer = window.frameGeometry();
        EXPECT_TRUE(window.close());
    }
    const double dpiX = platform::LogicalDpiX(), dpiY = platform::LogicalDpiY();
    EXPECT_EQ(Stored(env, "MainLeft"), QString::number(platform::PixelsToTwipsRounded(outer.left(), dpiX)));
    EXPECT_EQ(Stored(env, "MainTop"), QString::number(platform::PixelsToTwipsRounded(outer.top(), dpiY)));
    EXPECT_EQ(Stored(env, "MainWidth"), QString::number(platform::PixelsToTwipsRounded(outer.width(), dpiX)));
    EXPECT_EQ(Stored(env, "MainHeight"), QString::number(platform::PixelsToTwipsRounded(outer.height(), dpiY)));

    // The outer size comes back, frame included, and does not grow from run to run.
    frmMain next;
    // There is no call to Load() here: showing the window has to bring in the stored placement by
    // itself.
    next.SplashShown = true;
    next.show();
    EXPECT_EQ(next.frameGeometry(), outer);
    EXPECT_TRUE(next.close());
    // The second exit writes the placement again. If the frame were added on the way in or out,
    // this width would be larger than the first one.
    EXPECT_EQ(Stored(env, "MainWidth"), QString::number(platform::PixelsToTwipsRounded(outer.width(), dpiX)));
}

TEST_F(Placement, MaximisedWindowWritesItsMaximisedPlacement) {
    frmMain window;
    window.SplashShown = true;
    window.showMaximized();
    // showMaximized() only asks the window manager, so the state has to be waited for before the
    // frame is measured.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 2000));
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(Stored(env, "MainWidth"),
              QString::number(platform::PixelsToTwipsRounded(outer.width(), platform::LogicalDpiX())));
}

TEST_F(Placement, AMaximisedExitStartsMaximisedOnItsScreen) {
    QRect outer;
    {
        frmMain window;
        window.SplashShown = true;
        window.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 2000));
        outer = window.frameGeometry();
        EXPECT_TRUE(window.close());
    }
    // The state is stored as "2" for a maximised window and "0" for a normal one, as the end of
    // this test shows.
    EXPECT_EQ(Stored(env, "MainWindowState"), "2");
    frmMain next;
    next.SplashShown = true;
    next.Load();
    next.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.isMaximized(); }, 2000));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(next.frameGeometry())) << "not taller than the screen";
    EXPECT_EQ(next.frameGeometry(), outer);
    // Going back to normal before the exit must overwrite the stored state, or the program would
    // start maximised for good.
    next.showNormal();
    EXPECT_TRUE(next.close());
    EXPECT_EQ(Stored(env, "MainWindowState"), "0");
}

// A window manager that tells its frame only after the window is shown (as X11 ones do).
class LateFramedMain : public frmMain {
public:
    // The default QSize() is invalid, with -1 for both sides, and stands for a frame not yet
    // known. Afterwards the frame adds 12 pixels across and 40 down.
    QSize FrameExtra() const override { return frameKnown ? QSize(12, 40) : QSize(); }
    bool frameKnown = false;
};

TEST_F(Placement, TheStoredOuterSizeComesBackWhenTheFrameIsToldLate) {
    // At 96 dpi these are 480 by 336 pixels on the outside. With the frame taken off, the inner
    // area must end up 468 by 296.
    env.store.SaveSetting("Settings", "MainWidth", "7200");
    env.store.SaveSetting("Settings", "MainHeight", "5040");
    // Each run reads what the run before has written, so a small error adds up. Storing the
    // frame's 12 pixels once too often would turn 7200 into 7380 and then 7560 at 96 dpi.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        LateFramedMain window;
        window.SplashShown = true;
        window.Load();
        window.show();
        // The manager puts the window into its frame: the window moves by the frame's edge.
        window.frameKnown = true;
        // The window was shown while the frame was unknown, so its size can be put right only now.
        // The move is the sign that the frame has arrived, which is why frameKnown is set just
        // before it.
        window.move(window.pos() + QPoint(6, 30));
        QApplication::processEvents();
        EXPECT_EQ(window.geometry().size() + QSize(12, 40), QSize(PxX(7200), PxY(5040)));
        EXPECT_TRUE(window.close());
        EXPECT_EQ(Stored(env, "MainWidth"), "7200") << "no growth from run to run";
        EXPECT_EQ(Stored(env, "MainHeight"), "5040");
    }
}

TEST_F(Placement, NothingIsWrittenWhenMinimised) {
    frmMain window;
    window.SplashShown = true;
    window.show();
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, 2000));
    EXPECT_TRUE(window.close());
    // The close succeeds but leaves the store untouched, so a minimised exit cannot replace a
    // usable placement with that of an icon.
    EXPECT_TRUE(env.store.Values().empty());
}

TEST_F(Placement, ValueThatIsNoNumberFallsBackToItsDefault) {
    // Each value falls back alone: "wide" and the empty width give their defaults, the height was
    // never stored, and the valid top of 1500 is still used.
    env.store.SaveSetting("Settings", "MainLeft", "wide");
    env.store.SaveSetting("Settings", "MainTop", "1500");
    env.store.SaveSetting("Settings", "MainWidth", "");
    frmMain window;
    window.Load();
    EXPECT_EQ(window.frameGeometry(), QRect(PxX(1000), PxY(1500), PxX(6500), PxY(6500)));
}

TEST_F(Placement, PlacementOffEveryScreenIsMovedOntoTheScreen) {
    // At 96 dpi this is 10000 pixels from the left edge. Only the position is corrected; the size
    // stays as it was, as the last check shows.
    env.store.SaveSetting("Settings", "MainLeft", "150000"); // a monitor far to the right, since removed
    env.store.SaveSetting("Settings", "MainTop", "-9000");
    frmMain window;
    window.Load();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << window.frameGeometry().x();
    EXPECT_EQ(window.frameGeometry().size(), QSize(PxX(6500), PxY(6500)));
}

TEST(MainPlacementRule, KeepsReachableFramesAndMovesLostOnes) {
    // Two screens side by side, the second starting at x = 1000. The rule takes them as plain
    // rectangles, so it can be tested without any real monitor.
    const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800)};
    // On the second screen, or partly off the first but with its title strip in reach: kept.
    EXPECT_EQ(MainPlacement::OnScreen(QRect(1200, 100, 400, 300), screens), QRect(1200, 100, 400, 300));
    // This frame reaches from -300 to 100, so 100 pixels of its top strip can still be grabbed and
    // it stays where it is.
    EXPECT_EQ(MainPlacement::OnScreen(QRect(-300, 50, 400, 300), screens), QRect(-300, 50, 400, 300));
    // Right of every screen, above every screen, larger than the screen.
    EXPECT_EQ(MainPlacement::OnScreen(QRect(2500, 100, 400, 300), screens), QRect(600, 100, 400, 300));
    // The lower part of this frame is on the screen, but its top strip is not, so it moves down to
    // y = 0 and keeps its x. The frame before went to the first screen, flush right: 1000 - 400 =
    // 600.
    EXPECT_EQ(MainPlacement::OnScreen(QRect(100, -200, 400, 300), screens), QRect(100, 0, 400, 300));
    // A frame too large for the screen is cut to 1000 by 800. With no screens at all, in the next
    // line, the frame is returned unchanged.
    EXPECT_EQ(MainPlacement::OnScreen(QRect(-5000, -5000, 3000, 3000), screens), QRect(0, 0, 1000, 800));
    EXPECT_EQ(MainPlacement::OnScreen(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10));
}

class ShutDown : public ::testing::Test {
protected:
    ShutDown() {
        window.SplashShown = true;
        window.show();
    }
    Environment env;
    frmMain window;
};

TEST_F(ShutDown, CancelFromOneOfTwoChildrenKeepsBothOpenAndWritesNothing) {
    // The child that agrees is added first, so it has given its answer before the other one
    // refuses. It must still be open afterwards: no child may close until all have agreed.
    auto* agrees = new StubChild(true);
    auto* cancels = new StubChild(false);
    window.AddChildWindow(agrees);
    window.AddChildWindow(cancels);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(agrees->asked, 1);
    EXPECT_EQ(cancels->asked, 1);
    EXPECT_EQ(window.Workspace()->subWindowList().size(), 2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(env.store.Values().empty());
}

TEST_F(ShutDown, WhenEveryChildAgreesAllCloseOnceAndThePlacementIsWritten) {
    // A QPointer turns null when its object is destroyed, so the checks below show that the
    // children are deleted and not merely hidden.
    QPointer<StubChild> first = new StubChild(true);
    QPointer<StubChild> second = new StubChild(true);
    window.AddChildWindow(first);
    window.AddChildWindow(second);
    window.AddChildWindow(new QWidget); // a child that is no shell child closes without a question
    // No event loop runs between this call and the checks, so the children have to be gone by the
    // time close() returns.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(window.Workspace()->subWindowList().isEmpty());
    EXPECT_NE(Stored(env, "MainLeft"), "missing");
}

TEST_F(ShutDown, FileExitClosesTheMainWindow) {
    window.MenuItem("mnuFileExit")->trigger();
    EXPECT_FALSE(window.isVisible());
}

class Workspace : public ShutDown {
protected:
    // The caption is set before the child goes into the workspace. The result is the frame around
    // the child, which the tests compare, activate and measure.
    QMdiSubWindow* Add(const QString& caption) {
        auto* child = new StubChild;
        child->setWindowTitle(caption);
        return window.AddChildWindow(child);
    }
};

TEST_F(Workspace, WindowMenuListsTheChildrenAndActivatesTheChosenOne) {
    QMdiSubWindow* a = Add("Development 1");
    QMdiSubWindow* b = Add("C:/jobs/duct & hood.Cvd");
    QMenu* menu = window.Menu("mnuWindow");
    // The window list is brought up to date when the menu is about to open. The test sends that
    // signal itself, as no menu is really opened.
    emit menu->aboutToShow();
    QStringList list;
    QAction* first = nullptr;
    for (QAction* action : menu->actions()) {
        // All entries of the list share this object name, which sets them apart from the fixed
        // items of the menu.
        if (action->objectName() != "mnuWindowList") continue;
        list.append(action->text() + (action->isChecked() ? " *" : ""));
        if (!first) first = action;
    }
    // The number gets the mnemonic, and the ampersand inside the caption is doubled so that it
    // shows as a character. The child added last is the active one and carries the tick.
    EXPECT_EQ(list, QStringList({"&1 Development 1", "&2 C:/jobs/duct && hood.Cvd *"}));
    first->trigger();
    EXPECT_EQ(window.Workspace()->activeSubWindow(), a);
    b->close();
    emit menu->aboutToShow();
    int entries = 0;
    for (QAction* action : menu->actions()) entries += action->objectName() == "mnuWindowList";
    // One entry is left: the closed child is dropped, and opening the menu again does not add a
    // second set below the first.
    EXPECT_EQ(entries, 1);
}

TEST_F(Workspace, TileHorizontalStacksFullWidthStripsAndTileVerticalPutsColumnsSideBySide) {
    window.resize(700, 600);
    QList<QMdiSubWindow*> children = {Add("1"), Add("2"), Add("3")};
    // Tiling must bring a maximised child back to normal, or it would go on covering the others.
    children[1]->showMaximized();
    const QRect room = window.Workspace()->viewport()->rect();

    window.MenuItem("mnuWindowTileHorizontal")->trigger();
    int top = room.top();
    for (QMdiSubWindow* child : children) {
        EXPECT_FALSE(child->isMaximized());
        EXPECT_EQ(child->geometry().left(), room.left());
        EXPECT_EQ(child->geometry().width(), room.width());
        EXPECT_EQ(child->geometry().top(), top);
        // The next strip starts where this one ends. QRect::bottom() is the last row inside the
        // rectangle, hence the 1.
        top = child->geometry().bottom() + 1;
    }
    // The strips must fill the room to its last pixel even when it does not divide by three. In a
    // room 500 high they cannot all be equal, yet the last one still has to end at row 499.
    EXPECT_EQ(top, room.bottom() + 1);

    window.MenuItem("mnuWindowTileVertical")->trigger();
    int left = room.left();
    for (QMdiSubWindow* child : children) {
        EXPECT_EQ(child->geometry().top(), room.top());
        EXPECT_EQ(child->geometry().height(), room.height());
        EXPECT_EQ(child->geometry().left(), left);
        left = child->geometry().right() + 1;
    }
    EXPECT_EQ(left, room.right() + 1);

    window.MenuItem("mnuWindowCascade")->trigger();
    EXPECT_LT(children[0]->geometry().top(), children[2]->geometry().top());
}

TEST_F(Workspace, NewNumbersTheWindowsAndOpensTheKindOfTheChosenKey) {
    // The registry is shared by all tests in the process, so it is emptied first. It is emptied
    // again at the end because the registered function refers to the local variable made.
    ShapeWindowRegistry::Clear();
    StubChild* made = nullptr;
    ShapeWindowRegistry::Register("Elbow", [&] { return made = new StubChild; });
    QStringList answers = {"Elbow", "", "elbow", "Elbow"};
    // Every command that asks for a category uses up one answer, and takeFirst() needs a list that
    // is not empty. Four commands follow for the four answers.
    window.ChooseCategory = [&](QWidget*) { return answers.takeFirst(); };

    window.MenuItem("mnuFileNew")->trigger();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->windowTitle(), "Development 1");
    EXPECT_EQ(made->category, "Elbow");
    EXPECT_EQ(window.Workspace()->activeSubWindow()->widget(), made);

    // A catalogue closed without a choice, and a key of another case: no window, but counted.
    made = nullptr;
    window.MenuItem("mnuWindowNewWindow")->trigger();
    window.ToolbarButtonClick("New");
    EXPECT_EQ(made, nullptr);
    window.MenuItem("mnuFileNew")->trigger();
    ASSERT_NE(made, nullptr);
    // The count rises with each request, even when no window comes of it. Requests 2 and 3 gave
    // none, so the second window is number 4 while the workspace holds only two.
    EXPECT_EQ(made->windowTitle(), "Development 4");
    EXPECT_EQ(window.DocumentCount, 4);
    EXPECT_EQ(window.Workspace()->subWindowList().size(), 2);
    ShapeWindowRegistry::Clear();
}

} // namespace
