#include "CMitreElbow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::Deref;
using MathModule::HalfPi;
using MathModule::Pi;
using MathModule::PolarPoint;

namespace {

// A surface of copies of the given model points, generator i joining first[i] and second[i].
CRuleSurfPtr StripOf(const C3DPoints& from1, std::initializer_list<int> first, const C3DPoints& from2,
                     std::initializer_list<int> second, bool keepFlags) {
    auto copies = [keepFlags](const C3DPoints& from, std::initializer_list<int> indices) {
        auto list = NewPoints();
        for (int i : indices) {
            C3DPoint p = *from.Item(i);
            if (!keepFlags) p.Flag = PointFlag::Corner;
            list->Add(p);
        }
        return list;
    };
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = copies(from1, first);
    s->List2 = copies(from2, second);
    return s;
}

// The lowest and highest y of a pattern's points.
std::pair<double, double> RowOf(const CRuleSurf& s) {
    double lo = INFINITY, hi = -INFINITY;
    for (const auto* list : {&s.List1, &s.List2})
        for (const auto& p : **list) {
            lo = std::min(lo, p->y);
            hi = std::max(hi, p->y);
        }
    return {lo, hi};
}

} // namespace

C3DPointsPtr CMitreElbow::BuildPlanOutline() const {
    const double a = Pi - CenterLineAngle;
    const double t = std::tan(a / 2);
    const C3DPoint origin;
    const C3DPoint side1A(-End1Length, -End1PlanWidth / 2, 0.0);
    const C3DPoint side1B(-End1Length, End1PlanWidth / 2, 0.0);
    const C3DPoint end2 = PolarPoint(origin, a, End2Length);

    auto outline = NewPoints();
    outline->Add(side1A);
    outline->Add(PolarPoint(side1A, 0.0, End1Length + End1PlanWidth / 2 * t));
    outline->Add(PolarPoint(end2, a - HalfPi, End2PlanWidth / 2));
    outline->Add(PolarPoint(end2, a + HalfPi, End2PlanWidth / 2));
    outline->Add(PolarPoint(side1B, 0.0, End1Length - End1PlanWidth / 2 * t));
    outline->Add(side1B);
    outline->Add(side1A);
    return outline;
}

void CMitreElbow::ConstructSurfaces() {
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = BuildPlanOutline();
    surface->List2 = NewPoints();
    // The faces are flat: every edge is straight from corner to corner.
    for (const auto& p : *surface->List1) {
        p->Flag = PointFlag::KeyCorner;
        surface->List2->Add(C3DPoint(p->x, p->y, End1Depth, PointFlag::KeyCorner));
    }
    ModelSurface = surface;
    ModelSurfaceList = std::make_shared<CRuleSurfs>();
    ModelSurfaceList->Add(surface);
}

void CMitreElbow::DevelopSurfaces() {
    C3DPoint T;
    ConstructModel();
    const C3DPoints& base = Deref(Deref(ModelSurface).List1);
    const C3DPoints& top = Deref(ModelSurface->List2);
    const double D = End1Depth;

    // One development serves all three pieces, each starting at the origin.
    CTriangulation development;
    auto develop = [&](const CRuleSurfPtr& strip, double turn) {
        development.ModelSurface = strip;
        development.DevelopSurface();
        const CRuleSurfPtr P = development.Pattern;
        P->Rotate(3, *Deref(P->List1).Item(1), turn);
        P->Move(*P->List1->Item(1), T);
        return P;
    };

    const CRuleSurfPtr wrapperA = develop(StripOf(base, {1, 2, 3}, top, {1, 2, 3}, true), HalfPi);
    T.y = -1.5 * D;
    const CRuleSurfPtr wrapperB = develop(StripOf(base, {4, 5, 6}, top, {4, 5, 6}, true), HalfPi);
    T.y -= 1.5 * D;
    const CRuleSurfPtr cheek = develop(StripOf(base, {1, 2, 3}, base, {6, 5, 4}, false), Pi);

    // The rows are spaced by the depth alone, which a wide or sharply turned cheek outgrows: it
    // moves on, away from the wrappers, until it clears them by half the depth.
    const auto [aLow, aHigh] = RowOf(*wrapperA);
    const auto [bLow, bHigh] = RowOf(*wrapperB);
    const auto [cLow, cHigh] = RowOf(*cheek);
    const double clearance = std::fabs(D) / 2;
    double shift = 0.0;
    if (D >= 0) shift = std::min(0.0, std::min(aLow, bLow) - clearance - cHigh);
    else shift = std::max(0.0, std::max(aHigh, bHigh) + clearance - cLow);
    if (shift != 0.0) cheek->Move(C3DPoint(), C3DPoint(0.0, shift, 0.0));

    auto list = std::make_shared<CRuleSurfs>();
    for (const auto& piece : {wrapperA, wrapperB, cheek}) list->Add(piece);
    PatternSurfaceList = list;
}
