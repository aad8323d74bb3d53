// The splash, About and Disclaimer windows, and the string-table captions.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

#include "platform/MessageBoxService.h"
#include "shell/dialogs/ResourceStrings.h"
#include "shell/dialogs/TwipsLayout.h"
#include "shell/dialogs/frmAbout.h"
#include "shell/dialogs/frmDisclaimer.h"
#include "shell/dialogs/frmSplash.h"
#include "shell/services/GlobalValues.h"
#include "tests/support/WhenModal.h"

namespace {

// Both globals are process-wide, so a test that needs them holds this object for its whole body,
// declared ahead of the window it opens. The destructor sets them to empty and 0 instead of
// putting back earlier values, so one scope inside another would leave the outer test without its
// values.
struct Globals {
    Globals() {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
    }
    ~Globals() {
        ProductWord.clear();
        AcadVersion = 0;
    }
};

using testsupport::WhenModal;

TEST(Splash, ShowsProductWordVersionAndMakerAndEscIsContinue) {
    Globals globals;
    frmSplash splash;
    EXPECT_EQ(splash.windowTitle(), "Tolmerin");
    EXPECT_EQ(splash.lblVersion->text(), "Version 3.1.2a");
    EXPECT_FALSE(splash.lblCopyright->text().isEmpty());
    EXPECT_FALSE(splash.lblCompany->text().isEmpty());
    EXPECT_FALSE(splash.windowFlags() & Qt::WindowCloseButtonHint);
    // The zero timer is queued before exec() and fires once the dialog's event loop runs, so the
    // key reaches a dialog that is already modal. Esc has to give Accepted here, where a plain
    // QDialog would give Rejected.
    QTimer::singleShot(0, &splash, [&] { QTest::keyClick(&splash, Qt::Key_Escape); });
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
}

TEST(Splash, AboutOpensOverTheSplashAndReturnsToIt) {
    Globals globals;
    frmSplash splash;
    QString aboutCaption;
    bool splashUnderneath = false;
    // Pressing About starts a nested modal loop, so this callback does not get past the click
    // until the About box is closed. The code that handles the About box therefore has to be
    // queued separately, by the timer below, before splash.exec() is entered.
    WhenModal([&](QWidget* modal) {
        // The splash is up: press About.
        QTest::mouseClick(static_cast<frmSplash*>(modal)->btnAbout, Qt::LeftButton);
    });
    QTimer::singleShot(0, [&] {
        WhenModal(
            [&](QWidget* about) {
                // The caption and the splash's visibility are copied into locals while the About
                // box is still up, and checked after splash.exec() has returned.
                aboutCaption = about->windowTitle();
                splashUnderneath = splash.isVisible();
                about->close();
                // close() is called from inside the About box's own loop. The next step waits for
                // a further turn of the event loop, when the splash is the active modal window
                // again. Its Continue button then ends the splash.exec() below; without that click
                // the test would hang.
                QTimer::singleShot(0, [&] {
                    EXPECT_EQ(QApplication::activeModalWidget(), &splash);
                    splash.btnContinue->click();
                });
            },
            &splash);
    });
    splash.exec();
    EXPECT_EQ(aboutCaption, "About Tolmerin");
    EXPECT_TRUE(splashUnderneath);
}

class About : public ::testing::Test {
protected:
    // The key reader is static and would outlive the fixture, so it is reset to an empty function
    // before the next test opens an About box.
    ~About() override { frmAbout::SetKeyReader({}); }
    void Keys(std::map<QString, QString> values) {
        frmAbout::SetKeyReader([values](const QString& root, const QString& key, const QString& name) {
            EXPECT_EQ(root, "HKEY_LOCAL_MACHINE");
            auto it = values.find(key + "|" + name);
            return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
        });
    }
    Globals globals;
    platform::ScopedMessageBoxRecorder boxes;
};

TEST_F(About, NamesTheProgramItsVersionAndTheAutoCadRelease) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Tolmerin");
    EXPECT_EQ(about.lblTitle->text(), "Tolmerin");
    EXPECT_TRUE(about.lblTitle->font().bold());
    EXPECT_EQ(about.lblTitle->font().pointSize(), 18);
    EXPECT_EQ(about.lblVersion->text(), "Version 3.1.2a");
    EXPECT_EQ(about.lblAcadVersion->text(), "(Compatible with AutoCAD 2000 and 2000i)");
    // isHidden() is asked because the box is never shown in this test: isVisible() would be false
    // for the label whatever its own state.
    EXPECT_FALSE(about.lblAcadVersion->isHidden());

    EXPECT_EQ(frmAbout::AcadCompatibilityText(14), "(Compatible with AutoCAD 14.01)");
    // The release is taken up when a box is built, so 0 needs a second box to show its effect. The
    // one built earlier keeps its label.
    AcadVersion = 0;
    frmAbout withoutLink;
    EXPECT_TRUE(withoutLink.lblAcadVersion->isHidden());
}

TEST_F(About, RegionButtonsShowOneContactPanelAtATime) {
    frmAbout about;
    // The window must be on screen for this test: isVisible() on a panel is true only when its
    // parents are shown too, and the clicks and button positions need a laid-out window.
    about.show();
    EXPECT_TRUE(about.fraMaker->isHidden());
    EXPECT_TRUE(about.fraReseller->isHidden());
    // Top to bottom the buttons stand in the order 0, 2, 1, 3, 4.
    EXPECT_LT(about.btnReseller[0]->y(), about.btnReseller[2]->y());
    EXPECT_LT(about.btnReseller[2]->y(), about.btnReseller[1]->y());
    EXPECT_LT(about.btnReseller[1]->y(), about.btnReseller[3]->y());
    EXPECT_LT(about.btnReseller[3]->y(), about.btnReseller[4]->y());

    // The order covers both kinds of step: 3 to 4 stays on the same panel, which must not toggle
    // off, while 4 to 0, 0 to 1 and 1 to 2 each swap the panels.
    const std::pair<int, QGroupBox*> cases[] = {{3, about.fraReseller}, {4, about.fraReseller}, {0, about.fraMaker},
                                                {1, about.fraReseller}, {2, about.fraMaker}};
    for (auto [button, panel] : cases) {
        QTest::mouseClick(about.btnReseller[button], Qt::LeftButton);
        EXPECT_TRUE(panel->isVisible()) << button;
        // Two bools that differ mean exactly one panel is showing, so this catches both panels up
        // as well as none.
        EXPECT_NE(about.fraMaker->isVisible(), about.fraReseller->isVisible()) << button;
    }
    // To the right of the buttons, at 1800, 2075 twips, 4000 x 2385.
    EXPECT_EQ(about.fraMaker->geometry(), TwipsLayout::Rect(1800, 2075, 4000, 2385));
}

TEST_F(About, EscAndEnterBothClose) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        frmAbout about;
        QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, key); });
        // A key that no longer closes the box fails the test instead of hanging it.
        bool stuck = false;
        // The box is the timer's context object, so when it is destroyed at the end of the pass
        // the pending five-second timer goes with it. Otherwise the lambda would later run on
        // references to locals that no longer exist.
        QTimer::singleShot(5000, &about, [&] {
            // The state is noted before done(), which hides the box and would make a stuck one
            // look closed.
            stuck = about.isVisible();
            about.done(QDialog::Rejected);
        });
        about.exec();
        EXPECT_FALSE(stuck) << "the key did not close the About box: " << key;
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(About, SystemInfoIsUnavailableWithoutTheTool) {
    QTemporaryDir folderWithoutTool;
    // A case gives the registry values present and whether a click on the button must bring up the
    // message.
    struct Case {
        const char* what;
        std::map<QString, QString> keys;
        bool message;
    };
    // Two values can lead to the tool: a folder under "Shared Tools Location", or a full command
    // under "Shared Tools\MSINFO". Having a value is not enough: the folder exists but is empty,
    // and the nonexistent command cannot be started. /bin/true exits at once and still counts as
    // success, because starting is what matters.
    const Case cases[] = {
        {"neither value", {}, true},
        {"folder without MSINFO32.EXE",
         {{"SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO", folderWithoutTool.path()}},
         true},
        {"a command that cannot start", {{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH", "/nonexistent/msinfo32"}},
         true},
        {"a command that starts", {{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH", "/bin/true"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder serves all four cases, so the earlier message is dropped before the count
        // is compared with 1 or 0.
        boxes->Clear();
        Keys(c.keys);
        frmAbout about;
        about.show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        if (c.message) {
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(boxes->Last().text, "System Information Is Unavailable At This Time");
            EXPECT_EQ(boxes->Last().title, "Corvandel");
            EXPECT_EQ(boxes->Last().icon, platform::MsgIcon::None);
        } else {
            EXPECT_EQ(boxes->Count(), 0);
        }
        EXPECT_TRUE(about.isVisible());
    }
}

TEST_F(About, GetKeyValueTakesTheTextUpToItsFirstNul) {
    // The NUL is joined on as a QChar because a literal with \0 inside would be cut there when
    // converted to QString. The stored value has 3 + 1 + 4 = 8 characters, of which the first 3
    // are expected back.
    Keys({{"K|V", QString("abc") + QChar(0) + "junk"}});
    QString value = "old";
    EXPECT_TRUE(frmAbout::GetKeyValue("HKEY_LOCAL_MACHINE", "K", "V", value));
    EXPECT_EQ(value, "abc");
    EXPECT_FALSE(frmAbout::GetKeyValue("HKEY_LOCAL_MACHINE", "K", "missing", value));
    // A failed read empties the output argument; the "abc" of the call before must not survive in
    // it.
    EXPECT_EQ(value, "");
}

TEST(Disclaimer, ShowsThreeReadOnlyParagraphsAndCloses) {
    frmDisclaimer disclaimer;
    EXPECT_EQ(disclaimer.windowTitle(), "Disclaimer");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(disclaimer.txtLicense[i]->isReadOnly());
        // The paragraphs carry their own numbers, counted from 1, so index 0 must begin with "1.
        // ".
        EXPECT_TRUE(disclaimer.txtLicense[i]->toPlainText().startsWith(QString::number(i + 1) + ". "));
    }
    EXPECT_TRUE(disclaimer.txtLicense[1]->toPlainText().contains("correct shape and size"));
    QTimer::singleShot(0, &disclaimer, [&] { disclaimer.cmdClose->click(); });
    disclaimer.exec();
    EXPECT_FALSE(disclaimer.isVisible());
}

TEST(ResourceCaptions, NumbersWithATextAreReplacedAndTheRestLeftAsDesigned) {
    QWidget window;
    // The tag may hold the number as text, as here, or as an int, as on the labels below. On a
    // window it selects the title.
    window.setProperty(MainModule::TagProperty, "1033");
    auto* known = new QLabel("designed", &window);
    known->setProperty(MainModule::TagProperty, 1027);
    auto* unknown = new QLabel("designed", &window);
    unknown->setProperty(MainModule::TagProperty, 1999);
    auto* button = new QPushButton("designed", &window);
    // A button's tip is looked up separately from its text: 1040 becomes "Print" while the caption
    // "designed" stays.
    button->setToolTip("1040");
    auto* menuItem = new QAction("1001", &window);
    auto* text = new QAction("Export DXF...", &window);
    auto* tool = new QAction("Open", &window);
    tool->setToolTip("1038");
    // A text that is a number but has no entry in the table stays as it is, so "1011" remains
    // visible instead of turning blank.
    auto* noNumber = new QAction("1011", &window);

    MainModule::ApplyResourceCaptions(&window);
    EXPECT_EQ(window.windowTitle(), "&Help");
    EXPECT_EQ(known->text(), "&Window");
    EXPECT_EQ(unknown->text(), "designed");
    EXPECT_EQ(button->text(), "designed");
    EXPECT_EQ(button->toolTip(), "Print");
    EXPECT_EQ(menuItem->text(), "&New");
    EXPECT_EQ(text->text(), "Export DXF...");
    EXPECT_EQ(tool->toolTip(), "Open");
    EXPECT_EQ(noNumber->text(), "1011");
    EXPECT_EQ(MainModule::LoadResString(1036), "&About ");
    // A number without a text gives nullopt, not an empty string, which is how the caller can tell
    // that the designed caption should stay.
    EXPECT_EQ(MainModule::LoadResString(1063), std::nullopt);
}

} // namespace
