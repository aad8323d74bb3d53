#pragma once
// The cylinder cyclone window: an inlet pipe meeting a cylindrical barrel tangentially, square
// to the barrel's axis (type 1) or at an angle (type 2), on the branch model. The inlet's axis
// is set off sideways so that its outer side runs flush with the barrel's side; the offset is
// worked out from the radii, never typed. The user picks the piece to develop and, in the join
// dialog, how the inlet meets the barrel.
#include <QPushButton>

#include <cstdint>

#include "shapewindow/ShapeKind.h"

class CBranch;

class frmCyclone1 : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit frmCyclone1(QWidget* parent = nullptr);

    // How the inlet joins the barrel (frmBranchAdditional's indices: 0 set-in, 1 set-on, 2 mean
    // to mean). Not kept in parameter files.
    int16_t BranchType = 2;

    // True when the inlet (mean radius ri, thickness tA) and the barrel (rb, tB) leave both
    // radius pairs of the join a gap to set the inlet off by; on the first failure its message
    // is shown, the inlet box focused, and false returned.
    bool CheckInletFit(double ri, double rb, double tA, double tB, int inletBox, int barrelBox);

    void btnPosition_Click();

    QPushButton* btnPosition = nullptr;

protected:
    void InitialiseShape() override;
    void AfterSave() override;
    void BuildModel(ShapeBuild& b) override;

private:
    // The model's two radius pairs for the join, and the offset that sets the inlet tangential.
    void SetJoinRadii(CBranch& m, double ri, double rb, double tA, double tB) const;
};
