/*
 * Edits one pattern's settings in a modal dialog that is created on first use and reused until it
 * is unloaded. The settings class reaches it through two installed hooks. The load hook fills the
 * controls from the settings object, runs the dialog and copies the controls back if OK was
 * accepted. Acceptance travels in a status word, because OK merely hides the window. The shape's
 * flags in the settings decide which groups are enabled and which material frame is shown, and the
 * allowed lap positions are remembered so that a later click on Lap can apply them.
 */
#include "shell/dialogs/frmPatternSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/HelpService.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/WidgetFit.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/FormSettings.h"
#include "shell/services/Messages.h"

using DialogSupport::PlaceTwips;
using DialogSupport::SelectOrAdd;
using platform::Numbers::FormatGeneral;
using platform::Numbers::ToDouble;

namespace {

// Holds the one shared instance. Being a QPointer, it turns null by itself when the dialog is
// destroyed, so Instance can then build a new one.
QPointer<frmPatternSettings>& TheDialog() {
    static QPointer<frmPatternSettings> dialog;
    return dialog;
}

// Positions and sizes are in twips and relative to the given parent, here and in the two helpers
// below.
QRadioButton* Option(const QString& caption, QWidget* parent, double l, double t, double w, double h) {
    auto* option = new QRadioButton(caption, parent);
    PlaceTwips(option, l, t, w, h);
    return option;
}

QLineEdit* Box(const QString& text, QWidget* parent, double l, double t, double w, double h) {
    auto* box = new QLineEdit(text, parent);
    PlaceTwips(box, l, t, w, h);
    return box;
}

QGroupBox* Frame(const QString& caption, QWidget* parent, double l, double t, double w, double h) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceTwips(frame, l, t, w, h);
    return frame;
}

// Text that cannot be read counts as 0, so callers that must tell the two apart have to check the
// entry first.
double Number(const QLineEdit* box) { return ToDouble(box->text()).value_or(0.0); }

} // namespace

// Needs to run before the hooks are used. The settings object is passed by reference, so an
// accepted dialog changes the caller's own object.
void frmPatternSettings::InstallHooks() {
    CPatternSettings::hooks().loadDialog = [](CPatternSettings& S) { frmPatternSettings::LoadDialog(S); };
    CPatternSettings::hooks().unloadDialog = [] { frmPatternSettings::Unload(); };
}

// Gives null when no dialog exists; unlike Instance, it does not create one.
frmPatternSettings* frmPatternSettings::Loaded() { return TheDialog().data(); }

// The dialog has no parent to delete it, so it lives until Unload.
frmPatternSettings& frmPatternSettings::Instance() {
    if (!TheDialog()) TheDialog() = new frmPatternSettings();
    return *TheDialog();
}

void frmPatternSettings::Unload() {
    frmPatternSettings* dialog = TheDialog().data();
    if (!dialog) return;
    // Cleared before the deletion, so that a call to Instance while the old dialog still waits for
    // deleteLater builds a new one instead of returning the dying one.
    TheDialog() = nullptr;
    // A settings object can go away while the dialog is up (a window closed behind it);
    // the dialog then leaves once its modal show has ended.
    if (dialog->isVisible()) dialog->deleteLater();
    else delete dialog;
}

// Builds the controls once, with the shape's state left to Fill. Many controls are children of a
// sketch, so their coordinates count from the sketch's corner and they move with it.
frmPatternSettings::frmPatternSettings()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    DialogSupport::InitDialogPictures();
    setWindowTitle(Messages::MessageText(Messages::SettingsCaption));
    setModal(true);

    // Join angle.
    fraJoinAngle = Frame(QStringLiteral("Join angle"), this, 60, 0, 2145, 1635);
    pboxJoinAngle = new SketchBox(DialogSupport::SketchPath(QStringLiteral("join_angle")), fraJoinAngle);
    PlaceTwips(pboxJoinAngle, 60, 240, 2025, 1335);
    // Every sketch stands below its frame's caption, which is taller here than designed.
    platform::KeepBelowCaption(*pboxJoinAngle);
    pboxJoinAngle->setToolTip(QStringLiteral("Angle of join"));
    cboJoinAngle = new QComboBox(pboxJoinAngle);
    // Wide enough for the longest angle of the list ("334.285714285714").
    PlaceTwips(cboJoinAngle, 0, 840, 2025, 315);
    cboJoinAngle->setToolTip(QStringLiteral("Angle of join"));
    {
        QFont f = cboJoinAngle->font();
        f.setPointSizeF(f.pointSizeF() - 1);
        cboJoinAngle->setFont(f);
    }

    // Template type.
    // Wider than designed, so that the captions fit the fonts of this platform.
    fraTemplateType = Frame(QStringLiteral("Template Type"), this, 2280, 0, 2400, 1635);
    optTemplateType[0] = Option(QStringLiteral("Mean thickness"), fraTemplateType, 60, 360, 2280, 435);
    optTemplateType[1] = Option(QStringLiteral("Wraps around OD"), fraTemplateType, 60, 1020, 2280, 435);

    // Bend lines and kerf spacing, one row below the buttons: the designed top (1680) ran
    // under the Help button's bottom edge (1695); the row's bottom stays.
    constexpr double rowTop = 1320 + 375, rowHeight = 1680 + 1395 - rowTop;
    // The row runs from 1695 to 3075, so its height is 1380 and it ends 45 twips above the
    // material and join frames at 3120.
    Frame2 = Frame(QStringLiteral("Bend lines"), this, 60, rowTop, 3800, rowHeight);
    pboxSegs = new SketchBox(DialogSupport::SketchPath(QStringLiteral("fold_lines")), Frame2);
    PlaceTwips(pboxSegs, 60, 360, 1815, 915);
    pboxSegs->setToolTip(QStringLiteral("Number of fold lines"));
    cboSegs = new QComboBox(pboxSegs);
    PlaceTwips(cboSegs, 60, 180, 795, 315);
    cboSegs->setToolTip(QStringLiteral("Number of fold lines"));
    // Index 1 is the half pattern, matching the HalfPattern flag. These buttons exclude each other
    // because they share a parent, as do the other option groups.
    optFullHalf[0] = Option(QStringLiteral("Full Pattern"), Frame2, 2040, 600, 1515, 255);
    optFullHalf[1] = Option(QStringLiteral("Half Pattern"), Frame2, 2040, 900, 1515, 255);
    optFullHalf[0]->setChecked(true);

    // Kerf spacing.
    fraKerfSpacing = Frame(QStringLiteral("Kerf spacing"), this, 3960, rowTop, 2895, rowHeight);
    pboxKerf = new SketchBox(DialogSupport::SketchPath(QStringLiteral("kerf")), fraKerfSpacing);
    PlaceTwips(pboxKerf, 60, 240, 2775, 1095);
    platform::KeepBelowCaption(*pboxKerf);
    txtKerfSpacing = Box(QStringLiteral("0.0"), pboxKerf, 1260, 0, 615, 315);

    // Single material.
    fraMaterial = Frame(QStringLiteral("Material"), this, 60, 3120, 3795, 2955);
    pboxMaterial = new SketchBox(DialogSupport::SketchPath(QStringLiteral("material")), fraMaterial);
    PlaceTwips(pboxMaterial, 60, 240, 3675, 2640);
    platform::KeepBelowCaption(*pboxMaterial);
    // The indexes are the InOutMean values 0, 1 and 2, not the order on screen, where Outside
    // stands above Mean and Inside.
    optInOutMean[0] = Option(QStringLiteral("Mean"), pboxMaterial, 1080, 660, 1215, 255);
    optInOutMean[1] = Option(QStringLiteral("Inside"), pboxMaterial, 1080, 1020, 1215, 255);
    optInOutMean[2] = Option(QStringLiteral("Outside"), pboxMaterial, 1080, 240, 1215, 255);
    optInOutMean[0]->setChecked(true);
    txtThickness = Box(QStringLiteral("0.0"), fraMaterial, 2100, 2520, 615, 315);
    txtThickness->setToolTip(QStringLiteral("Thickness"));

    // Branch and trunk material; it takes the single frame's place when a shape uses it.
    fraBranchMaterial = Frame(QStringLiteral("Material"), this, 60, 6180, 3795, 2955);
    pboxBranchMaterial = new SketchBox(DialogSupport::SketchPath(QStringLiteral("branch_material")), fraBranchMaterial);
    // "Outside" stands 60 twips above the sketch's designed top, where the sketch would cut it
    // off: the sketch starts 60 higher, its picture drawn that much below its top, and what
    // stands on it lies 60 lower on it, so that all keep their designed places in the frame.
    constexpr double above = 60;
    // The sketch now starts at 240 and is 2655 high. "Outside" lies at 0 on it, which is 240 in
    // the frame, the same place as the designed 300 - 60.
    PlaceTwips(pboxBranchMaterial, 60, 300 - above, 3675, 2595 + above);
    platform::KeepBelowCaption(*pboxBranchMaterial);
    optInOutMeanBranch[0] = Option(QStringLiteral("Mean"), pboxBranchMaterial, 900, 300 + above, 1215, 255);
    optInOutMeanBranch[1] = Option(QStringLiteral("Inside"), pboxBranchMaterial, 900, 600 + above, 1215, 255);
    optInOutMeanBranch[2] = Option(QStringLiteral("Outside"), pboxBranchMaterial, 900, -60 + above, 1215, 255);
    optInOutMeanBranch[0]->setChecked(true);
    txtThicknessA = Box(QStringLiteral("0.0"), pboxBranchMaterial, 2880, 960 + above, 615, 315);
    txtThicknessA->setToolTip(QStringLiteral("Thickness"));
    txtThicknessB = Box(QStringLiteral("0.0"), pboxBranchMaterial, 2460, 300 + above, 615, 315);
    txtThicknessB->setToolTip(QStringLiteral("Thickness"));
    fraBranchMaterial->hide();

    // Join.
    fraJoinType = Frame(QStringLiteral("Join"), this, 3960, 3120, 2895, 2955);
    optJoinType[0] = Option(QStringLiteral("Butt"), fraJoinType, 180, 300, 795, 255);
    optJoinType[1] = Option(QStringLiteral("Lap"), fraJoinType, 180, 600, 795, 255);
    txtLapSize = Box(QString(), fraJoinType, 1020, 540, 555, 315);
    lblLapSize = new QLabel(QStringLiteral("Lap Size"), fraJoinType);
    PlaceTwips(lblLapSize, 1620, 600, 1095, 255);
    pboxLapPosition = new SketchBox(DialogSupport::SketchPath(QStringLiteral("lap_positions")), fraJoinType);
    PlaceTwips(pboxLapPosition, 300, 960, 2115, 1875);
    // The order Top, Seam, Base is relied on by the bit tables in LoadJoinControls and
    // optJoinTypeLap and by ReadDialog; change them together.
    const char* positions[] = {"Top", "Seam", "Base"};
    const double posLeft[] = {720, 1200, 720}, posTop[] = {60, 780, 1560};
    for (int i = 0; i < 3; ++i) {
        chkLapPosition[size_t(i)] = new QCheckBox(QString::fromLatin1(positions[i]), pboxLapPosition);
        PlaceTwips(chkLapPosition[size_t(i)], posLeft[i], posTop[i], 900, 255);
    }

    // The initial view's borders: kept and read back, never shown.
    Frame4 = Frame(QStringLiteral("Initial view"), this, 4680, 7920, 1815, 1635);
    txtBorder[0] = Box(QStringLiteral("0"), Frame4, 360, 120, 500, 285);
    txtBorder[1] = Box(QStringLiteral("0"), Frame4, 900, 480, 500, 285);
    Frame4->hide();

    auto button = [this](const QString& caption, double top) {
        auto* b = new QPushButton(caption, this);
        PlaceTwips(b, 5640, top, 1215, 375);
        // Keeps Enter in a number box from pressing one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    btnOK = button(QStringLiteral("OK"), 60);
    CancelButton = button(QStringLiteral("Cancel"), 480);
    btnOptions = button(QStringLiteral("Options"), 900);
    btnHelp = button(QStringLiteral("Help"), 1320);

    connect(btnOK, &QPushButton::clicked, this, &frmPatternSettings::btnOKClick);
    // Rejecting leaves the status word blank, so LoadDialog copies nothing back.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOptions, &QPushButton::clicked, this, [this] { frmOptions::ShowModal(this); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { platform::Help().ShowTopic(HelpContextId, this); });
    // clicked reports the user's clicks and not setChecked, so LoadJoinControls has to call these
    // two handlers itself.
    connect(optJoinType[0], &QRadioButton::clicked, this, &frmPatternSettings::optJoinTypeButt);
    connect(optJoinType[1], &QRadioButton::clicked, this, &frmPatternSettings::optJoinTypeLap);

    for (QLineEdit* box : {txtThickness, txtThicknessA, txtThicknessB, txtLapSize, txtBorder[0], txtBorder[1]})
        WatchNumberBox(box);

    // 7125 x 6600 twips outside; the inner area holds the frames.
    setFixedSize(DialogSupport::TwipsX(this, 7005), DialogSupport::TwipsY(this, 6200));
    // Centring needs the final size, so it comes after setFixedSize.
    FormSettings::CentreDialog(this);
    // This list is the same for all shapes and is filled once; the angle list depends on the
    // number of sides and is rebuilt at each load.
    FillSegmentList();
}

frmPatternSettings::~frmPatternSettings() = default;

// textChanged fires for typing and for text set by code alike. The event filter lets this dialog
// see the box's focus events without a subclass of QLineEdit.
void frmPatternSettings::WatchNumberBox(QLineEdit* box) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { NumberBoxChanged(box); });
    box->installEventFilter(this);
}

void frmPatternSettings::NumberBoxChanged(QLineEdit* box) {
    FormSettings::CheckNumericTyping(box);
    // A changed box stays red for as long as the dialog is loaded.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(pal);
}

bool frmPatternSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The cast guards against watched objects that are not line edits. The box is also the
        // timer's context, so the delayed call is dropped if the box is destroyed first.
        auto* box = qobject_cast<QLineEdit*>(watched);
        // After the mouse press has placed the cursor, so the selection survives it.
        if (box) QTimer::singleShot(0, box, [box] { FormSettings::SelectAllText(box); });
    }
    // The event is passed on rather than swallowed, so the box still gets its normal focus
    // handling.
    return QDialog::eventFilter(watched, event);
}

void frmPatternSettings::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    QDialog::keyPressEvent(event);  // Esc presses Cancel
}

void frmPatternSettings::FillSegmentList() {
    cboSegs->clear();
    for (const char* n : {"12", "24", "36", "48", "72", "96", "144"}) cboSegs->addItem(QString::fromLatin1(n));
}

// Offers angles in half steps of the shape's sides. With 4 sides the step is 360 / 4 / 2 = 45,
// giving 8 entries from 0 to 315; 7 sides give 14 entries, the last 334.285714285714.
void frmPatternSettings::SetJoinAngleList() {
    cboJoinAngle->clear();
    const int n = noOfSides_;
    // Without a side count there is nothing to divide by, so the list falls back to steps of 30
    // degrees, from 0 to 330.
    if (n < 1) {
        for (int k = 0; k < 12; ++k) cboJoinAngle->addItem(QString::number(k * 30));
        return;
    }
    const double step = 360.0 / n / 2;
    for (int k = 0; k < 2 * n; ++k) cboJoinAngle->addItem(FormatGeneral(k * step));
}

// Runs one whole edit: fill, show, read back. It returns when the window is closed, and the
// settings object must stay alive until then if OK was pressed.
void frmPatternSettings::LoadDialog(CPatternSettings& S) {
    frmPatternSettings& dialog = Instance();
    // Unload may run while exec is waiting, and the dialog may be gone when it returns. The guard
    // is then null, and neither the status word nor the settings are touched.
    QPointer<frmPatternSettings> guard(&dialog);
    dialog.Fill(S);
    dialog.exec();
    if (!guard) return;
    // exec's result cannot be used, because btnOKClick hides the dialog without accepting it; the
    // status word tells OK from a cancelled show.
    if (dialog.statusWord_ == QLatin1String("OK")) dialog.ReadDialog(S);
}

void frmPatternSettings::Fill(const CPatternSettings& S) {
    SelectOrAdd(cboSegs, QString::number(S.segs));
    // Must be set before LoadJoinAngleControls, which builds the angle list from it.
    noOfSides_ = S.NoOfSides;
    // The same dialog serves many loads, so an "OK" left from the last one would make a later
    // Cancel count as accepted.
    statusWord_ = QStringLiteral("  ");
    txtBorder[0]->setText(FormatGeneral(S.BorderX));
    txtBorder[1]->setText(FormatGeneral(S.BorderY));
    LoadKerfControls(S);
    LoadTemplateTypeControls(S);
    LoadMaterialControls(S);
    LoadJoinAngleControls(S);
    LoadJoinControls(S);
    LoadHalfPatternOption(S);
}

// A disabled kerf entry still shows the stored value, and ReadDialog reads that text back.
void frmPatternSettings::LoadKerfControls(const CPatternSettings& S) {
    fraKerfSpacing->setEnabled(S.KerfEnabled);
    txtKerfSpacing->setEnabled(S.KerfEnabled);
    txtKerfSpacing->setText(FormatGeneral(S.KerfSpacing));
}

void frmPatternSettings::LoadTemplateTypeControls(const CPatternSettings& S) {
    fraTemplateType->setEnabled(S.TemplateTypeEnabled);
    optTemplateType[0]->setEnabled(S.TemplateTypeEnabled);
    optTemplateType[1]->setEnabled(S.TemplateTypeEnabled);
    // A type other than 1 selects the first button, which ReadDialog stores as 0.
    optTemplateType[S.TemplateType == 1 ? 1 : 0]->setChecked(true);
}

// Loads both material frames with the same choice and then decides which one is seen. The sizes
// and options are filled even in a hidden or disabled frame, because ReadDialog reads all three
// thicknesses.
void frmPatternSettings::LoadMaterialControls(const CPatternSettings& S) {
    txtThickness->setText(FormatGeneral(S.Thickness));
    txtThicknessA->setText(FormatGeneral(S.ThicknessA));
    txtThicknessB->setText(FormatGeneral(S.ThicknessB));
    // The range check protects the array index; a value outside it leaves the buttons as they
    // stand.
    if (S.InOutMean >= 0 && S.InOutMean <= 2) {
        optInOutMean[size_t(S.InOutMean)]->setChecked(true);
        optInOutMeanBranch[size_t(S.InOutMean)]->setChecked(true);
    }
    if (S.MaterialDisable) {
        fraMaterial->setEnabled(false);
        txtThickness->setEnabled(false);
        for (QRadioButton* o : optInOutMean) o->setEnabled(false);
        fraBranchMaterial->hide();
    } else {
        PlaceTwips(fraMaterial, 60, 3120, 3795, 2955);
        fraMaterial->show();
        fraMaterial->setEnabled(true);
        txtThickness->setEnabled(true);
        for (QRadioButton* o : optInOutMean) o->setEnabled(true);
    }
    // Both frames use the same place at 60, 3120, so showing one means hiding the other. This test
    // comes last, so the branch frame wins when the shape asks for it.
    if (S.BranchMaterialEnable) {
        fraMaterial->hide();
        PlaceTwips(fraBranchMaterial, 60, 3120, 3795, 2955);
        fraBranchMaterial->show();
    } else {
        fraBranchMaterial->hide();
    }
}

void frmPatternSettings::LoadJoinAngleControls(const CPatternSettings& S) {
    // The list is rebuilt first because clearing it would lose the selection made on the next
    // line.
    SetJoinAngleList();
    SelectOrAdd(cboJoinAngle, FormatGeneral(S.JoinAngle));
    fraJoinAngle->setEnabled(!S.JoinAngleDisable);
    cboJoinAngle->setEnabled(!S.JoinAngleDisable);
}

void frmPatternSettings::LoadJoinControls(const CPatternSettings& S) {
    // Kept beyond this call, because optJoinTypeLap needs the allowed positions whenever the user
    // switches to Lap.
    lapPositions_ = S.LapEnable;
    if (S.HalfPatternDisable) {
        optFullHalf[0]->setChecked(true);
        optFullHalf[0]->setEnabled(false);
        optFullHalf[1]->setEnabled(false);
    } else {
        optFullHalf[0]->setEnabled(true);
        optFullHalf[1]->setEnabled(true);
    }
    // A shape without laps gets size 0 and no checked positions, so ReadDialog yields lap size 0
    // and join type 0, and nothing is carried over from the shape loaded before.
    if (S.LapEnable == 0) {
        optJoinType[0]->setEnabled(false);
        optJoinType[1]->setEnabled(false);
        txtLapSize->setEnabled(false);
        lblLapSize->setEnabled(false);
        txtLapSize->setText(QStringLiteral("0"));
        for (QCheckBox* c : chkLapPosition) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        return;
    }
    optJoinType[0]->setEnabled(true);
    optJoinType[1]->setEnabled(true);
    // Join type 0 means a butt join; another value is a lap whose bits name the positions.
    if (S.JoinType == 0) {
        optJoinType[0]->setChecked(true);
        optJoinTypeButt();
        // optJoinTypeButt does not touch the size text, so it is reset here to drop the number
        // from an earlier load.
        txtLapSize->setText(QStringLiteral("0"));
        txtLapSize->setEnabled(false);
        lblLapSize->setEnabled(false);
        for (QCheckBox* c : chkLapPosition) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    } else {
        optJoinType[1]->setChecked(true);
        optJoinTypeLap();
        txtLapSize->setText(FormatGeneral(S.LapSize));
        txtLapSize->setEnabled(true);
        lblLapSize->setEnabled(true);
    }
    // Must come after optJoinTypeLap, which checks all allowed positions. The stored bits then
    // replace that default: a join type with just the Seam bit leaves Seam checked and clears Top
    // and Base.
    if (S.JoinType >= 0 && S.JoinType <= 7) {
        const int bits[] = {LapBits::Top, LapBits::Seam, LapBits::Base};
        for (int i = 0; i < 3; ++i) chkLapPosition[size_t(i)]->setChecked((S.JoinType & bits[i]) != 0);
    }
}

void frmPatternSettings::LoadHalfPatternOption(const CPatternSettings& S) {
    optFullHalf[S.HalfPattern ? 1 : 0]->setChecked(true);
}

// Unchecking the positions is what makes the join a butt join for ReadDialog, which derives the
// type from these boxes and not from the radio buttons.
void frmPatternSettings::optJoinTypeButt() {
    txtLapSize->setEnabled(false);
    lblLapSize->setEnabled(false);
    for (QCheckBox* c : chkLapPosition) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

// Starts a lap with all the shape's allowed positions checked, leaving the user to uncheck the
// unwanted ones. Positions outside lapPositions_ end up disabled.
void frmPatternSettings::optJoinTypeLap() {
    optJoinType[1]->setChecked(true);
    txtLapSize->setEnabled(true);
    lblLapSize->setEnabled(true);
    const int bits[] = {LapBits::Top, LapBits::Seam, LapBits::Base};
    for (int i = 0; i < 3; ++i) {
        QCheckBox* c = chkLapPosition[size_t(i)];
        c->setEnabled(true);
        if (lapPositions_ & bits[i]) c->setChecked(true);
        else c->setEnabled(false);
    }
}

// Checks the number boxes in turn and stops at the first failure with the dialog still open. The
// settings object is not touched here; LoadDialog copies the values once exec has returned.
void frmPatternSettings::btnOKClick() {
    for (QLineEdit* box : {txtThickness, txtThicknessA, txtThicknessB, txtLapSize, txtBorder[0], txtBorder[1],
                           txtKerfSpacing}) {
        // Comes before the sign test because Number would turn unreadable text into 0 and let it
        // through.
        if (!FormSettings::ValidateNumericEntry(box)) return;
        // Thicknesses, laps, kerfs and borders below 0 would build nonsense patterns.
        if (Number(box) < 0) {
            ErrorModule::ShowUserError(Messages::MessageText(Messages::MustBeZeroOrGreater));
            box->setFocus();
            FormSettings::SelectAllText(box);
            return;
        }
    }
    const bool anyPosition =
        chkLapPosition[0]->isChecked() || chkLapPosition[1]->isChecked() || chkLapPosition[2]->isChecked();
    // A lap needs a size once a position is checked. With no position checked, size 0 is accepted,
    // because ReadDialog then stores join type 0, a butt join.
    if (optJoinType[1]->isChecked() && Number(txtLapSize) == 0 && anyPosition) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::NoLapSize));
        txtLapSize->setFocus();
        return;
    }
    // The word has to be set before hide, which ends exec and lets LoadDialog look at it.
    statusWord_ = QStringLiteral("OK");
    hide();
}

// Runs after btnOKClick has accepted the entries, so the number boxes are read without further
// messages.
void frmPatternSettings::ReadDialog(CPatternSettings& S) const {
    // An angle that cannot be read keeps the old value instead of becoming 0.
    S.JoinAngle = ToDouble(cboJoinAngle->currentText()).value_or(S.JoinAngle);
    S.Thickness = Number(txtThickness);
    S.ThicknessA = Number(txtThicknessA);
    S.ThicknessB = Number(txtThicknessB);
    // As with the angle, a failed conversion leaves the stored count alone.
    if (auto segs = ToDouble(cboSegs->currentText())) {
        if (auto whole = platform::Numbers::ToInt32(*segs)) S.segs = *whole;
    }
    S.KerfSpacing = Number(txtKerfSpacing);
    S.HalfPattern = optFullHalf[1]->isChecked();
    S.TemplateType = optTemplateType[1]->isChecked() ? 1 : 0;
    // Reads the group belonging to the frame that LoadMaterialControls put on show, since the
    // user's choice changes just that one. With no button checked the old value stays.
    const auto& sides = S.BranchMaterialEnable ? optInOutMeanBranch : optInOutMean;
    for (int i = 0; i < 3; ++i)
        if (sides[size_t(i)]->isChecked()) S.InOutMean = int16_t(i);
    // The words follow the button indexes, so an InOutMean of 2 gives "outside". Reordering the
    // buttons means reordering these too.
    static const char* words[] = {"mean", "inside", "outside"};
    if (S.InOutMean >= 0 && S.InOutMean <= 2) S.PositionString = QString::fromLatin1(words[S.InOutMean]);
    // The hidden border boxes carry the values that Fill put there, so the borders pass through
    // the dialog.
    S.BorderX = Number(txtBorder[0]);
    S.BorderY = Number(txtBorder[1]);
    S.LapSize = Number(txtLapSize);
    // Each checked box adds its own bit once, so the sum is the same mask that LoadJoinControls
    // takes apart at the next load. No checked box gives 0, the butt join.
    int16_t join = 0;
    if (chkLapPosition[0]->isChecked()) join += LapBits::Top;
    if (chkLapPosition[1]->isChecked()) join += LapBits::Seam;
    if (chkLapPosition[2]->isChecked()) join += LapBits::Base;
    S.JoinType = join;
}
