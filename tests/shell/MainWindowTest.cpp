// The main window's menus, toolbar and status bar, and its answers while no shape window is open.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Clock.h"
#include "shell/dialogs/frmAbout.h"
#include "shell/services/MainWindowLink.h"
#include "tests/support/ShellTestKit.h"

using platform::MsgIcon;
using namespace ShellTestKit;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Loads the window without showing it, which is enough for menus, toolbar and panels to exist.
    // Tests that need a visible or active window set SplashShown and call show() themselves.
    MainWindowTest() { window.Load(); }
    QAction* Item(const char* name) { return window.MenuItem(QString::fromLatin1(name)); }
    // Walks the menu in its own order and leaves out separators and hidden items, so comparing the
    // result checks wording, order and mnemonic ampersands at once. The menu pointer is used
    // unchecked: the name must be that of an existing menu.
    QStringList VisibleTexts(const char* menu) {
        QStringList texts;
        for (QAction* action : window.Menu(QString::fromLatin1(menu))->actions())
            if (action->isVisible() && !action->isSeparator()) texts.append(action->text());
        return texts;
    }
    // Declared before the window on purpose. Members are built in order and destroyed in reverse,
    // so the globals, the box recorder and the memory store are in place before the window loads
    // and are still there when it goes.
    Environment env;
    frmMain window;
};

TEST_F(MainWindowTest, FileMenuAtStartHasTheTableCaptionsAndTheItemsOff) {
    EXPECT_EQ(window.windowTitle(), "Tolmerin");
    EXPECT_EQ(VisibleTexts("mnuFile"), QStringList({"&New", "&Open...", "&Close", "&Save", "Save &As...",
                                                    "Export DXF...", "&Print...", "E&xit"}));
    // These three are missing from the list above but can still be looked up by name. Two of them
    // come again in the next loop, because hiding an item does not by itself disable it.
    for (const char* hidden : {"mnuSendToAcad", "mnuFilePageSetup", "mnuFilePrintPreview"})
        EXPECT_FALSE(Item(hidden)->isVisible()) << hidden;
    for (const char* off : {"mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuExportDXF", "mnuFilePrint",
                            "mnuSendToAcad", "mnuFilePrintPreview"})
        EXPECT_FALSE(Item(off)->isEnabled()) << off;
    for (const char* on : {"mnuFileNew", "mnuFileOpen", "mnuFileExit"}) EXPECT_TRUE(Item(on)->isEnabled()) << on;
    EXPECT_EQ(Item("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Item("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
}

TEST_F(MainWindowTest, MenuBarAndTheOtherMenusReadAsDesigned) {
    // The comparisons in this test are exact. The double blank in "Zoom  Out" and the blank at the
    // end of "&About " belong to the captions, so tidying either one here or in the window makes
    // the test fail.
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles.append(action->text());
    EXPECT_EQ(titles, QStringList({"&File", "&View", "Tools", "Dimension", "Modify", "&Window", "&Help"}));
    EXPECT_EQ(VisibleTexts("mnuView"), QStringList({"&Toolbar", "Status &Bar", "Redraw", "Pan", "Zoom Window",
                                                    "Zoom In", "Zoom  Out", "Zoom Extents", "Zoom Previous"}));
    EXPECT_EQ(VisibleTexts("mnuTools"), QStringList({"Properties (This item)...", "Global Options..."}));
    EXPECT_EQ(VisibleTexts("mnuDimension"), QStringList({"Measure", "Add User Dimension", "Remove User Dimension",
                                                         "Remove All User Dimensions", "Dimension Options..."}));
    EXPECT_EQ(VisibleTexts("mnuModify"), QStringList({"Rotate Pattern"}));
    EXPECT_EQ(VisibleTexts("mnuWindow"), QStringList({"&New Window", "&Cascade", "Tile &Horizontal", "Tile &Vertical"}));
    EXPECT_EQ(VisibleTexts("mnuHelp"), QStringList({"&Contents", "&Search For Help On...", "Disclaimer...", "&About "}));
    EXPECT_TRUE(Item("mnuViewToolbar")->isChecked());
    EXPECT_TRUE(Item("mnuViewStatusBar")->isChecked());
    // Redraw and Global Options are no item menus.
    EXPECT_TRUE(Item("mnuRedraw")->isEnabled());
    EXPECT_TRUE(Item("mnuToolsOptions")->isEnabled());
    // The names mnuDimension and mnuModify are looked up as menus above and as actions here, so
    // both lookups must keep answering to them.
    EXPECT_FALSE(Item("mnuDimension")->isEnabled());
    EXPECT_FALSE(Item("mnuModify")->isEnabled());
}

TEST_F(MainWindowTest, ItemMenusSwitchTogetherAndSendToAutoCadStaysVisible) {
    // The order counts as well as the names, since two string lists are equal only when they match
    // place by place. An item added to ItemMenus() has to be entered here at the same place.
    const QStringList expected = {"mnuZoomExtents", "mnuZoomOut",    "mnuZoomIn",     "mnuPan",       "mnuZoomWindow",
                                  "mnuZoomPrevious", "mnuProperties", "mnuFileSave",  "mnuFileSaveAs", "mnuFileClose",
                                  "mnuExportDXF",    "mnuDimension",  "mnuModify",     "mnuSendToAcad", "mnuFilePrint"};
    QStringList names;
    for (QAction* item : window.ItemMenus()) names.append(item->objectName());
    EXPECT_EQ(names, expected);

    // As a shape window's set-up does it, through the link of the windows below.
    MainWindowCalls::EnableItemMenus();
    // The calls above name no window: they reach this one through the link it has set up. The two
    // loops then ask the window itself, so a link that led nowhere would show up here.
    for (QAction* item : window.ItemMenus()) EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // Enabling also brings Send to AutoCAD into view. Disabling afterwards only greys it, which is
    // why the same check is repeated after DisableItemMenus().
    EXPECT_TRUE(Item("mnuSendToAcad")->isVisible());
    MainWindowCalls::DisableItemMenus();
    for (QAction* item : window.ItemMenus()) EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(Item("mnuSendToAcad")->isVisible());
}

TEST_F(MainWindowTest, WithoutAcadVersionSendToAutoCadStaysHidden) {
    // The fixture has already loaded the window, so this value can only count if it is read when
    // the item menus are enabled. Environment's destructor sets the global to 0 again, so 12 does
    // not reach the next test.
    AcadVersion = 12;
    window.EnableItemMenus();
    EXPECT_FALSE(Item("mnuSendToAcad")->isVisible());
}

// After the last shape window has closed the item menus are still on: the first routed
// command finds no window and answers as follows.
TEST_F(MainWindowTest, RoutedCommandsWithoutShapeWindowTurnItemMenusOffOrRefuse) {
    // One row for each command. The number is a key into the texts map below, and 0 marks a
    // command that shows no box but switches the item menus off.
    struct Case {
        const char* item;
        int message; // 0: only the item menus off
    };
    const Case cases[] = {
        {"mnuRedraw", 0},        {"mnuPan", 0},          {"mnuZoomWindow", 0},      {"mnuZoomIn", 0},
        {"mnuZoomOut", 0},       {"mnuZoomExtents", 0},  {"mnuZoomPrevious", 0},    {"mnuProperties", 0},
        {"mnuMeasure", 0},       {"mnuAlignedDim", 0},   {"mnuRemoveDim", 0},       {"mnuRemoveAllDims", 0},
        {"mnuRotatePattern", 0}, {"mnuMovePattern", 0},  {"mnuDimensionOptions", 76}, {"mnuExportDXF", 76},
        {"mnuSendToAcad", 76},   {"mnuFileSave", 101},   {"mnuFileSaveAs", 101},    {"mnuFileClose", 101},
        {"mnuFilePrint", 114},
    };
    // Looked up with at(), which throws for a number that has no entry, so a case with a new
    // message needs its text added here too. The 0 of the silent cases never gets that far.
    const std::map<int, QString> texts = {{76, "Operation cannot be carried out at this time"},
                                          {101, "Nothing to save!"},
                                          {114, "Nothing to print!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each round starts afresh. The cleared record makes a count of one mean this command's
        // own box, and the menus have to be switched on again because a silent command in the
        // round before has turned them off.
        env.boxes->Clear();
        window.EnableItemMenus();
        Item(c.item)->setEnabled(true); // the hidden Move Pattern is never switched
        Item(c.item)->trigger();
        if (c.message == 0) {
            EXPECT_EQ(env.boxes->Count(), 0);
            // Zoom In stands for the whole group here, as the item menus are switched together. A
            // command that refuses with a box must leave the group on, and the other branch checks
            // that.
            EXPECT_FALSE(Item("mnuZoomIn")->isEnabled());
        } else {
            // An ASSERT rather than an EXPECT, so that the test stops before Last() is read from
            // an empty record.
            ASSERT_EQ(env.boxes->Count(), 1);
            EXPECT_EQ(env.boxes->Last().text, texts.at(c.message));
            EXPECT_EQ(env.boxes->Last().title, "Tolmerin");
            EXPECT_EQ(env.boxes->Last().icon, MsgIcon::Exclamation);
            EXPECT_TRUE(Item("mnuZoomIn")->isEnabled());
        }
    }
}

TEST_F(MainWindowTest, ToolbarHasTwentyKeyedButtonsInEightGroupsNeverDisabled) {
    // Separators are counted apart, so both lists hold buttons only and the same index means the
    // same button in each of them.
    QStringList keys, tips;
    int separators = 0;
    for (QAction* action : window.ToolBar()->actions()) {
        if (action->isSeparator()) {
            ++separators;
            continue;
        }
        keys.append(action->data().toString());
        tips.append(action->toolTip());
        // The item menus are still off at this point, as nothing has enabled them. The buttons
        // must be on all the same: a command without a window answers for itself instead of being
        // greyed.
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(keys, QStringList({"New", "Open", "Save", "Print", "Measure", "DimensionOptions", "AlignedDimension",
                                 "RemoveDimension", "AddLabel", "MovePattern", "RotatePattern", "ZoomIn", "ZoomOut",
                                 "ZoomWindow", "ZoomExtents", "Pan", "ZoomP", "Redraw", "Properties", "Help"}));
    // Seven dividers part the twenty buttons into eight groups, which makes 27 actions on the bar.
    EXPECT_EQ(separators, 7);
    // The first four tips come from the string table, the rest are as designed.
    EXPECT_EQ(tips.mid(0, 5), QStringList({"New", "Open", "Save", "Print", "Measure distance"}));
    // Index 8 is the button with the key AddLabel and index 18 the one with Properties, counted
    // from 0 without separators. The blank at the end of the first tip is part of its text.
    EXPECT_EQ(tips[8], "Add / Remove the label ");
    EXPECT_EQ(tips[18], "Pattern settings for this item");
    for (QAction* action : window.ToolBar()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->data().toString().toStdString();
        }
    }
}

TEST_F(MainWindowTest, ToolbarDispatchRunsTheCommandOfTheKey) {
    // The menus are switched on first so that the command has something to change: Zoom In going
    // off is the only trace a silent command leaves.
    window.EnableItemMenus();
    window.ToolbarButton("ZoomIn")->trigger();
    EXPECT_FALSE(Item("mnuZoomIn")->isEnabled());
    EXPECT_EQ(env.boxes->Count(), 0);

    // The zoom above has turned the item menus off, yet these three still run and refuse with
    // their boxes. The toolbar therefore reaches its commands even while the matching menu items
    // are disabled.
    window.ToolbarButtonClick("DimensionOptions");
    window.ToolbarButtonClick("Save");
    window.ToolbarButtonClick("Print");
    ASSERT_EQ(env.boxes->Count(), 3);
    EXPECT_EQ(env.boxes->Shown()[0].text, "Operation cannot be carried out at this time");
    EXPECT_EQ(env.boxes->Shown()[1].text, "Nothing to save!");
    EXPECT_EQ(env.boxes->Shown()[2].text, "Nothing to print!");

    // Keys compare exactly; one without a command does nothing.
    window.EnableItemMenus();
    // Were case ignored, "zoomin" would run Zoom In and switch the menus off again. They were
    // enabled just before so that this would be noticed.
    window.ToolbarButtonClick("zoomin");
    window.ToolbarButtonClick("");
    EXPECT_TRUE(Item("mnuZoomIn")->isEnabled());
    EXPECT_EQ(env.boxes->Count(), 3);
}

TEST_F(MainWindowTest, FailureInsideAToolbarCommandEndsQuietly) {
    // ChooseCategory is a replaceable function, so the test can make New fail at its first
    // question. The toolbar swallows the error without a box, whereas the same failure from a menu
    // shows its text in the next test.
    window.ChooseCategory = [](QWidget*) -> QString { throw std::runtime_error("catalogue failed"); };
    EXPECT_NO_THROW(window.ToolbarButtonClick("New"));
    EXPECT_EQ(env.boxes->Count(), 0);
}

// A failure that escaped a menu command used to end the program.
TEST_F(MainWindowTest, FailureInsideAMenuCommandEndsWithItsMessageAndTheProgramGoesOn) {
    // Only the contents call is replaced, so the other help calls would still be recorded as
    // usual.
    struct BrokenHelp : RecordingHelp {
        void ShowContents(QWidget*) override { throw std::runtime_error("help engine broke"); }
    } help;
    // SetHelpService hands back the service it replaces. It is kept because the new one is a local
    // object and must be taken out again before it goes out of scope.
    platform::HelpService* previous = platform::SetHelpService(&help);
    window.ChooseCategory = [](QWidget*) -> QString { throw std::runtime_error("catalogue failed"); };
    struct Case {
        const char* item;
        const char* message;
    };
    // File New and Window New Window both fail in ChooseCategory, while Help Contents fails in the
    // help service. Two different sources show that the guard is not tied to one command.
    for (const Case& c : {Case{"mnuFileNew", "catalogue failed"}, Case{"mnuWindowNewWindow", "catalogue failed"},
                          Case{"mnuHelpContents", "help engine broke"}}) {
        SCOPED_TRACE(c.item);
        env.boxes->Clear();
        // The exception has to be caught below trigger(). Its own text becomes the message, and
        // the box carries no icon, unlike the exclamation mark of an ordinary refusal.
        EXPECT_NO_THROW(Item(c.item)->trigger());
        ASSERT_EQ(env.boxes->Count(), 1);
        EXPECT_EQ(env.boxes->Last().text, c.message);
        EXPECT_EQ(env.boxes->Last().icon, MsgIcon::None);
    }
    // A routed command runs normally afterwards.
    env.boxes->Clear();
    window.EnableItemMenus();
    Item("mnuFilePrint")->trigger();
    ASSERT_EQ(env.boxes->Count(), 1);
    EXPECT_EQ(env.boxes->Last().text, "Nothing to print!");
    platform::SetHelpService(previous);
}

TEST_F(MainWindowTest, ViewTogglesHideAndShowToolbarAndStatusBar) {
    // Set before show(), since the first activation would otherwise bring up the splash, a modal
    // window nobody here closes.
    window.SplashShown = true;
    window.show();
    Item("mnuViewToolbar")->trigger();
    EXPECT_FALSE(Item("mnuViewToolbar")->isChecked());
    // isHidden() tells whether the bar itself was hidden, whatever the state of the window around
    // it. Each bar is toggled twice to show that the tick and the bar return together.
    EXPECT_TRUE(window.ToolBar()->isHidden());
    Item("mnuViewToolbar")->trigger();
    EXPECT_TRUE(Item("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(window.ToolBar()->isHidden());

    Item("mnuViewStatusBar")->trigger();
    EXPECT_TRUE(window.statusBar()->isHidden());
    Item("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(window.statusBar()->isHidden());
}

TEST(MainWindowStatusBar, PanelsShowStatusTextDateAndTime) {
    Environment env;
    platform::FixedClock clock(QDate(2024, 3, 5));
    // The clock must be in place before the window is made. The inner block then destroys the
    // window while the fixed clock still exists, and only after that is the former clock put back.
    platform::Clock* previous = platform::SetClock(&clock);
    {
        frmMain window;
        window.Load();
        EXPECT_EQ(window.StatusPanel(1)->text(), "Status");
        // Panels count from 1, and a number past the last gives null, as the check for panel 4
        // shows. The expected date goes through the same ShortDate call, so no spelling of the
        // date is assumed.
        EXPECT_EQ(window.StatusPanel(2)->text(), platform::ShortDate(QDate(2024, 3, 5)));
        EXPECT_FALSE(window.StatusPanel(3)->text().isEmpty());
        MainWindowCalls::SetStatusText("Segs 24, Mean line");
        EXPECT_EQ(window.StatusText(), "Segs 24, Mean line");
        EXPECT_EQ(window.StatusPanel(4), nullptr);
    }
    // The link is emptied with the window: a later call does nothing.
    MainWindowCalls::SetStatusText("ignored");
    platform::SetClock(previous);
}

TEST_F(MainWindowTest, HelpGoesToTheHelpServiceAndTellsItIsUnavailable) {
    RecordingHelp help;
    platform::HelpService* previous = platform::SetHelpService(&help);
    Item("mnuHelpContents")->trigger();
    Item("mnuHelpSearchForHelpOn")->trigger();
    window.ToolbarButtonClick("Help");
    window.SplashShown = true;
    window.show();
    window.activateWindow();
    // A shortcut key is matched only in an active window, so the test waits for activation before
    // it sends F1. That F1 is the fourth entry in the list below, after the menu's contents and
    // search and the toolbar's contents.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(help.calls, QStringList({"contents", "search", "contents", "contents"}));
    platform::SetHelpService(previous);

    // The shipped service: the help file does not exist on this platform.
    Item("mnuHelpContents")->trigger();
    ASSERT_EQ(env.boxes->Count(), 1);
    EXPECT_EQ(env.boxes->Last().text, "Help file not available");
    // This box has a title of its own, not the product word that the refusals of the routed
    // commands show.
    EXPECT_EQ(env.boxes->Last().title, "Corvandel");
}

TEST_F(MainWindowTest, AboutOpensModallyOverTheMainWindow) {
    QString caption;
    QWidget* owner = nullptr;
    // Has to be armed before the trigger, because the trigger returns only after the dialog has
    // closed. The timer fires inside the dialog's own event loop, reads what is needed and closes
    // it.
    WhenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        owner = modal->parentWidget();
        modal->close();
    });
    Item("mnuHelpAbout")->trigger();
    EXPECT_EQ(caption, "About Tolmerin");
    EXPECT_EQ(owner, &window);

    // WhenModal stops after one window, so the second dialog needs a call of its own.
    WhenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        modal->close();
    });
    Item("mnuDisclaimer")->trigger();
    EXPECT_EQ(caption, "Disclaimer");
}

TEST_F(MainWindowTest, GlobalOptionsShowsTheDialogOverTheMainWindow) {
    QWidget* owner = nullptr;
    // The real dialog is replaced by a function that only notes its parent, so nothing modal opens
    // and no timer is needed.
    window.ShowGlobalOptions = [&](QWidget* parent) { owner = parent; };
    window.EnableItemMenus();
    Item("mnuToolsOptions")->trigger();
    EXPECT_EQ(owner, &window);
    // With no shape window that is all: the item menus are left as they are.
    EXPECT_TRUE(Item("mnuZoomIn")->isEnabled());
}

} // namespace
