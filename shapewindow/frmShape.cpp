/*
 * Builds a pattern window from a design table and runs its commands: the constructor makes the
 * controls, and Load() must follow to create the display, view list and settings that the commands
 * use. A command opens a CommandScope, changes the views or settings and calls RefreshDisplay(),
 * which builds the model from the parameter boxes, draws it and collects failures and warnings.
 * The outermost scope reports these when it ends, so a command that draws twice speaks once.
 * ModelReady carries the outcome from one step to the next. Faults in the design itself are thrown
 * as ShapeDesignError and are not turned into user messages here.
 */
#include "shapewindow/frmShape.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSvgRenderer>

#include "geometry/GeometryError.h"
#include "platform/Units.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CNearestPoint.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "display/DisplayProcesses.h"
#include "display/MouseModes.h"
#include "exchange/CCvdFile.h"
#include "platform/MessageBoxService.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/FormSettings.h"
#include "shell/services/MainWindowLink.h"
#include "shell/services/Messages.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void InitShapeWindowPictures() { Q_INIT_RESOURCE(shapewindow); }

namespace {
// Width and height are in twips and converted by the caller's function; the icon stays 6 pixels
// smaller than the button each way. The button takes no focus, so a click leaves the cursor in the
// parameter box being edited.
QPushButton* PictureButton(QWidget* parent, const QString& toolTip, const QString& icon, int w, int h,
                           const std::function<int(double)>& twips) {
    auto* b = new QPushButton(parent);
    b->setToolTip(toolTip);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(twips(w) - 6, twips(h) - 6));
    }
    b->setFixedSize(twips(w), twips(h));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
// The width a button's text needs: an option button's own measure, a push button's text and
// its margins.
int TextWidthNeeded(const QAbstractButton* b) {
    if (qobject_cast<const QRadioButton*>(b)) return b->sizeHint().width();
    // The ampersand that marks a shortcut letter is not drawn as a character, so it is taken out
    // before measuring.
    return QFontMetrics(b->font()).horizontalAdvance(QString(b->text()).remove('&')) + 8;
}

// A button of a designed size: its font shrinks, half a point at a time and not below 6
// points, until its text fits; it takes the designed size, or what its text still needs.
void FitToDesign(QAbstractButton* b, QSize designed) {
    QFont font = b->font();
    // The text is measured again after each step, because the button's font has changed. A font
    // sized in pixels reports a point size of -1 and is therefore never shrunk.
    while (TextWidthNeeded(b) > designed.width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        b->setFont(font);
    }
    // An option button may also need more height than designed, for its indicator or its text; a
    // push button keeps the designed height.
    const int height = qobject_cast<QRadioButton*>(b) ? std::max(designed.height(), b->sizeHint().height())
                                                        : designed.height();
    b->resize(std::max(designed.width(), TextWidthNeeded(b)), height);
}
} // namespace

frmShape::frmShape(const ShapeKindDesign& design, QWidget* parent) : QWidget(parent), design_(design) {
    InitShapeWindowPictures();
    // The window deletes itself when closed, so it has to be created with new, and no pointer to
    // it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(design.category);
    CreateControls();
}

frmShape::~frmShape() = default;

void frmShape::CreateControls() {
    pboxGraphicWindow = new platform::PictureBoxWidget(this);
    pboxGraphicWindow->setObjectName("pboxGraphicWindow");
    pboxGraphicWindow->setCursor(Qt::CrossCursor);

    fraControls1 = new QWidget(this);
    fraControls1->setObjectName("fraControls1");

    // The order matters. The tool frame adds view buttons 0 to 8 and the pattern frame adds number
    // 9, and ConnectControls() expects all ten as well as the finished panels. The option groups
    // are placed on those panels, and the choice sketches are drawn on them last.
    CreateToolFrame();
    CreatePatternFrame();
    CreatePanels();
    ConnectControls();
    CreateOptionGroups();
    CreateChoiceSketches();
    ConnectGraphicWindow();
}

void frmShape::CreateToolFrame() {
    auto twips = [this](double t) { return platform::Twips(this, t); };
    fraControls = new QGroupBox(fraControls1);
    fraControls->setObjectName("fraControls");
    // Index 0 steps forward and index 1 back, although the second stands to the left; the index is
    // what btnPoint_Click() passes on.
    btnPoint.push_back(PictureButton(fraControls, "Next item", ":/icons/next.svg", 825, 375, twips));
    btnPoint.push_back(PictureButton(fraControls, "Previous Item", ":/icons/previous.svg", 825, 375, twips));
    btnPoint[0]->move(twips(1860), twips(240));
    btnPoint[1]->move(twips(60), twips(240));
    lblDtype = new QLabel(fraControls);
    lblDtype->setObjectName("lblDtype");
    // Between the step buttons, which the designed 1215 twips ran under on either side.
    lblDtype->setGeometry(twips(60 + 825), twips(240), twips(1860 - 885), twips(375));
    lblDtype->setAlignment(Qt::AlignCenter);
    lblDtype->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblDtype->setStyleSheet("background: white; color: rgb(0, 0, 192);");
    QFont typeFont("Arial");
    typeFont.setPointSizeF(9.75);
    lblDtype->setFont(typeFont);

    static const char* viewIcons[9] = {":/icons/view0.svg", ":/icons/view1.svg", ":/icons/view2.svg",
                                       ":/icons/view3.svg", ":/icons/view4.svg", ":/icons/view5.svg",
                                       ":/icons/view6.svg", ":/icons/view7.svg", ":/icons/view8.svg"};
    for (int i = 0; i < 9; ++i) {
        auto* b = PictureButton(fraControls, "View Model", viewIcons[i], 345, 345, twips);
        const int cols[3] = {60, 420, 780}, rows[3] = {720, 1080, 1440};
        // Three to a row: button 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1, at 780 by 1080
        // twips.
        b->move(twips(cols[i % 3]), twips(rows[i / 3]));
        btnView.push_back(b);
    }
    Frame1 = new QGroupBox(fraControls);
    Frame1->setGeometry(twips(1200), twips(660), twips(1485), twips(570));
    lblTextSize = new QLabel("Text size:", Frame1);
    lblTextSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTextSize = new QLineEdit("1.0", Frame1);
    txtTextSize->setObjectName("txtTextSize");
    txtTextSize->setFixedSize(twips(555), twips(285));
    btnRedraw = PictureButton(fraControls, "Redraw", ":/icons/redraw.svg", 450, 450, twips);
    btnRedraw->move(twips(1200), twips(1320));
    btnSettings = PictureButton(fraControls, "Pattern settings for this item", ":/icons/settings.svg", 450, 450, twips);
    btnSettings->move(twips(1710), twips(1320));
    btnClose = PictureButton(fraControls, "Close this pattern", ":/icons/close.svg", 450, 450, twips);
    btnClose->move(twips(2220), twips(1320));
}

void frmShape::CreatePatternFrame() {
    auto twips = [this](double t) { return platform::Twips(this, t); };
    fraControls2 = new QGroupBox(fraControls1);
    fraControls2->setObjectName("fraControls2");
    btnView.push_back(PictureButton(fraControls2, QString(), ":/icons/pattern.svg", 550, 550, twips));
    btnView[9]->setToolTip("Create or update pattern");
    // Without a note no text box is made at all.
    if (design_.note.isEmpty()) return;
    // Borderless and locked, on the menu bar's colour: it reads as part of the frame.
    Text1 = new QPlainTextEdit(fraControls2);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFocusPolicy(Qt::NoFocus);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    Text1->setPalette(pal);
    QFont noteFont = Text1->font();
    noteFont.setPointSizeF(8);
    Text1->setFont(noteFont);
    QString shown = design_.note;
    // Line ends are made uniform first, so that chopping one character removes a whole final line
    // end, which would otherwise show as an empty last line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith('\n')) shown.chop(1);
    Text1->setPlainText(shown);
}

// Makes one white square panel with its sketch, boxes and labels, and returns it hidden. Each box
// is also entered in txtParameter under its parameter number, so that array must already have its
// full size. The panel belongs to fraControls1, and its contents belong to the panel.
QWidget* frmShape::CreatePanel(const QString& sketch, const std::vector<ParameterBoxPlace>& boxes,
                               const std::vector<PanelLabelDesign>& labels) {
    auto twips = [this](double t) { return platform::Twips(this, t); };
    auto* panel = new QWidget(fraControls1);
    const int side = twips(ShapeDesignSize::Panel);
    panel->setFixedSize(side, side);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    if (!sketch.isEmpty()) {
        // The sketch is drawn once into a picture the panel shows behind its boxes.
        const QPixmap picture = SketchPicture(sketch);
        auto* shown = new QLabel(panel);
        shown->setObjectName(QStringLiteral("picSketch"));
        shown->setPixmap(picture);
        shown->setGeometry(0, 0, side, side);
        // Sent to the back, so that the boxes and labels lie over the sketch.
        shown->lower();
    }
    for (const auto& b : boxes) {
        auto& slot = txtParameter[static_cast<size_t>(b.index)];
        // A second box for the same number would replace the first in the array and leave a box on
        // screen that nothing reads.
        if (slot) throw ShapeDesignError(DesignFault("box " + std::to_string(b.index) + " is placed twice"));
        // The start text is set before any signal is connected, so it neither runs the typing
        // check nor marks the parameters as changed.
        auto* box = new QLineEdit(b.start, panel);
        box->setObjectName(QString("txtParameter%1").arg(b.index));
        box->setAlignment(Qt::AlignRight);
        box->setGeometry(twips(b.left), twips(b.top), twips(b.width), twips(ShapeDesignSize::BoxHeight));
        slot = box;
    }
    for (const PanelLabelDesign& l : labels) {
        auto* label = new QLabel(l.caption, panel);
        if (!l.name.isEmpty()) label->setObjectName(l.name);
        // Without a point size the label keeps the font it inherits.
        if (l.pointSize > 0) {
            QFont font("Arial");
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(l.pointSize);
            label->setFont(font);
        }
        label->move(twips(l.left), twips(l.top));
        // A label without a width is only moved, and takes the size of its text. With a width, it
        // wraps and starts at the top only if it is designed higher than a parameter box;
        // otherwise it is one line, centred on the height of the box beside it.
        if (l.width > 0) {
            const bool wraps = l.height > ShapeDesignSize::BoxHeight;
            label->setAlignment(l.align | (wraps ? Qt::AlignTop : Qt::AlignVCenter));
            label->setWordWrap(wraps);
            label->resize(twips(l.width), twips(wraps ? l.height : ShapeDesignSize::BoxHeight));
        }
        // Lets the sketch show through around the letters.
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    panel->hide();
    return panel;
}

// Places a panel's "more" or "Back" button in one of three ways. The button must already be a
// child of its panel, because the corner places are measured from the parent's size.
void frmShape::PlacePanelButton(QPushButton* button, const PanelButtonPlace& place, bool rightCorner) const {
    auto twips = [this](double t) { return platform::Twips(this, t); };
    const QWidget& panel = *button->parentWidget();
    switch (place.anchor) {
    case PanelButtonPlace::Corner: {
        // The preferred size is used, since the button has not been laid out yet. It keeps 4
        // pixels from the panel's edges.
        const QSize hint = button->sizeHint();
        button->move(rightCorner ? panel.width() - hint.width() - 4 : 4, panel.height() - hint.height() - 4);
        break;
    }
    case PanelButtonPlace::DesignedBox: {
        // The designed size, keeping the bottom right corner of the designed box where its text
        // needs more room, and staying on its panel.
        FitToDesign(button, QSize(twips(ShapeDesignSize::ButtonWidth), twips(ShapeDesignSize::ButtonHeight)));
        // The right and bottom edges are fixed, so extra size grows to the left and up: a button
        // 20 pixels wider than designed starts 20 pixels further left, but not beyond the panel's
        // edge at 0.
        const int right = twips(place.left + ShapeDesignSize::ButtonWidth);
        const int bottom = twips(place.top + ShapeDesignSize::ButtonHeight);
        button->move(std::max(0, right - button->width()), std::max(0, bottom - button->height()));
        break;
    }
    case PanelButtonPlace::TopLeft: {
        // The designed size, or what the caption needs, beside the boxes near it.
        const QFontMetrics fm(button->font());
        // Unlike the designed box, the font is kept and the button grows to the right and down
        // from its top left corner.
        button->setFixedSize(std::max(twips(ShapeDesignSize::ButtonWidth), fm.horizontalAdvance(button->text()) + 14),
                             std::max(twips(ShapeDesignSize::ButtonHeight), fm.height() + 8));
        button->move(twips(place.left), twips(place.top));
        break;
    }
    }
}

void frmShape::CreatePanels() {
    const auto& panels = design_.types;
    const auto& overflow = design_.overflow;
    // Parameter boxes: one array over all panels, indexed by the parameter's number; every
    // index from 0 to the highest is placed exactly once.
    int boxCount = 0;
    // Finds the array size from the highest number used: with 6 as the highest there are seven
    // slots. All panels are counted before the first is made, because CreatePanel() writes
    // straight into the slots.
    auto countBoxes = [&](const std::vector<ParameterBoxPlace>& boxes) {
        for (const auto& b : boxes) {
            if (b.index < 0) throw ShapeDesignError(DesignFault("box index " + std::to_string(b.index) + " is negative"));
            boxCount = std::max(boxCount, b.index + 1);
        }
    };
    for (const auto& p : panels) countBoxes(p.boxes);
    for (const auto& p : overflow) countBoxes(p.boxes);
    // Null marks a number not placed yet, which both the check for double places and the one for
    // gaps rely on.
    txtParameter.assign(static_cast<size_t>(boxCount), nullptr);

    for (size_t i = 0; i < panels.size(); ++i) {
        QWidget* panel = CreatePanel(panels[i].sketch, panels[i].boxes, panels[i].labels);
        Picture1.push_back(panel);
        auto* more = new QPushButton(design_.moreCaption, panel);
        // The button is made for every type, so that btnMore and Picture1 share their indexes, but
        // shown only where the overflow panel of the same index has a sketch or boxes. This also
        // keeps btnMore_Click() from asking for a panel that does not exist.
        more->setVisible(i < overflow.size() && (!overflow[i].sketch.isEmpty() || !overflow[i].boxes.empty()));
        PlacePanelButton(more, panels[i].more, true);
        btnMore.push_back(more);
    }
    // Every window has at least one overflow panel; without overflow it stays hidden.
    std::vector<OverflowPanelDesign> overflowPanels = overflow;
    if (overflowPanels.empty()) overflowPanels.push_back({});
    for (const OverflowPanelDesign& design : overflowPanels) {
        QWidget* panel = CreatePanel(design.sketch, design.boxes, design.labels);
        pboxMore.push_back(panel);
        auto* back = new QPushButton("Back", panel);
        PlacePanelButton(back, design.back, false);
        btnBack.push_back(back);
    }
    // With boxes 0, 1 and 3 placed, slot 2 is still null and the design is refused here, before
    // the later code goes through the boxes without testing them.
    for (size_t k = 0; k < txtParameter.size(); ++k)
        if (!txtParameter[k]) throw ShapeDesignError(DesignFault("box " + std::to_string(k) + " is on no panel"));
}

void frmShape::ConnectControls() {
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (size_t i = 0; i < btnMore.size(); ++i)
        connect(btnMore[i], &QPushButton::clicked, this, [this, i] { btnMore_Click(int(i)); });
    for (size_t i = 0; i < btnBack.size(); ++i)
        connect(btnBack[i], &QPushButton::clicked, this, [this, i] { btnBack_Click(int(i)); });
    for (QLineEdit* box : txtParameter) {
        // textChanged also comes when the program sets a text, so filling the boxes from code
        // marks the parameters as changed just as typing does.
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            GlobalProcesses::CheckTyping(box);
            ParametersDirty = true;
        });
        // Lets eventFilter() see the box receive the focus.
        box->installEventFilter(this);
    }
    // The text size is checked like a parameter, but changing it does not set ParametersDirty.
    connect(txtTextSize, &QLineEdit::textChanged, this, [this] { GlobalProcesses::CheckTyping(txtTextSize); });

    for (int i = 0; i < 2; ++i) connect(btnPoint[i], &QPushButton::clicked, this, [this, i] { btnPoint_Click(i); });
    for (int i = 0; i < 10; ++i) connect(btnView[i], &QPushButton::clicked, this, [this, i] { btnView_Click(i); });
    connect(btnRedraw, &QPushButton::clicked, this, [this] { Redraw(); });
    connect(btnSettings, &QPushButton::clicked, this, [this] { Settings(); });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        // In the workspace the surrounding subwindow is closed, frame and all; a window standing
        // on its own closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
}

// Draws a named sketch from the program's resources at the pixel size of a panel, on white. A name
// without a valid picture is a fault of the design and throws.
QPixmap frmShape::SketchPicture(const QString& name) const {
    const int side = platform::Twips(this, ShapeDesignSize::Panel);
    QPixmap picture(side, side);
    picture.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/sketches/%1.svg").arg(name));
    if (!renderer.isValid()) throw ShapeDesignError(DesignFault("sketch " + name.toStdString() + " is missing"));
    QPainter painter(&picture);
    renderer.render(&painter);
    // The painter has to let go of the picture before it is returned.
    painter.end();
    return picture;
}

// Changes the picture behind a panel's boxes. The label CreatePanel() made is reused, found by its
// object name; a panel designed without a sketch gets one here. A type outside the panels throws
// from at().
void frmShape::SetPanelSketch(int type, const QPixmap& picture) {
    QWidget* panel = Picture1.at(static_cast<size_t>(type));
    auto* sketch = panel->findChild<QLabel*>(QStringLiteral("picSketch"), Qt::FindDirectChildrenOnly);
    if (!sketch) {
        sketch = new QLabel(panel);
        sketch->setObjectName(QStringLiteral("picSketch"));
        sketch->setGeometry(0, 0, panel->width(), panel->height());
        sketch->lower();
        // A child added to a panel already on screen stays hidden until it is shown.
        sketch->show();
    }
    sketch->setPixmap(picture);
}

void frmShape::CreateChoiceSketches() {
    for (const TypePanelDesign& panel : design_.types)
        for (const ChoiceSketchDesign& c : panel.choiceSketches) {
            // Hidden labels of the window serve as a store of ready pictures, found again by
            // object name. A later click on an option then only copies a picture and draws no
            // sketch anew.
            auto* picture = new QLabel(this);
            picture->setObjectName(c.picture);
            picture->setPixmap(SketchPicture(c.sketch));
            picture->hide();
        }
    // In a second pass, after all the pictures exist, the panels get the sketches of the buttons
    // chosen at the start.
    for (const OptionGroupDesign& g : design_.optionGroups)
        if (g.chosen != OptionGroupDesign::NoneChosen) ShowChoiceSketches(g.name, g.chosen);
}

// Goes through all types, not just the current one, so a panel that is not showing already has the
// right sketch when the user steps to it. Types without a sketch for this group and button keep
// theirs.
void frmShape::ShowChoiceSketches(const QString& group, int index) {
    for (size_t type = 0; type < design_.types.size(); ++type)
        for (const ChoiceSketchDesign& c : design_.types[type].choiceSketches)
            if (c.group == group && c.button == index) SetPanelSketch(int(type), ChoiceSketch(c.picture)->pixmap());
}

// Looks only among the window's direct children, where the stored pictures are, and returns null
// for an unknown name.
QLabel* frmShape::ChoiceSketch(const QString& name) const {
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

std::string frmShape::DesignFault(const std::string& what) const {
    return "The design of \"" + design_.category.toStdString() + "\": " + what;
}

// Makes the option buttons of the design, after checking each group against the panels, its own
// buttons and what a parameter file can hold. The checks come before the group's first control is
// made. The button ids equal the button indexes, and opt_Click() relies on this.
void frmShape::CreateOptionGroups() {
    for (const OptionGroupDesign& g : design_.optionGroups) {
        const auto& panels = g.onOverflow ? pboxMore : Picture1;
        // A group on the pattern frame ignores its panel number, so only the others are checked.
        if (!g.onPatternFrame && (g.panel < 0 || g.panel >= int(panels.size())))
            throw ShapeDesignError(DesignFault("option group " + g.name.toStdString() + " is on no panel"));
        if (g.chosen < OptionGroupDesign::NoneChosen || g.chosen >= int(g.buttons.size()))
            throw ShapeDesignError(DesignFault("option group " + g.name.toStdString() + " chooses no button of its own"));
        // A choice the parameter file cannot hold would be silently lost by a save.
        const int stored = CCvdFile::OptionButtonsStored(g.name);
        if (stored == 0)
            throw ShapeDesignError(DesignFault("option group " + g.name.toStdString() +
                                               " is not one that a parameter file stores"));
        if (int(g.buttons.size()) > stored)
            throw ShapeDesignError(DesignFault("option group " + g.name.toStdString() + " has " +
                                               std::to_string(g.buttons.size()) + " buttons; a parameter file stores " +
                                               std::to_string(stored)));
        QWidget* panel = g.onPatternFrame ? static_cast<QWidget*>(fraControls2) : panels[static_cast<size_t>(g.panel)];
        QFrame* frame = nullptr;
        if (!g.frame.name.isEmpty()) {
            frame = new QFrame(panel);
            frame->setObjectName(g.frame.name);
            frame->setFrameShape(QFrame::NoFrame);
            frame->setGeometry(platform::Twips(this, g.frame.left), platform::Twips(this, g.frame.top),
                               platform::Twips(this, g.frame.width), platform::Twips(this, g.frame.height));
        }
        QWidget* holder = frame ? static_cast<QWidget*>(frame) : panel;
        // The group belongs to the holder and goes with it. Ticking one of its buttons releases
        // the others of the same group only, so several groups can share a panel.
        auto* group = new QButtonGroup(holder);
        std::vector<QAbstractButton*> buttons;
        int below = 0;  // the bottom of the button above: a button taller than designed pushes the next down
        for (size_t i = 0; i < g.buttons.size(); ++i) {
            const OptionButtonDesign& b = g.buttons[i];
            auto* button = new QRadioButton(b.caption, holder);
            button->setObjectName(g.name + QString::number(i));
            // Right-to-left layout puts the indicator to the right of the caption.
            if (g.buttonsRight) button->setLayoutDirection(Qt::RightToLeft);
            const int left = platform::Twips(this, b.left), top = platform::Twips(this, b.top);
            if (frame) {
                // A frame's buttons keep their designed widths; one taller than designed pushes
                // the next one down.
                FitToDesign(button, QSize(platform::Twips(this, b.width), platform::Twips(this, b.height)));
                // Only a button in the same column as the one before is pushed: with a designed
                // top of 300 and the button above ending at 310 it goes to 310, while one in
                // another column stays at 300.
                button->move(left, i > 0 && b.left == g.buttons[i - 1].left ? std::max(top, below) : top);
                // QRect::bottom() is the last pixel row inside the rectangle, so the next free row
                // is one further.
                below = button->geometry().bottom() + 1;
            } else {
                // As designed, or as large as this platform's text needs.
                const QSize fit = button->sizeHint();
                button->setGeometry(left, top, std::max(platform::Twips(this, b.width), fit.width()),
                                    std::max(platform::Twips(this, b.height), fit.height()));
            }
            button->setChecked(int(i) == g.chosen);
            group->addButton(button, int(i));
            buttons.push_back(button);
        }
        if (frame) {
            // The frame holds all of its buttons, and stays on its panel.
            const QRect needed = frame->childrenRect().united(QRect(QPoint(0, 0), frame->size()));
            frame->resize(needed.width(), needed.height());
            // A frame 80 pixels wide at 140 on a panel of 200 moves back to 120. One already far
            // enough in stays, and one larger than the panel starts at 0.
            frame->move(std::min(frame->x(), std::max(0, panel->width() - frame->width())),
                        std::min(frame->y(), std::max(0, panel->height() - frame->height())));
        }
        // The handler keeps its own copy of the name and so does not depend on the loop's
        // reference to the design.
        const QString name = g.name;
        connect(group, &QButtonGroup::idClicked, this, [this, name](int id) { opt_Click(name, id); });
        OptionGroups.emplace_back(g.name, std::move(buttons));
    }
}

// Handles a user's click on an option; ticking a button from code does not come here.
// Miscellaneous counts from 1, so the first button gives 1 and 0 is left to mean that nothing is
// chosen, which BuildFrame() tests. The value and the sketches are up to date before
// AfterOptionClick() runs.
void frmShape::opt_Click(const QString& group, int index) {
    for (const OptionGroupDesign& g : design_.optionGroups)
        if (g.name == group && g.setsMiscellaneous) Miscellaneous = static_cast<int16_t>(index + 1);
    ShowChoiceSketches(group, index);
    AfterOptionClick(group, index);
}

bool frmShape::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the mouse press has placed the cursor, so the whole text stays selected.
            QMetaObject::invokeMethod(box, [box] { FormSettings::SelectAllText(box); }, Qt::QueuedConnection);
        }
    }
    // The event is only watched, not consumed, so the box handles its focus as usual.
    return QWidget::eventFilter(watched, event);
}

void frmShape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormSettings::LayoutShapeWindow(*this);
}

void frmShape::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed once, at the first show inside a workspace. The flag is set before the call, so a
    // show event arising from the placing does not start it again.
    if (!placed_ && qobject_cast<QMdiSubWindow*>(parentWidget())) {
        placed_ = true;
        FormSettings::PlaceInWorkspace(*this);
    }
}

void frmShape::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) FormSettings::LayoutShapeWindow(*this);
}

void frmShape::RedrawAfterResize() {
    // Cleared before the early return below, so a resize that finds nothing to draw does not leave
    // the request standing.
    resizeRedrawPending_ = false;
    // Only the drawing is made again, in the current view: the boxes are not read (they may
    // hold texts not yet checked), and nothing is reported. A window that never drew, or whose
    // last draw failed, stays blank.
    if (!Model || !Display || !Display->DrawSucceeded() || Display->PrintRequested) return;
    Display->DisplayObject();
    // Takes the warnings of this redraw and drops them; left with the model, they would appear
    // with the next command.
    Model->TakeWarnings();
}

void frmShape::btnPoint_Click(int index) {
    Dtype = FormSettings::StepDevelopmentType(*this, static_cast<int16_t>(index), Dtype);
    // After the step, because the rule is looked up by the new Dtype; AfterTypeChange() then finds
    // both settled.
    ApplySeamRule();
    AfterTypeChange();
}

// The two panels of an index take turns in view: this shows the overflow panel, and
// btnBack_Click() reverses it.
void frmShape::btnMore_Click(int index) {
    Picture1.at(static_cast<size_t>(index))->hide();
    pboxMore.at(static_cast<size_t>(index))->show();
}

void frmShape::btnBack_Click(int index) {
    Picture1.at(static_cast<size_t>(index))->show();
    pboxMore.at(static_cast<size_t>(index))->hide();
}

// Prepares the window for its first command. The objects come first, because ApplyDesign() writes
// into the settings and the display. The kind's own InitialiseShape() runs next and can override
// the design's values, and InitialiseShapeWindow() then receives the Dtype that results and
// returns the one to use.
void frmShape::Load() {
    Display = std::make_shared<CObjectDisplay>();
    DimensionList = std::make_shared<CDimensions>();
    ParameterFile = std::make_shared<CCvdFile>();
    PatternSettings = std::make_shared<CPatternSettings>();
    ViewList = std::make_shared<CViewList>();
    ApplyDesign();
    InitialiseShape();
    Dtype = FormSettings::InitialiseShapeWindow(*this, Dtype);
    // The drawing device's mode and style are noted here, after the window has been initialised.
    SavedDrawMode = static_cast<int16_t>(pboxGraphicWindow->Device().GetDrawMode());
    SavedDrawStyle = static_cast<int16_t>(pboxGraphicWindow->Device().DrawStyle());
    // Set last, so the parameters count as changed whatever the steps above did to the boxes.
    ParametersDirty = true;
}

void frmShape::ApplyDesign() {
    // Set before ApplySeamRule() is called below, which reads it.
    Dtype = design_.firstType;
    HelpContextID = design_.helpContextId;
    DiagonalsAllowed = design_.diagonalsAllowed;
    Multiple = design_.multiple;
    CPatternSettings& s = *PatternSettings;
    const PatternSwitches& allowed = design_.settings;
    s.LapEnable = allowed.LapEnable;
    s.HalfPatternDisable = allowed.HalfPatternDisable;
    s.TemplateTypeEnabled = allowed.TemplateTypeEnabled;
    s.KerfEnabled = allowed.KerfEnabled;
    s.BranchMaterialEnable = allowed.BranchMaterialEnable;
    s.MaterialDisable = allowed.MaterialDisable;
    s.InOutMean = allowed.InOutMean;
    // A button chosen at the start counts as clicked.
    for (const OptionGroupDesign& g : design_.optionGroups)
        if (g.setsMiscellaneous && g.chosen != OptionGroupDesign::NoneChosen) Miscellaneous = static_cast<int16_t>(g.chosen + 1);
    ApplySeamRule();
    // The display turns and moves every pattern by these: they must exist before the first draw.
    Display->RotationAngle = 0;
    Display->RotationPoint = std::make_shared<C3DPoint>();
    Display->MovePoint1 = std::make_shared<C3DPoint>();
    Display->MovePoint2 = std::make_shared<C3DPoint>();
    SparePoint = std::make_shared<C3DPoint>();
}

// Applies the current type's seam rule to the settings. A type with its seam at zero locks the
// join angle and sets it to 0; stepping on to another type unlocks it but does not bring back the
// earlier angle. A Dtype outside the design's types changes nothing.
void frmShape::ApplySeamRule() {
    if (Dtype < 0 || Dtype >= int16_t(design_.types.size())) return;
    const bool atZero = design_.types[static_cast<size_t>(Dtype)].seamAtZero;
    PatternSettings->JoinAngleDisable = atZero;
    if (atZero) PatternSettings->JoinAngle = 0;
}

void frmShape::Form_Activate() {
    // The settings exist only from Load() on, and the window may be activated before that.
    if (PatternSettings) MainWindowCalls::SetStatusText(PatternSettings->StatusString());
}

void frmShape::AddLabelLine(const QString& text) {
    // The list is made with the first line, so code that reads LabelList must expect null before
    // then.
    if (!LabelList) LabelList = std::make_shared<CLabels>();
    GlobalProcesses::AddLabelLine(text, *LabelList);
}

// Builds and draws the shape in the current view. Call it inside a CommandScope: most failures and
// all warnings are only noted here, and without a scope they would wait until the next command
// ends. Afterwards ModelReady tells whether a drawn model exists, and reachedTheFit_ whether the
// display got as far as fitting the view.
void frmShape::RefreshDisplay(DrawScope scope) {
    reachedTheFit_ = false;
    // Without a view there is nothing to draw in; ModelReady keeps its value.
    if (!ViewList || ViewList->Count() == 0) return;
    try {
        BuildFrame();
    } catch (const geometry::GeometryError&) {
        // A failure at run time, not a refused entry: the user hears of it once per command.
        // A mistake in the kind or in the program (a logic error) is no failed build: it goes on.
        ModelReady = false;
        failedThisCommand_ = true;
        return;
    }
    // BuildFrame() can also stop without an exception, for example on a refused entry, where the
    // user has already been told.
    if (!ModelReady) return;
    const bool drawn = GlobalProcesses::DisplayShape(*this, scope);
    // Read even when drawing failed, since btnView_Click() treats a fit followed by a failure
    // differently from no fit at all.
    reachedTheFit_ = Display->ReachedTheFit();
    if (!drawn) {
        ModelReady = false;
        // Sizes no view can be fitted to are refused as the checks refuse an entry, before
        // anything is drawn; any other failure is told once per command.
        if (const std::optional<QString>& refusal = Display->ScaleRefusal()) ErrorModule::ShowUserError(*refusal);
        else failedThisCommand_ = true;
    }
    // Warnings are collected after a failed draw too. One that is already waiting is not added
    // again, so two draws of the same shape in one command report it once.
    if (Model)
        for (auto& w : Model->TakeWarnings())
            if (std::find(pendingWarnings_.begin(), pendingWarnings_.end(), w) == pendingWarnings_.end())
                pendingWarnings_.push_back(std::move(w));
}

// Runs the build step the design gives for the current type. Dtype counts from 0, while the fault
// message counts types from 1.
void frmShape::BuildModel(ShapeBuild& b) {
    const auto& build = design_.types.at(static_cast<size_t>(Dtype)).build;
    if (!build) throw ShapeDesignError(DesignFault("type " + std::to_string(Dtype + 1) + " has no build step"));
    build(b);
}

// Reads the entries, builds the model and writes its label lines. Finish() is reached only if the
// entries were accepted and a required option is chosen; each other way out returns early or
// throws.
void frmShape::BuildFrame() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;
    try {
        BuildModel(b);
    } catch (const ShapeBuild::Refused&) {
        return;  // the check has told the user and focused its box
    }
    if (!Model) throw ShapeDesignError(DesignFault("the build of type " + std::to_string(Dtype + 1) + " set no model"));
    // A line tied to a box goes in with that box's number; a caption-only line is plain text.
    // These come before the closing lines, so they stand above them in the label.
    for (const LabelLineDesign& line : design_.types[static_cast<size_t>(Dtype)].lines) {
        if (line.box == LabelLineDesign::CaptionOnly) b.Text(line.caption);
        else b.Line(line.caption, line.box);
    }
    // Category alone gives just the category line, and Thickness just the thickness line.
    // ThicknessMaterialSideCategory gives all three, and ThicknessFullPatternCategory gives
    // thickness and then the category line with its flag set.
    if (design_.closing != ClosingLines::None) {
        if (design_.closing != ClosingLines::Category) b.ThicknessLine();
        if (design_.closing == ClosingLines::ThicknessMaterialSideCategory) b.MaterialSideLine();
        if (design_.closing != ClosingLines::Thickness)
            b.CategoryLine(design_.closing == ClosingLines::ThicknessFullPatternCategory);
    }
    // A pattern of a kind that develops what its option group chooses needs that choice.
    for (const OptionGroupDesign& g : design_.optionGroups)
        if (g.requiredForPattern && Miscellaneous == 0 && GlobalProcesses::IsPatternView(ViewList.get())) {
            platform::MessageBoxes().Show(Messages::MessageText(Messages::PatternMustBeSelected));
            return;
        }
    // Entered before Finish(), so the model already carries its type when the build is completed.
    Model->Dtype = Dtype;
    b.Finish();
}

// Counts how deep commands are nested. One command may call another, as a view button calls
// ZoomExtents(), and each opens its own scope.
frmShape::CommandScope::CommandScope(frmShape& window) : window_(window) { ++window_.commandDepth_; }

frmShape::CommandScope::~CommandScope() {
    // Only the outermost scope reports: when ZoomExtents() ends inside btnView_Click() the depth
    // falls from 2 to 1 and nothing is shown yet.
    if (--window_.commandDepth_ > 0) return;
    // A command may draw twice (a view button zooms to the extents); its warnings show once.
    auto warnings = std::exchange(window_.pendingWarnings_, {});
    // The flag and the list are emptied before any message appears, so a command started while a
    // message box is open begins with a clean slate. The failure is told first, then the warnings.
    if (std::exchange(window_.failedThisCommand_, false))
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
    for (const auto& w : warnings) {
        const QString text =
            Messages::MessageText(static_cast<int16_t>(w.MessageNumber)) + QString::fromStdString(w.Detail);
        if (w.UserError) ErrorModule::ShowUserError(text);
        else platform::MessageBoxes().Show(text);
    }
}

// Adds a standard view, draws the shape in it and then tidies the view list, so that one click
// leaves at most one new view. If the draw succeeds and a fitted view follows, that one stays; if
// nothing could be placed, the button's view is removed again and the earlier one is current.
void frmShape::btnView_Click(int index) {
    CommandScope command(*this);
    DisplayProcesses::SetStandardView(static_cast<int16_t>(index), *ViewList);
    const int32_t buttonView = ViewList->Count();
    const int32_t before = ViewList->Count();
    bool placed = false; // as a draw for the extents alone would have
    if (ViewList->Item(buttonView)->Patternview) {
        // A pattern view is fitted and drawn in one redraw.
        RefreshDisplay(DrawScope::FittedToExtents);
        // A pattern that failed only after its fit was reached counts as placed, so its fitted
        // view is kept.
        placed = ModelReady || reachedTheFit_;
    } else {
        // The zoom below draws the shape in full.
        RefreshDisplay(DrawScope::ExtentsOnly);
        // Noted before the zoom, because ZoomExtents() draws again and can change ModelReady.
        placed = ModelReady;
        if (ModelReady) ZoomExtents();
    }
    if (placed) {
        // Remove the button's own view only when a fitted view now follows it; with nothing
        // to fit, the button's view is what the screen shows and stays current.
        if (ViewList->Count() > before && buttonView <= ViewList->Count() - 1) ViewList->Remove(buttonView);
    } else {
        // The count is tested first, so a view that is already gone is not removed a second time.
        if (ViewList->Count() >= buttonView) ViewList->Remove(buttonView);
    }
}

// Builds again from the boxes before drawing, so entries changed since the last draw take effect.
void frmShape::Redraw() {
    CommandScope command(*this);
    RefreshDisplay();
}

void frmShape::UpdateOptions() {
    CommandScope command(*this);
    // Unlike Redraw(), this does not try to build a shape that is not ready; the user is told that
    // it cannot be done now.
    if (ModelReady) RefreshDisplay();
    else ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
}

void frmShape::Settings() {
    CommandScope command(*this);
    // The settings get the window's current number of sides before their dialog opens. The shape
    // is drawn again afterwards however the dialog was closed.
    PatternSettings->NoOfSides = NoOfSides;
    PatternSettings->LoadDialog();
    RefreshDisplay();
}

// Fits the view to the shape's extents and draws it there. The extents come from a shape already
// built, so without a ready model the user gets a message and the views stay as they are.
void frmShape::ZoomExtents() {
    CommandScope command(*this);
    if (!ModelReady) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::NoExtents));
        return;
    }
    // Must come before the redraw, which draws in whatever view is then current.
    Display->ZoomExtents();
    RefreshDisplay();
}

