#include "CRectToRect.h"

#include "geometry/CTriangulation.h"

C3DPointsPtr CRectToRect::RectangleOutline(const C3DPoint& centre, double lx, double ly) {
    const C3DPoint c1(centre.x - lx / 2, centre.y - ly / 2, centre.Z);
    auto list = NewPoints();
    list->Add(c1);
    list->Add(C3DPoint(c1.x + lx, c1.y, centre.Z));
    list->Add(C3DPoint(c1.x + lx, c1.y + ly, centre.Z));
    list->Add(C3DPoint(c1.x, c1.y + ly, centre.Z));
    list->Add(c1);
    return list;
}

C3DPointsPtr CRectToRect::RepeatCornerPoints(const C3DPoints& list, int a, int b) {
    auto repeated = NewPoints();
    const int n = list.Count();
    for (int i = 1; i <= n; ++i) {
        const C3DPoint p = *list.Item(i);
        repeated->Add(p);
        if (i == a || i == b) {
            repeated->Add(p);
            repeated->Add(p);
        }
    }
    return repeated;
}

void CRectToRect::ConstructSurfaces() {
    const bool centred = Dtype == 3;
    const C3DPoint top(centred ? -TopOffsetX : (TopLengthX - BaseLengthX) / 2 - TopOffsetX,
                       centred ? -TopOffsetY : (TopLengthY - BaseLengthY) / 2 - TopOffsetY, Height);
    const C3DPoint base;

    auto s = std::make_shared<CRuleSurf>();
    s->List1 = RectangleOutline(base, BaseLengthX, BaseLengthY);
    s->List2 = RectangleOutline(top, TopLengthX, TopLengthY);

    // A corner tripled in one list against a run of the other splits that side into two
    // triangles folded on the diagonal between them.
    switch (Diagonal) {
    case 1:
        s->List1 = RepeatCornerPoints(*s->List1, 1, 4);
        s->List2 = RepeatCornerPoints(*s->List2, 2, 3);
        break;
    case 2:
        s->List1 = RepeatCornerPoints(*s->List1, 2, 3);
        s->List2 = RepeatCornerPoints(*s->List2, 1, 4);
        break;
    case 3:
        // The second repeats count in the grown lists: B3 and B4 stand at 7 and 8, T4 and T5
        // at 8 and 9.
        s->List1 = RepeatCornerPoints(*RepeatCornerPoints(*s->List1, 1, 2), 7, 8);
        s->List2 = RepeatCornerPoints(*RepeatCornerPoints(*s->List2, 2, 3), 8, 9);
        break;
    default: break;
    }

    // Tilts about Y through corner 1, the top's first; then the turn about the vertical through
    // the top centre as placed, before any tilt.
    if (TopTiltY != 0) s->RotateList(2, 2, *s->List2->Item(1), TopTiltY);
    if (BaseTiltY != 0) s->RotateList(1, 2, *s->List1->Item(1), BaseTiltY);
    s->RotateList(2, 3, top, TopRotation);

    for (const auto* list : {&s->List1, &s->List2})
        for (const auto& p : **list) p->Flag = PointFlag::KeyCorner;
    ModelSurface = s;
}

void CRectToRect::DevelopSurfaces() {
    ConstructModel();
    CTriangulation t;
    t.ModelSurface = ModelSurface;
    t.DevelopSurface();
    PatternSurface = t.Pattern;
}
