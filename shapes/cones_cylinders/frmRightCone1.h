#pragma once
#include "shapewindow/frmShape.h"

// The window of "Right Cone": a frustum between two level planes, given by its base and top
// diameters and one of the apex height, the height of the top plane or the included angle.
class frmRightCone1 : public frmShape {
    Q_OBJECT
public:
    explicit frmRightCone1(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
};
