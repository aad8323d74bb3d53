#pragma once

// What a redraw is for: the drawing the user sees, or only the extents of the surfaces, for a
// zoom to them that draws everything at once after. A redraw for the extents builds, places
// and checks the surfaces as a whole one does, and leaves out the annotations and the label
// block, which the next redraw writes at its own scale.
enum class DrawScope { Everything, ExtentsOnly };
