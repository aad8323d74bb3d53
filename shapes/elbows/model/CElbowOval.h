#pragma once
// A two-piece elbow of oval (obround) duct: two straight oval pieces mitred on one joint plane
// through the origin. Leg 1 runs down the z axis from the joint; leg 2 is turned about the y
// axis (the oval's long axis) into place. The patterns lie one above the other along their
// common cut, a kerf apart, as both pieces are cut from one flattened duct.
#include <memory>

#include "shapes/cones_cylinders/model/CRightCylinderOval.h"
#include "shapewindow/model/CShapeModel.h"

class CElbowOval : public CShapeModel {
public:
    double KerfSpacing = 0.0;         // gap between the two nested patterns
    double OvalCenterDistance = 0.0;  // between the half-circle centres; each flat's length
    double Length2 = 0.0;             // leg 2's centre line, joint point to its free end
    double Length1 = 0.0;             // leg 1's centre line, joint point to its free end
    // The angle between the legs' centre lines: pi is a straight run, pi/2 a right angle.
    double BendAngle = 0.0;
    double BendRadius = 0.0;          // kept with the dimensions; the pieces do not need it
    double BaseRad = 0.0;             // half-circle radius, already on the material line
    // The oval pieces cannot develop half a section, so a half-pattern request is not passed
    // on: both pieces are always whole.

protected:
    // ModelSurfaceList: leg 1 from z = -Length1 up to the joint plane, leg 2 turned onto it.
    void ConstructSurfaces() override;
    // PatternSurfaceList: leg 1's pattern, and leg 2's laid on its joint curve a kerf above.
    void DevelopSurfaces() override;

private:
    // Made anew by every ConstructSurfaces, so nothing of a former build survives in them.
    std::shared_ptr<CRightCylinderOval> Piece1;
    std::shared_ptr<CRightCylinderOval> Piece2;
};
