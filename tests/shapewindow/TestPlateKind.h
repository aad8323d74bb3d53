#pragma once
// A shape kind that exists only in the tests, made from a design and build steps alone: a flat
// plate of a width (box 0) and a height (box 1), or in its second variant a square plate of
// one side (box 2) whose overflow panel holds a margin (box 3) and whose option group chooses
// one plate or two side by side.
#include "shapewindow/ShapeKind.h"

// The plate lies flat: its model is its pattern, segs strips across the width.
class CTestPlate : public CShapeModel {
public:
    double Width = 0;
    double Height = 0;

protected:
    void ConstructSurfaces() override;
    void DevelopSurfaces() override;
};

SHAPE_WINDOW(frmTestPlate);
