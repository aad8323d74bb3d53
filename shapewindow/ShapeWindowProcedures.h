#pragma once
// The procedures every shape window shares: set-up and layout, type stepping, the entry check
// before a build, label lines, the interaction modes and the display step.
#include <QString>

#include <cstdint>
#include <memory>

#include "display/DrawScope.h"

class frmShape;
class CLabels;
class CViewList;
class QColor;
class QLineEdit;
class QWidget;

namespace FormSettings {
void PlaceParameterPicture(frmShape& window, QWidget* panel);
void LayoutShapeWindow(frmShape& window);
int16_t StepDevelopmentType(frmShape& window, int16_t buttonIndex, int16_t& variant);
int16_t InitialiseShapeWindow(frmShape& window, int16_t variant);
// At the first show in the main window's workspace: the first window of a run is maximised,
// the others take the workspace's size at its top-left corner.
void PlaceInWorkspace(frmShape& window);
} // namespace FormSettings

namespace GlobalProcesses {
bool ValidateParameterEntries(frmShape& window);
// The box writes in `colour` (black: checked by a build; red: typed since).
void SetTextColour(QLineEdit* box, const QColor& colour);
// A box's text changed: its change-time number check, and the text turns red.
void CheckTyping(QLineEdit* box);
void ResetParameterColours(frmShape& window);
void AddLabelLine(const QString& text, CLabels& labels);
void ResetInteractionModes(frmShape& window);
bool IsPatternView(const CViewList* views);
bool RequirePatternView(const CViewList* views);
int16_t RequirePatternViewFlag(const CViewList* views, int16_t dimensionType);
// Hands the settings to the model and the model to the display engine, and draws. False when
// the drawing failed inside the model or the engine.
bool DisplayShape(frmShape& window, DrawScope scope = DrawScope::Everything);
} // namespace GlobalProcesses
