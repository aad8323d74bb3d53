// Every window and dialog, opened as the program opens it: no label, button or option text is
// wider than its control, and no control reaches beyond the frame or window that holds it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "app/ProgramSetup.h"
#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/frmRotate.h"
#include "exchange/CPrintDialog.h"
#include "exchange/frmPrinters.h"
#include "shapewindow/frmDXFOptions.h"
#include "shapewindow/frmDimensionOptions.h"
#include "shapewindow/frmLabelDialog.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/frmAbout.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/dialogs/frmDisclaimer.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/dialogs/frmSplash.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/FakePrinters.h"
#include "tests/support/ShellTestKit.h"
#include "tests/support/ShapeWindowKit.h"
#include "tests/support/Shots.h"

namespace {

QString Name(const QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    return QStringLiteral("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text.left(40));
}

// The room a control's text needs beyond the text itself.
int TextRoomNeeded(const QWidget* w, int& room) {
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return 0;
        room = l->contentsRect().width() - 2 * l->margin() - l->indent() * (l->indent() > 0);
        if (l->wordWrap()) {
            // A wrapped text must fit its height at its width.
            const int needed = l->heightForWidth(l->width());
            room = l->height();
            return needed;
        }
        int widest = 0;
        for (const QString& line : l->text().split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
        return widest;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return 0;
        if (auto* tool = qobject_cast<const QToolButton*>(b); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return 0; // its text is the tool tip's
        room = b->width();
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) return b->sizeHint().width();
        return fm.horizontalAdvance(QString(b->text()).remove('&')) + 8; // the button's own margins
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return 0;
        room = g->width();
        return fm.horizontalAdvance(g->title()) + 16;
    }
    return 0;
}

// What is wrong with the visible controls of `top`.
QStringList Problems(QWidget* top) {
    QStringList found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow()) continue;
        // The status bar's panels share out the bar's width as the platform's did.
        if (qobject_cast<QStatusBar*>(w->parentWidget())) continue;
        int room = 0;
        const int needed = TextRoomNeeded(w, room);
        if (needed > room) found << QStringLiteral("%1: text needs %2 px, has %3").arg(Name(w)).arg(needed).arg(room);
        // Controls lie inside what holds them (a frame, a sketch, a dialog), which clips what
        // does not.
        QWidget* holder = w->parentWidget();
        // (A shape window's control column is as high as designed, whatever the window's size.)
        const bool frame = holder && (holder != top || qobject_cast<QDialog*>(top));
        // (One wholly outside is out of view by design, as the print dialog's "What to print".)
        if (frame && holder->rect().intersects(w->geometry()) && !holder->rect().contains(w->geometry()))
            found << QStringLiteral("%1 leaves %2: (%3,%4 %5x%6) in %7x%8")
                         .arg(Name(w), Name(holder))
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(holder->width())
                         .arg(holder->height());
        // A text does not run under another control beside it.
        if (needed > 0 && holder)
            for (QWidget* other : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != w && other->isVisibleTo(top) && !other->isWindow() &&
                    !(qobject_cast<QLabel*>(other) && static_cast<QLabel*>(other)->text().isEmpty()) &&
                    other->geometry().intersects(w->geometry()))
                    found << QStringLiteral("%1 runs under %2").arg(Name(w), Name(other));
        // Below a group's title, not across it.
        if (auto* group = qobject_cast<QGroupBox*>(holder); group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            if (w->geometry().intersects(title))
                found << QStringLiteral("%1 crosses the title of %2").arg(Name(w), Name(group));
        }
    }
    return found;
}

void Check(QWidget* top, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    QApplication::processEvents();
    testsupport::SaveShot(top, "layout-" + name);
    const QStringList problems = Problems(top);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Checks the next modal dialog while it is up, then closes it.
void CheckWhenModal(const QString& name) {
    ShellTestKit::WhenModal([name](QWidget* modal) {
        Check(modal, name);
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    });
}

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
        printers->AddPdf();
        printers->defaultPrinter = "Print to PDF file";
    }
    void TearDown() override { ShapeWindowRegistry::Clear(); }
    ShellTestKit::Environment env;
    testprinting::ScopedFakePrinters printers;
};

TEST_F(Layout, EveryShapeWindowFitsItsTexts) {
    frmMain main;
    main.SplashShown = true;
    main.resize(1200, 900);
    main.show();
    for (const QString& key : ShapeWindowRegistry::Keys()) {
        main.ChooseCategory = [key](QWidget*) { return key; };
        main.mnuFileNew_Click();
        QMdiSubWindow* sub = main.Workspace()->activeSubWindow();
        if (!sub) continue; // a kind not built in this version opens nothing
        Check(sub->widget(), QString(key).remove(' '));
        // Every type panel and overflow panel, as the type and "More" buttons show them.
        if (auto* w = qobject_cast<frmShape*>(sub->widget())) {
            for (int type = 0; type < w->TypeCount(); ++type) {
                while (w->Dtype < type) w->btnPoint_Click(0);
                if (type > 0) Check(w, QStringLiteral("%1-Type%2").arg(QString(key).remove(' ')).arg(type + 1));
                if (w->btnMore[size_t(type)]->isVisibleTo(w)) {
                    w->btnMore_Click(type);
                    Check(w, QStringLiteral("%1-More%2").arg(QString(key).remove(' ')).arg(type + 1));
                    w->btnBack_Click(type);
                }
            }
        }
        delete sub;
    }
    Check(&main, "MainWindow");
}

TEST_F(Layout, EveryDialogFitsItsTexts) {
    frmSplash splash;
    splash.show();
    Check(&splash, "Splash");
    frmDisclaimer disclaimer;
    disclaimer.show();
    Check(&disclaimer, "Disclaimer");
    frmCategoryMenu catalogue;
    catalogue.show();
    Check(&catalogue, "Catalogue");
    for (int tab : {frmOptions::DisplayTab, frmOptions::DXFTab}) {
        CheckWhenModal(QStringLiteral("GlobalOptions%1").arg(tab));
        frmOptions::ShowModal(nullptr, frmOptions::Tab(tab));
    }
    frmDimensionOptions dimensions;
    dimensions.show();
    Check(&dimensions, "DimensionOptions");
    frmDXFOptions dxf;
    dxf.show();
    Check(&dxf, "DXFOptions");

    PrinterChoice = std::make_unique<CPrintDialog>();
    for (int height : {3300, 4400}) {
        frmPrinters print;
        print.Load();
        print.SetHeightTwips(height);
        print.show();
        Check(&print, QStringLiteral("Print%1").arg(height));
    }
    PrinterChoice.reset();

    frmAbout about;
    about.show();
    Check(&about, "About");
    for (int region : {0, 1}) {
        about.btnReseller[region]->click();
        Check(&about, QStringLiteral("AboutRegion%1").arg(region));
    }
    frmRotate rotate;
    rotate.show();
    Check(&rotate, "Rotate");

    // The settings dialog with either material frame, the label dialog with no detail line and
    // with all its places filled by lines as long as a window writes.
    for (bool branch : {false, true}) {
        CPatternSettings settings;
        settings.BranchMaterialEnable = branch;
        CheckWhenModal(QStringLiteral("Settings%1").arg(branch ? "Branch" : ""));
        settings.LoadDialog();
    }
    for (int details : {0, frmLabelDialog::kDetailPlaces}) {
        CLabels labels;
        labels.Add(CLabel{QStringLiteral("First comment")});
        labels.Add(CLabel{QString()});
        for (int i = 0; i < details; ++i)
            labels.Add(CLabel{QStringLiteral("Cones & cylinders: Truncated cone (offset) 26/12/2026")});
        CheckWhenModal(QStringLiteral("Label%1").arg(details));
        frmLabelDialog label;
        FormSettings::ShowLabelDialog(label, labels, nullptr, false);
    }
}

// The dialogs that a shape window fills from its own settings and label lines, for every variant.
TEST_F(Layout, EveryShapeWindowsDialogsFitTheirTexts) {
    frmMain main;
    main.SplashShown = true;
    main.resize(1200, 900);
    main.show();
    for (const testsupport::ShapeVariant& variant : testsupport::EveryShapeVariant()) {
        const QString key = QString::fromLatin1(variant.key);
        SCOPED_TRACE(testsupport::VariantName(variant));
        main.ChooseCategory = [key](QWidget*) { return key; };
        main.mnuFileNew_Click();
        QMdiSubWindow* sub = main.Workspace()->activeSubWindow();
        ASSERT_TRUE(sub);
        auto* shape = qobject_cast<frmShape*>(sub->widget());
        ASSERT_TRUE(shape);
        testsupport::BuildVariant(*shape, variant);
        ASSERT_TRUE(shape->ModelReady);
        const QString name = QString::fromStdString(testsupport::VariantName(variant));
        CheckWhenModal("Settings" + name);
        shape->Settings();
        CheckWhenModal("Label" + name);
        shape->PlaceLabel();
        delete sub;
    }
}

} // namespace
