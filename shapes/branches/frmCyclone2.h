#pragma once
// The cone cyclone window: a level inlet entering a cone that stands on its narrow end,
// tangentially to its wall. The pipe-to-cone model turned over; opened from parameter files.

#include "shapes/branches/frmPipeToCone.h"

class frmCyclone2 final : public frmPipeToCone {
public:
    static const ShapeKindDesign Design;
    explicit frmCyclone2(QWidget* parent = nullptr);

protected:
    void BuildModel(ShapeBuild& b) override;
};
