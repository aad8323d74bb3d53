#pragma once
// The pipe-to-cone window: a round pipe meeting the side of a cone frustum, horizontal (type 1),
// standing on the base plane (type 2) or inclined (type 3), each with an offset panel. The user
// picks the piece to develop; only that piece is taken to the material line.

#include <array>

#include "shapewindow/ShapeKind.h"

class CPipeToCone;

class frmPipeToCone : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit frmPipeToCone(QWidget* parent = nullptr);

    // What the window says of a pipe that would be cut beyond the cone's side.
    static const QString NotOnSide;

protected:
    frmPipeToCone(const ShapeKindDesign& design, QWidget* parent);
    void BuildModel(ShapeBuild& b) override;

    // Refuses the build, in a plain box, when a generator of the model's pipe would meet the
    // cone off its side (beyond its base or its top, or nowhere); otherwise the farthest cut
    // along the pipe from its start end. The model has all its dimensions.
    static double CheckPipeMeetsSide(const ShapeBuild& b, CPipeToCone& m);
    // Only the piece developed goes to the material line: for the cone its two radii R and r
    // (true), else the pipe's rp, each held against the thickness on its box (base, top, pipe).
    bool MaterialLine(const ShapeBuild& b, double coneAngle, const std::array<int, 3>& boxes, double& R, double& r,
                      double& rp) const;
};
