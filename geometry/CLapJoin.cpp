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
        const int16_t n = geometry::ToInt16(static_cast<long long>(list1.Count()));
        const C3DPoint a = *list1.Item(n);
        const C3DPoint b = *list2.Item(n);
        const double phi = PlanAngle(a, b) + HalfPi;
        list1.Add(PolarPoint(a, phi, LapSize));
        list2.Add(PolarPoint(b, phi, LapSize));
    }
    if (HasEdge1Lap(JoinType)) {
        const int16_t n = geometry::ToInt16(static_cast<long long>(list1.Count()));
        for (int32_t i = 1; i <= n; ++i) {
            const C3DPointPtr p = list1.Item(i);
            lapped->LapList1->Add(*p);
            const double phi = PlanAngle(*list2.Item(i), *p);
            const C3DPoint moved = PolarPoint(*p, phi, LapSize);
            p->x = moved.x;
            p->y = moved.y;
        }
    }
    if (HasEdge2Lap(JoinType)) {
        const int16_t n = geometry::ToInt16(static_cast<long long>(list2.Count()));
        for (int32_t i = 1; i <= n; ++i) {
            const C3DPointPtr p = list2.Item(i);
            lapped->LapList2->Add(*p);
            const double phi = PlanAngle(*list1.Item(i), *p);
            const C3DPoint moved = PolarPoint(*p, phi, LapSize);
            p->x = moved.x;
            p->y = moved.y;
        }
    }
}
