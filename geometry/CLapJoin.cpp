#include "CLapJoin.h"

#include "GeometryError.h"
#include "MathModule.h"

using namespace MathModule;

void CLapJoin::AddLapJoin() {
    const CRuleSurf& surface = geometry::Deref(Surface);
    C3DPoints& list1 = geometry::Deref(surface.List1);
    C3DPoints& list2 = geometry::Deref(surface.List2);

    auto lapped = std::make_shared<CRuleSurf>();
    lapped->List1 = surface.List1;
    lapped->List2 = surface.List2;
    lapped->List3 = surface.List3;
    lapped->LapList1 = NewPoints();
    lapped->LapList2 = NewPoints();
    LappedSurface = lapped;

    if (HasSeamLap(JoinType)) {
        const int32_t n = list1.Count();
        const C3DPoint a = *list1.Item(n);
        const C3DPoint b = *list2.Item(n);
        const double phi = PlanAngle(a, b) + HalfPi;
        // The lap's side turns off each edge at the seam: a corner of the cut, never passed by
        // an arc. A plain point becomes a corner, a key point a key corner.
        for (C3DPoint* p : {&list1.At(n), &list2.At(n)})
            if (p->Flag == PointFlag::Plain || p->Flag == PointFlag::Key)
                p->Flag = static_cast<int16_t>(p->Flag + PointFlag::Corner);
        list1.Reserve(list1.Count() + 1);
        list2.Reserve(list2.Count() + 1);
        list1.Add(PolarPoint(a, phi, LapSize));
        list2.Add(PolarPoint(b, phi, LapSize));
    }
    // The edges' own points move: the lists are the pattern's, shared and changed in place.
    // Positions count past 16 bits: a round of 32 767 points keeps its laps, the seam's too.
    auto lapEdge = [&](C3DPoints& edge, const C3DPoints& other, C3DPoints& foldLine) {
        const int32_t n = edge.Count();
        foldLine.Reserve(n);
        for (int32_t i = 1; i <= n; ++i) {
            C3DPoint& p = edge.At(i);
            foldLine.Add(p);
            const double phi = PlanAngle(other.At(i), p);
            const C3DPoint moved = PolarPoint(p, phi, LapSize);
            p.x = moved.x;
            p.y = moved.y;
        }
    };
    if (HasEdge1Lap(JoinType)) lapEdge(list1, list2, *lapped->LapList1);
    if (HasEdge2Lap(JoinType)) lapEdge(list2, list1, *lapped->LapList2);
}
