/*
 * Drives the global options dialog through its own widgets and checks what the controls show,
 * which message boxes are recorded and what reaches the options object or its file. A dialog fills
 * its controls from the global options when it is built, so a test changes the options first and
 * constructs the dialog afterwards. OK, Save and a direct call of ApplyOptions carry the controls
 * back, while a picked colour goes to the options at once. The dialogs are clicked without an
 * event loop, except in the last test, which runs one modally and acts from a timer.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/MessageBoxService.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/DialogTestKit.h"

namespace {

using platform::MsgIcon;

// The data members are built before SetUp and destroyed after TearDown, so the options and the box
// recorder are in place for the whole life of a dialog made in a test body.
class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        // The chooser is static and outlives a fixture. It is cleared before and after each test,
        // so a lambda set by one test cannot answer a click in another.
        frmOptions::SetColourChooser(nullptr);
    }
    void TearDown() override { frmOptions::SetColourChooser(nullptr); }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
};

TEST_F(OptionsDialog, ShowsTheDefaults) {
    frmOptions d;
    EXPECT_EQ(d.windowTitle(), "Global Options");
    EXPECT_EQ(d.tabOptions->count(), 3);
    EXPECT_EQ(d.tabOptions->tabText(0), "Display");
    EXPECT_EQ(d.tabOptions->tabText(1), "General");
    EXPECT_EQ(d.tabOptions->tabText(2), "DXF");
    EXPECT_EQ(d.tabOptions->currentIndex(), 0);
    EXPECT_EQ(d.CmbDefaultSegs->currentText(), "24");
    EXPECT_EQ(d.cmbDecimals->currentText(), "0.0");
    EXPECT_EQ(d.cmbLanguage->currentText(), "English");
    EXPECT_FALSE(d.cmbLanguage->isEnabled());
    EXPECT_EQ(d.txtDisplayTextSize->text(), "6");
    // Colours are integers with red in the lowest byte: 255 is pure red, as the palette check
    // below confirms, and 0xFFFF00 is green plus blue, not yellow.
    EXPECT_EQ(d.pboxDisplayCutColor->Colour(), 255u);
    EXPECT_EQ(d.pboxDisplayFoldColor->Colour(), 0xFFFF00u);
    EXPECT_EQ(d.pboxDisplayTextColor->Colour(), 0xFF00u);
    EXPECT_EQ(d.pboxDisplayBackColor->Colour(), 0u);
    EXPECT_EQ(d.pboxDisplayDimensionColor->Colour(), 0xFFFFu);
    EXPECT_EQ(d.pboxDisplayCutColor->palette().color(QPalette::Window), QColor(255, 0, 0));
    // isVisible() is false for every child of a window that is not shown, so without this call the
    // two checks below would pass whatever the dialog did.
    d.show();
    EXPECT_FALSE(d.pboxDisplayBorderColor->isVisible());
    EXPECT_FALSE(d.lblBorderColor->isVisible());
    EXPECT_EQ(d.txtDXFCutLayer->text(), "CutLayer");
    EXPECT_EQ(d.txtDXFFoldLayer->text(), "FoldLayer");
    EXPECT_EQ(d.txtDXFBorderLayer->text(), "BorderLayer");
    EXPECT_EQ(d.txtDXFDimensionLayer->text(), "DimensionLayer");
    EXPECT_EQ(d.txtDXFTextLayer->text(), "TextLayer");
    EXPECT_EQ(d.txtDXFTextSize->text(), "1");
    EXPECT_TRUE(d.optPolyMode[0]->isChecked());
    // A tab page has to be current to appear in the grabbed picture, hence one shot per tab:
    // options_0 to options_2.
    for (int tab = 0; tab < 3; ++tab) {
        d.tabOptions->setCurrentIndex(tab);
        DialogTestKit::SaveShot(&d, QStringLiteral("options_%1").arg(tab));
    }
}

// The five rounds share one options object, and each builds a new dialog from it. A refused name
// must not be stored, or the next dialog would start with a blank box of its own.
TEST_F(OptionsDialog, BlankLayerNamesAreRefusedWithTheirOwnMessage) {
    struct Case {
        // A pointer to member lets the table name a box before any dialog exists; `d.*c.box`
        // resolves it on the dialog of the current round.
        QLineEdit* frmOptions::*box;
        const char* message;
    };
    const Case cases[] = {
        {&frmOptions::txtDXFCutLayer, "No layer name for Cut Lines"},
        {&frmOptions::txtDXFFoldLayer, "No layer name for Fold Lines"},
        {&frmOptions::txtDXFTextLayer, "No layer name for Text"},
        {&frmOptions::txtDXFBorderLayer, "No layer name for Border"},
        {&frmOptions::txtDXFDimensionLayer, "No layer name for Dimensions"},
    };
    for (const Case& c : cases) {
        boxes->Clear();
        frmOptions d;
        d.show();
        // These two edits are valid and sit beside the blank name, to show how far a refused OK
        // gets. Decimals is checked against the list index, DefaultSegs against the number in the
        // text.
        d.cmbDecimals->setCurrentIndex(3);
        d.CmbDefaultSegs->setCurrentText("48");
        (d.*c.box)->setText("   ");
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        ASSERT_EQ(boxes->Count(), 1) << c.message;
        EXPECT_EQ(boxes->Last().text, c.message);
        EXPECT_EQ(boxes->Last().title, "User Error");
        EXPECT_EQ(boxes->Last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(d.focusWidget(), d.*c.box) << c.message;
        EXPECT_TRUE(d.isVisible());
        // 0 is both the initial result and QDialog::Rejected, so the visibility check above is
        // what proves that the dialog was not closed.
        EXPECT_EQ(d.result(), 0);
        // Taken before the failing check and kept.
        EXPECT_EQ(options->Decimals, 3);
        EXPECT_EQ(options->DefaultSegs, 48);
        EXPECT_EQ(options->Language, "English");
    }
}

// The message quotes the first forbidden character: "<Cut>" is refused for "<" and not for ">".
// Control characters would be unreadable in a message, so a tab is given as its code point,
// U+0009.
TEST_F(OptionsDialog, LayerNamesWithCharactersDXFForbidsAreRefusedNamingTheCharacter) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {{"Cut/Lines", "/"}, {"Cut\\Lines", "\\"}, {"<Cut>", "<"},  {"Cut:1", ":"},
                          {"\"Cut\"", "\""},  {"Cut|1", "|"},       {"Cut?", "?"},    {"Cut*", "*"},
                          {"Cut=1", "="},     {"Cut;1", ";"},        {"Cut`1", "`"},   {"Cut\r1", "U+000D"},
                          {"Cut\t1", "U+0009"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->Clear();
        frmOptions d;
        d.show();
        d.txtDXFFoldLayer->setText(QString::fromLatin1(c.name));
        // Save is clicked here because it would also write the file; the refusal has to come
        // before the write, which the missing file at the end of the round shows.
        QTest::mouseClick(d.btnSave, Qt::LeftButton);
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, QStringLiteral("The layer name for Fold Lines cannot hold \"%1\": DXF does not "
                                                     "allow it in layer names")
                                          .arg(QString::fromLatin1(c.shown)));
        EXPECT_EQ(boxes->Last().title, "User Error");
        EXPECT_EQ(d.focusWidget(), d.txtDXFFoldLayer);
        EXPECT_EQ(options->DXFFoldLayer, "FoldLayer");
        EXPECT_FALSE(QFile::exists(options->IniFileName())) << "nothing saved";
    }
    // Blanks, digits, letters outside ASCII, dashes and dots are fine.
    frmOptions d;
    d.txtDXFCutLayer->setText(QString::fromUtf8("Cut lines 2-a.\u00e9"));
    EXPECT_TRUE(d.ApplyOptions());
}

// Only the outer blanks go: "  Folds " becomes "Folds". The untouched cut layer shows that the
// other boxes keep their values.
TEST_F(OptionsDialog, ANewLayerNameIsStoredTrimmed) {
    frmOptions d;
    d.txtDXFFoldLayer->setText("  Folds ");
    EXPECT_TRUE(d.ApplyOptions());
    EXPECT_EQ(options->DXFFoldLayer, "Folds");
    EXPECT_EQ(options->DXFCutLayer, "CutLayer");
}

// The limits apply to the rounded height, but the typed value is stored unrounded. 0.6 rounds to 1
// and is kept as 0.6, while 0.5 is refused. At the top 32767.4 rounds to 32767 and passes, and
// 32767.5 rounds to 32768 and fails. 1e400 does not fit a double, so it fails like text that is no
// number.
TEST_F(OptionsDialog, TextHeightsMustRoundToAtLeastOne) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Above 32767 the options file would refuse the height at the next start.
    const Case cases[] = {{"0.4", false},     {"0.5", false},     {"0.6", true},     {"1.5", true},
                          {"0", false},       {"-3", false},      {"abc", false},    {"", false},
                          {"1e400", false},   {"32767", true},    {"32767.4", true}, {"32767.5", false},
                          {"32768", false},   {"40000", false},   {"1e10", false}};
    for (const Case& c : cases) {
        for (bool dxf : {true, false}) {
            // Each round needs untouched options, because the refused cases expect the defaults 1
            // and 6. They are declared before the dialog, which fills itself from them.
            ScopedGlobalOptions fresh;
            boxes->Clear();
            frmOptions d;
            d.show();
            QLineEdit* box = dxf ? d.txtDXFTextSize : d.txtDisplayTextSize;
            box->setText(c.text);
            EXPECT_EQ(d.ApplyOptions(), c.ok) << c.text;
            if (c.ok) {
                EXPECT_EQ(dxf ? fresh->DXFTextSize : fresh->DisplayTextSize, QString(c.text).toDouble());
                EXPECT_EQ(boxes->Count(), 0);
                // What Save writes loads back at the next start.
                ASSERT_TRUE(fresh->WriteIniFile());
                // A second object reads the same file, so the comparison cannot be met by values
                // still held in memory.
                COptions next(fresh->IniFileName());
                EXPECT_TRUE(next.ReadIniFile().ok()) << c.text;
                EXPECT_EQ(dxf ? next.DXFTextSize : next.DisplayTextSize, QString(c.text).toDouble());
            } else {
                ASSERT_EQ(boxes->Count(), 1) << c.text;
                EXPECT_EQ(boxes->Last().text, dxf ? "DXF Text size not valid" : "Display Text size not valid");
                EXPECT_EQ(boxes->Last().title, "User Error");
                EXPECT_EQ(d.focusWidget(), box) << c.text;
                EXPECT_EQ(dxf ? fresh->DXFTextSize : fresh->DisplayTextSize, dxf ? 1.0 : 6.0);
            }
        }
    }
}

TEST_F(OptionsDialog, APickedColourStaysAfterCancel) {
    // The chooser gets the current colour and returns the pick, or an empty optional for a
    // cancelled choice. The start is black because the default background is 0.
    frmOptions::SetColourChooser([](const QColor& start, QWidget*) {
        EXPECT_EQ(start, QColor(0, 0, 0));
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    {
        frmOptions d;
        d.show();
        QTest::mouseClick(d.pboxDisplayBackColor, Qt::LeftButton);
        // The options change on the click, before any OK. With red lowest, (10, 20, 30) packs as
        // 0x1E for blue, 0x14 for green and 0x0A for red.
        EXPECT_EQ(options->DisplayBackColor, 0x1E140Au);
        EXPECT_EQ(d.pboxDisplayBackColor->palette().color(QPalette::Window), QColor(10, 20, 30));
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(options->DisplayBackColor, 0x1E140Au);
    // Cancelling the colour dialog keeps the colour.
    frmOptions::SetColourChooser([](const QColor&, QWidget*) { return std::optional<QColor>(); });
    // A new dialog, since the first one was cancelled and destroyed with its block.
    frmOptions d;
    d.show();
    QTest::mouseClick(d.pboxDisplayCutColor, Qt::LeftButton);
    EXPECT_EQ(options->DisplayCutColor, 255u);
}

// Save applies the controls, writes the file and confirms with a box, all without closing the
// dialog.
TEST_F(OptionsDialog, SaveWritesTheOptionsFileAndStaysOpen) {
    frmOptions d;
    d.show();
    d.optPolyMode[1]->setChecked(true);
    d.txtDXFTextSize->setText("2.5");
    QTest::mouseClick(d.btnSave, Qt::LeftButton);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "Current settings saved");
    EXPECT_EQ(boxes->Last().title, "Tolmerin");
    EXPECT_EQ(boxes->Last().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(d.isVisible());
    QFile file(options->IniFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[15].trimmed(), "2.5");
    EXPECT_EQ(lines[18].trimmed(), "1");
    EXPECT_EQ(options->PolyMode, 1);
}

TEST_F(OptionsDialog, SaveReportsAFileThatCannotBeWritten) {
    // The options are replaced before the dialog is built, with a file path in a folder that does
    // not exist, so the write has to fail.
    SetGlobalOptions(std::make_unique<COptions>("/nonexistent-folder/settings.ini"));
    frmOptions d;
    QTest::mouseClick(d.btnSave, Qt::LeftButton);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_TRUE(boxes->Last().text.startsWith("The settings could not be saved")) << boxes->Last().text.toStdString();
}

// OK refuses the language and switches only the list back to English; the stored value stays
// French.
TEST_F(OptionsDialog, OtherLanguagesAreNotYetAvailable) {
    options->Language = "French";
    frmOptions d;
    d.show();
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "French is not yet available");
    EXPECT_EQ(boxes->Last().icon, MsgIcon::None);
    EXPECT_EQ(d.cmbLanguage->currentText(), "English");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(options->Language, "French");  // nothing stored
    // Save has no language test.
    frmOptions again;
    // `again` was filled from the options, which still say French, whereas the list of the first
    // dialog now says English. Clearing the recorder drops the refusal of that first dialog.
    boxes->Clear();
    QTest::mouseClick(again.btnSave, Qt::LeftButton);
    EXPECT_EQ(options->Language, "French");
}

// The blank at the end of "English " makes it a different entry from "English", and it must come
// back unchanged. ApplyOptions is called directly, so the language test of OK is not involved.
TEST_F(OptionsDialog, ValuesTheListsLackAreKept) {
    options->DefaultSegs = 30;
    options->Decimals = 9;
    options->Language = "English ";
    frmOptions d;
    EXPECT_EQ(d.CmbDefaultSegs->currentText(), "30");
    EXPECT_EQ(d.cmbLanguage->currentText(), "English ");
    EXPECT_TRUE(d.ApplyOptions());
    EXPECT_EQ(options->DefaultSegs, 30);
    EXPECT_EQ(options->Decimals, 9);
    EXPECT_EQ(options->Language, "English ");
}

TEST_F(OptionsDialog, OpensOnTheTabTheCallerChose) {
    int shown = -1;
    // The step is armed before ShowModal, which returns only when the dialog closes. Clicking OK
    // inside the step ends that modal run. If the step never ran, `shown` would still be -1 and
    // the check below would fail.
    DialogTestKit::WhenModal([&shown](QWidget* w) {
        auto* d = qobject_cast<frmOptions*>(w);
        ASSERT_NE(d, nullptr);
        shown = d->tabOptions->currentIndex();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    frmOptions::ShowModal(nullptr, frmOptions::DXFTab);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(boxes->Count(), 0);
}

} // namespace
