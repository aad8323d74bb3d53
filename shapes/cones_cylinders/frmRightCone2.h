#pragma once
#include "shapewindow/frmShape.h"

// The window of "Truncated Right Cone": a right cone cut by inclined planes, in five variants
// (one top plane, top and bottom planes, a ridged top, a level top over a valley).
class frmRightCone2 : public frmShape {
    Q_OBJECT
public:
    explicit frmRightCone2(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
    void AfterTypeChange() override;
};
