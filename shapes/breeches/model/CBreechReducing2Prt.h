#pragma once
// A pipe circle (level, about the origin) that divides into two legs, each one ruled surface
// from the pipe circle to a smaller end circle tilted about its centre. The legs meet on the
// centre plane x = 0: leg A on the +x side, leg B on the -x side, each generator that would
// cross the plane cut off where it meets it. The shape is symmetrical, so only leg A is
// developed, by triangles.
#include "shapewindow/model/CShapeModel.h"

class C3DPoint;

class CBreechReducing2Prt : public CShapeModel {
public:
    double Offset = 0.0;         // y of both end centres: 0 on the centre line, rc - rp flush
    double ConeLengthA = 0.0;    // origin to end centre A
    double ConeLengthB = 0.0;
    double PipeRad = 0.0;
    double ConeFaceAngleA = 0.0; // turn of end circle A about y through its centre, radians
    double ConeFaceAngleB = 0.0;
    double CLAngleA = 0.0;       // leg A's axis from +Z, positive towards +x, radians
    double CLAngleB = 0.0;
    double ConeRadA = 0.0;
    double ConeRadB = 0.0;

protected:
    // ModelSurfaceList: leg A, then leg B, halved when a half pattern is asked for.
    void ConstructSurfaces() override;
    // PatternSurfaceList: leg A's development alone, lapped as asked.
    void DevelopSurfaces() override;

private:
    // One leg: its end circle (List1) and the pipe circle (List2), both from plan angle
    // `start`, the end circle turned by `faceAngle`, cut at the centre plane on the far side.
    CRuleSurfPtr Leg(const C3DPoint& centre, double coneRad, double faceAngle, double start, bool legA) const;
};
