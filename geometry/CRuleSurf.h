#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "C3DPoint.h"

// A ruled surface given by two generator curves (generator i joins List1(i) and List2(i)),
// or the flat pattern developed from one. Members are shared handles: reading one hands out
// the stored object itself.
class CRuleSurf {
public:
    bool RefPointDisplay = false;
    C3DPointPtr RefPoint;
    std::shared_ptr<void> DimensionList; // stored and returned only
    C3DPointsPtr LapList1;
    C3DPointsPtr LapList2;
    C3DPointsPtr List3;
    C3DPointsPtr List2;
    C3DPointsPtr List1;

    // Translates the whole surface by ToPoint - BPoint. Lists are replaced, not changed, so
    // other holders of the old lists keep the old coordinates. The points are taken by value:
    // callers pass points of this very surface.
    void Move(C3DPoint BPoint, C3DPoint ToPoint);
    C3DPointsPtr MoveList(const C3DPointsPtr& List, const C3DPoint& FromPt, const C3DPoint& ToPt) const;
    // Rotates about BasePoint in the plane normal to Axis (1 (y,Z), 2 (x,Z), 3 (x,y)).
    void Rotate(int16_t Axis, C3DPoint BasePoint, double RotationAngle);
    // ListNo 1 List1, 2 List2, 3 List3, 4 LapList1, 5 LapList2; others do nothing.
    void RotateList(int16_t ListNo, int16_t Axis, C3DPoint BasePoint, double RotationAngle);

    // Rotate(3, BasePoint, RotationAngle) and then Move(From, To), with the same coordinates
    // to the last bit, in one pass: every list and the reference mark replaced once.
    void TurnAndMove(C3DPoint BasePoint, double RotationAngle, C3DPoint From, C3DPoint To);

    C3DPointsPtr& ListByNo(int16_t ListNo); // 1..5 as RotateList; out of range otherwise

private:
    static C3DPoint MovePoint(const C3DPoint& P, const C3DPoint& From, const C3DPoint& To);
    static C3DPoint RotatePoint(int16_t Axis, const C3DPoint& P, const C3DPoint& BasePoint, double RotationAngle);
};

using CRuleSurfPtr = std::shared_ptr<CRuleSurf>;

// A new surface ruled between two generator curves.
inline CRuleSurfPtr RuledBetween(C3DPointsPtr list1, C3DPointsPtr list2) {
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

// An ordered list of surfaces, positions from 1. Add makes a new member that shares the
// given surface's lists and reference mark.
class CRuleSurfs {
public:
    CRuleSurfPtr Add(const CRuleSurfPtr& surface); // absent object when null
    CRuleSurfPtr Item(long long vntIndexKey) const;
    int32_t Count() const { return static_cast<int32_t>(surfaces_.size()); }
    void Remove(long long vntIndexKey);
    auto begin() const { return surfaces_.begin(); }
    auto end() const { return surfaces_.end(); }

private:
    std::vector<CRuleSurfPtr> surfaces_;
};

using CRuleSurfsPtr = std::shared_ptr<CRuleSurfs>;
