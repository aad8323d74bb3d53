/*
 * Shows the program-wide options on three tabs and writes the user's entries back into the one
 * global options object. The constructor builds the controls, ties the colour swatches to their
 * option members and then loads the current values. A picked colour goes into the options at once,
 * while the other entries wait until OK or Save runs the shared check-and-copy step. OK closes the
 * dialog after that step; Save also writes the settings file and leaves the dialog open. Colour
 * picking passes through a replaceable function that is shared by all instances.
 */
#include "shell/dialogs/frmOptions.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "platform/HelpService.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/FormSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

using platform::Numbers::FormatGeneral;

namespace {

// The function-local static is built on first use and holds one chooser for the whole process. It
// comes back by reference so that SetColourChooser can replace it; an empty function means the
// standard colour dialog.
frmOptions::ColourChooser& Chooser() {
    static frmOptions::ColourChooser chooser;
    return chooser;
}

// An installed chooser takes precedence. The standard dialog reports Cancel as an invalid colour,
// which becomes nullopt here so that both routes answer in the same way.
std::optional<QColor> AskColour(const QColor& start, QWidget* parent) {
    if (Chooser()) return Chooser()(start, parent);
    const QColor chosen = QColorDialog::getColor(start, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

// Shared by the display and DXF height entries, so both get the same bold blue text and a width
// limit of 1000 twips.
QLineEdit* HeightBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 255));
    box->setPalette(pal);
    box->setMaximumWidth(DialogSupport::TwipsX(parent, 1000));
    return box;
}

// A frame of "Text height:" and its box; the box comes back through `box`.
QGroupBox* TextHeightFrame(const QString& caption, QWidget* parent, QLineEdit*& box) {
    // The frame owns the label and the box; the pointer handed back through the reference is for
    // access and must not be deleted. The stretch at the end keeps the box beside its label.
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("Text height:"), frame));
    box = HeightBox(frame);
    layout->addWidget(box);
    layout->addStretch();
    return frame;
}

// A text height passes when it rounds to a whole number above 0 that the options file loads
// back (at most 32767): what Save writes must read back at the next start.
bool ValidTextHeight(const QString& text) {
    // The optional is tested first, so text that is not a number fails here without being
    // dereferenced.
    const auto value = platform::Numbers::ToDouble(text);
    return value && IsLoadableTextHeight(*value);
}

} // namespace

// ---- swatch -------------------------------------------------------------------------------

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    // The swatch shows its colour as the palette's Window role, which a plain frame does not paint
    // over its parent unless this is set.
    setAutoFillBackground(true);
    setFixedSize(DialogSupport::TwipsX(parent, 540), DialogSupport::TwipsY(parent, 315));
    setCursor(Qt::PointingHandCursor);
}

// Stores and repaints without emitting anything, so loading the dialog does not look like a user's
// pick.
void ColourSwatch::SetColour(platform::ColorRef colour) {
    colour_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ToQColor(colour));
    setPalette(pal);
}

// The widget that took the press also gets the release, even when the pointer has moved away.
// Testing the position lets the user drag off the swatch to call the click off.
void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

// ---- dialog -------------------------------------------------------------------------------

void frmOptions::SetColourChooser(ColourChooser chooser) { Chooser() = std::move(chooser); }

// exec runs its own event loop, in which the parent, and the dialog with it, could be destroyed.
// The QPointer then reads null and the delete does nothing, where a plain pointer would be deleted
// twice.
void frmOptions::ShowModal(QWidget* parent, Tab tab) {
    QPointer<frmOptions> dialog = new frmOptions(parent);
    dialog->SelectTab(tab);
    dialog->exec();
    delete dialog;
}

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(Messages::MessageText(Messages::GlobalOptionsCaption));
    setModal(true);

    tabOptions = new QTabWidget(this);

    // Display.
    auto* display = new QWidget;
    auto* displayLayout = new QVBoxLayout(display);
    displayLayout->addWidget(TextHeightFrame(QStringLiteral("Display text format"), display, txtDisplayTextSize));

    auto* colours = new QGroupBox(QStringLiteral("Display colours"), display);
    auto* coloursLayout = new QGridLayout(colours);
    // Each logical column takes two grid columns, the caption and then the swatch: column 1 lands
    // in grid columns 2 and 3. The optional last argument hands out the caption for callers that
    // need to reach it later.
    auto swatch = [&](const QString& caption, int row, int column, QLabel** label = nullptr) {
        auto* l = new QLabel(caption, colours);
        auto* s = new ColourSwatch(colours);
        coloursLayout->addWidget(l, row, column * 2, Qt::AlignRight);
        coloursLayout->addWidget(s, row, column * 2 + 1);
        if (label) *label = l;
        return s;
    };
    pboxDisplayCutColor = swatch(QStringLiteral("Cut lines"), 0, 0);
    pboxDisplayBorderColor = swatch(QStringLiteral("Border"), 1, 0, &lblBorderColor);
    pboxDisplayTextColor = swatch(QStringLiteral("Text"), 2, 0);
    pboxDisplayFoldColor = swatch(QStringLiteral("Fold lines"), 0, 1);
    pboxDisplayDimensionColor = swatch(QStringLiteral("Dimensions"), 1, 1);
    pboxDisplayBackColor = swatch(QStringLiteral("Graphics Background"), 2, 1);
    // Logical columns 0 and 1 fill grid columns 0 to 3, so the empty column 4 takes the spare
    // width and the swatches stay at the left.
    coloursLayout->setColumnStretch(4, 1);
    displayLayout->addWidget(colours);

    // This frame stays hidden, but its two boxes must exist because LoadFromOptions writes the
    // border values into them.
    fraInitialView = new QGroupBox(QStringLiteral("Initial view"), display);
    auto* viewLayout = new QHBoxLayout(fraInitialView);
    txtBorder[0] = new QLineEdit(fraInitialView);
    txtBorder[1] = new QLineEdit(fraInitialView);
    viewLayout->addWidget(txtBorder[0]);
    viewLayout->addWidget(txtBorder[1]);
    fraInitialView->hide();
    displayLayout->addStretch();
    tabOptions->addTab(display, QStringLiteral("Display"));

    // General.
    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    auto* generalFrame = new QGroupBox(general);
    auto* generalGrid = new QGridLayout(generalFrame);
    CmbDefaultSegs = new QComboBox(generalFrame);
    cmbDecimals = new QComboBox(generalFrame);
    cmbLanguage = new QComboBox(generalFrame);
    lblLanguage = new QLabel(QStringLiteral("Language"), generalFrame);
    generalGrid->addWidget(new QLabel(QStringLiteral("DefaultNumber of fold lines"), generalFrame), 0, 0);
    generalGrid->addWidget(CmbDefaultSegs, 0, 1);
    generalGrid->addWidget(new QLabel(QStringLiteral("Decimals"), generalFrame), 1, 0);
    generalGrid->addWidget(cmbDecimals, 1, 1);
    generalGrid->addWidget(lblLanguage, 2, 0);
    generalGrid->addWidget(cmbLanguage, 2, 1);
    generalGrid->setColumnStretch(2, 1);
    // The user cannot change the language here; the list still shows the stored one, and
    // ApplyOptions reads it back.
    lblLanguage->setEnabled(false);
    cmbLanguage->setEnabled(false);
    generalLayout->addWidget(generalFrame);
    generalLayout->addStretch();
    tabOptions->addTab(general, QStringLiteral("General"));

    // DXF.
    auto* dxf = new QWidget;
    auto* dxfLayout = new QGridLayout(dxf);
    auto* dxfText = TextHeightFrame(QStringLiteral("Text format in DXF file"), dxf, txtDXFTextSize);
    auto* profiles = new QGroupBox(QStringLiteral("Export profiles"), dxf);
    auto* profilesLayout = new QVBoxLayout(profiles);
    // The array index is the PolyMode value: 0 for arcs, 1 for polylines. Radio buttons with the
    // same parent exclude each other, so no button group is needed.
    optPolyMode[0] = new QRadioButton(QStringLiteral("As arcs"), profiles);
    optPolyMode[1] = new QRadioButton(QStringLiteral("As polylines"), profiles);
    profilesLayout->addWidget(optPolyMode[0]);
    profilesLayout->addWidget(optPolyMode[1]);
    auto* layers = new QGroupBox(QStringLiteral("Layer names in DXF file"), dxf);
    auto* layersGrid = new QGridLayout(layers);
    // Returns the entry box so that the caller can keep it in its member; the caption label is
    // left to the frame.
    auto layer = [&](const QString& caption, int row) {
        auto* box = new QLineEdit(layers);
        layersGrid->addWidget(new QLabel(caption, layers), row, 0);
        layersGrid->addWidget(box, row, 1);
        return box;
    };
    txtDXFCutLayer = layer(QStringLiteral("Cut lines:"), 0);
    txtDXFFoldLayer = layer(QStringLiteral("Fold lines:"), 1);
    txtDXFBorderLayer = layer(QStringLiteral("Border:"), 2);
    txtDXFDimensionLayer = layer(QStringLiteral("Dimensions:"), 3);
    txtDXFTextLayer = layer(QStringLiteral("Text:"), 4);
    dxfLayout->addWidget(dxfText, 0, 0);
    dxfLayout->addWidget(profiles, 0, 1);
    dxfLayout->addWidget(layers, 1, 0, 1, 2);
    dxfLayout->setRowStretch(2, 1);
    tabOptions->addTab(dxf, QStringLiteral("DXF"));

    // Buttons on the right.
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    auto* buttons = new QVBoxLayout;
    // Push buttons in a dialog are auto-default, so Enter in an entry box would press one of them.
    // Turning that off keeps Enter from closing or saving by accident.
    for (QPushButton* b : {btnOK, btnCancel, btnSave, btnHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* main = new QHBoxLayout(this);
    main->addWidget(tabOptions, 1);
    main->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSave, &QPushButton::clicked, this, &frmOptions::btnSaveClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] { platform::Help().ShowTopic(HelpContextId, this); });

    COptions& options = GlobalOptions();
    // Pairs each swatch with the address of its option. The connections below keep these
    // addresses, so the global options object must stay in place while the dialog lives.
    const std::pair<ColourSwatch*, platform::ColorRef*> swatches[] = {
        {pboxDisplayCutColor, &options.DisplayCutColor},
        {pboxDisplayFoldColor, &options.DisplayFoldColor},
        {pboxDisplayBorderColor, &options.DisplayBorderColor},
        {pboxDisplayDimensionColor, &options.DisplayDimensionColor},
        {pboxDisplayTextColor, &options.DisplayTextColor},
        {pboxDisplayBackColor, &options.DisplayBackColor},
    };
    // The names of a structured binding cannot be captured directly before C++20, hence the copies
    // in the capture list. They copy pointers, so the lambdas stay valid after the local array is
    // gone.
    for (const auto& [s, colour] : swatches)
        connect(s, &ColourSwatch::Clicked, this, [this, s = s, colour = colour] { PickColour(s, *colour); });

    // Must follow the creation of the controls, since it writes to nearly all of them, and come
    // before sizeHint, which depends on their contents.
    LoadFromOptions();

    // 7400 x 4800 twips outside, or what the controls need on a screen with larger fonts.
    const QSize designed(DialogSupport::TwipsX(this, 7280), DialogSupport::TwipsY(this, 4400));
    // Takes the larger value in each direction: a design of 480 by 290 pixels and a hint of 450 by
    // 320 would give 480 by 320.
    setFixedSize(designed.expandedTo(sizeHint()));
    FormSettings::CentreDialog(this);
}

// The lists are filled before anything is selected, because filling clears them and drops the
// current choice.
void frmOptions::LoadFromOptions() {
    const COptions& o = GlobalOptions();
    FillSegmentList(CmbDefaultSegs);
    FillDecimalsList(cmbDecimals);
    FillLanguageList(cmbLanguage);

    // The list holds 0 to 5 decimals in order, so the count serves as the index: 3 selects
    // "0.000".
    if (o.Decimals >= 0 && o.Decimals < cmbDecimals->count()) {
        cmbDecimals->setCurrentIndex(o.Decimals);
    } else {
        // A count the list does not offer keeps its value through the dialog.
        const QString text = o.Decimals > 0 ? QStringLiteral("0.") + QString(qMin<int>(o.Decimals, 22), QLatin1Char('0'))
                                            : QString::number(o.Decimals);
        // The item's data holds the real count, although the text stops at 22 zeros. A count of 30
        // shows 22 zeros and still reads back as 30; a negative count is shown as a plain number.
        cmbDecimals->addItem(text, int(o.Decimals));
        cmbDecimals->setCurrentIndex(cmbDecimals->count() - 1);
    }
    DialogSupport::SelectOrAdd(CmbDefaultSegs, QString::number(o.DefaultSegs));
    DialogSupport::SelectOrAdd(cmbLanguage, o.Language);

    txtDisplayTextSize->setText(FormatGeneral(o.DisplayTextSize));
    pboxDisplayCutColor->SetColour(o.DisplayCutColor);
    pboxDisplayFoldColor->SetColour(o.DisplayFoldColor);
    pboxDisplayBackColor->SetColour(o.DisplayBackColor);
    pboxDisplayTextColor->SetColour(o.DisplayTextColor);
    pboxDisplayBorderColor->SetColour(o.DisplayBorderColor);
    pboxDisplayDimensionColor->SetColour(o.DisplayDimensionColor);

    txtDXFDimensionLayer->setText(o.DXFDimensionLayer);
    txtDXFBorderLayer->setText(o.DXFBorderLayer);
    txtDXFCutLayer->setText(o.DXFCutLayer);
    txtDXFFoldLayer->setText(o.DXFFoldLayer);
    txtDXFTextLayer->setText(o.DXFTextLayer);

    txtDXFTextSize->setText(FormatGeneral(o.DXFTextSize));
    txtBorder[0]->setText(FormatGeneral(o.DisplayBorderX));
    txtBorder[1]->setText(FormatGeneral(o.DisplayBorderY));
    // Another stored value checks neither button here. The test also keeps the array index in
    // range.
    if (o.PolyMode == 0 || o.PolyMode == 1) optPolyMode[size_t(o.PolyMode)]->setChecked(true);

    // The border colour is loaded like the others, but with the swatch and its caption hidden the
    // user has no way to pick it.
    pboxDisplayBorderColor->hide();
    lblBorderColor->hide();
}

// The Tab values are used as page indexes, so they must follow the order of the addTab calls in
// the constructor.
void frmOptions::SelectTab(Tab tab) { tabOptions->setCurrentIndex(int(tab)); }

// These entries carry no item data; ApplyOptions converts the visible text back to a number.
void frmOptions::FillSegmentList(QComboBox* list) {
    list->clear();
    for (const char* n : {"12", "24", "36", "48", "72", "96", "144"}) list->addItem(QString::fromLatin1(n));
}

// Each entry stores its number of decimals as item data, because the text "0.00" could not be
// converted to the count 2.
void frmOptions::FillDecimalsList(QComboBox* list) {
    list->clear();
    int index = 0;
    for (const char* n : {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000"}) list->addItem(QString::fromLatin1(n), index++);
}

void frmOptions::FillLanguageList(QComboBox* list) {
    list->clear();
    for (const char* n : {"English", "French", "Italian", "German"}) list->addItem(QString::fromLatin1(n));
}

// The reference points into the global options, so the new colour counts at once and the dialog's
// own Cancel does not take it back.
void frmOptions::PickColour(ColourSwatch* swatch, platform::ColorRef& member) {
    const QColor start = platform::ToQColor(member);
    const std::optional<QColor> chosen = AskColour(start, this);
    // Cancel hands back the starting colour: the member keeps its value.
    member = platform::FromQColor(chosen.value_or(start));
    swatch->SetColour(member);
}

// Values are stored in sequence, with no rollback. If the fold layer's name is refused, the
// decimals, fold line count, language and cut layer have already been stored, while the later
// layers, the heights and the profile mode keep their old values.
bool frmOptions::ApplyOptions() {
    COptions& o = GlobalOptions();
    o.Decimals = int16_t(cmbDecimals->currentData().toInt());
    // Two conversions must succeed, text to number and number to 32-bit integer; if either fails
    // the old count stays.
    if (auto segs = platform::Numbers::ToDouble(CmbDefaultSegs->currentText())) {
        if (auto whole = platform::Numbers::ToInt32(*segs)) o.DefaultSegs = *whole;
    }
    o.Language = cmbLanguage->currentText();

    struct Layer {
        QLineEdit* box;
        QString* member;
        const char* what;
    };
    // The order here is the order of checking, and the first bad name ends the run. The last
    // column is the wording used in the error message.
    const Layer layers[] = {
        {txtDXFCutLayer, &o.DXFCutLayer, "Cut Lines"},
        {txtDXFFoldLayer, &o.DXFFoldLayer, "Fold Lines"},
        {txtDXFTextLayer, &o.DXFTextLayer, "Text"},
        {txtDXFBorderLayer, &o.DXFBorderLayer, "Border"},
        {txtDXFDimensionLayer, &o.DXFDimensionLayer, "Dimensions"},
    };
    for (const Layer& layer : layers) {
        // The trimmed name is both checked and stored, so a name of blanks counts as empty.
        const QString name = layer.box->text().trimmed();
        const std::optional<QChar> bad = ForbiddenLayerCharacter(name);
        // An empty name selects the first message, so the forbidden character is dereferenced only
        // when there is one.
        if (name.isEmpty() || bad) {
            const QString what = QString::fromLatin1(layer.what);
            ErrorModule::ShowUserError(
                name.isEmpty() ? QStringLiteral("No layer name for ") + what
                               : QStringLiteral("The layer name for %1 cannot hold \"%2\": DXF does not allow it in "
                                                "layer names")
                                     .arg(what, DescribeLayerCharacter(*bad)));
            // The page has to be in front before its box can take the focus, and the user may have
            // pressed the button from another tab.
            SelectTab(DXFTab);
            layer.box->setFocus();
            return false;
        }
        *layer.member = name;
    }

    struct Height {
        QLineEdit* box;
        double* member;
        const char* message;
        Tab tab;
    };
    // Each row names its own tab, since the two heights stand on different pages and a refusal
    // must bring up the right one.
    const Height heights[] = {
        {txtDXFTextSize, &o.DXFTextSize, "DXF Text size not valid", DXFTab},
        {txtDisplayTextSize, &o.DisplayTextSize, "Display Text size not valid", DisplayTab},
    };
    for (const Height& height : heights) {
        if (!ValidTextHeight(height.box->text())) {
            ErrorModule::ShowUserError(QString::fromLatin1(height.message));
            SelectTab(height.tab);
            height.box->setFocus();
            return false;
        }
        *height.member = *platform::Numbers::ToDouble(height.box->text().trimmed());
    }

    // Testing the second button alone covers the case of neither being checked, which gives 0.
    o.PolyMode = optPolyMode[1]->isChecked() ? 1 : 0;
    return true;
}

// The language is tested before ApplyOptions, so a refusal here leaves the options untouched.
void frmOptions::btnOKClick() {
    if (cmbLanguage->currentText() != QLatin1String("English")) {
        platform::MessageBoxes().Show(cmbLanguage->currentText() + QStringLiteral(" is not yet available"));
        // The dialog stays open with English selected, so the next press of OK gets past this
        // test.
        DialogSupport::SelectOrAdd(cmbLanguage, QStringLiteral("English"));
        return;
    }
    if (ApplyOptions()) accept();
}

void frmOptions::btnSaveClick() {
    // ApplyOptions has already shown the message and set the focus when it fails.
    if (!ApplyOptions()) return;
    QString error;
    // A failed write does not undo ApplyOptions: the new values stay in force in memory, and the
    // dialog remains open for another try.
    if (!GlobalOptions().WriteIniFile(&error)) {
        platform::MessageBoxes().Show(QStringLiteral("The settings could not be saved to ") +
                                      GlobalOptions().IniFileName() + QStringLiteral(": ") + error);
        return;
    }
    platform::MessageBoxes().Show(QStringLiteral("Current settings saved"), ProductWord, platform::MsgIcon::Exclamation);
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    QDialog::keyPressEvent(event);  // Esc cancels
}
