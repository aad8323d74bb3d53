#pragma once
// The stored placement of the main window may lie where no screen is any more (a monitor since
// removed); such a window would open where nobody can see or reach it.
#include <QList>
#include <QRect>

namespace MainPlacement {

// `frame` itself when its title strip can be reached on one of `screens` (available areas);
// otherwise the frame moved, and shrunk if it must, into the first screen. No screens: as is.
QRect OnScreen(const QRect& frame, const QList<QRect>& screens);

} // namespace MainPlacement
