#include "shapes/cones_cylinders/frmOffsetCylinder.h"

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRoundToRound.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace {
std::vector<TypePanelDesign> Panels() {
    auto sketch = [](int i) { return QString(":/sketches/OffsetCylinder%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 1440, 360}, {1, 2100, 1980}, {2, 960, 1300}}},
        {sketch(1), {{3, 1440, 360}, {4, 1920, 1980}, {5, 960, 1980}}},
    };
}
} // namespace

frmOffsetCylinder::frmOffsetCylinder(QWidget* parent) : frmShape("Offset Cylinder", Panels(), {}, parent) {
    Q_INIT_RESOURCE(cones_cylinders_roundwin);
}

void frmOffsetCylinder::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2250;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    Multiple = false;
    ResetPatternPlacement();
}

void frmOffsetCylinder::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(1);
    const double halfT = PatternSettings->Thickness / 2;
    auto radius = [&](int box) { return tc.NewDistance(b.Value(box) / 2, 0, 0); };

    double R = 0, offsetX = 0, height = 0;
    switch (Dtype) {
    case 0:
        // A diameter of 0 would pass the thickness check on the mean line and develop into a
        // pattern of no width; refuse it first.
        if (b.Positive(0)) return;
        R = radius(0);
        height = b.Value(1);
        offsetX = b.Value(2); // any offset, negative or 0 included
        if (b.Thickness(0, R, halfT) || b.Greater(1, 0)) return;
        b.Line("Base diameter = ", 0);
        b.Line("Cutting plane height = ", 1);
        b.Line("Offset = ", 2);
        break;
    case 1: {
        if (b.Positive(3)) return;
        R = radius(3);
        const double length = b.Value(5);
        const double angle = MathModule::DegToRad(b.Value(4));
        if (b.Thickness(3, R, halfT) || b.Greater(5, 0) || b.Greater(4, 0) || b.Less(4, 180)) return;
        offsetX = std::cos(angle) * length;
        height = std::sin(angle) * length;
        b.Line("Base diameter = ", 3);
        b.Line("Length = ", 5);
        b.Line("Angle = ", 4);
        break;
    }
    default:
        return;
    }
    b.ThicknessAndCategoryLines();

    auto& model = ModelAs<CRoundToRound>();
    model.Dtype = Dtype;
    model.BaseRad = R;
    model.TopRad = R;
    model.TopOffsetX = offsetX;
    model.Height = height;
    b.Finish();
}
