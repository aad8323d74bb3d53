/*
 * The design table names Strip as its build step, which copies boxes 0 and 1 into the model.
 */
#include "tests/shapes/test_family/TestFamily.h"

#include "shapewindow/ShapeWindowBuild.h"
#include "tests/shapes/test_family/model/CTestStrip.h"

namespace {
void Strip(ShapeBuild& b) {
    b.Positive(0, 1);
    // Held by reference, so both sizes land in the build's model.
    auto& m = b.Model<CTestStrip>();
    m.Width = b.Value(0);
    m.Length = b.Value(1);
}
} // namespace

const ShapeKindDesign frmTestStrip::Design{
    .category = "Test Strip",
    .helpContextId = 4243,
    .types = {{"TestStrip", {{0, 2150, 1200}, {1, 1125, 2300}}, Strip, {{"Width = ", 0}, {"Length = ", 1}}}},
    .settings = {.LapEnable = 0},
};
