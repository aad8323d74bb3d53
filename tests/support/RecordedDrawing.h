#pragma once
// A window's drawing redone on the recording device, and the check that the lines the display
// engine hands the device are the drawn surfaces': in the cut pen exactly the edges of each
// pattern, or of each model piece as the view projects it (its two edge lists, a hole, the
// first and last generators), in the fold pen exactly its key generators between them and the
// fold lines of its laps. A change to the engine that
// drops, adds, moves or re-pens a line fails it, whatever the picture box makes of the lines.
#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "display/CObjectDisplay.h"
#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "platform/PictureBoxDevice.h"
#include "shapewindow/frmShape.h"
#include "shell/services/Options.h"
#include "tests/support/RecordingDevice.h"

namespace testsupport {

namespace drawing_detail {
// A line between two device pixels, its ends in a fixed order.
using Segment = std::tuple<double, double, double, double>;
inline Segment Between(platform::PixelPoint a, platform::PixelPoint b) {
    if (std::tie(b.x, b.y) < std::tie(a.x, a.y)) std::swap(a, b);
    return {a.x, a.y, b.x, b.y};
}
struct Lines {
    std::set<Segment> cut, fold;
};
inline void AddPath(std::set<Segment>& to, const std::vector<platform::PixelPoint>& path) {
    for (size_t i = 1; i < path.size(); ++i)
        if (!(path[i - 1] == path[i])) to.insert(Between(path[i - 1], path[i]));
}
inline std::string Describe(const std::set<Segment>& lines, size_t most = 3) {
    std::ostringstream os;
    size_t n = 0;
    for (const auto& [x1, y1, x2, y2] : lines) {
        if (n++ == most) {
            os << " ...";
            break;
        }
        os << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    }
    return os.str();
}
inline std::string Difference(const char* pen, const std::set<Segment>& drawn, const std::set<Segment>& expected) {
    std::set<Segment> missing, extra;
    std::set_difference(expected.begin(), expected.end(), drawn.begin(), drawn.end(), std::inserter(missing, missing.end()));
    std::set_difference(drawn.begin(), drawn.end(), expected.begin(), expected.end(), std::inserter(extra, extra.end()));
    std::ostringstream os;
    if (!missing.empty()) os << ' ' << missing.size() << ' ' << pen << " lines not drawn:" << Describe(missing) << ';';
    if (!extra.empty()) os << ' ' << extra.size() << ' ' << pen << " lines drawn beyond the pattern:" << Describe(extra) << ';';
    return os.str();
}
} // namespace drawing_detail

// The window's current view redrawn on a recording device of its picture box's size, then
// the picture box's own drawing restored. Checks that the recorded cut and fold lines are
// exactly the lines of the drawn surfaces' edges and key generators (see above): the world
// patterns in the pattern view, the projected pieces in the model view.
inline ::testing::AssertionResult DrawsItsSurfaces(frmShape& window) {
    using namespace drawing_detail;
    CObjectDisplay& display = *window.Display;
    if (!window.ModelReady || !display.DrawSucceeded()) return ::testing::AssertionFailure() << "nothing is drawn";
    const platform::DrawingDevice& screen = window.pboxGraphicWindow->Device();
    RecordingDevice recorder(screen.PixelWidth(), screen.PixelHeight(), screen.DpiY());
    platform::DrawingDevice* const before = display.DisplayDevice;
    display.DisplayDevice = &recorder;
    const bool redrawn = display.DisplayObject();
    display.DisplayDevice = before;

    Lines expected, drawn;
    const platform::PixelMapping mapping = platform::PixelMapping::FromDevice(recorder);
    auto pixel = [&](const C3DPoint& p) { return mapping.ToPixel(static_cast<float>(p.x), static_cast<float>(p.y)); };
    auto path = [&](const C3DPointsPtr& list) {
        std::vector<platform::PixelPoint> pixels;
        if (list)
            for (const auto& p : *list) pixels.push_back(pixel(*p));
        return pixels;
    };
    int patterns = 0;
    const bool patternView = display.ViewPoint && display.ViewPoint->Patternview;
    const CRuleSurfsPtr surfaces = patternView ? display.Surfaces : display.DisplayedSurfaces();
    if (redrawn && surfaces)
        for (const auto& s : *surfaces) {
            if (!s->List1 || s->List1->Count() < 2) continue;
            ++patterns;
            AddPath(expected.cut, path(s->List1));
            AddPath(expected.cut, path(s->List2));
            if (s->List3 && s->List3->Count() >= 2) AddPath(expected.cut, path(s->List3));
            if (s->LapList1 && s->LapList1->Count() >= 2) AddPath(expected.fold, path(s->LapList1));
            if (s->LapList2 && s->LapList2->Count() >= 2) AddPath(expected.fold, path(s->LapList2));
            const int n = s->List1->Count();
            for (int i = 1; i <= n; ++i) {
                const bool edge = i == 1 || i == n;
                if (!edge && !IsKeyPointFlag(s->List1->Item(i)->Flag)) continue;
                AddPath(edge ? expected.cut : expected.fold, {pixel(*s->List1->Item(i)), pixel(*s->List2->Item(i))});
            }
        }
    const COptions& options = GlobalOptions();
    for (const auto& line : recorder.Polylines()) {
        if (line.pen.style != platform::PenStyle::Solid) continue;
        if (line.pen.color == options.DisplayCutColor) AddPath(drawn.cut, line.points);
        else if (line.pen.color == options.DisplayFoldColor) AddPath(drawn.fold, line.points);
    }
    window.RefreshDisplay();

    if (!redrawn) return ::testing::AssertionFailure() << "the redraw on the recording device failed";
    if (patterns == 0 || expected.cut.empty()) return ::testing::AssertionFailure() << "no surface was drawn";
    const std::string wrong = Difference("cut", drawn.cut, expected.cut) + Difference("fold", drawn.fold, expected.fold);
    if (wrong.empty())
        return ::testing::AssertionSuccess() << patterns << " surfaces, " << expected.cut.size() << " cut and "
                                             << expected.fold.size() << " fold lines";
    return ::testing::AssertionFailure() << patterns << " surfaces:" << wrong;
}

} // namespace testsupport
