#include "shapes/cones_cylinders/frmRoundToRound.h"

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRoundToRound.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;

namespace {
std::vector<TypePanelDesign> Panels() {
    auto sketch = [](int i) { return QString(":/sketches/RoundToRound%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 1380, 2220}, {1, 1680, 240}, {2, 120, 1320}, {3, 120, 360}}},
        {sketch(1), {{4, 1080, 2340}, {5, 1860, 540}, {6, 120, 1560}, {7, 1320, 0}, {8, 120, 660}}},
        // The "90" at the right angle between the upright top and the base is part of the sketch.
        {sketch(2), {{9, 1020, 2280}, {10, 2160, 960}, {11, 120, 1500}, {12, 1380, 120}}},
    };
}
} // namespace

frmRoundToRound::frmRoundToRound(QWidget* parent) : frmShape("Round to Round", Panels(), {}, parent) {
    Q_INIT_RESOURCE(cones_cylinders_roundwin);
}

void frmRoundToRound::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2280;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    Multiple = false;
    ResetPatternPlacement();
}

void frmRoundToRound::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(1);
    const double halfT = PatternSettings->Thickness / 2;
    auto radius = [&](int box) { return tc.NewDistance(b.Value(box) / 2, 0, 0); };

    double baseRad = 0, topRad = 0, height = 0, offsetX = 0, tiltY = 0;
    switch (Dtype) {
    case 0:
        if (b.Positive(0) || b.Positive(1) || b.Positive(2)) return;
        if (b.AtLeast(3, -90) || b.AtMost(3, 90)) return;
        baseRad = radius(0);
        topRad = radius(1);
        height = b.Value(2);
        offsetX = 0;
        // The model turns +x towards +z; the sketch has the top higher on the left.
        tiltY = -DegToRad(b.Value(3));
        if (b.Thickness(0, baseRad, halfT) || b.Thickness(1, topRad, halfT)) return;
        b.Line("Base diameter = ", 0);
        b.Line("Top diameter = ", 1);
        b.Line("Cutting plane height = ", 2);
        b.Line("Cutting plane angle 1 = ", 3);
        break;
    case 1:
        if (b.Positive(4) || b.Positive(5) || b.Positive(6)) return;
        if (b.AtLeast(8, -90) || b.AtMost(8, 90)) return;
        baseRad = radius(4);
        topRad = radius(5);
        height = b.Value(6);
        offsetX = b.Value(7); // any offset, negative or 0 included
        tiltY = -DegToRad(b.Value(8));
        if (b.Thickness(4, baseRad, halfT) || b.Thickness(5, topRad, halfT)) return;
        b.Line("Base diameter = ", 4);
        b.Line("Top diameter = ", 5);
        b.Line("Cutting plane height = ", 6);
        b.Line("Offset X = ", 7);
        b.Line("Cutting plane angle 1 = ", 8);
        break;
    case 2:
        if (b.Positive(9) || b.Positive(10) || b.Positive(11)) return;
        baseRad = radius(9);
        topRad = radius(10);
        height = b.Value(11);
        offsetX = b.Value(12);
        if (b.Thickness(9, baseRad, halfT) || b.Thickness(10, topRad, halfT)) return;
        tiltY = -MathModule::HalfPi; // the top stands upright
        b.Line("Base diameter = ", 9);
        b.Line("Top diameter = ", 10);
        b.Line("Cutting plane height = ", 11);
        b.Line("Offset X = ", 12);
        break;
    default:
        return;
    }
    b.ThicknessAndCategoryLines();

    auto& model = ModelAs<CRoundToRound>();
    model.Dtype = Dtype;
    model.TopRad = topRad;
    model.BaseRad = baseRad;
    model.TopOffsetX = offsetX;
    model.TopTiltY = tiltY;
    model.Height = height;
    b.Finish();
}
