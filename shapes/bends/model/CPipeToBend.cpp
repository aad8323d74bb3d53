#include "CPipeToBend.h"

#include <cmath>
#include <memory>

#include "CSegBendParallel.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::ErrorKind;
using geometry::Raise;
using namespace MathModule;

namespace {
// The bend the pipe runs into: a quarter turn of twelve joints.
constexpr int16_t BendJoints = 12;
} // namespace

void CPipeToBend::ConstructSurfaces() {
    if (segs < 0) Raise(ErrorKind::InvalidArgument, "the number of fold lines cannot be negative");
    const int16_t n = geometry::ToInt16(2LL * segs);
    const double step = geometry::CheckedDiv(TwoPi, static_cast<double>(n));
    auto list = std::make_shared<CRuleSurfs>();

    CSegBendParallel bend;
    HandSettingsTo(bend);
    bend.BendSegments = BendJoints;
    bend.BaseRad = BendRadius;
    bend.BendRadius = BendCLRadius;
    bend.BendAngle = HalfPi;
    bend.ConstructModel();
    for (const auto& piece : geometry::Deref(bend.ModelSurfaceList)) list->Add(piece);

    const double R = BendCLRadius;
    // Where the pipe is as wide as the bend's tube it touches the tube's sides, and its cut has
    // a corner there: the generators a quarter and three quarters of the way round.
    const bool touchesTheSides = PipeRadius == BendRadius;
    const int g = n / 4;
    auto freeEnd = NewPoints();
    auto cut = NewPoints();
    double theta = -HalfPi;  // from the bottom generator, over the +y side
    for (int i = 1; i <= n + 1; ++i) {
        C3DPoint a(PipeLength - R, PipeRadius * std::cos(theta), PipeCLHeight + PipeRadius * std::sin(theta),
                   PointFlag::Alternating(i));
        if (touchesTheSides && (i == g + 1 || i == 3 * g + 1)) a.Flag = static_cast<int16_t>(a.Flag + PointFlag::Corner);
        freeEnd->Add(a);

        // The torus at this y lies rho from the axis of curvature; a generator passing above
        // it runs on to the bend's end plane.
        C3DPoint b = a;
        const double phi = ArcSin(geometry::CheckedDiv(b.y, BendRadius));
        const double rho = R + BendRadius * std::cos(phi);
        b.x = rho - b.Z > 0 ? OtherLeg(b.Z, rho) - R : -R;
        // A free end inside the bend leaves no pipe to cut.
        if (b.x > a.x) Raise(ErrorKind::InvalidArgument, "the pipe's free end lies inside the bend");
        cut->Add(b);
        theta += step;
    }
    PipeSurface = HalvedAsAsked(RuledBetween(freeEnd, cut));
    list->Add(PipeSurface);
    ModelSurfaceList = list;
}

void CPipeToBend::DevelopSurfaces() {
    ConstructModel();
    const CRuleSurf& pipe = geometry::Deref(PipeSurface);
    const double rho = TemplateType != 0 ? PipeRadius + Thickness / 2 : PipeRadius;
    const double step = rho * TwoPi / static_cast<double>(geometry::ToInt16(2LL * segs));

    auto freeEnd = NewPoints();
    auto cut = NewPoints();
    double c = 0.0;
    for (int i = 1; i <= pipe.List1->Count(); ++i) {
        const C3DPoint& a = *pipe.List1->Item(i);
        const C3DPoint& b = *geometry::Deref(pipe.List2).Item(i);
        freeEnd->Add(C3DPoint(c, 0.0, 0.0, a.Flag));
        cut->Add(C3DPoint(c, Distance3D(a, b), 0.0, b.Flag));
        c += step;
    }
    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = freeEnd;
    pattern->List2 = cut;
    CRuleSurfPtr lapped = pattern;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(lapped, JoinType, LapSize);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(lapped);
    PatternSurfaceList = list;
}
