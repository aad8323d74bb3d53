// Which drawings a view can be fitted to: the limits at their edges, the drawings that get no
// fitted view, and the model measured as each view projects it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "display/CObjectDisplay.h"
#include "display/DisplayProcesses.h"
#include "display/DrawingScale.h"

namespace {

using DrawingScale::Drawing;
using DrawingScale::Extent;

// Makes a collection of one surface whose List1 and List2 are the two edges, point by point in the
// order given. Both lists have to be made before the first point is added.
CRuleSurfs Strip(std::initializer_list<std::array<double, 3>> edge1, std::initializer_list<std::array<double, 3>> edge2) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (const auto& p : edge1) s->List1->Add(C3DPoint(p[0], p[1], p[2]));
    for (const auto& p : edge2) s->List2->Add(C3DPoint(p[0], p[1], p[2]));
    CRuleSurfs all;
    all.Add(s);
    return all;
}

// The arguments come span first while Extent takes the reach first: Fitted(600, 400) is 600 across
// and reaches 400 from the origin.
Extent Fitted(double span, double reach) { return Extent{reach, span, true}; }

} // namespace

TEST(DrawingScale, EachLimitRefusesJustBeyondItAndNotAtIt) {
    using namespace DrawingScale;
    struct Case {
        const char* what;
        std::vector<Drawing> drawings;
        const char* start;  // the refusal's first words; none: drawn
    } cases[] = {
        {"ordinary sizes", {{"pattern", Fitted(600, 400)}, {"model", Fitted(300, 150)}}, nullptr},
        {"as small as may be", {{"pattern", Fitted(kSmallest, kSmallest)}}, nullptr},
        {"smaller", {{"pattern", Fitted(kSmallest * 0.99, kSmallest)}}, "The item is too small to draw: its pattern"},
        {"as far as may be", {{"model", Fitted(kLargest, kLargest)}}, nullptr},
        {"farther", {{"model", Fitted(kLargest, kLargest * 1.01)}}, "The item is too large to draw: its model"},
        {"as fine as may be", {{"model", Fitted(1e9 * kFinest, 1e9)}}, nullptr},
        {"finer", {{"model", Fitted(0.99e9 * kFinest, 1e9)}}, "The item is too small to draw so far from the origin"},
        // A line or a point gets no fitted view of its own: only how far it reaches counts.
        {"a point", {{"model", Extent{1e10, 0, false}}}, nullptr},
        {"a line far out", {{"model", Extent{1e25, 1e-40, false}}}, nullptr},
        {"a point too far", {{"model", Extent{1e31, 0, false}}}, "The item is too large to draw"},
        {"parts as far apart as may be", {{"pattern", Fitted(1e-5, 1e-5)}, {"model", Fitted(1e25, 1e25)}}, nullptr},
        {"farther apart", {{"pattern", Fitted(1e-6, 1e-6)}, {"model", Fitted(1e25, 1.01e24)}},
         "The item cannot be drawn: its pattern measures"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> refusal = Refusal(c.drawings);
        if (!c.start) {
            // The text after << is evaluated only when the expectation fails, so an accepted
            // drawing never has its empty optional dereferenced.
            EXPECT_FALSE(refusal) << c.what << ": " << refusal->toStdString();
            continue;
        }
        // ASSERT leaves the test when there is no refusal, since the next line dereferences it.
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_TRUE(refusal->startsWith(QLatin1String(c.start))) << c.what << ": " << refusal->toStdString();
    }
}

TEST(DrawingScale, AModelIsMeasuredAsEachViewDrawsIt) {
    // A box 10 x 20 x 30 off the origin.
    const CRuleSurfs box = Strip({{100, 0, 0}, {110, 0, 0}, {110, 20, 0}}, {{100, 0, 30}, {110, 20, 30}, {100, 20, 30}});
    std::vector<CViewPoint> views;
    // The views are added in the order of their numbers, so views[n] is standard view n, which the
    // front view below relies on. Item counts from 1, and the view is copied out because its list
    // lasts for one pass.
    for (int16_t n = 0; n <= 8; ++n) {
        CViewList one;
        DisplayProcesses::SetStandardView(n, one);
        views.push_back(*one.Item(1));
    }
    const std::vector<Extent> extents = DrawingScale::OfModel(box, views);
    ASSERT_EQ(extents.size(), views.size());
    CObjectDisplay display;
    for (size_t k = 0; k < views.size(); ++k) {
        // ProjectPoints is given no view, so the display must hold the right one before the two
        // edges are projected.
        display.ViewPoint = std::make_shared<CViewPoint>(views[k]);
        // The four bounds start far outside the box so that the first point replaces them; reach
        // can start at 0 because it takes absolute values.
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300, reach = 0;
        for (const auto& list : {box.Item(1)->List1, box.Item(1)->List2}) {
            const C3DPointsPtr projected = display.ProjectPoints(list);
            for (const auto& p : *projected) {
                minX = std::min(minX, p->x);
                maxX = std::max(maxX, p->x);
                minY = std::min(minY, p->y);
                maxY = std::max(maxY, p->y);
                // Reach is measured from zero and not from the box: an x running from 100 to 110
                // spans 10 but reaches 110.
                reach = std::max({reach, std::fabs(p->x), std::fabs(p->y)});
            }
        }
        EXPECT_DOUBLE_EQ(extents[k].span, std::max(maxX - minX, maxY - minY)) << "view " << k;
        EXPECT_DOUBLE_EQ(extents[k].reach, reach) << "view " << k;
        EXPECT_TRUE(extents[k].fitted) << "view " << k;
    }
    // Seen from the front, a flat strip lying on the ground is a line: no view is fitted to it.
    const CRuleSurfs flat = Strip({{0, 0, 0}, {50, 0, 0}}, {{0, 10, 0}, {50, 10, 0}});
    // The strip is 50 along x, 10 along y and level in z. A span of 10 and not 50 shows that this
    // view looks along x, where the strip has a width but no height.
    const Extent line = DrawingScale::OfModel(flat, {views[5]})[0];
    EXPECT_FALSE(line.fitted);
    EXPECT_NEAR(line.span, 10, 1e-12);
}
