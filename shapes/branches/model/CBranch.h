#pragma once
// A round branch pipe meeting a round trunk pipe, square or at an angle, its axis crossing the
// trunk's or set off sideways. Two pieces: the branch, from its free end to the curve where it
// meets the trunk, and the trunk, a cylinder carrying the outline of its hole. One of them is
// developed at a time. Also the model of the cylinder cyclone's inlet.
//
// The construction frame: the trunk axis is Z; the branch stands on the +x side, its axis in
// the plane y = Offset at the angle AxialAngle to Z, running outwards and downwards along
// (sin a, 0, -cos a) from the point (r cos phi0, Offset, 0) where it meets a trunk of radius r.
// A branch point is named by its angle t about the branch axis: t = 0 on the upper side, pi/2
// towards +y.
#include <cstdint>
#include <functional>
#include <utility>

#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "shapewindow/model/CShapeModel.h"

class CBranch : public CShapeModel {
public:
    // Which piece DevelopModel develops.
    static constexpr int16_t DevelopTrunk = 1;
    static constexpr int16_t DevelopBranch = 2;

    double BranchThickness = 0.0;  // added as half to the branch's stretch-out radius when TemplateType != 0
    double TrunkThickness = 0.0;   // the same for the trunk
    int16_t TemplateType = 0;      // 0 develop on the model radius; otherwise wrap round the outside
    double Offset = 0.0;           // y of the branch axis
    double TrunkRadiusPipeA = 0.0;   // the branch cylinder that cuts the hole
    double TrunkRadiusPipeB = 0.0;   // the trunk: its surface, the hole's cylinder, its stretch-out
    double BranchRadiusPipeA = 0.0;  // the branch surface and its stretch-out
    double BranchRadiusPipeB = 0.0;  // the cylinder the branch is shaped to
    double AxialAngle = 0.0;       // between the axes, in (0, pi/2]
    double LengthPipeA = 0.0;      // along the branch axis from its crossing of x = 0 to the end's centre
    double LengthToIP = 0.0;       // trunk bottom to TrunkRadiusPipeB cot a above where the axis meets the trunk
    double LengthPipeB = 0.0;      // trunk length

    // The bottom edge's height in the construction frame at the last ConstructModel.
    double TrunkBaseHeight() const { return trunkBaseHeight_; }

    // The point where the generator at t of a branch of radius rA meets the cylinder of radius
    // rB about Z (Flag 0).
    C3DPoint BranchPoint(double t, double phi0, double rACosT, double rA, double rB) const;
    // 2 segs + 1 points from t = 0 in steps of `step`, the fold lines odd; the points at
    // t = pi/2 and 3 pi/2 (the nearest before them for odd segs) marked as corners too.
    C3DPointsPtr IntersectionCurve(double rA, double rB, double phi0, double step) const;
    // The centre of the free end less (rB cos phi0, 0, 0).
    C3DPoint BranchEndCentre(double rB, double phi0) const;
    // The free end: point i square to the axis from point i of `curve`.
    C3DPointsPtr BranchEndCurve(const C3DPoints& curve, double rA, double rB, double phi0, double step) const;

    // Over the whole turn of the branch, not only at its fold lines, from the current
    // properties: the least LengthPipeA that leaves every generator running out from the trunk
    // to the free end, and the lowest and highest points of the hole above the trunk's bottom
    // edge. A window holds its entries to them where the axes need not cross.
    double LeastLengthPipeA() const;
    std::pair<double, double> HoleSpan() const;

protected:
    // ModelSurfaceList: the branch (1) and the trunk with its hole as List3 (2), the trunk's
    // bottom edge at z = 0.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the trunk with its hole (Miscellaneous 1) or the branch (2); empty
    // for any other choice.
    void DevelopSurfaces() override;

private:
    CRuleSurfPtr BranchSurface() const;
    CRuleSurfPtr TrunkSurface() const;
    CRuleSurfPtr BranchPattern() const;
    CRuleSurfPtr TrunkPattern() const;
    double Step() const;
    double Phi0(double rB) const;
    // The least and greatest of f over one turn of t.
    static std::pair<double, double> OverTurn(const std::function<double(double)>& f);

    double trunkBaseHeight_ = 0.0;
};
