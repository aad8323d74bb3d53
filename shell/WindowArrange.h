#pragma once
// The four arrangements of the workspace's child windows. Qt's own tiling makes a grid, so
// the two strip tilings are ours.
class QMdiArea;

namespace WindowArrange {

enum Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };

void Arrange(QMdiArea& area, int arrangement);

// Every open, not minimised child as a full-width strip, one above the other.
void TileHorizontally(QMdiArea& area);
// Every open, not minimised child as a full-height column, side by side.
void TileVertically(QMdiArea& area);
// The minimised children in a row along the bottom of the workspace.
void ArrangeMinimised(QMdiArea& area);

} // namespace WindowArrange
