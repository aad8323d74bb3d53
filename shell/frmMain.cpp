/*
 * Runs the application's main window, an MDI frame that hosts the shape windows and turns menu and
 * toolbar clicks into actions on the active one. The constructor builds the bars and publishes
 * callbacks through MainWindow(), while captions, placement and the greyed item menus wait for
 * Load at the first show. Most clicks become a ShapeCommand, which RunShapeCommand hands to the
 * active shape window or answers itself when there is none. Placement is stored in twips as an
 * outer size, and pendingOuterSize_ carries that size until the window manager's frame is known.
 * Closing asks the children first and saves the placement only when they have all agreed.
 */
#include "shell/frmMain.h"

#include "shapewindow/frmShape.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/Clock.h"
#include "platform/HelpService.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/Units.h"
#include "shell/MainPlacement.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/ShellPictures.h"
#include "shell/WindowArrange.h"
#include "shell/dialogs/ResourceStrings.h"
#include "shell/dialogs/frmAbout.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "shell/dialogs/frmDisclaimer.h"
#include "shell/dialogs/frmOptions.h"
#include "shell/dialogs/frmSplash.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/MainWindowLink.h"
#include "shell/services/Messages.h"
#include "shell/services/ShellChild.h"

namespace {

// The main window's own refusals: a warning box under the product word.
void Refuse(int16_t message) {
    platform::MessageBoxes().Show(Messages::MessageText(message), ProductWord, platform::MsgIcon::Exclamation);
}


} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // Comes before the first icon is asked for, both here and in BuildToolBar.
    ShellPictures::Init();
    setWindowIcon(ShellPictures::Icon(QStringLiteral("AppIcon")));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(QApplication::palette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    // Both dialogs are reached through function members, and their users, OpenShapeWindow and
    // mnuToolsOptions_Click, test for an empty one before calling.
    ChooseCategory = [](QWidget* owner) { return frmCategoryMenu::ChooseCategory(owner); };
    ShowGlobalOptions = [](QWidget* owner) { frmOptions::ShowModal(owner); };

    // F1 takes the same guarded way as the Help menu's contents item, so an exception in the help
    // call does not escape into Qt's event loop.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { RunMenuCommand([this] { mnuHelpContents_Click(); }); });
    // Qt sends a null sub-window when none is active any more. The window list is still refreshed
    // then, but Form_Activate runs only for a child that really is a frmShape.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        UpdateWindowList();
        if (auto* shape = sub ? qobject_cast<frmShape*>(sub->widget()) : nullptr) shape->Form_Activate();
    });

    // What the windows below reach of the main window.
    MainWindowLink& link = MainWindow();
    // These callbacks capture this window, so they are valid only until the destructor empties the
    // link. ClientSize reports the viewport, which leaves out the MDI area's frame and scroll
    // bars.
    link.EnableItemMenus = [this] { EnableItemMenus(); };
    link.DisableItemMenus = [this] { DisableItemMenus(); };
    link.SetStatusText = [this](const QString& text) { SetStatusText(text); };
    link.ClientSize = [this] { return mdiArea_->viewport()->size(); };
    link.Icon = [this] { return windowIcon(); };
}

frmMain::~frmMain() {
    // The children go with the window; their last activations must not reach a half-gone menu.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // The link must not outlive the window it calls.
    MainWindowLink& link = MainWindow();
    link = MainWindowLink{};
}

// The object name is the key by which MenuItem finds the action later, so it has to match the
// names used there. The menu owns the action.
QAction* frmMain::AddItem(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Creates the menus from left to right, keeps the actions in locals, and connects them together at
// the end. Only what later methods need is kept in members: the View and Window menus, the list
// separator and itemMenus_.
void frmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Captions that are numbers are replaced from the string table when the window loads.
    QMenu* file = bar->addMenu(QStringLiteral("1000"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The menu and its title action share one name, so Menu() finds the popup and MenuItem() the
    // entry in the bar.
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QAction* fileNew = AddItem(file, "mnuFileNew", QStringLiteral("1001"));
    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* fileOpen = AddItem(file, "mnuFileOpen", QStringLiteral("1002"));
    fileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* fileClose = AddItem(file, "mnuFileClose", QStringLiteral("1003"));
    file->addSeparator();
    QAction* fileSave = AddItem(file, "mnuFileSave", QStringLiteral("1004"));
    QAction* fileSaveAs = AddItem(file, "mnuFileSaveAs", QStringLiteral("1005"));
    file->addSeparator();
    QAction* exportDxf = AddItem(file, "mnuExportDXF", QStringLiteral("Export DXF..."));
    QAction* sendToAcad = AddItem(file, "mnuSendToAcad", QStringLiteral("Send to AutoCAD..."));
    // Starts hidden and disabled. EnableItemMenus enables it with the other item menus and decides
    // whether it is shown.
    sendToAcad->setVisible(false);
    sendToAcad->setEnabled(false);
    file->addSeparator();
    QAction* pageSetup = AddItem(file, "mnuFilePageSetup", QStringLiteral("1008"));
    pageSetup->setVisible(false);
    QAction* printPreview = AddItem(file, "mnuFilePrintPreview", QStringLiteral("1009"));
    printPreview->setVisible(false);
    printPreview->setEnabled(false);
    QAction* filePrint = AddItem(file, "mnuFilePrint", QStringLiteral("1010"));
    file->addSeparator();
    QAction* fileExit = AddItem(file, "mnuFileExit", QStringLiteral("1012"));

    mnuView_ = bar->addMenu(QStringLiteral("1019"));
    mnuView_->setObjectName(QStringLiteral("mnuView"));
    mnuView_->menuAction()->setObjectName(QStringLiteral("mnuView"));
    QAction* viewToolbar = AddItem(mnuView_, "mnuViewToolbar", QStringLiteral("1020"));
    viewToolbar->setCheckable(true);
    viewToolbar->setChecked(true);
    QAction* viewStatusBar = AddItem(mnuView_, "mnuViewStatusBar", QStringLiteral("1021"));
    viewStatusBar->setCheckable(true);
    viewStatusBar->setChecked(true);
    mnuView_->addSeparator();
    QAction* redraw = AddItem(mnuView_, "mnuRedraw", QStringLiteral("Redraw"));
    QAction* pan = AddItem(mnuView_, "mnuPan", QStringLiteral("Pan"));
    QAction* zoomWindow = AddItem(mnuView_, "mnuZoomWindow", QStringLiteral("Zoom Window"));
    QAction* zoomIn = AddItem(mnuView_, "mnuZoomIn", QStringLiteral("Zoom In"));
    QAction* zoomOut = AddItem(mnuView_, "mnuZoomOut", QStringLiteral("Zoom  Out"));
    QAction* zoomExtents = AddItem(mnuView_, "mnuZoomExtents", QStringLiteral("Zoom Extents"));
    QAction* zoomPrevious = AddItem(mnuView_, "mnuZoomPrevious", QStringLiteral("Zoom Previous"));

    QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->menuAction()->setObjectName(QStringLiteral("mnuTools"));
    QAction* properties = AddItem(tools, "mnuProperties", QStringLiteral("Properties (This item)..."));
    QAction* toolsOptions = AddItem(tools, "mnuToolsOptions", QStringLiteral("Global Options..."));

    QMenu* dimension = bar->addMenu(QStringLiteral("Dimension"));
    dimension->setObjectName(QStringLiteral("mnuDimension"));
    dimension->menuAction()->setObjectName(QStringLiteral("mnuDimension"));
    QAction* measure = AddItem(dimension, "mnuMeasure", QStringLiteral("Measure"));
    dimension->addSeparator();
    QAction* alignedDim = AddItem(dimension, "mnuAlignedDim", QStringLiteral("Add User Dimension"));
    QAction* horizontalDim = AddItem(dimension, "mnuHorizontalDim", QStringLiteral("Horizontal Dimension"));
    horizontalDim->setVisible(false);
    horizontalDim->setEnabled(false);
    QAction* verticalDim = AddItem(dimension, "mnuVerticalDim", QStringLiteral("Vertical Dimension"));
    verticalDim->setVisible(false);
    verticalDim->setEnabled(false);
    QAction* removeDim = AddItem(dimension, "mnuRemoveDim", QStringLiteral("Remove User Dimension"));
    QAction* removeAllDims = AddItem(dimension, "mnuRemoveAllDims", QStringLiteral("Remove All User Dimensions"));
    dimension->addSeparator();
    QAction* dimensionOptions = AddItem(dimension, "mnuDimensionOptions", QStringLiteral("Dimension Options..."));

    QMenu* modify = bar->addMenu(QStringLiteral("Modify"));
    modify->setObjectName(QStringLiteral("mnuModify"));
    modify->menuAction()->setObjectName(QStringLiteral("mnuModify"));
    QAction* movePattern = AddItem(modify, "mnuMovePattern", QStringLiteral("Move Pattern"));
    movePattern->setVisible(false);
    QAction* rotatePattern = AddItem(modify, "mnuRotatePattern", QStringLiteral("Rotate Pattern"));

    mnuWindow_ = bar->addMenu(QStringLiteral("1027"));
    mnuWindow_->setObjectName(QStringLiteral("mnuWindow"));
    mnuWindow_->menuAction()->setObjectName(QStringLiteral("mnuWindow"));
    QAction* newWindow = AddItem(mnuWindow_, "mnuWindowNewWindow", QStringLiteral("1028"));
    mnuWindow_->addSeparator();
    QAction* cascade = AddItem(mnuWindow_, "mnuWindowCascade", QStringLiteral("1029"));
    QAction* tileHorizontal = AddItem(mnuWindow_, "mnuWindowTileHorizontal", QStringLiteral("1030"));
    QAction* tileVertical = AddItem(mnuWindow_, "mnuWindowTileVertical", QStringLiteral("1031"));
    QAction* arrangeIcons = AddItem(mnuWindow_, "mnuWindowArrangeIcons", QStringLiteral("1032"));
    arrangeIcons->setVisible(false);
    arrangeIcons->setEnabled(false);
    // UpdateWindowList appends its entries after this separator, which stays hidden while there
    // are no child windows.
    windowListSeparator_ = mnuWindow_->addSeparator();
    windowListSeparator_->setVisible(false);
    // A child's title can change without a new activation, so the list is also rebuilt each time
    // the menu is about to open.
    connect(mnuWindow_, &QMenu::aboutToShow, this, [this] { UpdateWindowList(); });

    QMenu* help = bar->addMenu(QStringLiteral("1033"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpContents = AddItem(help, "mnuHelpContents", QStringLiteral("1034"));
    QAction* helpSearch = AddItem(help, "mnuHelpSearchForHelpOn", QStringLiteral("1035"));
    help->addSeparator();
    QAction* disclaimer = AddItem(help, "mnuDisclaimer", QStringLiteral("Disclaimer..."));
    QAction* helpAbout = AddItem(help, "mnuHelpAbout", QStringLiteral("1036"));

    // In the order they are switched.
    itemMenus_ = {zoomExtents, zoomOut,  zoomIn,    pan,       zoomWindow,           zoomPrevious,
                  properties,  fileSave, fileSaveAs, fileClose, exportDxf,           dimension->menuAction(),
                  modify->menuAction(), sendToAcad, filePrint};

    // Every menu command runs guarded: a failure inside it ends it with its message.
    auto menuCommand = [this](QAction* action, std::function<void()> command) {
        // The command is moved into the connection's own lambda, because the locals of BuildMenus
        // are gone by the time the action fires.
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] { RunMenuCommand(command); });
    };
    // Only the command value is bound here. The window it applies to is looked up at the moment of
    // the click, so one connection serves whichever shape window is active then.
    auto route = [this, menuCommand](QAction* action, ShapeCommand command) {
        menuCommand(action, [this, command] { RunShapeCommand(command); });
    };
    menuCommand(fileNew, [this] { mnuFileNew_Click(); });
    menuCommand(fileOpen, [this] { mnuFileOpen_Click(); });
    route(fileClose, ShapeCommand::Close);
    route(fileSave, ShapeCommand::Save);
    route(fileSaveAs, ShapeCommand::SaveAs);
    route(exportDxf, ShapeCommand::ExportDXF);
    route(sendToAcad, ShapeCommand::SendToAcad);
    route(filePrint, ShapeCommand::Print);
    menuCommand(fileExit, [this] { mnuFileExit_Click(); });
    menuCommand(viewToolbar, [this] { mnuViewToolbar_Click(); });
    menuCommand(viewStatusBar, [this] { mnuViewStatusBar_Click(); });
    route(redraw, ShapeCommand::Redraw);
    route(pan, ShapeCommand::PanView);
    route(zoomWindow, ShapeCommand::ZoomWindow);
    route(zoomIn, ShapeCommand::ZoomIn);
    route(zoomOut, ShapeCommand::ZoomOut);
    route(zoomExtents, ShapeCommand::ZoomExtents);
    route(zoomPrevious, ShapeCommand::ZoomPrevious);
    route(properties, ShapeCommand::Settings);
    menuCommand(toolsOptions, [this] { mnuToolsOptions_Click(); });
    route(measure, ShapeCommand::MeasureDistance);
    route(alignedDim, ShapeCommand::AddDimension);
    route(removeDim, ShapeCommand::RemoveDimension);
    route(removeAllDims, ShapeCommand::RemoveAllDimensions);
    route(dimensionOptions, ShapeCommand::DimensionOptionsDialog);
    route(movePattern, ShapeCommand::MovePattern);
    route(rotatePattern, ShapeCommand::RotatePattern);
    // New Window does the same as File New: it asks for a category and opens a fresh shape window,
    // not a second view of the active one.
    menuCommand(newWindow, [this] { mnuFileNew_Click(); });
    menuCommand(cascade, [this] { Arrange(WindowArrange::Cascade); });
    menuCommand(tileHorizontal, [this] { Arrange(WindowArrange::TileHorizontal); });
    menuCommand(tileVertical, [this] { Arrange(WindowArrange::TileVertical); });
    menuCommand(arrangeIcons, [this] { Arrange(WindowArrange::ArrangeIcons); });
    menuCommand(helpContents, [this] { mnuHelpContents_Click(); });
    menuCommand(helpSearch, [this] { mnuHelpSearchForHelpOn_Click(); });
    menuCommand(disclaimer, [this] { mnuDisclaimer_Click(); });
    menuCommand(helpAbout, [this] { mnuHelpAbout_Click(); });
}

void frmMain::BuildToolBar() {
    tbToolBar_ = addToolBar(QStringLiteral("Toolbar"));
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setMovable(false);
    tbToolBar_->setFloatable(false);
    // With the bar's own toggle action hidden and the context menu switched off, the bar is shown
    // and hidden through the View menu, whose check mark therefore stays in step with it.
    tbToolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The key does several jobs: it names the picture, is stored as the action's data, forms the
    // object name (Save becomes tbSave) and selects the command in ToolbarButtonClick. A changed
    // key must be changed there as well.
    struct Button {
        const char* key;
        const char* tip;
    };
    // Groups, separated; the first four tool tips are string numbers.
    const std::vector<std::vector<Button>> groups = {
        {{"New", "1037"}, {"Open", "1038"}, {"Save", "1039"}},
        {{"Print", "1040"}},
        {{"Measure", "Measure distance"}},
        {{"DimensionOptions", "Dimension Options"},
         {"AlignedDimension", "Add dimension"},
         {"RemoveDimension", "Remove Dimension"},
         {"AddLabel", "Add / Remove the label "}},
        {{"MovePattern", "Move pattern"}, {"RotatePattern", "Rotate pattern"}},
        {{"ZoomIn", "Zoom in"},
         {"ZoomOut", "Zoom out"},
         {"ZoomWindow", "Zoom Window"},
         {"ZoomExtents", "Zoom Extents"},
         {"Pan", "Pan"},
         {"ZoomP", "Zoom Previous"},
         {"Redraw", "Redraw"}},
        {{"Properties", "Pattern settings for this item"}},
        {{"Help", "Help"}},
    };
    for (size_t g = 0; g < groups.size(); ++g) {
        // Separators go between groups only, so the eight groups get seven of them and the bar
        // does not begin with one.
        if (g > 0) tbToolBar_->addSeparator();
        for (const Button& button : groups[g]) {
            const QString key = QString::fromLatin1(button.key);
            QAction* action = tbToolBar_->addAction(ShellPictures::Icon(key), key);
            action->setObjectName(QStringLiteral("tb") + key);
            action->setData(key);
            action->setToolTip(QString::fromLatin1(button.tip));
            // The key is captured by value because the loop's copy ends with each pass. The click
            // bypasses RunMenuCommand, since ToolbarButtonClick handles failures in its own way.
            connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
        }
    }
}

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(bar);
        // Names count from 1 while the array counts from 0, so panels_[0] is sbPanel1. StatusPanel
        // takes the same one-based numbers.
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setContentsMargins(3, 0, 3, 0);
    }
    panels_[0]->setText(QStringLiteral("Status"));
    // The stretch of 1 gives the spare width to the status text. The permanent widgets keep to the
    // right end, where Qt's temporary messages do not cover them.
    bar->addWidget(panels_[0], 1);
    bar->addPermanentWidget(panels_[1]);
    bar->addPermanentWidget(panels_[2]);
    // Called once directly, or the two panels would stay blank until the timer's first tick a
    // second later.
    UpdateClock();
    // The date and time panels are kept up to date, as the platform's status bar did.
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    clock_->start(1000);
}

void frmMain::UpdateClock() {
    panels_[1]->setText(platform::TodayShortDate());
    panels_[2]->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
}

// Does its work once, for whichever comes first, showEvent or imlLogos. The flag is set before the
// work starts, so a call that arrives during loading returns at once. The item menus end up
// disabled because no shape window exists yet.
void frmMain::Load() {
    if (loaded_) return;
    loaded_ = true;
    setWindowTitle(ProductWord);
    MainModule::ApplyResourceCaptions(this);
    RestorePlacement();
    DisableItemMenus();
}

// Made at the first request, so it can be prepared before ShowSplashOnce runs it. That method
// destroys it afterwards, so the reference must not be kept.
frmSplash& frmMain::Splash() {
    if (!splash_) splash_ = std::make_unique<frmSplash>();
    return *splash_;
}

// Asking for a logo loads the window if that has not happened yet. Index 2 matches the splash
// picture box at 96 dpi, where 15 twips make a pixel: 7560 / 15 = 504 and 4740 / 15 = 316. An
// index other than 1 or 2 gives a null pixmap.
QPixmap frmMain::imlLogos(int index) {
    Load();
    const qreal ratio = devicePixelRatioF();
    switch (index) {
    case 1: return ShellPictures::Picture(QStringLiteral("logo1"), 64, 64, ratio);
    case 2: return ShellPictures::Picture(QStringLiteral("logo2"), 504, 316, ratio);
    default: return {};
    }
}

void frmMain::EnableItemMenus() {
    for (QAction* item : itemMenus_) item->setEnabled(true);
    // The loop above has already enabled this item, so only its visibility hangs on the version:
    // 12 leaves it hidden, 13 shows it. DisableItemMenus greys it but does not hide it again.
    if (AcadVersion > 12) MenuItem(QStringLiteral("mnuSendToAcad"))->setVisible(true);
}

void frmMain::DisableItemMenus() {
    for (QAction* item : itemMenus_) item->setEnabled(false);
}

QLabel* frmMain::StatusPanel(int panel) const {
    return panel >= 1 && panel <= 3 ? panels_[panel - 1] : nullptr;
}

void frmMain::SetStatusText(const QString& text) { panels_[0]->setText(text); }

QString frmMain::StatusText() const { return panels_[0]->text(); }

// Returns the first match, looking at actions before menus, or null when neither carries the name.
// The search also covers the toolbar's actions, whose tb prefix keeps them apart from the mnu
// names.
QAction* frmMain::MenuItem(const QString& controlName) const {
    for (QAction* action : findChildren<QAction*>(controlName)) return action;
    for (QMenu* menu : findChildren<QMenu*>(controlName)) return menu->menuAction();
    return nullptr;
}

QMenu* frmMain::Menu(const QString& controlName) const { return findChild<QMenu*>(controlName); }

QAction* frmMain::ToolbarButton(const QString& key) const {
    return tbToolBar_->findChild<QAction*>(QStringLiteral("tb") + key);
}

// Null both when no child is active and when the active child is some other widget, which
// AddChildWindow allows. Callers have to test the result.
frmShape* frmMain::ActiveShapeWindow() const {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    return active ? qobject_cast<frmShape*>(active->widget()) : nullptr;
}

void frmMain::RouteToShapeWindow(frmShape& window, ShapeCommand command) {
    // There is no default case, so a compiler that warns about unhandled enum values points out a
    // newly added ShapeCommand.
    switch (command) {
    case ShapeCommand::Redraw: window.Redraw(); break;
    case ShapeCommand::PanView: window.PanView(); break;
    case ShapeCommand::ZoomWindow: window.ZoomWindow(); break;
    // The zoom factors are reciprocals, about 1.111 for in and 0.9 for out, so their product is 1.
    case ShapeCommand::ZoomIn: window.ZoomX(1 / 0.9); break;
    case ShapeCommand::ZoomOut: window.ZoomX(0.9); break;
    case ShapeCommand::ZoomExtents: window.ZoomExtents(); break;
    case ShapeCommand::ZoomPrevious: window.ZoomPrevious(); break;
    case ShapeCommand::Settings: window.Settings(); break;
    case ShapeCommand::MeasureDistance: window.MeasureDistance(); break;
    case ShapeCommand::AddDimension: window.AddDimension(1); break;
    case ShapeCommand::RemoveDimension: window.RemoveDimension(); break;
    case ShapeCommand::RemoveAllDimensions: window.RemoveAllDimensions(); break;
    case ShapeCommand::DimensionOptionsDialog: window.DimensionOptionsDialog(); break;
    case ShapeCommand::RotatePattern: window.RotatePattern(); break;
    case ShapeCommand::PlaceLabel: window.PlaceLabel(); break;
    case ShapeCommand::HelpTopic: platform::Help().ShowTopic(window.HelpContextID, this); break;
    // No shape window offers moving a pattern.
    case ShapeCommand::MovePattern: break;
    case ShapeCommand::Save: FileSave(window); break;
    case ShapeCommand::SaveAs: FileSaveAs(window); break;
    case ShapeCommand::Close: FileClose(window); break;
    case ShapeCommand::ExportDXF: FileExportDXF(window); break;
    case ShapeCommand::SendToAcad: FileSendToAcad(window); break;
    case ShapeCommand::Print: FilePrint(window); break;
    }
}

// The toolbar buttons are not in itemMenus_, so a click can arrive here with no shape window open.
// File, export and dimension option commands then get a refusal and help falls back to the
// contents. The remaining commands, such as Zoom In, show no message and just grey the item menus.
void frmMain::RunShapeCommand(ShapeCommand command) {
    if (frmShape* window = ActiveShapeWindow()) {
        RouteToShapeWindow(*window, command);
        return;
    }
    switch (command) {
    case ShapeCommand::DimensionOptionsDialog:
    case ShapeCommand::ExportDXF:
    case ShapeCommand::SendToAcad: Refuse(Messages::CannotNow); break;
    case ShapeCommand::Save:
    case ShapeCommand::SaveAs:
    case ShapeCommand::Close: Refuse(Messages::NothingToSave); break;
    case ShapeCommand::Print: Refuse(Messages::NothingToPrint); break;
    case ShapeCommand::HelpTopic: platform::Help().ShowContents(this); break;
    default: DisableItemMenus(); break;
    }
}

void frmMain::RunMenuCommand(const std::function<void()>& command) {
    // The toolbar ends a failing command quietly; a menu command ends with the failure's own
    // description in a plain box. Either way the program goes on.
    try {
        command();
    } catch (const std::exception& e) {
        // An exception with an empty text would give a blank box, so the general refusal takes its
        // place.
        const QString description = QString::fromLocal8Bit(e.what());
        platform::MessageBoxes().Show(description.isEmpty() ? Messages::MessageText(Messages::CannotNow) : description);
    } catch (...) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::CannotNow));
    }
}

void frmMain::ToolbarButtonClick(const QString& key) {
    // The table is built at the first click and shared from then on. Its entries take the window
    // as a parameter and capture nothing, so they are not tied to the window that happened to
    // build it.
    static const std::vector<std::pair<QString, std::function<void(frmMain&)>>> commands = {
        {QStringLiteral("New"), [](frmMain& m) { m.mnuFileNew_Click(); }},
        {QStringLiteral("Open"), [](frmMain& m) { m.mnuFileOpen_Click(); }},
        {QStringLiteral("Save"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::Save); }},
        {QStringLiteral("Print"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::Print); }},
        {QStringLiteral("Measure"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::MeasureDistance); }},
        {QStringLiteral("DimensionOptions"),
         [](frmMain& m) { m.RunShapeCommand(ShapeCommand::DimensionOptionsDialog); }},
        {QStringLiteral("AlignedDimension"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::AddDimension); }},
        {QStringLiteral("RemoveDimension"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::RemoveDimension); }},
        {QStringLiteral("AddLabel"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::PlaceLabel); }},
        {QStringLiteral("MovePattern"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::MovePattern); }},
        {QStringLiteral("RotatePattern"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::RotatePattern); }},
        {QStringLiteral("ZoomIn"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::ZoomIn); }},
        {QStringLiteral("ZoomOut"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::ZoomOut); }},
        {QStringLiteral("ZoomWindow"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::ZoomWindow); }},
        {QStringLiteral("ZoomExtents"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::ZoomExtents); }},
        {QStringLiteral("Pan"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::PanView); }},
        {QStringLiteral("ZoomP"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::ZoomPrevious); }},
        {QStringLiteral("Redraw"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::Redraw); }},
        {QStringLiteral("Properties"), [](frmMain& m) { m.RunShapeCommand(ShapeCommand::Settings); }},
        {QStringLiteral("Help"), [](frmMain& m) { m.mnuHelpContents_Click(); }},
    };
    for (const auto& [name, run] : commands) {
        // A key that matches no entry runs through the whole table and does nothing.
        if (name != key) continue;
        // A toolbar command that fails ends quietly; the program goes on.
        try {
            run(*this);
        } catch (...) {
        }
        return;
    }
}

// Opens a shape window for CurrentCategory and returns it, or null when nothing was opened. With
// fromFile the caller must have set CurrentCategory beforehand, because the category menu is
// skipped.
QWidget* frmMain::OpenShapeWindow(bool fromFile) {
    if (!fromFile) CurrentCategory = ChooseCategory ? ChooseCategory(nullptr) : QString();
    // Counted before the factory is looked up, so an attempt that opens nothing still uses a
    // number. After Development 2 and one such attempt, the next window is Development 4.
    ++DocumentCount;
    ShapeWindowRegistry::Factory factory = ShapeWindowRegistry::Find(CurrentCategory);
    if (!factory) return nullptr;
    QWidget* window = factory();
    if (!window) return nullptr;
    ShowShapeWindow(window, CurrentCategory, DocumentCount);
    return window;
}

void frmMain::ShowShapeWindow(QWidget* window, const QString& key, int32_t count) {
    window->setWindowTitle(QStringLiteral("Development ") + QString::number(count));
    // The category is handed over before AddChildWindow shows and activates the window, so it is
    // already in place when Form_Activate runs. A widget that is no ShellChild simply goes
    // without.
    if (auto* child = dynamic_cast<ShellChild*>(window)) child->SetCategory(key);
    AddChildWindow(window);
}

QMdiSubWindow* frmMain::AddChildWindow(QWidget* window) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    // Closing the sub-window destroys it and the widget inside it, so pointers returned from here
    // or from OpenShapeWindow hold only while that window is open.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return sub;
}

void frmMain::Arrange(int arrangement) { WindowArrange::Arrange(*mdiArea_, arrangement); }

void frmMain::UpdateWindowList() {
    for (QAction* action : windowList_) {
        mnuWindow_->removeAction(action);
        // This can run inside the triggered signal of one of these very actions: choosing an entry
        // activates a window, and the activation rebuilds the list. Deleting the action at once
        // would destroy the sender in the middle of its signal.
        action->deleteLater();
    }
    windowList_.clear();
    // Creation order keeps a window's number the same however often the user switches between
    // windows.
    const QList<QMdiSubWindow*> children = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    windowListSeparator_->setVisible(!children.isEmpty());
    int number = 0;
    for (QMdiSubWindow* child : children) {
        ++number;
        QString caption = child->windowTitle();
        // A single ampersand in menu text marks an access key, so it is doubled to be drawn as
        // itself: A & B becomes A && B.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Numbers 1 to 9 serve as access keys. From 10 on the marker is left out, since &10 would
        // claim the key 1 a second time. The caption is filled in last, so a %1 inside it is not
        // taken for a placeholder.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption)
                                         : QStringLiteral("%1 %2").arg(number).arg(caption);
        QAction* action = mnuWindow_->addAction(text);
        action->setObjectName(QStringLiteral("mnuWindowList"));
        action->setCheckable(true);
        action->setChecked(child == mdiArea_->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, child] {
            // The window may have been destroyed since the list was built. The test compares
            // pointers only and does not touch the object before it is known to be there.
            if (mdiArea_->subWindowList().contains(child)) mdiArea_->setActiveSubWindow(child);
        });
        windowList_.push_back(action);
    }
}

void frmMain::mnuFileNew_Click() { OpenShapeWindow(false); }

// Goes through closeEvent, so Exit asks the children just as the close box does.
void frmMain::mnuFileExit_Click() { close(); }

void frmMain::mnuViewToolbar_Click() {
    // The menu item has already toggled its own check mark.
    tbToolBar_->setVisible(MenuItem(QStringLiteral("mnuViewToolbar"))->isChecked());
}

void frmMain::mnuViewStatusBar_Click() {
    statusBar()->setVisible(MenuItem(QStringLiteral("mnuViewStatusBar"))->isChecked());
}

void frmMain::mnuToolsOptions_Click() {
    if (ShowGlobalOptions) ShowGlobalOptions(this);
    // The options dialog returns no result here, so the active shape window is refreshed whether
    // or not anything was changed.
    if (frmShape* window = ActiveShapeWindow()) window->UpdateOptions();
}

// Help depends on context: an active shape window shows the topic of its HelpContextID, and
// without one the contents page opens.
void frmMain::mnuHelpContents_Click() { RunShapeCommand(ShapeCommand::HelpTopic); }

void frmMain::mnuHelpSearchForHelpOn_Click() { platform::Help().ShowSearch(this); }

void frmMain::mnuDisclaimer_Click() {
    frmDisclaimer disclaimer;
    disclaimer.exec();
}

void frmMain::mnuHelpAbout_Click() {
    frmAbout about(this);
    about.exec();
}

bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !SplashShown && !splashPending_) {
        // Shown after the activation has been handled, not inside it.
        splashPending_ = true;
        QMetaObject::invokeMethod(this, &frmMain::ShowSplashOnce, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

// Runs from the event queue after an activation. Destroying the splash afterwards frees its window
// and logo, as it is not shown again in this run.
void frmMain::ShowSplashOnce() {
    if (!SplashShown) {
        Splash().exec();
        SplashShown = true;
        splash_.reset();
    }
    // Cleared last on purpose. While exec runs, SplashShown is still false, and the main window
    // can be activated again as the splash closes; until here the pending flag stops such an
    // activation from queuing a second splash.
    splashPending_ = false;
}

void frmMain::showEvent(QShowEvent* event) {
    // Loading comes before the base class handles the event, so captions and position are set
    // before the window appears.
    Load();
    QMainWindow::showEvent(event);
    ApplyPendingOuterSize();
    // Maximised once shown, on the screen the restored place lies on.
    if (std::exchange(maximisePending_, false)) setWindowState(windowState() | Qt::WindowMaximized);
}

// The frame often becomes known only with a later move or resize, so both events try again. Once
// the size has been applied, the call returns at its first test.
void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    ApplyPendingOuterSize();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ApplyPendingOuterSize();
}

// What the window manager adds around the client area, for example 16 x 39 for a frame of 816 x
// 639 around 800 x 600. It is zero while no frame is known.
QSize frmMain::FrameExtra() const { return frameGeometry().size() - geometry().size(); }

void frmMain::ApplyPendingOuterSize() {
    // A window manager tells the frame it adds only some time after the window is shown (it
    // moves the window into the frame): the stored outer size includes that frame.
    if (pendingOuterSize_.isEmpty() || !isVisible() || isMaximized()) return;
    const QSize extra = FrameExtra();
    if (extra.isEmpty()) return;
    // The pending size is emptied before the resize, because resizing sends a resizeEvent that
    // calls this method again. With 816 x 639 pending and a frame of 16 x 39, the client area
    // becomes 800 x 600.
    const QSize outer = std::exchange(pendingOuterSize_, QSize());
    resize((outer - extra).expandedTo(QSize(1, 1)));
}

// A child that is no ShellChild has nothing to ask and may close. The same goes for a null child,
// since dynamic_cast passes null through.
bool frmMain::ChildMayClose(QWidget* child) {
    if (auto* shellChild = dynamic_cast<ShellChild*>(child)) return shellChild->QueryUnload();
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    const QList<QMdiSubWindow*> children = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    // All children are asked before any is destroyed, so one refusal leaves every window open and
    // the stored placement untouched.
    for (QMdiSubWindow* child : children) {
        if (!ChildMayClose(child->widget())) {
            event->ignore();
            return;
        }
    }
    // Every child has agreed: unload them without asking again.
    for (QMdiSubWindow* child : children) delete child;
    SavePlacement();
    event->accept();
}

void frmMain::RestorePlacement() {
    auto read = [](const char* key, int defaultTwips) {
        const QString text = platform::Settings().GetSetting(QStringLiteral("Settings"), QString::fromLatin1(key),
                                                             QString::number(defaultTwips));
        // A value that is no number falls back to the default.
        const std::optional<double> value = platform::Numbers::ParseFileNumber(text);
        // Infinity and NaN count as no number too; a NaN would pass through the clamp below
        // unchanged.
        return value && std::isfinite(*value) ? *value : double(defaultTwips);
    };
    // The defaults are twips. At 96 dpi, 1000 is about 67 pixels and 6500 about 433.
    const double left = read("MainLeft", 1000);
    const double top = read("MainTop", 1000);
    const double width = read("MainWidth", 6500);
    const double height = read("MainHeight", 6500);
    // SavePlacement writes 2 for maximised and 0 otherwise, and any other value is read as not
    // maximised.
    const bool maximised = read("MainWindowState", 0) == 2;
    const double dpiX = platform::LogicalDpiX(this);
    const double dpiY = platform::LogicalDpiY(this);
    auto toPixels = [](double twips, double dpi) {
        // The clamp keeps absurd stored values within what an int of pixels can hold: 10,000,000
        // twips are about 666,667 pixels at 96 dpi.
        return platform::TwipsToPixelsRounded(std::clamp(twips, -1.0e7, 1.0e7), dpi);
    };
    QRect frame(toPixels(left, dpiX), toPixels(top, dpiY), toPixels(width, dpiX), toPixels(height, dpiY));

    QList<QRect> screens;
    // The available geometry leaves out task bars and docks, so the place is checked against the
    // area windows can really use.
    for (QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    const QRect mended = MainPlacement::OnScreen(frame, screens);

    // Width and height are the outer size: take off the frame the window manager adds, once
    // it is known.
    const QSize extra = FrameExtra();
    move(mended.topLeft());
    resize(std::max(1, mended.width() - extra.width()), std::max(1, mended.height() - extra.height()));
    // Before the first show the frame is normally unknown. The client area then gets the full
    // outer size for the moment, and ApplyPendingOuterSize takes the frame off later. If the frame
    // is already known, nothing is left to do.
    pendingOuterSize_ = extra.isEmpty() ? mended.size() : QSize();
    // Maximised on the screen it was left on, which the place above names.
    maximisePending_ = maximised;
}

void frmMain::SavePlacement() {
    // A minimised window says nothing useful about its place, so the values stored earlier are
    // kept.
    if (isMinimized()) return;
    // Position and size both include the frame, which is the measure RestorePlacement expects.
    const QRect frame(frameGeometry().topLeft(), geometry().size() + FrameExtra());
    const double dpiX = platform::LogicalDpiX(this);
    const double dpiY = platform::LogicalDpiY(this);
    platform::SettingsStore& store = platform::Settings();
    const QString section = QStringLiteral("Settings");
    store.SaveSetting(section, QStringLiteral("MainLeft"),
                      QString::number(platform::PixelsToTwipsRounded(frame.left(), dpiX)));
    store.SaveSetting(section, QStringLiteral("MainTop"),
                      QString::number(platform::PixelsToTwipsRounded(frame.top(), dpiY)));
    store.SaveSetting(section, QStringLiteral("MainWidth"),
                      QString::number(platform::PixelsToTwipsRounded(frame.width(), dpiX)));
    store.SaveSetting(section, QStringLiteral("MainHeight"),
                      QString::number(platform::PixelsToTwipsRounded(frame.height(), dpiY)));
    // For a maximised window the values above describe the maximised frame, which still tells the
    // next start which screen it was on.
    store.SaveSetting(section, QStringLiteral("MainWindowState"), isMaximized() ? QStringLiteral("2") : QStringLiteral("0"));
}
