#include "CRoundToRound.h"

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

} // namespace

void CRoundToRound::ConstructSurfaces() {
    const int16_t count = PointCount(segs);
    const C3DPoint baseCentre;
    const C3DPoint topCentre(baseCentre.x + TopOffsetX, baseCentre.y + TopOffsetY, Height);
    const double step = geometry::CheckedDiv(MathModule::TwoPi, 2.0 * segs);

    auto baseList = NewPoints();
    auto topList = NewPoints();
    double angle = JoinAngle;
    for (int16_t i = 1; i <= count; ++i) {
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

    if (HalfPattern)
        ModelSurface = MathModule::HalfSurface(surface);
    else
        ModelSurface = surface;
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
    for (int16_t i = 1; i <= n; ++i) {
        const C3DPoint A = *base.Item(i);
        const C3DPoint B = *top.Item(i);
        double g = MathModule::Distance3D(A, B);
        C3DPoint PB = MathModule::PolarPoint(P, theta, g);
        C3DPoint PC;
        if (i < n) {
            const C3DPoint C = *base.Item(i + 1);
            const C3DPoint D = *top.Item(i + 1);
            double e = MathModule::Distance3D(A, D);
            double f = MathModule::Distance3D(B, C);
            // The strip between generators i and i+1 as two triangles: the base edge is the
            // arc of one step, so the developed base keeps the circle's length.
            const double alpha = MathModule::TriangleAngle(f, sb, g);
            const double beta = MathModule::TriangleAngle(st, g, e);
            PC = MathModule::PolarPoint(P, theta - alpha, sb);
            const C3DPoint PD = MathModule::PolarPoint(P, theta - beta, e);
            theta = MathModule::PlanAngle(PC, PD);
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

    if (JoinType > 0) {
        GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
        const C3DPoints& l1 = geometry::Deref(pattern->List1);
        const C3DPoints& l2 = geometry::Deref(pattern->List2);
        const int32_t m = l1.Count();
        if (MathModule::Distance3D(*l1.Item(m - 1), *l1.Item(1)) < LapSize ||
            MathModule::Distance3D(*l2.Item(m - 1), *l2.Item(1)) < LapSize)
            Warn(ModelMessage::SeamLapTooLarge, {}, true); // this model shows it in the "User Error" box
    }
    PatternSurface = pattern;
}
