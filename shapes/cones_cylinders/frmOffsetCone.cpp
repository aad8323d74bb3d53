#include "shapes/cones_cylinders/frmOffsetCone.h"

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "shapes/cones_cylinders/COffsetCone.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"

namespace {
std::vector<TypePanelDesign> Panels() {
    auto sketch = [](int i) { return QString(":/sketches/OffsetCone%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 780, 2220}, {1, 1620, 480}, {2, 2160, 1440}, {3, 1200, 60}}},
        // The "90" at the right angle between the base and the vertical side is part of the sketch.
        {sketch(1), {{4, 1020, 2220}, {5, 1320, 60}, {6, 60, 1140}}},
    };
}
} // namespace

frmOffsetCone::frmOffsetCone(QWidget* parent) : frmShape("Offset Cone", Panels(), {}, parent) {
    Q_INIT_RESOURCE(cones_cylinders_roundwin);
}

void frmOffsetCone::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2220;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    Multiple = false;
    ResetPatternPlacement();
}

void frmOffsetCone::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(1);
    const double halfT = PatternSettings->Thickness / 2;
    auto radius = [&](int box) { return tc.NewDistance(b.Value(box) / 2, 0, 0); };
    auto notZero = [&](int box) { return ErrorModule::CheckNotEqual(b.Box(box), 0); };

    double R = 0, r = 0, H = 0, offset = 0;
    switch (Dtype) {
    case 0:
        if (b.Positive(0) || b.Positive(1) || notZero(2) || notZero(3)) return;
        R = radius(0);
        r = radius(1);
        H = b.Value(2);
        offset = b.Value(3);
        if (b.Thickness(0, R, halfT) || b.Thickness(1, r, halfT) || b.Less(1, b.Value(0))) return;
        b.Line("Base diameter = ", 0);
        b.Line("Top diameter = ", 1);
        b.Line("Cutting plane height = ", 2);
        b.Line("Offset = ", 3);
        break;
    case 1:
        if (b.Positive(4) || b.Positive(5) || notZero(6)) return;
        R = radius(4);
        r = radius(5);
        H = b.Value(6);
        if (b.Thickness(4, R, halfT) || b.Thickness(5, r, halfT) || b.Less(5, b.Value(4))) return;
        // The top circle touches the vertical through the base circle's point (R, 0, 0).
        offset = R - r;
        b.Line("Base diameter = ", 4);
        b.Line("Top diameter = ", 5);
        b.Line("Cutting plane height = ", 6);
        break;
    default:
        return;
    }
    b.ThicknessAndCategoryLines();

    // R - r is (D - d) / 2 on every material line, which the check above keeps above 0.
    auto& model = ModelAs<COffsetCone>();
    model.Dtype = Dtype;
    model.ApexPt = C3DPoint(offset * R / (R - r), 0, H * R / (R - r));
    model.BaseRad = R;
    model.CPHeight = H;
    b.Finish();
}
