#pragma once
// A round pipe meeting the side of a right cone frustum: horizontal, vertical (standing on the
// base plane) or inclined, its axis set off sideways by Offset. Two pieces: the cone carrying
// the outline of the hole, and the pipe from its free end to where it meets the cone. One of
// them is developed at a time. Also the model of the cone cyclone's inlet, turned over.
//
// The construction frame: the cone axis is Z, the base circle (BaseRad) lies in z = 0, the apex
// at (0, 0, ApexHeight) and the level top cut at z = CPHeight1. The pipe is built as a cylinder
// about Z from its start end (z = 0) to its free end (z = PipeLength) and then laid in place;
// a positive length approaches the cone from +x.
#include <cstdint>
#include <optional>

#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "shapewindow/model/CShapeModel.h"

class CPipeToCone : public CShapeModel {
public:
    // Which piece DevelopModel develops.
    static constexpr int16_t DevelopConePattern = 1;
    static constexpr int16_t DevelopPipePattern = 2;

    bool Invert = false;          // turn the finished model over: half a turn about the y axis
    double Offset = 0.0;          // y of the pipe axis
    double PipeLength = 0.0;      // start end to free end; negative lays the pipe the other way
    double PipeAngle = 0.0;       // Dtype 2: turn about y, the axis along (-sin, 0, cos)
    double CenterDistance = 0.0;  // Dtype 0, 2: height of the axis on the cone axis; Dtype 1: its x
    double PipeRad = 0.0;
    double BaseRad = 0.0;
    double ApexHeight = 0.0;      // overwritten by every ConstructModel from the cone piece
    double CPHeight1 = 0.0;       // height of the level top cut
    double ConeAngle = 0.0;       // half the apex angle

    // Develops the cone with its hole about the apex (at the origin, marked as RefPoint unless
    // laps are added). Needs a ConstructModel before it. A turned-over model's cone is developed
    // as it was built upright.
    CRuleSurfPtr DevelopB();

    // The cut of the pipe taken on without end from its start end, on the 2 segs + 1 generators
    // of the model's dimensions: whether every generator meets the cone's side between its base
    // and its top, and the farthest of those meetings along the pipe from its start end. The
    // pipe must be longer than that to reach past the wall on every generator.
    struct Cut {
        bool onSide = false;
        double reach = 0.0;
    };
    Cut PipeCut() const;

    // The distance from P along the unit direction u to the first point where the line meets
    // the cone surface (below the apex), or none when it never does. A line that only grazes
    // the surface, to within 1e-9 of its scale, touches it.
    std::optional<double> ConeMeeting(const C3DPoint& P, const C3DPoint& u) const;

protected:
    // ModelSurfaceList: the cone with the hole outline as List3 (1), the cut pipe (2).
    void ConstructSurfaces() override;
    // PatternSurfaceList: the cone (Miscellaneous 1) or the pipe (2); empty for any other value.
    void DevelopSurfaces() override;

private:
    // The plan angle of the cone's seam for the hole outline given: pi, on the side away from
    // a pipe that comes from +x, unless the hole would cross it there; then the far side of
    // the cone from the middle of the hole's turn about the axis.
    double SeamAngle(const C3DPoints& hole) const;
    // The cone piece's surface, its seam at the plan angle given; sets ApexHeight.
    CRuleSurfPtr BuildCone(double seam);
    // The uncut pipe of the given length, laid in place by Dtype.
    CRuleSurfPtr PlacedPipe(double length) const;
    // The stretch-out of the cut pipe.
    CRuleSurfPtr DevelopPipe() const;
    // The point where the generator from P towards Q leaves through the cone surface; an error
    // when it does not within P..Q.
    C3DPoint FindConeIntersection(const C3DPoint& P, const C3DPoint& Q) const;
    static C3DPoint PointAlongLine(const C3DPoint& P, const C3DPoint& Q, double t);
    // The apex height the cone piece works out from BaseRad and ConeAngle.
    double Apex() const;
    double Tolerance() const;

    double coneApex_ = 0.0;  // the cone piece's apex height at the last ConstructModel
    double seam_ = 0.0;      // the plan angle of the cone's seam at the last ConstructModel
    CRuleSurfPtr upright_;   // the cone with its hole before any turn-over, as developed
};
