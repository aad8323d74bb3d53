#pragma once
// Every annotation a pattern can carry, asked of a shape window's display before its pattern is
// drawn: true lengths, diagonals, point numbers, grid, frame, the label block below the pattern
// and two dimensions between the edges. The benchmarks and the snapshot tool draw the same set.
#include <memory>

#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "shapewindow/frmShape.h"

namespace testsupport {

inline void RequestEveryAnnotation(frmShape& window) {
    CObjectDisplay& d = *window.Display;
    d.TrueLengthsRequested = d.DiagonalsRequested = d.CoordTableRequested = true;
    d.CoordGridRequested = d.FrameRequested = true;
    d.LabelPoint = std::make_shared<C3DPoint>(0, -100, 0);
    for (int16_t k : {1, 7}) {
        CDimension dim;
        dim.SurfaceNo1 = dim.SurfaceNo2 = 1;
        dim.ListNo1 = 1;
        dim.ListNo2 = 2;
        dim.PointNo1 = k;
        dim.PointNo2 = static_cast<int16_t>(k + 2);
        window.DimensionList->Add(dim);
    }
}

} // namespace testsupport
