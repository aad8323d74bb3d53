#include "CTriangulation.h"

#include <vector>

#include "GeometryError.h"
#include "TriangulationStrips.h"

void CTriangulation::DevelopSurface() {
    const CRuleSurf& model = geometry::Deref(ModelSurface);
    const C3DPoints& list1 = geometry::Deref(model.List1);
    const C3DPoints& list2 = geometry::Deref(model.List2);
    const int16_t n = geometry::ToInt16(static_cast<long long>(list1.Count()));

    std::vector<C3DPoint> l1, l2;
    geometry::LayStrips(
        n, [&](int32_t i) -> const C3DPoint& { return list1.At(i); },
        [&](int32_t i) -> const C3DPoint& { return list2.At(i); }, BasePoint ? *BasePoint : C3DPoint(), l1, l2);

    // The generators are laid from the base point on and handed out in reverse order.
    auto pattern = std::make_shared<CRuleSurf>();
    pattern->List1 = NewPoints();
    pattern->List2 = NewPoints();
    pattern->List1->Reserve(static_cast<int32_t>(l1.size()));
    pattern->List2->Reserve(static_cast<int32_t>(l2.size()));
    for (auto it = l1.rbegin(); it != l1.rend(); ++it) pattern->List1->Add(*it);
    for (auto it = l2.rbegin(); it != l2.rend(); ++it) pattern->List2->Add(*it);
    Pattern = pattern;
}
