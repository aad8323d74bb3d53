#include "shell/MainPlacement.h"

#include <algorithm>

namespace MainPlacement {
namespace {
// How much of the top strip must lie on a screen for the window to be grabbed and moved.
constexpr int kStripHeight = 20;
constexpr int kReachableWidth = 60;
} // namespace

QRect OnScreen(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame;
    const QRect strip(frame.left(), frame.top(), frame.width(), std::min(kStripHeight, std::max(1, frame.height())));
    for (const QRect& screen : screens) {
        const QRect common = strip.intersected(screen);
        if (!common.isEmpty() && common.width() >= std::min(kReachableWidth, strip.width()) &&
            frame.top() >= screen.top())
            return frame;
    }
    const QRect& screen = screens.first();
    const int width = std::clamp(frame.width(), 1, screen.width());
    const int height = std::clamp(frame.height(), 1, screen.height());
    const int left = std::clamp(frame.left(), screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(frame.top(), screen.top(), screen.top() + screen.height() - height);
    return {left, top, width, height};
}

} // namespace MainPlacement
