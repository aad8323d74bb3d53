#pragma once
// One open polyline on a drawing device in the pen of one of five line types (LinePen). On
// the printer every line is black. Points are converted to pixels as they arrive, with the
// device's scale as it was when the device was assigned; Draw hands the whole list to the
// device at once.
#include <cstdint>
#include <vector>

#include "geometry/C3DPoint.h"
#include "platform/DrawingDevice.h"

// The line types, each drawn in its own pen.
namespace LinePen {
inline constexpr int16_t Cut = 1;       // cut lines: cut colour, solid, 1 pixel (4 on the printer)
inline constexpr int16_t Fold = 2;      // fold lines and laps: fold colour, solid, 1 pixel
inline constexpr int16_t Dimension = 3; // dimensions, frame, reference cross: dimension colour, solid
inline constexpr int16_t Grid = 4;      // ordinate grid: dimension colour, dotted, 1 pixel
inline constexpr int16_t Diagonal = 5;  // diagonals: dimension colour, dotted, 1 pixel
} // namespace LinePen

class CPolyline {
public:
    // A LinePen.
    int16_t LineType() const { return lineType_; }
    void SetLineType(int16_t t) { lineType_ = t; }
    bool PrintRequested() const { return printRequested_; }
    void SetPrintRequested(bool p) { printRequested_ = p; }

    // Keeps the device (not owned) and fixes the pixel conversion from its current scale;
    // fails with a division error when that scale spans no width or height.
    void SetDevice(platform::DrawingDevice* objDevice);

    // Appends a point in world units; fails with an overflow error when its pixel is not
    // finite, and with an absent-object error before a device is assigned.
    void Point(float sngX, float sngY);
    // Room for `count` points, where the caller knows how many come.
    void Reserve(int count) { points_.reserve(static_cast<size_t>(count < 0 ? 0 : count)); }
    // Sets the pen and draws the collected points as one polyline (one point draws nothing),
    // then empties the list. With no point collected it fails with an out-of-range error.
    void Draw();

    // Forgets the points collected, keeping their room.
    void Clear() { points_.clear(); }

    // The pen of the current line type, colours read from the global options now.
    platform::Pen SetPen() const;
    int PointCount() const { return static_cast<int>(points_.size()); }

private:
    friend class CPolylineRun;
    int16_t lineType_ = 0;
    bool printRequested_ = false;
    platform::DrawingDevice* device_ = nullptr;
    platform::PixelMapping mapping_;
    std::vector<platform::PixelPoint> points_;
};

// Lines of one line type handed to the device in one call (DrawingDevice::Polylines), in the
// order they were added, each converted and checked as CPolyline converts and checks it: the
// fold lines of a pattern, or its cut edges. The lines added go to the device at Draw, or when
// the run goes out of scope: a failure while adding a line leaves those before it drawn, as
// drawing them one by one would.
class CPolylineRun {
public:
    // The device (not owned) and its current scale, as CPolyline::SetDevice takes them.
    CPolylineRun(platform::DrawingDevice* device, int16_t lineType, bool printRequested);
    ~CPolylineRun();
    CPolylineRun(const CPolylineRun&) = delete;
    CPolylineRun& operator=(const CPolylineRun&) = delete;

    void Reserve(int points, int lines);
    // The line from A to B.
    void Line(const C3DPoint& A, const C3DPoint& B);
    // The polyline through the points of L; an empty list fails with an out-of-range error.
    void Line(const C3DPoints& L);
    // Hands the lines added so far to the device.
    void Draw();

private:
    void Add(const C3DPoint& p);

    CPolyline pen_; // the device, the conversion and the pen of the line type
    platform::PolylineRun run_;
};
