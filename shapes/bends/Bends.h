#pragma once
// The bend family's windows: one per kind, each its design and the build steps of its
// variants (frm<Name>.cpp).
#include <vector>

#include "shapewindow/ShapeKind.h"

class QLabel;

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

// The plate strip bends: a table of the path's points. The start point's X and Y stay at the
// origin, and neither end has a radius the user can reach.
class frmBends final : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit frmBends(QWidget* parent = nullptr) : frmShape(Design, parent) {}

    // The column heads "X", "Y", "Radius" (0..2), the row captions (3..8) and "Width" (9).
    std::vector<QLabel*> Label1;

protected:
    void InitialiseShape() override;
};
