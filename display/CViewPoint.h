#pragma once
// A view: pattern or model, the direction the model is seen from, the drawing point at the
// centre of the window and the magnification. A window keeps the views it has shown in a
// CViewList; the last one is the current view.
#include <memory>

#include "display/OrderedList.h"

class CViewPoint {
public:
    double AroundZ = 0.0;   // radians: azimuth of the viewing direction (model views)
    double FromXY = 0.0;    // radians: elevation; exactly 1.570796326794895 is straight down
    double PanX = 0.0;      // drawing point at the centre of the window
    double PanY = 0.0;
    double ZoomFactor = 0.0;
    bool Patternview = false;
    bool operator==(const CViewPoint&) const = default;
};

using CViewPointPtr = std::shared_ptr<CViewPoint>;

// The view history; views are only appended or the last one removed, never changed.
class CViewList : public OrderedList<CViewPoint> {};

using CViewListPtr = std::shared_ptr<CViewList>;
