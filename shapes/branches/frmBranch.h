#pragma once
// The branch window: a round branch pipe on a round trunk, square (type 1) or at an angle
// (type 2), each with an offset panel. The user picks the piece to develop and, in the join
// dialog, how the branch meets the trunk.
#include <QPushButton>

#include <cstdint>

#include "shapewindow/ShapeKind.h"

class frmBranch : public frmShape {
public:
    static const ShapeKindDesign Design;
    // The plain box of a set-on branch whose heel compensation would reach its angle.
    static const QString HeelTooThick;
    explicit frmBranch(QWidget* parent = nullptr);

    // How the branch joins the trunk (frmBranchAdditional's indices: 0 set-in, 1 set-on, 2 mean
    // to mean) and the dialog's heel box (0 or 1). Neither is kept in parameter files.
    int16_t BranchType = 2;
    int16_t HeelCompensation = 0;

    // The heel-compensation angle (radians) of a set-on branch of radius r and thickness t at
    // the angle a; 0 when it cannot be worked out.
    static double BranchAngComp(double r, double a, double t);
    // Set the model's radius pairs for the join type; false, after message 29, when the branch
    // does not fit. rb and rm are the radii on the mean line, tA and tB the thicknesses.
    bool CheckBranchFit(double rb, double rm, double tA, double tB);
    bool CheckTrunkFit(double rb, double rm, double tA, double tB);

    void btnPosition_Click();

    QPushButton* btnPosition = nullptr;

protected:
    void InitialiseShape() override;
    void AfterSave() override;
    void BuildModel(ShapeBuild& b) override;

private:
    // The model's radii for the join type: the branch (A) shaped to the cylinder B, and the
    // hole cut to holeA in the trunk trunkB.
    struct JoinRadii {
        double branchA, branchB, holeA, trunkB;
    };
    JoinRadii Radii(double rb, double rm, double tA, double tB) const;
    // A pipe of radius rA set off by off lies within the cylinder of radius rB, to within a
    // part in 1e9 of it.
    static bool Fits(double rA, double off, double rB);
    // Fits, or message 29 shown.
    static bool FitsOrSays(double rA, double off, double rB);
    // The offset brought within both cylinders where Fits let it a hair beyond one of them.
    static double FittedOffset(double off, const JoinRadii& j);

    double offset_ = 0.0;  // the offset of the build under way, as the model takes it
};
