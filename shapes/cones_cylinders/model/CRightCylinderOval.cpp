/*
 * Traces the two cut edges of an obround tube as matched point lists, then lays them flat with x
 * running round the perimeter. Both stages rely on one index layout: segs + 1 pairs on the first
 * half circle, segs + 1 on the second, then a copy of the first pair. The development runs
 * ConstructModel first and reads the edges back by those positions, taking only heights and flags.
 */
#include "CRightCylinderOval.h"

#include <cmath>

#include "CutPlanes.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using CutPlanes::CutPlaneHeight;
using geometry::ErrorKind;

void CRightCylinderOval::ConstructSurfaces() {
    if (segs < 1) geometry::Raise(ErrorKind::InvalidArgument, "segs must be at least 1");
    geometry::ToInt16(2LL * segs + 1); // the count of points round the two half circles
    SectionCentre = C3DPoint();
    const C3DPoint c1(0.0, SectionCentre.y + OvalCenterDistance / 2.0, 0.0);
    const C3DPoint c2(0.0, SectionCentre.y - OvalCenterDistance / 2.0, 0.0);

    double theta = JoinAngle;
    const double step = geometry::CheckedDiv(MathModule::TwoPi, 2.0 * segs);
    const long long last = 2LL * segs + 1;

    auto topList = NewPoints();
    auto bottomList = NewPoints();
    auto addPair = [&](const C3DPoint& centre, int16_t flag) {
        C3DPoint top = MathModule::PolarPoint(centre, theta, BaseRad);
        // Both centres have x = 0, so the height depends on theta alone: radius 10, height 50 and
        // slope pi/4 give 60 at theta 0 and 40 at pi.
        top.Z = CutPlaneHeight(BaseRad, theta, CPHeight1, CPAngle1);
        top.Flag = flag;
        C3DPoint bottom = MathModule::PolarPoint(centre, theta, BaseRad);
        bottom.Z = CutPlaneHeight(BaseRad, theta, CPHeight2, -CPAngle2);
        bottom.Flag = flag;
        topList->Add(top);
        bottomList->Add(bottom);
    };
    for (long long i = 1; i <= last; ++i) {
        const int16_t flag = PointFlag::Alternating(i);
        if (i <= segs + 1) addPair(c1, flag);
        // At i = segs + 1 both half circles get a point: the two ends of the first straight.
        if (i >= segs + 1) addPair(c2, flag);
        // The copied first pair ends the second straight exactly where the ring began; with segs =
        // 12 it is pair 27.
        if (i == last) {
            topList->Add(*topList->Item(1));
            bottomList->Add(*bottomList->Item(1));
        }
        // Advances once per pass, not per pair, so the two pairs at i = segs + 1 share an angle
        // and the straight between them keeps one height.
        theta += step;
    }

    ModelSurface = HalvedAsAsked(RuledBetween(topList, bottomList));
}

void CRightCylinderOval::DevelopSurfaces() {
    // The development walks the whole perimeter; a halved model has no second half circle
    // to stretch out, so refuse rather than draw a broken pattern.
    if (HalfPattern) {
        Warn(ModelMessage::HalfPatternNotApplicable);
        geometry::Raise(ErrorKind::InvalidArgument, "Half pattern not applicable to this item");
    }
    ConstructModel();
    const CRuleSurf& model = geometry::Deref(ModelSurface);
    const C3DPoints& top = geometry::Deref(model.List1);
    const C3DPoints& bottom = geometry::Deref(model.List2);

    const double b = geometry::CheckedDiv(BaseRad * 2.0 * MathModule::Pi, 2.0 * segs);
    auto list1 = NewPoints();
    auto list2 = NewPoints();
    auto addPair = [&](long long j, double x) {
        const C3DPoint& t = *top.Item(j);
        const C3DPoint& u = *bottom.Item(j);
        list1->Add(C3DPoint(x, t.Z, 0.0, t.Flag));
        list2->Add(C3DPoint(x, u.Z, 0.0, u.Flag));
    };
    for (long long j = 1; j <= segs + 1; ++j) addPair(j, static_cast<double>(j - 1) * b);
    // The first straight takes an index but no arc step, hence j - 2: with segs = 12, pair 13 lies
    // at 12b and pair 14 at OvalCenterDistance + 12b.
    for (long long j = segs + 2; j <= 2LL * segs + 2; ++j) addPair(j, OvalCenterDistance + static_cast<double>(j - 2) * b);
    const double xEnd = 2.0 * OvalCenterDistance + 2.0 * static_cast<double>(segs) * b;
    list1->Add(C3DPoint(xEnd, top.Item(1)->Z, 0.0, PointFlag::Key));
    list2->Add(C3DPoint(xEnd, bottom.Item(1)->Z, 0.0, PointFlag::Key));

    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = list1;
    pattern->List2 = list2;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    PatternSurface = pattern;
}
