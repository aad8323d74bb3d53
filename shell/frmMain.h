#pragma once
// The program's multiple-document frame: menus, toolbar, status bar and the workspace in
// which the shape windows open as children.
#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class frmShape;
class frmSplash;

// The commands that act on the active shape window, and the file commands that need one.
enum class ShapeCommand {
    Redraw, PanView, ZoomWindow, ZoomIn, ZoomOut, ZoomExtents, ZoomPrevious, Settings,
    MeasureDistance, AddDimension, RemoveDimension, RemoveAllDimensions, DimensionOptionsDialog,
    RotatePattern, MovePattern, PlaceLabel, HelpTopic,
    Save, SaveAs, Close, ExportDXF, SendToAcad, Print,
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Form Load: caption, string-table captions, placement from the settings store, item
    // menus off. Runs once, when the window or its logo list is first reached.
    void Load();
    bool IsLoaded() const { return loaded_; }

    // False until the splash has been shown and closed at the first activation.
    bool SplashShown = false;
    // The splash window; reaching it loads it.
    frmSplash& Splash();
    // Picture `index` (from 1) of the logo list imlLogos; reaching it loads the main window.
    QPixmap imlLogos(int index);

    // The 15 menus that need a shape window; enabling also shows Send to AutoCAD once
    // AcadVersion is above 12, and disabling never hides it again.
    void EnableItemMenus();
    void DisableItemMenus();
    std::vector<QAction*> ItemMenus() const { return itemMenus_; }

    // Status bar panels 1 (status text), 2 (date) and 3 (time).
    QLabel* StatusPanel(int panel) const;
    void SetStatusText(const QString& text);
    QString StatusText() const;

    QMdiArea* Workspace() const { return mdiArea_; }
    QToolBar* ToolBar() const { return tbToolBar_; }
    // The View menu, which the shape windows also use as their pop-up menu.
    QMenu* ViewMenu() const { return mnuView_; }
    // A menu item or menu by its control name ("mnuFileSave", "mnuDimension", ...).
    QAction* MenuItem(const QString& controlName) const;
    QMenu* Menu(const QString& controlName) const;
    // The toolbar button of `key` ("New", "ZoomP", ...).
    QAction* ToolbarButton(const QString& key) const;

    // The shape window the routed commands reach: the active child when it is a shape
    // window. Shape windows come with the shape window framework; until then there is none.
    virtual frmShape* ActiveShapeWindow() const;

    // Runs one routed command: on the active shape window, or, with none, the refusal of
    // that command (item menus off, or its message).
    void RunShapeCommand(ShapeCommand command);

    // A menu command: a failure inside it is reported in a plain box and the program goes on.
    void RunMenuCommand(const std::function<void()>& command);

    // Toolbar dispatch by button key; a failure inside the command ends it quietly.
    void ToolbarButtonClick(const QString& key);

    // Opening shape windows.
    int32_t DocumentCount = 0;
    QString CurrentCategory;
    // New (fromFile false: the key from the catalogue) or Open (true: CurrentCategory set).
    // The new window, shown and active, or nullptr when the key names no window.
    QWidget* OpenShapeWindow(bool fromFile);
    void ShowShapeWindow(QWidget* window, const QString& key, int32_t count);
    // Puts a window into the workspace as a child and shows it.
    QMdiSubWindow* AddChildWindow(QWidget* window);

    // The shape catalogue: shows it modally and returns the chosen key ("" when closed
    // without a choice). The Global Options dialog, shown modally over the main window.
    std::function<QString(QWidget* owner)> ChooseCategory;
    std::function<void(QWidget* owner)> ShowGlobalOptions;

    // Window arrangement 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
    void Arrange(int arrangement);

    // Placement in the settings store, section "Settings", in twips.
    void RestorePlacement();
    void SavePlacement();

    // Menu commands.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileExit_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuToolsOptions_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuDisclaimer_Click();
    void mnuHelpAbout_Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What the window manager's frame adds to the window's size (empty until it is known).
    virtual QSize FrameExtra() const;
    void closeEvent(QCloseEvent* event) override;

    // The call of the shape window's member for `command`.
    virtual void RouteToShapeWindow(frmShape& window, ShapeCommand command);
    // The file commands on the active shape window (frmMainFile.cpp, frmMainExport.cpp,
    // frmMainPrint.cpp).
    void FileSave(frmShape& window);
    void FileSaveAs(frmShape& window);
    void FileClose(frmShape& window);
    void FileExportDXF(frmShape& window);
    void FileSendToAcad(frmShape& window);
    // Send to AutoCAD (frmMainAcad.cpp): attach to AutoCAD, then export to the transfer file.
    void FileSendToAcadImpl(frmShape& window);
    void FilePrint(frmShape& window);
    // Shut-down's question to one child: may it close? Children that are no ShellChild may.
    virtual bool ChildMayClose(QWidget* child);

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void UpdateWindowList();
    void UpdateClock();
    void ShowSplashOnce();
    QAction* AddItem(QMenu* menu, const char* name, const QString& text);

    QMdiArea* mdiArea_ = nullptr;
    QToolBar* tbToolBar_ = nullptr;
    QMenu* mnuView_ = nullptr;
    QMenu* mnuWindow_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    std::vector<QAction*> windowList_;
    std::vector<QAction*> itemMenus_;
    QLabel* panels_[3] = {};
    QTimer* clock_ = nullptr;
    std::unique_ptr<frmSplash> splash_;
    void ApplyPendingOuterSize();
    bool maximisePending_ = false;
    bool loaded_ = false;
    bool splashPending_ = false;
    // The stored outer size, until the frame the window manager adds is known.
    QSize pendingOuterSize_;
};
