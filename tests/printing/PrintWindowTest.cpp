// Printing a right cylinder window to PDF files, read back with poppler's tools.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "exchange/CPrintDialog.h"
#include "exchange/frmPrinters.h"
#include "platform/MessageBoxService.h"
#include "shapes/cones_cylinders/ConesCylinders.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/FakePrinters.h"
#include "tests/support/ShapeWindowKit.h"
#include "tests/support/Shots.h"

namespace {

using testprinting::WhenPrintDialog;

// Gives the tool's output, or a "<failed: ...>" text when it can't start, runs longer than 60
// seconds or ends with a code other than 0. That text then fails the caller's checks and appears
// in their messages.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<failed: ") + p.readAllStandardError() + ">";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line by cutting off its six characters, so "Pages:   2"
// gives 2. Without such a line the result is -1, which no expected count matches.
int Pages(const QString& pdf) {
    const QString info = RunTool("pdfinfo", {pdf});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// The first page as a picture at `dpi`.
QImage PageImage(const QString& pdf, int dpi) {
    const QString stem = QDir::current().filePath("page");
    // With -singlefile the tool adds ".png" but no page number to the stem, so the picture's name
    // is known beforehand.
    RunTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

// Counts the pixels with a grey value below 160, which leaves out white and light smoothing at the
// edges of lines. If asked, it also gives the smallest rectangle around them, or a null one when
// there are none.
int DarkPixels(const QImage& img, QRect* box = nullptr) {
    int n = 0;
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) {
                ++n;
                // Grows the rectangle pixel by pixel: (10, 20) and then (14, 22) give one at (10,
                // 20), 5 wide and 3 high.
                r = r.isNull() ? QRect(x, y, 1, 1) : r.united(QRect(x, y, 1, 1));
            }
    if (box) *box = r;
    return n;
}

// Prints a cylinder window through the real dialog to a PDF in the working folder, then judges the
// result by its text, its page count and the ink on its first page. SetUp leaves the window
// unbuilt; cases call Build, or build with sizes of their own.
class PrintWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        printers->AddPdf();
        printers->defaultPrinter = "Print to PDF file";
        printers->outputFile = QDir::current().filePath("pattern.pdf");
        window = testsupport::OpenShapeWindow<frmRightCylinder>(1000, 700);
    }
    void TearDown() override { delete window; }

    void Build() {
        window->txtParameter[0]->setText("100");
        window->txtParameter[1]->setText("200");
        QTest::mouseClick(window->btnView[9], Qt::LeftButton);
        ASSERT_TRUE(window->ModelReady);
        // Box counts in the cases start from 0 after the build.
        boxes->Clear();
    }
    // Prints through the dialog, choosing the table or the drawing and pressing Print or Cancel.
    void Print(bool table, bool press = true, int* heightTwips = nullptr, bool landscape = false) {
        // The answer is set before printing starts, as the dialog opens inside PrintDrawing. The
        // height pointer is copied, so the caller's variable is filled; it keeps its value if no
        // dialog appears.
        WhenPrintDialog([=](frmPrinters& d) {
            if (heightTwips) *heightTwips = d.HeightTwips();
            if (landscape) d.optOrientation[1]->click();
            if (table) d.optPrintTable->setChecked(true);
            // Button 1 prints, button 2 cancels.
            d.btnPrint[press ? 1 : 2]->click();
        });
        window->PrintDrawing();
    }

    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    testprinting::ScopedFakePrinters printers;
    frmRightCylinder* window = nullptr;
};
} // namespace

TEST_F(PrintWindow, TheAnnotatedPatternIsOnThePrintedPage) {
    Build();
    window->Display->CoordTableRequested = true; // point numbers
    window->Display->TrueLengthsRequested = true;
    window->Display->FrameRequested = true;
    window->Display->LabelPoint = std::make_shared<C3DPoint>(157.0, 150.0, 0.0);
    // The flags were set after the build, so the drawing has to be made again before it is
    // printed.
    window->RefreshDisplay();
    int height = 0;
    Print(false, true, &height, true); // landscape, as the wide pattern lies on the screen
    // A twip is 1/1440 inch. The dialog is 1100 twips taller here than without a table, where it
    // measures 3300.
    EXPECT_EQ(height, 4400) << "a coordinate table is on offer";
    EXPECT_EQ(boxes->Count(), 0) << (boxes->Count() ? boxes->Last().text.toStdString() : "");
    const QString pdf = printers->outputFile;
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Pages(pdf), 1);

    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Base diameter = 100")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cutting plane height = 200"));
    // The layout option keeps columns apart with a varying number of spaces, hence the loose gap.
    EXPECT_TRUE(text.contains(QRegularExpression("Right Cylinder\\s+Full pattern")));
    EXPECT_TRUE(text.contains("200")) << "the true lengths of the rungs";
    EXPECT_TRUE(text.contains("A1")) << "point numbers";

    // The pattern: an outline 2 pi 50 wide and 200 high, drawn black and wide on white.
    const QImage page = PageImage(pdf, 100);
    ASSERT_FALSE(page.isNull());
    testsupport::SaveShot(page, "printed-pattern");
    QRect ink;
    // Far more ink than a stray mark or an empty frame corner would leave.
    EXPECT_GT(DarkPixels(page, &ink), 2000);
    EXPECT_GT(page.width(), page.height()) << "landscape";
    EXPECT_GT(ink.width(), page.width() / 2) << "the drawing fills the page, not a corner";
    EXPECT_GT(ink.height(), page.height() / 5);
    // The screen is drawn again afterwards.
    EXPECT_TRUE(window->Display->DrawSucceeded());
    // Printing draws on another device; the display has to end up on the screen's again.
    EXPECT_EQ(window->Display->Device, window->Display->DisplayDevice);
}

TEST_F(PrintWindow, ALongCoordinateTablePrintsOverSeveralPages) {
    // Set before Build, which makes the model from it: 60 segments have 61 generators, one row
    // each.
    window->PatternSettings->segs = 60; // 61 rows
    Build();
    window->Display->CoordTableRequested = true;
    window->RefreshDisplay();
    Print(true);
    EXPECT_EQ(boxes->Count(), 0) << (boxes->Count() ? boxes->Last().text.toStdString() : "");
    const QString pdf = printers->outputFile;
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GE(Pages(pdf), 2);
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Tolmerin"));
    EXPECT_TRUE(text.contains("Suface No: 1"));
    // Looks for 61 at the start of a line followed by a pair joined by a comma, so a 61 inside
    // some coordinate doesn't count.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*61\\s+\\S+,\\S+"))) << "the last row is printed";
    EXPECT_TRUE(QFile::exists("Coordinates.txt"));
    testsupport::SaveShot(PageImage(pdf, 60), "printed-table");
}

// The page used to take the screen's zoom on its own proportions: a wide pattern on a wide
// screen lost both ends on a portrait page.
TEST_F(PrintWindow, APageShowsEverythingTheScreenShowsFittedAndCentred) {
    window->resize(1600, 600);
    // Lets the new size reach the window before the shape is built and its view fitted.
    QApplication::processEvents();
    window->txtParameter[0]->setText("1000"); // a pattern pi x 1000 wide and 100 high
    window->txtParameter[1]->setText("100");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    ASSERT_TRUE(window->ModelReady);
    // About 31.4 to 1, far wider than a page in either orientation.
    const double patternProportion = 3.14159265358979 * 1000 / 100;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Otherwise the landscape pass could read the portrait pass's page.
        QFile::remove(printers->outputFile);
        boxes->Clear();
        Print(false, true, nullptr, landscape);
        EXPECT_EQ(boxes->Count(), 0);
        const QImage page = PageImage(printers->outputFile, 100);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), landscape);
        if (!landscape) testsupport::SaveShot(page, "printed-wide-pattern");
        QRect ink;
        // Fatal, because a page without ink has a box of height 0, by which the proportion would
        // be divided.
        ASSERT_GT(DarkPixels(page, &ink), 500);
        // Both ends are on the page: the ink has the whole pattern's proportions ...
        const double proportion = double(ink.width()) / ink.height();
        // Allows about 26.7 to 36.1. Cutting off the ends would shorten the width but not the
        // height, and so lower the proportion.
        EXPECT_NEAR(proportion, patternProportion, 0.15 * patternProportion) << ink.width() << " x " << ink.height();
        // ... spans the page's width, as it spans the screen's, and lies in its middle.
        EXPECT_GT(ink.width(), page.width() * 0.8);
        EXPECT_LT(ink.width(), page.width());
        // On a page 1000 pixels wide the ink's centre may lie between 450 and 550.
        EXPECT_NEAR(ink.center().x(), page.width() / 2.0, page.width() * 0.05);
        EXPECT_NEAR(ink.center().y(), page.height() / 2.0, page.height() * 0.05);
    }
}

TEST_F(PrintWindow, WithoutATableTheDialogIsShortAndTheDrawingIsPrinted) {
    Build();
    int height = 0;
    // No coordinate table was requested on the display, yet the helper still checks the table
    // option.
    Print(true, true, &height); // the table option is not offered: the drawing is printed
    EXPECT_EQ(height, 3300);
    ASSERT_TRUE(QFile::exists(printers->outputFile));
    // The table's text file goes with a table print, so its absence shows that the drawing was
    // taken.
    EXPECT_FALSE(QFile::exists("Coordinates.txt"));
}

TEST_F(PrintWindow, CancelPrintsNothing) {
    Build();
    // The second argument makes the helper press Cancel.
    Print(false, false);
    EXPECT_FALSE(QFile::exists(printers->outputFile));
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(window->ModelReady);
}

TEST_F(PrintWindow, APrintWhoseRedrawFailsIsDroppedWithMessage76) {
    Build();
    // A view panned beyond any drawable number: the redraw fails part way.
    window->ViewList->Item(window->ViewList->Count())->PanX = 1e300;
    Print(false);
    EXPECT_FALSE(QFile::exists(printers->outputFile)) << "no blank or partial page";
    // One message for the whole print, however much had been drawn before the failure.
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
    EXPECT_EQ(boxes->Last().title, "User Error");
}

TEST_F(PrintWindow, AWindowWithoutABuiltShapeHasNothingToPrint) {
    // No Build before this: the window is open but has no model, and the call returns without
    // reaching the dialog.
    window->PrintDrawing();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "Nothing to print!");
    EXPECT_FALSE(PrinterChoice) << "no dialog, no choice";
}
