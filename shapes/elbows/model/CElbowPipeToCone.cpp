#include "CElbowPipeToCone.h"

#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::CheckedDiv;
using geometry::Deref;
using MathModule::HalfPi;
using MathModule::Pi;

// The generator from the rim point (R, 0, 0) tangent to the sphere of radius r about the
// crossing point, on its far side from the axis: positive when the cone narrows towards the
// joint, negative when it widens.
void CElbowPipeToCone::ComputeConeAngle() {
    const double R = ConeRad, r = PipeRad, L1 = Length1;
    phi_ = std::atan(CheckedDiv(R, L1)) + MathModule::ArcCos(CheckedDiv(r, MathModule::Hypotenuse(R, L1))) - HalfPi;
}

// The joint plane through the two points, in the plane of symmetry, where the outlines of cone
// and pipe cross. Kept in this grouping: the two pieces' edges must meet exactly.
void CElbowPipeToCone::ComputeCutPlanes() {
    const double r = PipeRad, L1 = Length1, A = PipeAngle, phi = phi_, H = H_;
    const double sinA = std::sin(A);
    const double S = CheckedDiv(sinA * ((H - L1) - CheckedDiv(r, sinA)), std::sin(Pi - (A + phi)));
    const double d = CheckedDiv(std::cos(HalfPi - A + (A - phi) / 2) * r, std::sin((A - phi) / 2));
    const double t = CheckedDiv(d, std::sin(phi)) - S;
    c_ = std::atan(CheckedDiv(std::cos(phi) * t, 2 * d - std::sin(phi) * t));
    hc_ = H - (CheckedDiv(d, std::tan(phi)) - std::tan(c_) * d);
    ap_ = Pi - c_ - A;
    hp_ = std::tan(ap_) * r - (CheckedDiv(std::sin(phi) * S, sinA) + CheckedDiv(std::cos(A) * r, sinA)) + L1;
}

void CElbowPipeToCone::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    cone_ = std::make_shared<CRightCone>();
    pipe_ = std::make_shared<CRightCylinder>();

    ComputeConeAngle();
    H_ = CheckedDiv(ConeRad, std::tan(phi_));
    ComputeCutPlanes();

    // Both seams on the inside of the bend.
    const double seam = PipeToCone() ? JoinAngle : JoinAngle + Pi;

    HandSettingsTo(*cone_);
    cone_->JoinAngle = seam;
    cone_->BaseRad = ConeRad;
    cone_->ConeAngle = phi_;
    cone_->CPAngle1 = -c_;
    cone_->CPHeight1 = hc_;
    cone_->ConstructModel();

    HandSettingsTo(*pipe_);
    pipe_->JoinAngle = seam;
    pipe_->BaseRad = PipeRad;
    pipe_->CPAngle1 = 0.0;
    pipe_->CPAngle2 = ap_;
    pipe_->CPHeight1 = Length2 + Length1;
    pipe_->CPHeight2 = hp_;
    pipe_->ConstructModel();

    const CRuleSurfPtr coneSurface = cone_->ModelSurface;
    const CRuleSurfPtr pipeSurface = pipe_->ModelSurface;
    const C3DPoint crossing(0.0, 0.0, Length1, 0);
    Deref(pipeSurface).Rotate(2, crossing, Pi - PipeAngle);
    if (PipeToCone()) {
        // Turned over: the pipe hangs from the crossing point and the cone branches off.
        Deref(coneSurface).Rotate(2, crossing, PipeAngle);
        pipeSurface->Rotate(2, crossing, PipeAngle);
    }
    list->Add(coneSurface);
    list->Add(pipeSurface);
    ModelSurfaceList = list;
}

void CElbowPipeToCone::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();
    if (Miscellaneous == 1) {
        // Pipe to cone: the joint edge is the sector's outer arc, so the seam lap goes the
        // other way.
        cone_->LapSize = PipeToCone() ? -LapSize : LapSize;
        cone_->DevelopModel();
        PassOnWarnings(*cone_);
        list->Add(cone_->PatternSurface);
    } else {
        pipe_->DevelopModel();
        PassOnWarnings(*pipe_);
        list->Add(pipe_->PatternSurface);
    }
    PatternSurfaceList = list;
}
