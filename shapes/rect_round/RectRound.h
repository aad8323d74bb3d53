#pragma once
// The rectangle-to-rectangle, pyramid and prism family's windows: one per kind, each its design
// and the build steps of its variants (frm<Name>.cpp).
#include "shapewindow/ShapeKind.h"

SHAPE_WINDOW(frmRectToRect);

// A window of a regular polygon whose number of sides sets the steps of the join angle: the
// join angle goes back to 0 whenever the number of sides changes, but a parameter file's join
// angle stands for the sides the file holds.
class SidedShapeWindow : public frmShape {
public:
    // After the variant's checks and model values: the number of sides read this build reaches
    // the model, and a new count puts the seam back on corner 1.
    template <typename M>
    void SetSides(ShapeBuild& b, M& model);

protected:
    using frmShape::frmShape;
    void AfterLoadFile() override { sidesFromFile_ = true; }

private:
    bool sidesFromFile_ = false;
};

class frmPyramid final : public SidedShapeWindow {
public:
    static const ShapeKindDesign Design;
    explicit frmPyramid(QWidget* parent = nullptr) : SidedShapeWindow(Design, parent) {}
};

class frmPrism final : public SidedShapeWindow {
public:
    static const ShapeKindDesign Design;
    explicit frmPrism(QWidget* parent = nullptr) : SidedShapeWindow(Design, parent) {}
};
