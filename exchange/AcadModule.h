#pragma once
// The program's one AutoCAD link and its entry points: connecting (Send to AutoCAD and the
// mesh pick start here) and drawing the transfer file into the attached drawing.
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "geometry/CRuleSurf.h"

class CAutoCAD;

namespace AcadModule {

// The link of the last ConnectAcad; replaced by each.
extern std::shared_ptr<CAutoCAD> AcadLink;

// A new link attached to the running AutoCAD. False, after message 140 in a plain box, when
// none runs or it has no drawing open.
bool ConnectAcad();
// Draws the transfer file into the drawing of the last ConnectAcad at a point the user picks.
// A broken transfer file or a refused drawing call passes to the caller as an exception.
void TransferToAcad();

// A two-row mesh the user picks in the running AutoCAD: its rows as List1 and List2, every
// point with Flag 5, after message 153. Nothing when no AutoCAD runs (message 140) or no
// suitable mesh was picked (message 152), after the reason `check` gives for one it refuses.
CRuleSurfPtr ImportAcadMesh(const std::function<std::optional<QString>(const CRuleSurf&)>& check = {});

// Message 140 for the program's AcadVersion.
QString AcadNotFoundText();

} // namespace AcadModule
