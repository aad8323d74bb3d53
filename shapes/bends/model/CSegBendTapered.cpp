/*
 * Builds a tapered bend as slices of one right cone, the joints between them cut by slanting
 * planes. Work turns the sizes into the straight cone that the other methods share.
 * ConstructSurfaces re-cuts a single cone object for each piece and sets the pieces end to end
 * round the bend. DevelopSurfaces runs that first, then re-cuts the same object for the flat bands
 * and lets it go.
 */
#include "CSegBendTapered.h"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/model/CutPlanes.h"

using geometry::Deref;
using namespace MathModule;

// The cone's height L is 2n - 2 equal steps d. Four pieces over 90 degrees at a bend radius of 100
// give 6 steps, b = 15 degrees, d about 26.8 and L about 160.8. A single piece would make the
// divisor zero.
CSegBendTapered::Derived CSegBendTapered::Work() const {
    Derived w{};
    w.n = BendSegments;
    // 2n - 2 in 16 bits, as the pieces are counted.
    const int16_t joints2 = geometry::ToInt16(2LL * w.n - 2);
    w.b = geometry::CheckedDiv(BendAngle, static_cast<double>(joints2));
    w.d = std::tan(w.b) * BendRadius;
    w.L = joints2 * w.d;
    w.c = std::atan(geometry::CheckedDiv(BigRad - SmallRad, w.L));
    return w;
}

double CSegBendTapered::ShortestGenerator() const {
    const Derived w = Work();
    // H is the apex height. Equal radii give c = 0, so k below is 0 and meet returns h.
    const double H = std::tan(HalfPi - w.c) * BigRad;
    // Where the generator at plan angle theta meets the plane z = h + x tan(slope).
    auto meet = [&](double theta, double h, double slope) {
        // The generator lies at x = (H - z) tan(c) cos(theta); put into the plane's equation this
        // gives z (1 + k) = h + H k.
        const double k = std::tan(w.c) * std::cos(theta) * std::tan(slope);
        return (h + H * k) / (1 + k);
    };
    constexpr int steps = 64;
    double shortest = w.L;
    double station = w.d, hPrev = 0.0;
    for (int32_t i = 1; i <= w.n; ++i) {
        const double h = CutPlanes::JointHeight(station, BigRad, w.c, w.b);
        // Half the circle is enough, since the cosine is the same on both sides.
        for (int s = 0; s <= steps; ++s) {
            const double theta = Pi * s / steps;
            const double bottom = i == 1 ? 0.0 : meet(theta, hPrev, -w.b);
            const double top = i == w.n ? w.L : meet(theta, h, w.b);
            shortest = std::min(shortest, top - bottom);
        }
        station += 2 * w.d;
        hPrev = h;
    }
    return shortest;
}

void CSegBendTapered::ConstructSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    Cone = std::make_shared<CRightCone>();
    const C3DPoint origin;
    const Derived w = Work();

    HandSettingsTo(*Cone);
    Cone->JoinAngle = JoinAngle;
    Cone->BaseRad = BigRad;
    Cone->ConeAngle = w.c;

    // Joints fall at d, 3d, 5d and so on; with four pieces the small end follows at 6d = L.
    double station = w.d, hPrev = 0.0, A = 0.0;
    CRuleSurfPtr previous;
    for (int32_t i = 1; i <= w.n; ++i) {
        const double h = CutPlanes::JointHeight(station, BigRad, w.c, w.b);
        Cone->CPHeight2 = hPrev;
        if (i == w.n) {
            Cone->CPAngle1 = 0.0;
            Cone->CPHeight1 = w.L;
        } else {
            Cone->CPAngle1 = -w.b;
            Cone->CPHeight1 = h;
        }
        Cone->CPAngle2 = i == 1 ? 0.0 : w.b;
        Cone->ConstructModel();
        // Four pieces at b = 15 degrees stand at 0, 30, 60 and 90 degrees.
        if (i > 1) A += 2 * w.b;

        const CRuleSurfPtr S = Cone->ModelSurface;
        Deref(S).Rotate(2, origin, A);
        if (i > 1) {
            // Onto the previous piece's joint, at the same plan angle of both seams.
            const C3DPoint P = *Deref(Deref(previous).List1).Item(segs + 1);
            const C3DPoint Q = *Deref(S->List2).Item(1);
            S->Move(Q, P);
        }
        list->Add(S);
        previous = S;
        station += 2 * w.d;
        hPrev = h;
        // Here the cuts keep the same signs from piece to piece, so each piece starts half a turn
        // on to match its neighbour.
        Cone->JoinAngle = Cone->JoinAngle + Pi;
    }
    ModelSurfaceList = list;
}

void CSegBendTapered::DevelopSurfaces() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint O;
    C3DPoint P;
    const Derived w = Work();
    // Needed even when only patterns are wanted: it makes the cone anew and leaves the last
    // piece's surface for the count below.
    ConstructModel();

    CRightCone& cone = Deref(Cone.get());
    // Every band with its seam where piece 1 has it.
    cone.JoinAngle = JoinAngle;
    const int32_t m = Deref(Deref(cone.ModelSurface).List1).Count() / 2 + 1;

    double station = w.d, hPrev = 0.0;
    for (int32_t i = 1; i <= w.n; ++i) {
        // Neighbouring bands share their cut plane: the signs alternate.
        const bool odd = i % 2 == 1;
        const double h = CutPlanes::JointHeight(station, BigRad, cone.ConeAngle, w.b);
        cone.CPHeight2 = hPrev;
        cone.CPAngle2 = i == 1 ? 0.0 : (odd ? -w.b : w.b);
        if (i == w.n) {
            cone.CPAngle1 = 0.0;
            cone.CPHeight1 = w.L;
        } else {
            cone.CPAngle1 = odd ? w.b : -w.b;
            cone.CPHeight1 = h;
        }
        cone.DevelopModel();
        // The piece's lap warnings are the bend's.
        PassOnWarnings(cone);

        const CRuleSurfPtr T = cone.PatternSurface;
        const double theta = PlanAngle(*Deref(Deref(T).List1).Item(m), *Deref(T->List2).Item(m));
        // P carries over from band to band, so the shifts add up to one kerf, two kerfs, three
        // kerfs.
        P = PolarPoint(P, theta, -KerfSpacing);
        T->Move(O, P);
        list->Add(T);
        station += 2 * w.d;
        hPrev = h;
    }
    PatternSurfaceList = list;
    // The reference cone dangles from here on.
    Cone.reset();
}
