#pragma once
// A two-piece reducing elbow: one right cone from the large end to the small end, cut by an
// inclined joint plane into two frusta, the second turned over on the cut so that the centre
// lines meet at the included angle. Both pieces are cut from one cone and developed about its
// one apex, so their patterns nest along the shared cut edge.
#include <memory>

#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapewindow/model/CShapeModel.h"

class CElbowReducing : public CShapeModel {
public:
    double KerfSpacing = 0.0;  // gap between the two nested patterns
    double Length2 = 0.0;      // centre line of the small leg: centre lines' meeting point to the small end
    double Length1 = 0.0;      // centre line of the large leg: large end to the meeting point
    double SmallRad = 0.0;     // small end radius, already on the material line
    // Minus the included angle between the centre lines: -pi/2 down to just above -pi.
    double BendAngle = 0.0;
    double BigRad = 0.0;       // large end radius, the cone's base radius

    // Where the joint plane crosses the axis (the first piece's top plane is z = h + x tan c).
    static double JointHeight(double bigRad, double smallRad, double length1, double length2, double bendAngle);

protected:
    // ModelSurfaceList: piece 1 upright on its large end at z = 0, piece 2 turned onto its joint.
    void ConstructSurfaces() override;
    // PatternSurfaceList: both pieces unrolled about the apex, piece 2 turned onto piece 1's
    // seam and moved a kerf towards the apex.
    void DevelopSurfaces() override;

private:
    // Made anew by every ConstructSurfaces.
    std::shared_ptr<CRightCone> Cone1;
    std::shared_ptr<CRightCone> Cone2;
};
