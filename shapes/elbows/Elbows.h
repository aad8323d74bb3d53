#pragma once
// The elbow family's windows: one per kind, each its design and the build steps of its
// variants (frm<Name>.cpp).
#include <QPushButton>

#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmElbow);
SHAPE_WINDOW(frmElbowPipeCone1);
SHAPE_WINDOW(frmElbowPipeCone2);
SHAPE_WINDOW(frmElbowReducing);
SHAPE_WINDOW(frmElbowOval);

// The rectangular duct mitre elbow, opened from parameter files only. Beside the pattern
// button it has a "Preview" button that does nothing.
class frmMitreElbow final : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit frmMitreElbow(QWidget* parent = nullptr) : frmShape(Design, parent) {}

    QPushButton* btnPreview = nullptr;

protected:
    void InitialiseShape() override;
};
