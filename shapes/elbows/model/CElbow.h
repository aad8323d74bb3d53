#pragma once
// A two-piece round elbow: two right cylinders meeting on one inclined (mitre) plane. The
// model views show the second piece turned into place on the first; the patterns lie one above
// the other with their mitre curves nested a kerf apart, as both pieces are cut from one tube.
#include <cstdint>
#include <memory>

#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapewindow/model/CShapeModel.h"

class CElbow : public CShapeModel {
public:
    double Thickness = 0.0;    // handed to both pieces; read when TemplateType is not 0
    int16_t TemplateType = 0;  // 0 unroll on BaseRad; otherwise on BaseRad + Thickness/2
    double KerfSpacing = 0.0;  // gap between the two nested patterns
    double Length2 = 0.0;      // centre line of the second piece: mitre point to its level end
    double Length1 = 0.0;      // centre line of the first piece: level base to the mitre point
    // The second piece turns by pi - BendAngle, and both are cut at half that; pi is a straight
    // pipe, a positive angle turns the elbow towards -x, a negative one towards +x.
    double BendAngle = 0.0;
    double BendRadius = 0.0;   // kept with the dimensions; the pieces do not need it
    double BaseRad = 0.0;      // pipe radius, already on the material line

protected:
    // ModelSurfaceList: the first piece upright from z = 0 to the mitre, the second turned
    // about the mitre point (0, 0, Length1) onto it.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the first piece's pattern, the second's above it.
    void DevelopSurfaces() override;

private:
    // Made anew by every ConstructSurfaces, so nothing of a former build survives in them.
    std::shared_ptr<CRightCylinder> Piece1;
    std::shared_ptr<CRightCylinder> Piece2;
};
