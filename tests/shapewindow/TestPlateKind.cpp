/*
 * Makes a flat rectangular plate, a small shape kind for trying out the common shape window. The
 * design links each type's boxes to a step, Rectangle or Square, which checks them and sets the
 * Width and Height of a CTestPlate. The model and the pattern are then both made by Plate from
 * those two sizes, so the drawn extents equal them.
 */
#include "tests/shapewindow/TestPlateKind.h"

#include "shapewindow/ShapeWindowBuild.h"

namespace {
CRuleSurfPtr Plate(double width, double height, int32_t segs) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int32_t i = 0; i <= segs; ++i) {
        // Each edge gets segs + 1 points, both ends included; segs must not be 0, as x would then
        // be 0 / 0.
        const double x = width * i / segs;
        s->List1->Add(C3DPoint(x, height, 0, 0));
        s->List2->Add(C3DPoint(x, 0, 0, 0));
    }
    return s;
}

void Rectangle(ShapeBuild& b) {
    b.Positive(0, 1);
    auto& m = b.Model<CTestPlate>();
    m.Width = b.Value(0);
    m.Height = b.Value(1);
}

void Square(ShapeBuild& b) {
    b.Positive(2, 3);
    // Side 100 and margin 10 give 120; the second option doubles only the width, to 240.
    const double side = b.Value(2) + 2 * b.Value(3);
    auto& m = b.Model<CTestPlate>();
    m.Width = b.Window().Miscellaneous == 2 ? 2 * side : side;
    m.Height = side;
}
} // namespace

void CTestPlate::ConstructSurfaces() { ModelSurface = Plate(Width, Height, segs); }
void CTestPlate::DevelopSurfaces() { PatternSurface = Plate(Width, Height, segs); }

const ShapeKindDesign frmTestPlate::Design{
    .category = "Test Plate",
    .helpContextId = 4242,
    .types = {
        {"", {{0, 100, 100}, {1, 100, 600}}, Rectangle, {{"Width = ", 0}, {"Height = ", 1}}},
        {"", {{2, 100, 100}}, Square, {{"Side = ", 2}, {"Margin = ", 3}}, true},
    },
    .overflow = {{}, {"", {{3, 100, 100}}}},
    .settings = {.LapEnable = 0, .KerfEnabled = true},
    .optionGroups = {{"optPatternSelect", 1, false, {{"One", 100, 1200}, {"Two", 100, 1500}}, 0, true}},
    .moreCaption = "Margin",
};
