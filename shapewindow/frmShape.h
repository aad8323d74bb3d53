#pragma once
// The common shape window: every shape kind is this window made from its design (caption,
// type panels with sketches and parameter boxes, option groups, the settings it allows) and
// the build steps of its variants. The main window reaches the active one through its public
// members.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "exchange/CvdForm.h"
#include "display/DrawScope.h"
#include "geometry/C3DPoint.h"
#include "platform/PictureBoxDevice.h"
#include "shapewindow/ShapeKindDesign.h"
#include "shapewindow/model/CShapeModel.h"
#include "shell/services/ShellChild.h"

class CObjectDisplay;
class CDimensions;
class CLabels;
class CViewList;
class CPatternSettings;
class CCvdFile;
class CNearestPoint;
class QAbstractButton;
class QMenu;
class QPlainTextEdit;
class ShapeBuild;
namespace MouseEvents {
class PendingModes;
}

class frmShape : public QWidget, public ShellChild, public CvdForm {
    Q_OBJECT
public:
    ~frmShape() override;

    // Form Load: creates what the window owns, runs InitialiseShape and the shared set-up.
    // Called once by the factory after construction (the virtual steps need the full object).
    void Load();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Members the main window calls by name.
    void SetCategory(const QString& key) override { Category = key; }
    void UpdateOptions();
    void DimensionOptionsDialog();
    void RotatePattern();
    void PlaceLabel();
    void Settings();
    void Redraw();
    void ZoomExtents();
    void ZoomPrevious();
    void ZoomX(double factor);
    void ZoomWindow();
    void PanView();
    void MeasureDistance();
    void AddDimension(int16_t dimensionType);
    void RemoveDimension();
    void RemoveAllDimensions();
    void PrintDrawing();
    void ExportDXF(const QString& path);
    // False when nothing was saved (no built shape, or the file could not be written; the
    // user has been told) / when the file did not load (message 109; the window then closes).
    // A programming error on the way is no such failure: it is thrown on.
    bool SaveFile(const QString& path);
    bool LoadFile(const QString& path);
    // The window became the active one: its pattern settings go to the status bar.
    void Form_Activate();
    // Form QueryUnload: false when the user cancelled the close.
    bool QueryUnload() override;

    // The window's own build and draw; a draw only for the extents leaves out what the zoom
    // to them draws anew (see DrawScope).
    void RefreshDisplay(DrawScope scope = DrawScope::Everything);
    const ShapeKindDesign& KindDesign() const { return design_; }
    void AddLabelLine(const QString& text);
    // The view buttons, the type step buttons and the overflow buttons, as their clicks.
    void btnView_Click(int index);
    void btnPoint_Click(int index);
    void btnMore_Click(int index);
    void btnBack_Click(int index);
    void opt_Click(const QString& group, int index);
    // The graphic window's events (positions in its drawing coordinates; button 1 left, 2
    // right; KeyPress comes only for keys that type a character).
    void pboxGraphicWindow_MouseDown(int button, int shift, float x, float y);
    void pboxGraphicWindow_MouseMove(int button, int shift, float x, float y);
    void pboxGraphicWindow_MouseUp(int button, int shift, float x, float y);
    void pboxGraphicWindow_KeyPress(int key);

    // Controls, under the names the shared procedures reach them by.
    platform::PictureBoxWidget* pboxGraphicWindow = nullptr;
    QWidget* fraControls1 = nullptr;
    QGroupBox* fraControls = nullptr;
    QGroupBox* fraControls2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::vector<QPushButton*> btnPoint; // 0 next, 1 previous
    std::vector<QPushButton*> btnView;  // 0..8 model views, 9 the pattern view
    QLabel* lblDtype = nullptr;
    QLabel* lblTextSize = nullptr;
    QLineEdit* txtTextSize = nullptr;
    QPushButton* btnRedraw = nullptr;
    QPushButton* btnSettings = nullptr;
    QPushButton* btnClose = nullptr;
    QPlainTextEdit* Text1 = nullptr;  // the design's note, where it has one
    std::vector<QWidget*> Picture1;
    std::vector<QWidget*> pboxMore;
    std::vector<QPushButton*> btnMore;
    std::vector<QPushButton*> btnBack;
    std::vector<QLineEdit*> txtParameter;
    // The design's option-button groups, by name: their buttons in index order.
    std::vector<std::pair<QString, std::vector<QAbstractButton*>>> OptionGroups;

    // Fields.
    std::shared_ptr<CObjectDisplay> Display;
    std::shared_ptr<CDimensions> DimensionList;
    std::shared_ptr<CLabels> LabelList;
    std::shared_ptr<CCvdFile> ParameterFile;
    std::shared_ptr<CPatternSettings> PatternSettings;
    std::shared_ptr<CViewList> ViewList;
    bool Multiple = false;
    int16_t Dtype = 0;
    int16_t Miscellaneous = 0;
    int16_t NoOfSides = 0;
    bool ModelReady = false;
    bool ParametersDirty = false;
    QString Category;
    QString Comment1;
    QString Comment2;
    bool DiagonalsAllowed = false;
    bool PanMode = false;
    bool ZoomWindowMode = false;
    bool MeasureMode = false;
    bool RemoveDimensionMode = false;
    bool PlaceLabelMode = false;
    bool RotateMode = false;
    int16_t AddDimensionType = 0;
    bool MouseIsDown = false;
    int16_t SavedDrawMode = 0;
    int16_t SavedDrawStyle = 0;
    float AnchorX = 0, AnchorY = 0;
    float LastX = 0, LastY = 0;
    C3DPointPtr SparePoint;
    std::shared_ptr<CNearestPoint> NearestPoint1;
    std::shared_ptr<CNearestPoint> NearestPoint2;
    std::shared_ptr<CShapeModel> Model;
    bool LabelDialogUsed = false;
    int HelpContextID = 0;

    int TypeCount() const { return int(Picture1.size()); }

    // What the parameter file reads and writes: the boxes txtParameter and the option-button
    // groups, found by their buttons' object names group + index ("optFlushSide0", ...).
    int ParameterBoxCount() const override;
    QString ParameterBoxText(int index) const override;
    void SetParameterBoxText(int index, const QString& text) override;
    int OptionButtonCount(const QString& group) const override;
    std::optional<bool> OptionButtonValue(const QString& group, int index) const override;
    bool SetOptionButtonValue(const QString& group, int index, bool value) override;
    void SetFormCaption(const QString& caption) override { SetCaption(caption); }
    void ShowForm() override;

protected:
    // Makes the controls of the design; a design whose boxes are placed twice or not at all
    // fails here (ShapeDesignError), naming the window and the box.
    explicit frmShape(const ShapeKindDesign& design, QWidget* parent = nullptr);

    // Hooks for what a design cannot say. BuildModel runs the current variant's build step;
    // InitialiseShape runs at load after the design has been applied; AfterTypeChange after
    // every type step, after the variant's seam rule; AfterLoadFile once a file has loaded.
    virtual void BuildModel(ShapeBuild& b);
    virtual void InitialiseShape() {}
    virtual void AfterTypeChange() {}
    // After a click on an option button, by the user or by a parameter file restoring it.
    virtual void AfterOptionClick(const QString& /*group*/, int /*index*/) {}
    // After a successful save, to tell the user what the file does not keep.
    virtual void AfterSave() {}
    // After a parameter file has loaded into the window, before its first build.
    virtual void AfterLoadFile() {}

public:
    // The hidden picture `name` that holds a sketch of the design's choiceSketches.
    QLabel* ChoiceSketch(const QString& name) const;

    // The model of the window's class, created on first use by the build.
    template <typename M>
    M& ModelAs() {
        if (!Model) Model = std::make_shared<M>();
        return static_cast<M&>(*Model);
    }

protected:

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Every user command runs inside one: the warnings its draws raise show once, at its end.
    class CommandScope {
    public:
        explicit CommandScope(frmShape& window);
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        frmShape& window_;
    };

private:
    const ShapeKindDesign& design_;
    bool placed_ = false;
    int commandDepth_ = 0;
    bool failedThisCommand_ = false;
    bool reachedTheFit_ = false; // the last redraw fitted to the extents got as far as the fit
    std::vector<ModelWarning> pendingWarnings_;
    // The window's controls, in the order they are made: the tool frame, the pattern frame,
    // the type and overflow panels with their boxes, the controls' events, the option groups
    // and the choice sketches. The set-up (FormSettings) lays them out at load.
    void CreateControls();
    void CreateToolFrame();
    void CreatePatternFrame();
    void CreatePanels();
    // One panel (hidden) with its sketch, boxes and captions.
    QWidget* CreatePanel(const QString& sketch, const std::vector<ParameterBoxPlace>& boxes,
                         const std::vector<PanelLabelDesign>& labels);
    // A panel's "More" or "Back", placed once as the design says; the corner is the right one
    // for "More".
    void PlacePanelButton(QPushButton* button, const PanelButtonPlace& place, bool rightCorner) const;
    void ConnectControls();
    void CreateOptionGroups();
    // The hidden pictures of the design's choice sketches; the panels show the start choice's.
    void CreateChoiceSketches();
    // Every panel whose sketch follows button `index` of `group` takes that sketch.
    void ShowChoiceSketches(const QString& group, int index);
    // The sketch a type panel shows now (the design's, or the one a choice puts in its place).
    void SetPanelSketch(int type, const QPixmap& picture);
    // The design's sketch `name` drawn at the size of a panel.
    QPixmap SketchPicture(const QString& name) const;
    // The design's start values (Load) and its seam rule for the current variant (load, type
    // step, a loaded parameter file).
    void ApplyDesign();
    void ApplySeamRule();
    // Begin, the variant's build, its label lines, Finish.
    void BuildFrame();
    // A file that was not saved: the path and the reason in a box; false.
    bool RefuseSave(const QString& path, const std::exception& failure);
    // A file that did not load: message 109, and the window closes; false.
    bool RefuseLoadedFile();
    std::string DesignFault(const std::string& what) const;
    // The mouse and keys of the graphic window (frmShapeInteraction.cpp).
    void ConnectGraphicWindow();
    void ClearModes();
    void RestoreDrawMode();
    void ShowViewMenu();
    MouseEvents::PendingModes& PendingMouseModes();
    std::unique_ptr<MouseEvents::PendingModes> pendingModes_;
    QMenu* viewMenu_ = nullptr;
    // A new size blanks the graphic window: the last successful drawing comes back once the
    // resizes of one event have settled.
    void RedrawAfterResize();
    bool resizeRedrawPending_ = false;
};

// Creates the window of one shape kind; the factory runs Load.
template <typename W>
W* CreateShapeWindow(QWidget* parent = nullptr) {
    auto* w = new W(parent);
    w->Load();
    return w;
}
