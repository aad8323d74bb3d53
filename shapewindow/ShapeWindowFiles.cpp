/*
 * Moves a shape window's state into and out of its ParameterFile object and settles what happens
 * to a built shape on closing. Saving copies the window and display fields into that object,
 * writes it and then sets the caption to the path. Loading reads first, checks the type and then
 * copies the fields back, so a display field added to one direction needs its partner in the
 * other. The caption doubles as the save path, which is how QuerySaveChanges tells a window with a
 * file from one without.
 */
#include "shapewindow/ShapeWindowFiles.h"

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "exchange/CCvdFile.h"
#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"

namespace {
QString LabelLine(const CLabelsPtr& labels, int line, const QString& otherwise) {
    return labels && labels->Count() >= line ? labels->Item(line)->LabelString : otherwise;
}

// A file holds only what the user chose; what the shape allows stays the window's own, so a
// file cannot switch on a setting the shape forbids.
void KeepShapeSwitches(const CPatternSettings& own, CPatternSettings& loaded) {
    // The switches are copied first because the tests below read them from `loaded`; in another
    // order the file's own switches would decide.
    loaded.HalfPatternDisable = own.HalfPatternDisable;
    loaded.MaterialDisable = own.MaterialDisable;
    loaded.BranchMaterialEnable = own.BranchMaterialEnable;
    loaded.LapEnable = own.LapEnable;
    loaded.KerfEnabled = own.KerfEnabled;
    loaded.TemplateTypeEnabled = own.TemplateTypeEnabled;
    if (loaded.HalfPatternDisable) loaded.HalfPattern = false;
    // The three material values are replaced together, so a thickness from the window is never
    // paired with a side from the file.
    if (loaded.MaterialDisable) {
        loaded.Thickness = own.Thickness;
        loaded.InOutMean = own.InOutMean;
        loaded.PositionString = own.PositionString;
    }
    // A bitwise and: LapEnable is a mask, so 0 clears the join type and any other value keeps just
    // the bits both have set.
    loaded.JoinType = static_cast<int16_t>(loaded.JoinType & loaded.LapEnable);
    if (!loaded.KerfEnabled) loaded.KerfSpacing = own.KerfSpacing;
    if (!loaded.TemplateTypeEnabled) loaded.TemplateType = own.TemplateType;
}
} // namespace

namespace GlobalProcesses {

void SaveParameterFile(frmShape& window, const QString& path) {
    CCvdFile& file = *window.ParameterFile;
    const CObjectDisplay& display = *window.Display;
    file.FileName = path;
    file.Category = window.Category;
    file.Dtype = window.Dtype;
    file.FormName = &window;
    file.PatternSettings = window.PatternSettings;
    if (!window.ViewList || window.ViewList->Count() == 0) throw CvdFileError(QStringLiteral("The window has no view."));
    // Views count from 1 and the newest is last: of three views, Item(3) is saved. The check above
    // keeps an empty list from being asked for Item(0).
    file.ViewPoint = window.ViewList->Item(window.ViewList->Count());
    file.RotationAngle = display.RotationAngle;
    file.RotationPoint = display.RotationPoint;
    file.MovePoint1 = display.MovePoint1;
    file.MovePoint2 = display.MovePoint2;
    file.CoordGridRequested = display.CoordGridRequested;
    file.CoordTableRequested = display.CoordTableRequested;
    file.DiagonalsRequested = display.DiagonalsRequested;
    file.FrameRequested = display.FrameRequested;
    file.TrueLengthsRequested = display.TrueLengthsRequested;
    file.LabelPoint = display.LabelPoint;
    // The window's own list: the one its commands change, whatever the display last drew.
    file.DimensionList = window.DimensionList;
    // A build starts its label list with the two comment lines, so these positions hold the
    // comments; without a list the window's own are saved.
    file.Comment1 = LabelLine(window.LabelList, 1, window.Comment1);
    file.Comment2 = LabelLine(window.LabelList, 2, window.Comment2);
    file.SaveFile();
    // Set after the write, so an exception from SaveFile leaves the old caption.
    window.SetCaption(path);
}

void LoadParameterFile(frmShape& window, const QString& path) {
    CCvdFile& file = *window.ParameterFile;
    file.FileName = path;
    file.FormName = &window;
    file.LoadFile();
    // A variant the window has no panel for would be built from boxes that do not exist.
    if (file.Dtype < 0 || file.Dtype >= window.TypeCount())
        throw CvdFileError(QStringLiteral("The window has no type %1.").arg(file.Dtype + 1));
    // Dtype counts from 0 and is now within range, which the unchecked Picture1 index below relies
    // on. With three types, 2 passes and 3 is refused as "type 4".
    window.Dtype = file.Dtype;
    // Added at the end, the loaded view becomes the one a later save takes.
    window.ViewList->Add(*file.ViewPoint);
    // Must run before the next line, which replaces the window's settings and with them the
    // switches to be kept.
    KeepShapeSwitches(*window.PatternSettings, *file.PatternSettings);
    window.PatternSettings = file.PatternSettings;
    window.PatternSettings->Form = &window;

    CObjectDisplay& display = *window.Display;
    display.RotationAngle = file.RotationAngle;
    display.RotationPoint = file.RotationPoint;
    display.MovePoint1 = file.MovePoint1;
    display.MovePoint2 = file.MovePoint2;
    display.CoordGridRequested = file.CoordGridRequested;
    display.CoordTableRequested = file.CoordTableRequested;
    display.DiagonalsRequested = file.DiagonalsRequested;
    display.FrameRequested = file.FrameRequested;
    display.TrueLengthsRequested = file.TrueLengthsRequested;
    display.LabelPoint = file.LabelPoint;
    // A file without a dimension list leaves the window's present one in place.
    if (file.DimensionList) window.DimensionList = file.DimensionList;

    window.SetCaption(path);
    window.PatternSettings->UpdateSettings();
    for (QWidget* panel : window.Picture1) panel->hide();
    for (QWidget* panel : window.pboxMore) panel->hide();
    QWidget* shown = window.Picture1[static_cast<size_t>(window.Dtype)];
    // StepDevelopmentType disables a panel when it leaves it, so showing alone could bring up
    // boxes that take no input.
    shown->setEnabled(true);
    shown->show();
    window.lblDtype->setText(QStringLiteral("Type %1").arg(window.Dtype + 1));
}

} // namespace GlobalProcesses

namespace FormSettings {

QString SaveFilter() { return ProductWord + QStringLiteral(" Files (*.Cvd)|*.Cvd"); }

int16_t QuerySaveChanges(frmShape& window, bool modelReady) {
    if (!modelReady) return 0;
    const QString question = Messages::MessageText(Messages::SaveParameterFile) + QStringLiteral(" for ") + window.Caption();
    const platform::MsgAnswer answer =
        platform::MessageBoxes().Show(question, QString(), platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel);
    if (answer == platform::MsgAnswer::Cancel) return 2;
    if (answer == platform::MsgAnswer::No) return 7;
    QString path = window.Caption();
    // The first 11 characters are compared, case included: "Development 2" asks for a path, any
    // other caption is itself used as the path.
    if (path.left(11) == QLatin1String("Development")) {
        platform::FileDialogRequest request;
        request.kind = platform::FileDialogRequest::Kind::Save;
        request.title = QStringLiteral("SaveAs");
        request.filter = SaveFilter();
        request.promptOverwrite = true;
        const std::optional<QString> chosen = platform::FileDialogs().Ask(request, &window);
        // Yes and then no file: the window is not closed unsaved.
        if (!chosen) return 2;
        path = *chosen;
    }
    return window.SaveFile(path) ? 6 : 2;
}

} // namespace FormSettings
