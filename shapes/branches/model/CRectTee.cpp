#include "shapes/branches/model/CRectTee.h"

#include <cmath>
#include <utility>

#include "geometry/MathModule.h"

C3DPointsPtr CRectTee::SquareTeeOutline() const {
    const double W1 = End1PlanWidth, L1 = End1Length;
    const double LL = End2LeftLength, LR = End2RightLength, WL = End2LeftPlanWidth, WR = End2RightPlanWidth;
    auto L = NewPoints();
    for (const auto& [x, y] : {std::pair{0.0, W1 / 2}, {L1 - WL, W1 / 2}, {L1 - WL, LL}, {L1, LL}, {L1, -LR},
                               {L1 - WR, -LR}, {L1 - WR, -W1 / 2}, {0.0, -W1 / 2}, {0.0, W1 / 2}})
        L->Add(C3DPoint(x, y, 0.0));
    return L;
}

C3DPointsPtr CRectTee::AngledTeeOutline() const {
    // One straight branch of one width through the origin, where the stem's centre line (along
    // x from -End1Length) crosses it: the left arm at plan angle pi - CenterLineAngle, the right
    // arm opposite. For a typed angle between 0 and 180 degrees the left arm lies on the stem's
    // -y side, so the outline takes the right arm first and stays a simple outline like the
    // square tee's: the stem's +y side, the near side of the branch to the right arm's end,
    // across it, the far side to the left arm's end, across it, the near side back to the
    // stem's -y side.
    const double W1 = End1PlanWidth, L1 = End1Length, W = End2LeftPlanWidth;
    const double left = MathModule::Pi - CenterLineAngle;
    const double ux = std::cos(left), uy = std::sin(left); // along the left arm
    // Across the branch, towards the stem (the -x side).
    const double s = uy > 0.0 ? -1.0 : 1.0;
    const double nx = s * uy, ny = -s * ux;
    // Where the stem's side y = y0 meets the branch's near side, n . X = W/2.
    auto meetsNearSide = [&](double y0) {
        return C3DPoint(geometry::CheckedDiv(W / 2 - ny * y0, nx), y0, 0.0);
    };
    auto armEnd = [&](double length, double across) {
        return C3DPoint(length * ux + across * nx, length * uy + across * ny, 0.0);
    };
    auto L = NewPoints();
    L->Add(C3DPoint(-L1, W1 / 2, 0.0));
    L->Add(meetsNearSide(W1 / 2));
    L->Add(armEnd(-End2RightLength, W / 2));
    L->Add(armEnd(-End2RightLength, -W / 2));
    L->Add(armEnd(End2LeftLength, -W / 2));
    L->Add(armEnd(End2LeftLength, W / 2));
    L->Add(meetsNearSide(-W1 / 2));
    L->Add(C3DPoint(-L1, -W1 / 2, 0.0));
    L->Add(C3DPoint(-L1, W1 / 2, 0.0));
    return L;
}

void CRectTee::ConstructSurfaces() {
    auto surface = std::make_shared<CRuleSurf>();
    surface->List2 = NewPoints();
    if (Dtype == 0) surface->List1 = SquareTeeOutline();
    else if (Dtype == 1) surface->List1 = AngledTeeOutline();
    else surface->List1 = NewPoints();
    for (const C3DPointPtr& p : *surface->List1) {
        p->Flag = PointFlag::Key;
        surface->List2->Add(C3DPoint(p->x, p->y, End1Depth, PointFlag::Key));
    }
    ModelSurface = surface;
}
