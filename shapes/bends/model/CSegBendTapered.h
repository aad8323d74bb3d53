#pragma once
// A tapered segmented (lobster-back) bend of BendSegments pieces, all frusta of one right cone
// running from the large end (the base, level at z = 0 about the origin) to the small end. The
// pieces turn about the line through (-BendRadius, 0, 0) parallel to y: each end piece by b,
// each inner piece by 2b, b = BendAngle / (2n - 2). The patterns are the bands of the one
// cone's development, cut by alternating planes and drawn apart by the kerf.
#include <cstdint>
#include <memory>

#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapewindow/model/CShapeModel.h"

class CSegBendTapered : public CShapeModel {
public:
    double KerfSpacing = 0.0;   // gap between neighbouring bands, along their middle generator
    double SmallRad = 0.0;      // small end radius, already on the material line
    int16_t BendSegments = 0;   // number of pieces, at least 2
    double BendAngle = 0.0;     // total turn, radians; BendAngle / (2n - 2) below pi/2
    double BendRadius = 0.0;    // bend axis to the centre line
    double BigRad = 0.0;        // base radius, already on the material line

    // The shortest generator of any piece, measured along the cone's axis: negative where the
    // two cuts of a piece cross inside the cone. A taper pulls the joint planes in from the
    // bend axis, so a bend radius of BigRad leaves the inner generators negative.
    double ShortestGenerator() const;

protected:
    // ModelSurfaceList: the pieces turned and placed around the bend, the base piece first.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the pieces developed about the one apex, the base piece outermost,
    // each band a kerf nearer the apex than the one before.
    void DevelopSurfaces() override;

private:
    struct Derived {
        int32_t n;
        double b, d, L, c;
    };
    Derived Work() const;

    // Made anew by every ConstructSurfaces and re-cut for each piece; let go after developing.
    std::shared_ptr<CRightCone> Cone;
};
