#pragma once
// A user dimension records each of its ends as a point reference (surface number, list
// number, point number) that every redraw resolves against the freshly built patterns, so
// the dimension follows the shape. List numbers: 0 the surface's reference point (point 0),
// 1 to 3 List1 to List3 (points from 1), 5 a corner of the extents rectangle (1 to 5, the
// surface number unused); any other number does not resolve.
#include <cstdint>
#include <memory>

#include "display/OrderedList.h"

class CDimension {
public:
    int16_t SurfaceNo2 = 0;
    int16_t SurfaceNo1 = 0;
    int16_t ListNo2 = 0;
    int16_t ListNo1 = 0;
    int16_t PointNo2 = 0;
    int16_t PointNo1 = 0;
    bool operator==(const CDimension&) const = default;
};

using CDimensionPtr = std::shared_ptr<CDimension>;

// The dimensions of one shape window, in the order added.
class CDimensions : public OrderedList<CDimension> {};

using CDimensionsPtr = std::shared_ptr<CDimensions>;
