#pragma once
// The shape window's side of the parameter file: what a save hands to the file object, what a
// load takes back from it, and the question on closing a window with a built shape.
#include <QString>

#include <cstdint>

class frmShape;

namespace GlobalProcesses {
// Fills the window's new ParameterFile from the window and its display and writes it; the
// window's caption becomes the path. Throws CvdFileError when nothing could be written (the
// old file and the caption are then unchanged).
void SaveParameterFile(frmShape& window, const QString& path);
// Reads the file through the window's new ParameterFile into the window: boxes, options,
// variant, view, pattern settings (with the window's own switches of what its shape allows),
// rotation, move points, requests, label point and dimensions. Throws on any failure.
void LoadParameterFile(frmShape& window, const QString& path);
} // namespace GlobalProcesses

namespace FormSettings {
// The common dialog's filter of parameter files when saving: "Tolmerin Files (*.Cvd)|*.Cvd".
QString SaveFilter();
// Asks "Save parameter file for <caption>" when the window holds a built shape: 0 when not
// asked, else 6 (Yes), 7 (No) or 2 (Cancel). On Yes the window is saved, under its caption or
// under a path from the save dialog when it has no file yet; a cancelled dialog or a failed
// save answers 2, so that the window stays open.
int16_t QuerySaveChanges(frmShape& window, bool modelReady);
} // namespace FormSettings
