#pragma once
// A two-piece elbow of a right cone and a round pipe meeting on one plane. The cone is made
// tangent to the sphere of the pipe's radius about the point where the two centre lines cross,
// so one plane cuts both in the same ellipse. The model views show both pieces in place; the
// pattern is the one piece chosen, developed upright.
#include <cstdint>
#include <memory>
#include <string>

#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapewindow/model/CShapeModel.h"

class CElbowPipeToCone : public CShapeModel {
public:
    // The category key that turns the elbow over: the pipe upright, the cone branching off.
    static constexpr const char* PipeToConeCategory = "Pipe to Cone Elbow";

    // Miscellaneous: the piece developed, 1 the cone, any other value the pipe.
    std::string Category;    // only PipeToConeCategory, exactly, selects that orientation
    double Length2 = 0.0;    // pipe leg: crossing point of the centre lines to the pipe's free end
    double Length1 = 0.0;    // cone leg: the cone's free end (its base circle) to the crossing point
    double PipeRad = 0.0;    // pipe radius on the material line; also the joint sphere's radius
    // Signed angle between the legs: the included angle for cone to pipe, its negative for
    // pipe to cone.
    double PipeAngle = 0.0;
    double ConeRad = 0.0;    // radius of the cone's free end, on the material line

    // What the last ConstructModel worked out: the cone's half angle and apex height, the
    // joint plane z = hc + x tan c on the cone's side, and the pipe's cut plane
    // z = hp - x tan ap in its own frame.
    double ConeHalfAngle() const { return phi_; }
    double ApexHeight() const { return H_; }
    double JointTilt() const { return c_; }
    double JointHeight() const { return hc_; }
    double PipeCutAngle() const { return ap_; }
    double PipeCutHeight() const { return hp_; }

protected:
    // ModelSurfaceList: the cone's surface, then the pipe's, turned into place.
    void ConstructSurfaces() override;
    // PatternSurfaceList: the chosen piece's pattern, developed from the upright piece.
    void DevelopSurfaces() override;

private:
    bool PipeToCone() const { return Category == PipeToConeCategory; }
    void ComputeConeAngle();
    void ComputeCutPlanes();

    // Made anew by every ConstructSurfaces.
    std::shared_ptr<CRightCone> cone_;
    std::shared_ptr<CRightCylinder> pipe_;
    double phi_ = 0.0, H_ = 0.0, c_ = 0.0, hc_ = 0.0, ap_ = 0.0, hp_ = 0.0;
};
