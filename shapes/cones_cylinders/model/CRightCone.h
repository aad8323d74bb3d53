#pragma once
// A right circular cone with its base circle in z = 0 about the origin and its apex on the
// Z axis, cut by a top and a bottom plane (level or inclined about the Y axis; in two variants
// one end by two planes meeting on a ridge), developed about the apex into an annular sector.
// Also a piece of the reducing elbows, tapered bends, breeches, branches and pipe-to-cone.
//
// A cut plane is given by its height h on the axis and its slope a: z = h - x*tan(a).
#include <cstdint>

#include "geometry/C3DPoint.h"
#include "shapewindow/model/CShapeModel.h"

class CRightCone : public CShapeModel {
public:
    // Dtype 3: a two-plane top (ridge at x = Offset, height CPHeight1) over the base;
    // Dtype 4: one top plane over a two-plane bottom (ridge at x = Offset, height CPHeight2);
    // any other value: one top plane and one bottom plane.
    double ConeAngle = 0.0;  // half the apex angle: between the axis and a generator
    double CPAngle3 = 0.0;   // two-plane end: the plane on the -X side of the ridge
    double Offset = 0.0;     // x of the ridge line of a two-plane end
    double CPAngle1 = 0.0;   // top plane; Dtype 3 the top plane on the +X side of the ridge
    double CPAngle2 = 0.0;   // bottom plane; Dtype 4 the bottom plane on the +X side
    double ApexHeight = 0.0; // overwritten by every ConstructModel: BaseRad*tan(pi/2 - ConeAngle)
    double CPHeight1 = 0.0;  // top plane on the axis; Dtype 3 the top ridge height
    double CPHeight2 = 0.0;  // bottom plane on the axis; Dtype 4 the bottom ridge height
    double BaseRad = 0.0;    // base radius at z = 0, already on the material line

    // A two-plane end's ring holds 2 * segs + 3 points, a list walked by 16-bit positions.
    static constexpr int32_t MostTwoPlaneFoldLines = (32767 - 3) / 2;

protected:
    // Builds ModelSurface (List1 the top edge, List2 the bottom edge) and sets ApexHeight. Bad
    // input (no fold lines, a ridge outside the cone, a plane that meets a generator only
    // beyond the apex) raises a geometry error.
    void ConstructSurfaces() override;
    // Runs ConstructModel and develops the shell about the apex (at the origin, marked as the
    // pattern's RefPoint) into PatternSurface, with laps when JoinType > 0. A lap too wide for
    // the top edge raises warning 28, a seam lap past a full turn warning 25; the pattern is
    // completed either way.
    void DevelopSurfaces() override;

private:
    // The point at distance d from the apex (0, 0, H) along the generator at plan angle theta.
    static C3DPoint ConePoint(double theta, double H, double phi, double d);
    // The point where the generator at plan angle theta meets the plane (alpha, h).
    C3DPoint PointOnPlane(double theta, double alpha, double h) const;

    const C3DPoint BaseCentre{0.0, 0.0, 0.0, 0};
    C3DPoint ApexPoint;
    C3DPointsPtr BasePoints = NewPoints(); // one base-circle point per generator, in order
};
