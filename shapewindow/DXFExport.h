#pragma once
// The DXF export of a shape window: the DXF Options dialog, then the writer. Export DXF and
// Send to AutoCAD both end here; the transfer file is told apart by its path.
#include <QString>

#include <memory>

class frmShape;
class CObjectDisplay;
class CViewList;
class CDimensions;
class CLabels;

namespace GlobalProcesses {

// Asks the items and the profile mode in the DXF Options dialog and writes `path`. Reports
// message 105 when done, or the failure (message 111 and the step reached, or the character
// a text cannot be written with); nothing is written on Cancel or failure.
void ExportDXFFile(frmShape& window, const QString& path, CObjectDisplay& display, const CViewList* views,
                   const std::shared_ptr<CDimensions>& dimensions, const std::shared_ptr<CLabels>& labels);

} // namespace GlobalProcesses
