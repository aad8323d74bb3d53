#include "CBreech.h"

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"

using geometry::Deref;

namespace {
// The pipe's cylinder with a two-plane top meeting on its axis at the joint height.
CRightCylinder PipeCylinder(const CBreech& m) {
    CRightCylinder c;
    c.Dtype = 3;
    c.BaseRad = m.BaseRad;
    c.CPHeight1 = m.PipeLength1;
    return c;
}
} // namespace

int CBreech::PipeCount() const {
    if (Dtype < 0 || Dtype > 2) geometry::Raise(geometry::ErrorKind::OutOfRange, "a breech has three to five pipes");
    return Dtype + 3;
}

double CBreech::CutAngle(double a) { return MathModule::HalfPi - a / 2; }

double CBreech::Angle(int k) const {
    const double* angles[] = {&PipeAngle1, &PipeAngle2, &PipeAngle3, &PipeAngle4, &PipeAngle5};
    return *angles[k - 1];
}

void CBreech::CloseTurn() {
    const int n = PipeCount();
    double closing = MathModule::TwoPi;
    for (int k = 1; k < n; ++k) closing -= Angle(k);
    double* last[] = {&PipeAngle3, &PipeAngle4, &PipeAngle5};
    *last[n - 3] = closing;
}

double CBreech::MaxPatternY(const CRuleSurf& surface) {
    double y = 0;
    for (const auto& p : Deref(surface.List1))
        if (p->y > y) y = p->y;
    return y;
}

void CBreech::ConstructSurfaces() {
    CloseTurn();
    const int n = PipeCount();
    auto pipes = std::make_shared<CRuleSurfs>();
    CRightCylinder cylinder = PipeCylinder(*this);
    HandSettingsTo(cylinder);
    const C3DPoint joint(0.0, 0.0, PipeLength1, 0);
    double turn = 0;
    for (int k = 1; k <= n; ++k) {
        // The -x half faces the previous pipe, the +x half the next.
        cylinder.CPAngle1 = CutAngle(Angle(k == 1 ? n : k - 1));
        cylinder.CPAngle3 = CutAngle(Angle(k));
        cylinder.ConstructModel();
        CRuleSurfPtr pipe = cylinder.ModelSurface;
        Deref(pipe);  // the cylinder ends quietly with no surface when it cannot be built
        pipe->Rotate(2, joint, turn);
        pipes->Add(pipe);
        turn += Angle(k);
    }
    ModelSurfaceList = pipes;
}

void CBreech::DevelopSurfaces() {
    // The pieces in place too, as every model's develop step leaves them.
    ConstructModel();
    CloseTurn();
    const int n = PipeCount();
    auto patterns = std::make_shared<CRuleSurfs>();
    CRightCylinder cylinder = PipeCylinder(*this);
    HandSettingsTo(cylinder);
    cylinder.TemplateType = TemplateType;
    cylinder.Thickness = Thickness;
    const C3DPoint from;
    C3DPoint to;
    for (int k = 1; k <= n; ++k) {
        cylinder.CPAngle1 = CutAngle(Angle(k == 1 ? n : k - 1));
        cylinder.CPAngle3 = CutAngle(Angle(k));
        cylinder.DevelopModel();
        PassOnWarnings(cylinder);
        CRuleSurfPtr pattern = cylinder.PatternSurface;
        const CRuleSurf& placed = Deref(pattern);
        if (k > 1) pattern->Move(from, to);
        patterns->Add(pattern);
        // The next pattern starts a kerf beyond the end of this one's cut edge (its seam lap,
        // if any), or a kerf above its highest point.
        const C3DPoints& edge = Deref(placed.List1);
        if (Miscellaneous == 1) to.x = KerfSpacing + Deref(edge.Item(edge.Count())).x;
        else if (Miscellaneous == 2) to.y = KerfSpacing + MaxPatternY(placed);
    }
    PatternSurfaceList = patterns;
}
