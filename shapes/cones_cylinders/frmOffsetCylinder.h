#pragma once
#include "shapewindow/frmShape.h"

// The window of "Offset Cylinder": a cylinder whose level top is shifted sideways, given by
// its height and offset or by the length and angle of its axis. It has no model of its own:
// the round-to-round model with two equal radii and no tilt develops it.
class frmOffsetCylinder : public frmShape {
    Q_OBJECT
public:
    explicit frmOffsetCylinder(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
};
