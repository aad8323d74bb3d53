/*
 * Places the pyramid's corners on the lines of a cone from the apex through the base circle, cut
 * by a top plane and by the base, then unrolls the faces as a fan about the apex. DevelopSurfaces
 * builds the model first, since it measures its lengths from apex_ to the model's points.
 */
#include "CPyramid.h"

#include <cmath>

#include "shapes/cones_cylinders/model/CutPlanes.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using namespace MathModule;

double CPyramid::ConeAngle() const { return std::atan(geometry::CheckedDiv(BaseRad, ApexHeight)); }

// The distance d runs from the apex down the slanted edge: 0 gives the apex, and the full edge
// length gives a point on the base circle at height 0.
C3DPoint CPyramid::ConePoint(double theta, double apexHeight, double coneAngle, double d) {
    return C3DPoint(d * std::sin(coneAngle) * std::cos(theta), d * std::sin(coneAngle) * std::sin(theta),
                    apexHeight - d * std::cos(coneAngle));
}

void CPyramid::ConstructSurfaces() {
    apex_ = C3DPoint(0, 0, ApexHeight);
    // N + 1 points to a list, counted in 16 bits.
    const int16_t count = geometry::ToInt16(static_cast<long long>(NoOfSides) + 1);
    const double step = geometry::CheckedDiv(TwoPi, static_cast<double>(NoOfSides));
    const double phi = ConeAngle();
    auto edge = [&](double cpAngle, double cpHeight) {
        auto list = NewPoints();
        double theta = JoinAngle;
        // The last corner repeats the first after a full turn, closing the outline. Both lists use
        // the same angles, so equal positions lie on the same corner edge.
        for (int i = 1; i <= count; ++i) {
            const double d = CutPlanes::DistanceToCutPlane(theta, ApexHeight, BaseRad, phi, cpAngle, cpHeight);
            C3DPoint p = ConePoint(theta, ApexHeight, phi, d);
            p.Flag = PointFlag::Key;
            list->Add(p);
            theta += step;
        }
        return list;
    };
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = edge(CPAngle, CPHeight);
    s->List2 = edge(0, 0);
    ModelSurface = s;
    RefuseHalfPattern();
}

void CPyramid::DevelopSurfaces() {
    ConstructModel();
    const CRuleSurf& model = *ModelSurface;
    // The full length of a corner edge: BaseRad 30 and ApexHeight 40 give 50, and with 4 sides s
    // is then about 0.876 radians.
    const double L = Hypotenuse(BaseRad, ApexHeight);
    // The angle at the apex of a face whose base is the chord between neighbouring corners.
    const double s = 2 * ArcSin(geometry::CheckedDiv(BaseRad * std::sin(Pi / NoOfSides), L));
    const C3DPoint origin;
    auto top = NewPoints();
    auto base = NewPoints();
    double phi = 0;
    for (int i = 1; i <= model.List1->Count(); ++i) {
        // The turn comes before the point, so the first corner lies at s, not at 0; the N + 1
        // corners still span N faces.
        phi += s;
        C3DPoint t = PolarPoint(origin, phi, Distance3D(apex_, *model.List1->Item(i)));
        C3DPoint b = PolarPoint(origin, phi, Distance3D(apex_, *model.List2->Item(i)));
        // Every face is flat: each point is a corner of the cut as well as the end of a fold line.
        t.Flag = b.Flag = PointFlag::KeyCorner;
        top->Add(t);
        base->Add(b);
    }
    CRuleSurfPtr pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = top;
    pattern->List2 = base;
    if (JoinType > 0) GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    PatternSurface = pattern;
}
