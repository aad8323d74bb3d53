// The drawing commands and the mouse of the graphic window.
#include "shapewindow/frmShape.h"

#include <QCloseEvent>

#include "exchange/CCvdFile.h"
#include "platform/MessageBoxService.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

// The drawing commands and mouse modes arrive with the interaction work; until then each
// redraws at most, so the routed commands of the main window are safe to call.
void frmShape::DimensionOptionsDialog() {}
void frmShape::RotatePattern() {}
void frmShape::PlaceLabel() {}
void frmShape::ZoomPrevious() {}
void frmShape::ZoomX(double) {}
void frmShape::ZoomWindow() {}
void frmShape::PanView() {}
void frmShape::MeasureDistance() {}
void frmShape::AddDimension(int16_t) {}
void frmShape::RemoveDimension() {}
void frmShape::RemoveAllDimensions() {}
