#include "CRoundToRound.h"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::ErrorKind;

namespace {

// At least one step per half circle; the point count 2*segs+1 is a 16-bit count.
int16_t PointCount(int32_t segs) {
    if (segs < 1) geometry::Raise(ErrorKind::InvalidArgument, "segs must be at least 1");
    return geometry::ToInt16(2LL * segs + 1);
}

// The developed base point after P, the strip between generators A-B and C-D laid from the
// generator P-PB at direction theta. The base edge is the arc step sb, so the developed base
// keeps the circle's length. Its angle with the generator is the one it makes in space (in the
// triangle of the generator, the chord A-C and the diagonal B-C), with the generator's lean
// along the base edge widened by half of what the arc steps add to the chords at the base and
// not at the top: the strip of a cone is then laid as the isosceles strip of its arc steps,
// so a frustum develops to its ring sector with every generator on a radius, and a cylinder to
// its exact rectangle. Where that angle would leave a diagonal that the top step st cannot
// bridge to the next generator (a top of almost no size), the angle is the nearest one at which
// the strip closes, with its top points on one line with the diagonal.
C3DPoint NextBasePoint(const C3DPoint& P, const C3DPoint& PB, double theta, double g, const C3DPoint& A,
                       const C3DPoint& B, const C3DPoint& C, const C3DPoint& D, double sb, double st) {
    double diagonal = MathModule::Distance3D(B, C);
    double generator = g;
    double chord = MathModule::Distance3D(A, C);
    double alpha = MathModule::TriangleAngle(diagonal, generator, chord);
    const double topChord = MathModule::Distance3D(B, D);
    const double lean = generator * std::cos(alpha) + ((sb - chord) - (st - topChord)) / 2;
    alpha = MathModule::ArcCos(std::clamp(geometry::CheckedDiv(lean, generator), -1.0, 1.0));
    C3DPoint PC = MathModule::PolarPoint(P, theta - alpha, sb);

    const double next = MathModule::Distance3D(C, D);
    const double developed = MathModule::Distance3D(PB, PC);
    const double shortest = std::fabs(next - st);
    const double longest = next + st;
    if (developed >= shortest && developed <= longest) return PC;
    double closing = std::clamp(developed, shortest, longest);
    double step = sb;
    generator = g;
    alpha = MathModule::TriangleAngle(closing, generator, step);
    return MathModule::PolarPoint(P, theta - alpha, sb);
}

} // namespace

void CRoundToRound::ConstructSurfaces() {
    const int16_t count = PointCount(segs);
    const C3DPoint baseCentre;
    const C3DPoint topCentre(baseCentre.x + TopOffsetX, baseCentre.y + TopOffsetY, Height);
    const double step = geometry::CheckedDiv(MathModule::TwoPi, 2.0 * segs);

    auto baseList = NewPoints();
    auto topList = NewPoints();
    double angle = JoinAngle;
    for (int32_t i = 1; i <= count; ++i) {
        C3DPoint basePt = MathModule::PolarPoint(baseCentre, angle, BaseRad);
        C3DPoint topPt = MathModule::PolarPoint(topCentre, angle, TopRad);
        basePt.Flag = PointFlag::Alternating(i);
        topPt.Flag = PointFlag::Alternating(i);
        baseList->Add(basePt);
        topList->Add(topPt);
        angle += step; // accumulated by addition, as the pattern's seam expects
    }

    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = baseList;
    surface->List2 = topList;
    surface->RotateList(2, 2, topCentre, TopTiltY);

    ModelSurface = HalvedAsAsked(surface);
}

void CRoundToRound::DevelopSurfaces() {
    ConstructModel();
    const CRuleSurf& model = geometry::Deref(ModelSurface);
    const C3DPoints& base = geometry::Deref(model.List1);
    const C3DPoints& top = geometry::Deref(model.List2);

    double sb = geometry::CheckedDiv(BaseRad * MathModule::TwoPi, 2.0 * segs);
    double st = geometry::CheckedDiv(TopRad * MathModule::TwoPi, 2.0 * segs);

    const int16_t n = geometry::ToInt16(static_cast<long long>(base.Count()));
    C3DPoint P;
    double theta = 0.0;
    auto devBase = NewPoints();
    auto devTop = NewPoints();
    for (int32_t i = 1; i <= n; ++i) {
        const C3DPoint A = *base.Item(i);
        const C3DPoint B = *top.Item(i);
        double g = MathModule::Distance3D(A, B);
        C3DPoint PB = MathModule::PolarPoint(P, theta, g);
        C3DPoint PC;
        if (i < n) {
            const C3DPoint C = *base.Item(i + 1);
            const C3DPoint D = *top.Item(i + 1);
            PC = NextBasePoint(P, PB, theta, g, A, B, C, D, sb, st);
            // The next generator closes the strip on the top arc: the triangle of the strip's
            // diagonal, the top step and the next generator's true length.
            double topStep = st;
            double diagonal = MathModule::Distance3D(PB, PC);
            double next = MathModule::Distance3D(C, D);
            theta = MathModule::PlanAngle(PC, PB) - MathModule::TriangleAngle(topStep, diagonal, next);
        }
        P.Flag = A.Flag;
        PB.Flag = B.Flag;
        devBase->Add(P);
        devTop->Add(PB);
        if (i < n) P = PC;
    }

    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = devTop;
    pattern->List2 = devBase;
    LapAndCheckSeamGaps(pattern);
    PatternSurface = pattern;
}
