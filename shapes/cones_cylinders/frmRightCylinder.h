#pragma once
#include "shapewindow/frmShape.h"

// The window of "Right Cylinder": six variants of the cut at the top (and bottom).
class frmRightCylinder : public frmShape {
    Q_OBJECT
public:
    explicit frmRightCylinder(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
    void AfterTypeChange() override;
};
