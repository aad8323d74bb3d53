#pragma once
// A tee of rectangular duct, shown as its model only: the plan outline of a stem meeting a
// branch of a left and a right arm, extruded to the duct's depth. Nothing is developed, so the
// pattern view stays empty.
#include "shapewindow/model/CShapeModel.h"

class CRectTee : public CShapeModel {
public:
    double End2RightLength = 0.0;    // from the stem's centre line to the right arm's end
    double End2RightPlanWidth = 0.0;
    double SeamLapSmall = 0.0;       // stored only
    double SeamLapLarge = 0.0;       // stored only
    double End2LeftLength = 0.0;     // from the stem's centre line to the left arm's end
    // Square tee: from the stem's open end to the branch's outer face; angled tee: from the open
    // end to the crossing of the centre lines.
    double End1Length = 0.0;
    // The branch's angle: pi/2 for the square tee (not read), minus the typed angle (radians)
    // for the angled tee, whose left arm lies in the plan direction pi - CenterLineAngle.
    double CenterLineAngle = 0.0;
    double End2LeftPlanWidth = 0.0;
    double End1PlanWidth = 0.0;
    double End2Depth = 0.0;          // set to the depth, not read
    double End1Depth = 0.0;          // the height of the extrusion
    // Dtype 0 the square tee, 1 the angled tee; the settings members are kept, not read.

    // The closed plan outlines at Z 0, the first point repeated at the end: nine points each.
    C3DPointsPtr SquareTeeOutline() const;
    C3DPointsPtr AngledTeeOutline() const;

protected:
    // ModelSurface: List1 the outline of the type, List2 the same at Z = End1Depth; every point
    // a fold line. Another Dtype leaves both lists empty.
    void ConstructSurfaces() override;
    void DevelopSurfaces() override {}
};
