#include <cmath>

#include "geometry/MathModule.h"
#include "shapes/breeches/Breeches.h"
#include "shapes/breeches/model/CBreech.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;

namespace {

// One type's build: its boxes are the diameter, the length and then the angles from each pipe
// to the next but the last, which closes the turn.
void Pipes(ShapeBuild& b, int first, int pipes) {
    const int D = first, L = first + 1, A = first + 2, typed = pipes - 1;
    const double R = b.Radius(D);
    // A pipe of no diameter passes the allowance when there is no thickness: it is no breech.
    if (R == 0 && b.Settings().Thickness == 0) b.Positive(D);
    b.Thickness(D, R, b.HalfThickness());
    b.Greater(L, 0);
    double limit = 360;
    for (int k = A; k < A + typed; ++k) {
        b.Greater(k, 0);
        // The first angle against the full turn, each further one against what is left of it.
        if (k == A) b.Less(k, 360);
        else b.Less(k, Computed(limit));
        limit -= b.Value(k);
    }
    // Every mitre stays at or above the open end: at least R cot(A/2) for each angle A between
    // neighbours, the closing one included.
    double bound = 0, sum = 0;
    double angles[4] = {0, 0, 0, 0};
    auto take = [&](double a) {
        const double v = R / std::tan(a / 2);
        if (v > bound) bound = v;
    };
    for (int i = 0; i < typed; ++i) {
        angles[i] = DegToRad(b.Value(A + i));
        sum += angles[i];
        take(angles[i]);
    }
    take(MathModule::TwoPi - sum);
    b.AtLeast(L, Computed(bound));
    // Each pipe's mitred top is a two-plane end.
    b.FoldLinesAtMost(CRightCylinder::MostTwoPlaneFoldLines);

    b.Line("Pipe diameter = ", D);
    b.Line("Pipe length = ", L);
    b.Text("Number of pipes = " + QString::number(pipes));
    for (int i = 0; i < typed; ++i) b.Line(QString("Angle %1 = ").arg(i + 1), A + i);

    auto& m = b.Model<CBreech>();
    m.BaseRad = R;
    m.PipeLength1 = b.Value(L);
    m.PipeAngle1 = angles[0];
    m.PipeAngle2 = angles[1];
    m.PipeAngle3 = angles[2];
    m.PipeAngle4 = angles[3];
    m.Miscellaneous = b.Window().Miscellaneous;
    m.KerfSpacing = b.Settings().KerfSpacing;
    m.TemplateType = b.Settings().TemplateType;
    m.Thickness = b.Settings().Thickness;
}

} // namespace

const ShapeKindDesign frmBreech::Design{
    .category = "Breech",
    .helpContextId = 2230,
    .types = {
        {.sketch = "Breech0",
         .boxes = {{0, 300, 2400}, {1, 120, 1620}, {2, 1800, 1740}, {3, 1140, 120}},
         .build = [](ShapeBuild& b) { Pipes(b, 0, 3); },
         .seamAtZero = true},
        {.sketch = "Breech1",
         .boxes = {{4, 300, 2400}, {5, 120, 1620}, {6, 1500, 2160}, {7, 1980, 1200}, {8, 1200, 120}},
         .build = [](ShapeBuild& b) { Pipes(b, 4, 4); },
         .seamAtZero = true},
        {.sketch = "Breech2",
         .boxes = {{9, 300, 2400}, {10, 120, 1620}, {11, 1500, 2160}, {12, 1980, 1260}, {13, 1620, 300}, {14, 660, 0}},
         .build = [](ShapeBuild& b) { Pipes(b, 9, 5); },
         .seamAtZero = true},
    },
    .settings = {.LapEnable = LapBits::Seam, .TemplateTypeEnabled = true, .KerfEnabled = true},
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"Arrange Horizontally", 180, 300, 1800, 195}, {"Arrange Vertically", 180, 600, 1800, 195}},
                      .chosen = OptionGroupDesign::NoneChosen,
                      .setsMiscellaneous = true,
                      .requiredForPattern = true,
                      .onPatternFrame = true}},
    .diagonalsAllowed = true,
    .multiple = true,
};
