#pragma once
#include "shapewindow/frmShape.h"

// The window of "Oval Right Cylinder": a straight tube of obround section cut by level or
// inclined planes, in four variants; each type panel has a More panel with the plan of the
// section (its width and overall length).
class frmOvalRightCylinder : public frmShape {
    Q_OBJECT
public:
    explicit frmOvalRightCylinder(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
};
