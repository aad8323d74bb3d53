#pragma once
#include "shapewindow/frmShape.h"

// The window of "Round to Round": a level base circle joined to a top circle that is
// concentric and inclined, offset and inclined, or offset and standing upright.
class frmRoundToRound : public frmShape {
    Q_OBJECT
public:
    explicit frmRoundToRound(QWidget* parent = nullptr);

protected:
    void BuildModel() override;
    void InitialiseShape() override;
};
