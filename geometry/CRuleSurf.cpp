/*
 * Moves and rotates a surface's five point lists and its reference point, and keeps ordered
 * collections of surfaces. Each transformation builds new points and then swaps the handle, so
 * whoever shares the old list keeps the old coordinates. CRuleSurfs::Add relies on this: its new
 * member starts with the same lists as the given surface, yet moving one leaves the other in
 * place.
 */
#include "CRuleSurf.h"

#include "GeometryError.h"
#include "MathModule.h"

using geometry::ErrorKind;
using geometry::GeometryError;
using geometry::Raise;

// With P.x 5, From.x 2 and To.x 10 the result is 13. The mark travels with the point.
C3DPoint CRuleSurf::MovePoint(const C3DPoint& P, const C3DPoint& From, const C3DPoint& To) {
    return C3DPoint(To.x - From.x + P.x, To.y - From.y + P.y, To.Z - From.Z + P.Z, P.Flag);
}

C3DPointsPtr CRuleSurf::MoveList(const C3DPointsPtr& List, const C3DPoint& FromPt, const C3DPoint& ToPt) const {
    if (!List) Raise(ErrorKind::AbsentObject);
    auto moved = NewPoints();
    moved->Reserve(List->Count());
    for (const auto& p : *List) moved->Add(MovePoint(*p, FromPt, ToPt));
    return moved;
}

void CRuleSurf::Move(C3DPoint BPoint, C3DPoint ToPoint) {
    // Each list is replaced on its own: a failure in one step leaves that member as it was.
    for (C3DPointsPtr* list : {&List1, &List2, &List3, &LapList1, &LapList2}) {
        try {
            if (*list) *list = MoveList(*list, BPoint, ToPoint);
        } catch (const GeometryError&) {
        }
    }
    // A new point rather than a changed one, since members made by CRuleSurfs::Add share this
    // handle.
    if (RefPoint) RefPoint = std::make_shared<C3DPoint>(MovePoint(*RefPoint, BPoint, ToPoint));
}

// Works in polar form in the plane of the two other coordinates: the distance to BasePoint is
// kept, the angle grows by RotationAngle, and the coordinate along Axis and the Flag pass through.
C3DPoint CRuleSurf::RotatePoint(int16_t Axis, const C3DPoint& P, const C3DPoint& BasePoint, double RotationAngle) {
    PlanPoint c, p;
    switch (Axis) {
    case 1: c = {BasePoint.y, BasePoint.Z}; p = {P.y, P.Z}; break;
    case 2: c = {BasePoint.x, BasePoint.Z}; p = {P.x, P.Z}; break;
    case 3: c = {BasePoint.x, BasePoint.y}; p = {P.x, P.y}; break;
    default: Raise(ErrorKind::InvalidArgument);
    }
    const double r = MathModule::Distance2D(c, p);
    const double phi = MathModule::PlanAngle2D(c, p);
    const PlanPoint q = MathModule::PolarPoint2D(c, RotationAngle + phi, r);
    switch (Axis) {
    case 1: return C3DPoint(P.x, q.x, q.y, P.Flag);
    case 2: return C3DPoint(q.x, P.y, q.y, P.Flag);
    // Only axis 3 gets here, as the first switch has already raised for other values.
    default: return C3DPoint(q.x, q.y, P.Z, P.Flag);
    }
}

// Returns the member by reference, so that RotateList can put a new list in its place.
C3DPointsPtr& CRuleSurf::ListByNo(int16_t ListNo) {
    switch (ListNo) {
    case 1: return List1;
    case 2: return List2;
    case 3: return List3;
    case 4: return LapList1;
    case 5: return LapList2;
    default: Raise(ErrorKind::OutOfRange);
    }
}

void CRuleSurf::RotateList(int16_t ListNo, int16_t Axis, C3DPoint BasePoint, double RotationAngle) {
    if (ListNo < 1 || ListNo > 5) return;
    C3DPointsPtr& list = ListByNo(ListNo);
    if (!list) return;
    auto rotated = NewPoints();
    rotated->Reserve(list->Count());
    for (const auto& p : *list) rotated->Add(RotatePoint(Axis, *p, BasePoint, RotationAngle));
    // Assigned only when every point has been turned, so a failure midway leaves the old list
    // whole.
    list = rotated;
}

// Each list is tried on its own and errors are swallowed: with an Axis of 4 the points keep their
// coordinates and the caller gets no error.
void CRuleSurf::Rotate(int16_t Axis, C3DPoint BasePoint, double RotationAngle) {
    for (int16_t listNo = 1; listNo <= 5; ++listNo) {
        try {
            RotateList(listNo, Axis, BasePoint, RotationAngle);
        } catch (const GeometryError&) {
        }
    }
    if (RefPoint) {
        try {
            RefPoint = std::make_shared<C3DPoint>(RotatePoint(Axis, *RefPoint, BasePoint, RotationAngle));
        } catch (const GeometryError&) {
        }
    }
}

// From is measured against points already turned: one turned to (1, 3) with From (1, 3) and To (0,
// 0) ends at (0, 0). Errors are not caught here, unlike in Rotate and Move.
void CRuleSurf::TurnAndMove(C3DPoint BasePoint, double RotationAngle, C3DPoint From, C3DPoint To) {
    // Neither step can be left out when it seems to do nothing: a turn by 0 goes through the
    // polar form and back, and a move by nothing turns -0 into +0.
    auto place = [&](const C3DPoint& p) { return MovePoint(RotatePoint(3, p, BasePoint, RotationAngle), From, To); };
    for (C3DPointsPtr* list : {&List1, &List2, &List3, &LapList1, &LapList2}) {
        if (!*list) continue;
        auto placed = NewPoints();
        placed->Reserve((*list)->Count());
        for (const auto& p : **list) placed->Add(place(*p));
        *list = placed;
    }
    if (RefPoint) RefPoint = std::make_shared<C3DPoint>(place(*RefPoint));
}

// Returns the new member, not the given surface. A list replaced in one does not show in the
// other, but a point changed in place does, because the lists are shared.
CRuleSurfPtr CRuleSurfs::Add(const CRuleSurfPtr& surface) {
    if (!surface) Raise(ErrorKind::AbsentObject);
    auto member = std::make_shared<CRuleSurf>();
    member->List1 = surface->List1;
    member->List2 = surface->List2;
    member->List3 = surface->List3;
    member->LapList1 = surface->LapList1;
    member->LapList2 = surface->LapList2;
    member->RefPoint = surface->RefPoint;
    member->RefPointDisplay = surface->RefPointDisplay;
    surfaces_.push_back(member);
    return member;
}

CRuleSurfPtr CRuleSurfs::Item(long long vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(surfaces_.size())) Raise(ErrorKind::OutOfRange);
    return surfaces_[static_cast<size_t>(vntIndexKey - 1)];
}

void CRuleSurfs::Remove(long long vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(surfaces_.size())) Raise(ErrorKind::OutOfRange);
    // Later surfaces move down one position; the removed one lives on while others hold it.
    surfaces_.erase(surfaces_.begin() + (vntIndexKey - 1));
}
