#pragma once
// Whether a model and its patterns can be drawn: the picture is mapped to pixels in single
// precision, from the view's centre and the width it spans, so a drawing too small, too large
// or too far from the origin for its size has no scale to be drawn in. The build refuses such
// sizes before anything is shown rather than have a later view fail.
#include <QString>

#include <optional>
#include <vector>

#include "display/CViewPoint.h"
#include "geometry/CRuleSurf.h"

namespace DrawingScale {

// The least a drawing may measure across (its outline's larger side), and the farthest any of
// its points may lie from the origin: far beyond any part, well within single precision.
inline constexpr double kSmallest = 1e-30;
inline constexpr double kLargest = 1e30;
// The least a drawing may measure across for its distance from the origin: a view centred on
// it then still spans about eight steps of single precision.
inline constexpr double kFinest = 1e-6;
// The most one drawing may reach beside the smallest of the others (the view buttons keep the
// last view's centre and magnification for the first drawing of the next): its pixels stay
// finite.
inline constexpr double kMostApart = 1e30;

// What one drawing spans: the largest x or y of any line it draws, and the larger side of its
// outline (the first and second edges of its surfaces, as a zoom to the extents fits them).
struct Extent {
    double reach = 0.0;
    double span = 0.0;
    // The outline has a width and a height: a zoom to the extents fits a view to it.
    bool fitted = false;
};

// The surfaces as they lie (the patterns, turned and moved as the display draws them).
Extent OfDrawing(const CRuleSurfs& surfaces);
// The model surfaces seen in each of the views, in one pass over their points.
std::vector<Extent> OfModel(const CRuleSurfs& surfaces, const std::vector<CViewPoint>& views);

// One drawing of the item: what it is called in a message ("pattern", "model") and its extent.
struct Drawing {
    QString name;
    Extent extent;
};

// The text of the refusal, naming the first drawing that cannot be drawn and the limit it
// misses; nothing when every one can be.
std::optional<QString> Refusal(const std::vector<Drawing>& drawings);

} // namespace DrawingScale
