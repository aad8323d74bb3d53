#include "CBreechReducing2Prt.h"

#include <cmath>

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::CheckedDiv;
using namespace MathModule;

namespace {

// Points this close to the centre plane count as on it.
double Rounded5(double v) { return std::nearbyint(v * 1e5) / 1e5; }

// n points round a level circle from plan angle `start`, the angle accumulated step by step,
// every other one a fold line from the first.
C3DPointsPtr LevelCircle(const C3DPoint& centre, double radius, double start, double step, int16_t n) {
    auto points = NewPoints();
    double t = start;
    for (int32_t i = 1; i <= n; ++i) {
        C3DPoint p = PolarPoint(centre, t, radius);
        p.Flag = PointFlag::Alternating(i);
        points->Add(p);
        t += step;
    }
    return points;
}

// Moves every pipe point on the other leg's side along its generator onto x = 0; every pipe
// point then on the plane is a corner of the crotch curve.
void CutAtCentrePlane(CRuleSurf& leg, bool legA) {
    const C3DPoints& ends = geometry::Deref(leg.List1);
    const C3DPoints& pipe = geometry::Deref(leg.List2);
    for (int32_t i = 1; i <= ends.Count(); ++i) {
        const C3DPoint& P1 = *ends.Item(i);
        C3DPoint& P2 = *pipe.Item(i);
        const double x2 = Rounded5(P2.x);
        if (legA ? x2 < 0 : x2 > 0) {
            // An end point on the plane or past it leaves the crossing off the generator.
            if (legA ? P1.x <= 0 : P1.x >= 0)
                geometry::Raise(geometry::ErrorKind::InvalidArgument, "a leg's end circle reaches the centre plane");
            const double D = P1.x - P2.x;
            const double wy = P1.x * CheckedDiv(P1.y - P2.y, D);
            const double wz = P2.x * CheckedDiv(P1.Z, D);
            P2.x = 0;
            P2.y = P1.y - wy;
            P2.Z = -wz;
            P2.Flag = PointFlag::Alternating(i);
        }
        if (Rounded5(P2.x) == 0) P2.Flag = static_cast<int16_t>(P2.Flag + PointFlag::Corner);
    }
}

} // namespace

CRuleSurfPtr CBreechReducing2Prt::Leg(const C3DPoint& centre, double coneRad, double faceAngle, double start,
                                      bool legA) const {
    if (segs < 1) geometry::Raise(geometry::ErrorKind::InvalidArgument, "a breech needs at least one fold line");
    const int16_t n = geometry::ToInt16(2LL * segs + 1);
    const double step = TwoPi / (2.0 * segs);
    auto leg = std::make_shared<CRuleSurf>();
    leg->List1 = LevelCircle(centre, coneRad, start, step, n);
    leg->List2 = LevelCircle(C3DPoint(), PipeRad, start, step, n);
    leg->RotateList(1, 2, centre, faceAngle);
    CutAtCentrePlane(*leg, legA);
    return HalvedAsAsked(leg);
}

void CBreechReducing2Prt::ConstructSurfaces() {
    const C3DPoint centreA(ConeLengthA * std::sin(CLAngleA), Offset, ConeLengthA * std::cos(CLAngleA));
    const C3DPoint centreB(ConeLengthB * std::sin(CLAngleB), Offset, ConeLengthB * std::cos(CLAngleB));
    auto legs = std::make_shared<CRuleSurfs>();
    // Leg A starts half a turn on, so both seams run to the crotch.
    legs->Add(Leg(centreA, ConeRadA, ConeFaceAngleA, JoinAngle + Pi, true));
    legs->Add(Leg(centreB, ConeRadB, ConeFaceAngleB, JoinAngle, false));
    ModelSurfaceList = legs;
}

void CBreechReducing2Prt::DevelopSurfaces() {
    ConstructModel();
    CTriangulation development;
    development.ModelSurface = geometry::Deref(ModelSurfaceList).Item(1);
    development.DevelopSurface();
    CRuleSurfPtr pattern = development.Pattern;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    auto patterns = std::make_shared<CRuleSurfs>();
    patterns->Add(pattern);
    PatternSurfaceList = patterns;
}
