#include "C3DPoint.h"

#include "GeometryError.h"

using geometry::ErrorKind;
using geometry::Raise;

C3DPointPtr C3DPoints::Add(const C3DPoint& p) {
    auto stored = std::make_shared<C3DPoint>(p);
    points_.push_back(stored);
    return stored;
}

C3DPointPtr C3DPoints::Add(const C3DPointPtr& p) {
    if (!p) Raise(ErrorKind::AbsentObject);
    return Add(*p);
}

C3DPointPtr C3DPoints::Item(long long vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    return points_[static_cast<size_t>(vntIndexKey - 1)];
}

void C3DPoints::Remove(long long vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    points_.erase(points_.begin() + (vntIndexKey - 1));
}

namespace GlobalProcesses {
C3DPointsPtr FilterPointsByFlag(const C3DPointsPtr& list) {
    if (!list) Raise(ErrorKind::AbsentObject);
    auto result = NewPoints();
    for (const auto& p : *list)
        if (IsKeyPointFlag(p->Flag)) result->Add(*p);
    return result;
}
} // namespace GlobalProcesses
