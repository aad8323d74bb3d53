#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CPipeToBend.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace {

// Boxes 0 to 4: pipe diameter, bend diameter, bend centre-line radius, pipe centre height, pipe
// length.
void PipeIntoBend(ShapeBuild& b) {
    // A diameter of 0 would pass the thickness check with no thickness and build a pipe of no size.
    b.Positive(0);
    const double rp = b.Radius(0);
    // The bend's tube is the bend's own: its diameter goes to the model as typed.
    const double rb = b.Value(1) / 2;
    const double R = b.Value(2);
    const double H = b.Value(3);
    b.Thickness(0, rp, b.HalfThickness());
    // The pipe fits inside the bend's tube, between its base and its top.
    b.AtLeast(1, Computed(2 * rp));
    b.AtLeast(3, Computed(rp));
    b.AtLeast(2, Computed(rb));
    b.AtMost(3, Computed(R + rb - rp));
    // The free end lies beyond the farthest point of the cut, where the pipe's bottom meets the
    // bend's outside.
    b.Greater(4, Computed(MathModule::OtherLeg(H - rp, R + rb)));

    auto& m = b.Model<CPipeToBend>();
    m.BendRadius = rb;
    m.BendCLRadius = R;
    m.PipeRadius = rp;
    m.PipeCLHeight = H;
    m.PipeLength = b.Value(4);
    m.TemplateType = b.Settings().TemplateType;
    m.Thickness = b.Settings().Thickness;
}

} // namespace

const ShapeKindDesign frmPipeToBend::Design{
    .category = "Pipe to Bend",
    .helpContextId = 2470,
    .types = {
        {.sketch = "PipeToBend0",
         .boxes = {{0, 2160, 840}, {1, 960, 2220}, {2, 180, 1620}, {3, 1860, 1440}, {4, 780, 120}},
         .build = PipeIntoBend,
         .lines = {{"Pipe diameter = ", 0}, {"Bend diameter = ", 1}, {"Bend center line radius = ", 2},
                   {"Pipe center height = ", 3}, {"Pipe length = ", 4}},
         // The pipe's seam is its bottom generator, its shortest, whatever the join angle.
         .seamAtZero = true},
    },
    .settings = {.LapEnable = LapBits::All, .TemplateTypeEnabled = true},
    .multiple = true,
};
