#pragma once
// The bend family's windows: one per kind, each its design and the build steps of its
// variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmSegBendParallel);
SHAPE_WINDOW(frmPipeToBend);
SHAPE_WINDOW(frmSegBendOval);

// The tapered bend's window also starts its patterns turned by 5 radians.
class FrmSegBendTapered final : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit FrmSegBendTapered(QWidget* parent = nullptr) : frmShape(Design, parent) {}

protected:
    void InitialiseShape() override;
};
