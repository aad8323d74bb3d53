#pragma once
#include "shapewindow/frmShape.h"

// The window of "Offset Cone": a frustum between a base circle and a smaller, parallel top
// circle whose centre is shifted sideways, either by a given offset or so that one side
// stands vertical.
class frmOffsetCone : public frmShape {
    Q_OBJECT
public:
    explicit frmOffsetCone(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
};
