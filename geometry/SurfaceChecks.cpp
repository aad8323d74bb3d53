/*
 * Visits the points of a surface's lists and its reference mark, and raises at the first
 * coordinate that is NaN or infinite.
 */
#include "geometry/SurfaceChecks.h"

#include <cmath>

#include "geometry/GeometryError.h"

namespace SurfaceChecks {

namespace {
void CheckPoint(const C3DPoint& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.Z))
        geometry::Raise(geometry::ErrorKind::Overflow, "a point of the shape is not a finite number");
}
} // namespace

void CheckSurfaceFinite(const CRuleSurfPtr& surface) {
    const CRuleSurf& s = geometry::Deref(surface);
    for (const C3DPointsPtr* list : {&s.List1, &s.List2, &s.List3, &s.LapList1, &s.LapList2}) {
        // An absent list is skipped, not reported, so passing this check does not prove that List1
        // or List2 exists.
        if (!*list) continue;
        for (const auto& p : **list) CheckPoint(*p);
    }
    if (s.RefPoint) CheckPoint(*s.RefPoint);
}

} // namespace SurfaceChecks
