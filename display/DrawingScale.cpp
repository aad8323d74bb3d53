/*
 * Measures how far drawings reach and how much they span, then decides whether they can be drawn.
 * OfDrawing and OfModel walk the same points through EveryPoint and gather them in Bounds, the
 * first as they lie and the second once for each view through its projection. Refusal takes the
 * resulting extents with their names and returns the message for the first limit missed, or
 * nothing.
 */
#include "display/DrawingScale.h"

#include <algorithm>
#include <cmath>

#include "display/DisplayProcesses.h"
#include "platform/Numbers.h"

namespace DrawingScale {

namespace {

// The running extents of a drawing's outline and of the other lines it draws.
struct Bounds {
    struct Box {
        // An empty box has its least values above its greatest, which is what Any tests.
        double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
        void Add(double x, double y) {
            // The four tests are independent because the first point has to set both the least and
            // the greatest value.
            if (x < minX) minX = x;
            if (x > maxX) maxX = x;
            if (y < minY) minY = y;
            if (y > maxY) maxY = y;
        }
        bool Any() const { return minX <= maxX; }
        double Reach() const {
            // The largest coordinate by size, not a diagonal: x from -3 to 2 and y from 1 to 7
            // reach 7.
            return Any() ? std::max(std::max(std::fabs(minX), std::fabs(maxX)), std::max(std::fabs(minY), std::fabs(maxY)))
                         : 0.0;
        }
    };
    Box outline, other;

    void Add(double x, double y, bool onOutline) { (onOutline ? outline : other).Add(x, y); }
    Extent Result() const {
        Extent e;
        // Reach counts the other lines too, while span and fitted come from the outline alone.
        // Without outline points the span stays 0 and fitted false, but the reach is kept.
        e.reach = std::max(outline.Reach(), other.Reach());
        if (!outline.Any()) return e;
        const double dx = outline.maxX - outline.minX, dy = outline.maxY - outline.minY;
        e.span = std::max(dx, dy);
        // A flat outline, say 5 by 0, has span 5 but is not fitted, so Refusal does not judge its
        // size.
        e.fitted = dx != 0.0 && dy != 0.0;
        return e;
    }
};

// Calls `each(point, outline)` for every point a drawing of the surfaces draws: the first and
// second edges make the outline a zoom to the extents fits.
template <typename Each>
void EveryPoint(const CRuleSurfs& surfaces, Each each) {
    auto list = [&](const C3DPointsPtr& points, bool outline) {
        if (!points) return;
        for (const auto& p : *points) each(*p, outline);
    };
    for (const auto& s : surfaces) {
        if (!s) continue;
        list(s->List1, true);
        list(s->List2, true);
        list(s->List3, false);
        list(s->LapList1, false);
        list(s->LapList2, false);
        // A reference point that is not displayed must not widen the reach.
        if (s->RefPointDisplay && s->RefPoint) each(*s->RefPoint, false);
    }
}

QString Number(double v) { return platform::Numbers::FormatGeneral(v); }

} // namespace

Extent OfDrawing(const CRuleSurfs& surfaces) {
    Bounds b;
    EveryPoint(surfaces, [&](const C3DPoint& p, bool outline) { b.Add(p.x, p.y, outline); });
    return b.Result();
}

std::vector<Extent> OfModel(const CRuleSurfs& surfaces, const std::vector<CViewPoint>& views) {
    std::vector<DisplayProcesses::Projection> projections;
    for (const CViewPoint& v : views) projections.emplace_back(v);
    // Entry k belongs to view k and projection k, and the extents come back in that same order.
    std::vector<Bounds> bounds(views.size());
    EveryPoint(surfaces, [&](const C3DPoint& p, bool outline) {
        for (size_t k = 0; k < projections.size(); ++k) {
            const auto [x, y] = projections[k](p);
            bounds[k].Add(x, y, outline);
        }
    });
    std::vector<Extent> extents;
    for (const Bounds& b : bounds) extents.push_back(b.Result());
    return extents;
}

std::optional<QString> Refusal(const std::vector<Drawing>& drawings) {
    // Each limit is tested over all drawings before the next limit, so a drawing too large is
    // reported ahead of an earlier one too small. The negated comparison refuses a NaN reach as
    // well.
    for (const Drawing& d : drawings)
        if (!(d.extent.reach <= kLargest))
            return QStringLiteral("The item is too large to draw: its %1 reaches %2 from the origin, and a drawing "
                                  "must lie within %3 of it.")
                // A reach past the largest double has no number to show.
                .arg(d.name,
                     std::isfinite(d.extent.reach) ? Number(d.extent.reach)
                                                   : QStringLiteral("more than ") + Number(kLargest),
                     Number(kLargest));
    for (const Drawing& d : drawings)
        if (d.extent.fitted && d.extent.span < kSmallest)
            return QStringLiteral("The item is too small to draw: its %1 measures %2 across, and a drawing must "
                                  "measure at least %3.")
                .arg(d.name, Number(d.extent.span), Number(kSmallest));
    // At a reach of 1e6 the least span is 1: an outline 0.5 across is refused, one 2 across
    // passes.
    for (const Drawing& d : drawings)
        if (d.extent.fitted && d.extent.span < kFinest * d.extent.reach)
            return QStringLiteral("The item is too small to draw so far from the origin: its %1 measures %2 across "
                                  "at %3 from it, and a drawing must measure at least %4 of its distance from the "
                                  "origin.")
                .arg(d.name, Number(d.extent.span), Number(d.extent.reach), Number(kFinest));
    // Each fitted drawing is held against the reach of every drawing, fitted or not. A span of
    // 1e-10 allows a reach of 1e20, so another drawing reaching 1e21 is refused. A drawing
    // compared with itself passes, as the test before limits its reach to a million times its
    // span.
    for (const Drawing& small : drawings) {
        if (!small.extent.fitted) continue;
        for (const Drawing& large : drawings)
            if (large.extent.reach > kMostApart * small.extent.span)
                return QStringLiteral("The item cannot be drawn: its %1 measures %2 across while its %3 reaches %4 "
                                      "from the origin, and they may differ in size at most %5 times.")
                    .arg(small.name, Number(small.extent.span), large.name, Number(large.extent.reach),
                         Number(kMostApart));
    }
    return std::nullopt;
}

} // namespace DrawingScale
