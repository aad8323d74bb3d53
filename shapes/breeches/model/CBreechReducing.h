#pragma once
// A round trunk and two cone legs whose centre lines lie in one plane and meet at the joint
// point O, all three tangent to the sphere of radius PipeRad about O, so every two pieces meet
// on a plane. The joint planes come from a construction in the plane of the centre lines (O at
// the origin, the trunk below it along -y, leg A leaning to -x, leg B to +x); the pieces are a
// right cylinder with a two-plane top and right cones with a two-plane bottom, built with
// their axes along Z, so the construction's y is the model's Z.
#include <memory>

#include "geometry/C3DPoint.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapewindow/model/CShapeModel.h"

class CBreechReducing : public CShapeModel {
public:
    // Miscellaneous: the piece developed, 1 the trunk, 2 leg A, 3 leg B; any other value none.
    double ConeLengthA = 0.0;  // from O along leg A's centre line to its end circle
    double ConeLengthB = 0.0;
    double PipeLength = 0.0;   // from O down the trunk's axis to its open end
    double PipeRad = 0.0;      // the trunk's radius and the common sphere's
    double CLAngleA = 0.0;     // from the trunk's axis to leg A's centre line, radians
    double CLAngleB = 0.0;
    double ConeRadA = 0.0;     // radius of leg A's end circle
    double ConeRadB = 0.0;

    // The construction in the plane of the centre lines.
    struct Joints {
        double phiA = 0.0, phiB = 0.0;  // the legs' half apex angles
        double dA = 0.0, dB = 0.0;      // apex distances from O
        C3DPoint A, B;                  // the apexes
        C3DPoint P, Q;                  // outer and inner generators' crossings
        // X1, X2: the trunk's outlines meet the legs' outer generators; X3, X4: their inner
        // generators, continued past Q; J: the joint planes' traces meet.
        C3DPoint X1, X2, X3, X4, J;
        // Every crossing found and J inside the trunk and both legs: the pieces can be built.
        bool Success = false;
    };
    // The construction from the dimensions; a failed step gives Success false, never an error.
    Joints Construction() const;

    // The half apex angle of the cone through a circle of radius r at the distance L along its
    // axis from O that touches the sphere of radius R about O.
    static double ConeHalfAngle(double R, double r, double L);

protected:
    // ModelSurfaceList: the trunk, leg A and leg B in place.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the piece Miscellaneous names, in its own frame, or nothing.
    void DevelopSurfaces() override;

private:
    // The steps of the construction; a crossing not found, or an inverse cosine out of range,
    // raises a geometry error.
    Joints Construct() const;

    // The pieces of the last construction, each in its own frame (each construction makes new
    // ones, so a copy of the model never builds on the original's).
    std::shared_ptr<CRightCylinder> trunk_;
    std::shared_ptr<CRightCone> legA_, legB_;
};
