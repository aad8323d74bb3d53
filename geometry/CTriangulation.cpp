/*
 * Has LayStrips place the generators of ModelSurface in the plane and collects their ends in two
 * new lists. Pattern is assigned as the last step, so a raised error leaves the earlier one in
 * place.
 */
#include "CTriangulation.h"

#include "GeometryError.h"
#include "TriangulationStrips.h"

void CTriangulation::DevelopSurface() {
    const CRuleSurf& model = geometry::Deref(ModelSurface);
    const C3DPoints& list1 = geometry::Deref(model.List1);
    const C3DPoints& list2 = geometry::Deref(model.List2);
    // List1 alone sets the count, so List2 must hold at least as many points; a count above 32767
    // raises Overflow.
    const int16_t n = geometry::ToInt16(static_cast<long long>(list1.Count()));

    // The generators are laid from the base point on and handed out in reverse order.
    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = NewPoints();
    pattern->List2 = NewPoints();
    C3DPoints& l1 = *pattern->List1;
    C3DPoints& l2 = *pattern->List2;
    l1.Reserve(n);
    l2.Reserve(n);
    geometry::LayStrips(
        n, [&](int32_t i) -> const C3DPoint& { return list1.At(i); },
        [&](int32_t i) -> const C3DPoint& { return list2.At(i); }, BasePoint ? *BasePoint : C3DPoint(),
        [&](const C3DPoint& end1, const C3DPoint& end2) {
            l1.Add(end1);
            l2.Add(end2);
        });
    // Both lists turn together, or index i would no longer name the two ends of one generator.
    l1.Reverse();
    l2.Reverse();
    Pattern = pattern;
}
