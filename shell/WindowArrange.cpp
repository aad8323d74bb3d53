/*
 * Lays out the child windows of an MDI workspace. Arrange turns a number into one of four layouts.
 * Both strip tilings go through Tile, which takes its windows from OpenChildren and its space from
 * TileRoom.
 */
#include "shell/WindowArrange.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace WindowArrange {
namespace {

// Creation order keeps each window's strip the same whichever window is active. Hidden children
// are left out of both lists.
QList<QMdiSubWindow*> OpenChildren(QMdiArea& area, bool minimised) {
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder)) {
        if (child->isHidden() || child->isMinimized() != minimised) continue;
        children.append(child);
    }
    return children;
}

// The room the strips share: the workspace less a row for minimised children, if any.
QRect TileRoom(QMdiArea& area) {
    QRect room = area.viewport()->rect();
    const QList<QMdiSubWindow*> icons = OpenChildren(area, true);
    // One row is set aside, as tall as the first minimised child.
    if (!icons.isEmpty()) room.setBottom(room.bottom() - icons.first()->height());
    return room;
}

void Tile(QMdiArea& area, Qt::Orientation stacking) {
    const QList<QMdiSubWindow*> children = OpenChildren(area, false);
    if (children.isEmpty()) return;
    const QRect room = TileRoom(area);
    const int n = int(children.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* child = children[i];
        if (child->isMaximized()) child->showNormal();
        // Integer edges, so that the strips meet without gaps and fill the room exactly.
        if (stacking == Qt::Vertical) {
            // Multiplying before dividing spreads the remainder: a height of 100 for three windows
            // gives edges 0, 33, 66 and 100, so strips of 33, 33 and 34.
            const int top = room.top() + room.height() * i / n;
            const int bottom = room.top() + room.height() * (i + 1) / n;
            child->setGeometry(room.left(), top, room.width(), bottom - top);
        } else {
            const int left = room.left() + room.width() * i / n;
            const int right = room.left() + room.width() * (i + 1) / n;
            child->setGeometry(left, room.top(), right - left, room.height());
        }
    }
}

} // namespace

// The orientation is the direction in which the strips stack, not the one in which they stretch.
void TileHorizontally(QMdiArea& area) { Tile(area, Qt::Vertical); }

void TileVertically(QMdiArea& area) { Tile(area, Qt::Horizontal); }

void ArrangeMinimised(QMdiArea& area) {
    const QRect room = area.viewport()->rect();
    int left = room.left();
    for (QMdiSubWindow* icon : OpenChildren(area, true)) {
        // QRect::bottom() is the last row inside the rectangle, so one is added to reach the edge
        // below it.
        icon->move(left, room.bottom() + 1 - icon->height());
        left += icon->width();
    }
}

void Arrange(QMdiArea& area, int arrangement) {
    switch (arrangement) {
    case Cascade: area.cascadeSubWindows(); break;
    case TileHorizontal: TileHorizontally(area); break;
    case TileVertical: TileVertically(area); break;
    case ArrangeIcons: ArrangeMinimised(area); break;
    // An unknown number leaves the windows as they are.
    default: break;
    }
}

} // namespace WindowArrange
