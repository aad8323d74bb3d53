#pragma once

// What a redraw is for: the drawing the user sees, or only the extents of the surfaces, for a
// zoom to them that draws everything at once after. A redraw for the extents builds, places
// and checks the surfaces as a whole one does, and leaves out the annotations and the label
// block, which the next redraw writes at its own scale. A pattern lies in the drawing's own
// plane whatever the view, so a pattern view can be fitted within one redraw: it places and
// checks the patterns, appends the view fitted to them as a zoom to the extents would, and
// draws everything in that view; a model view is drawn in full in the current one.
enum class DrawScope { Everything, ExtentsOnly, FittedToExtents };
