#include "shapes/cones_cylinders/frmRightCylinder.h"

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRightCylinder.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

static void InitSketches() { Q_INIT_RESOURCE(cones_cylinders); }

namespace {
std::vector<TypePanelDesign> Panels() {
    InitSketches(); // before the panels load their sketches
    auto sketch = [](int i) { return QString(":/sketches/RightCylinder%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 1140, 2280}, {1, 60, 1140}}},
        {sketch(1), {{2, 1320, 2220}, {3, 180, 1260}, {4, 1980, 600}}},
        {sketch(2), {{5, 1140, 2160}, {6, 60, 1020}, {7, 2160, 1380}}},
        {sketch(3), {{8, 1140, 2100}, {9, 60, 1020}, {10, 360, 600}, {11, 2100, 660}}},
        {sketch(4), {{12, 1140, 2220}, {13, 60, 1080}, {14, 2160, 480}, {15, 2160, 1650}, {21, 60, 1920}}},
        {sketch(5), {{16, 1140, 2220}, {17, 60, 1080}, {18, 2100, 540}, {19, 360, 540}, {20, 1860, 0}}},
    };
}
} // namespace

frmRightCylinder::frmRightCylinder(QWidget* parent) : frmShape("Right Cylinder", Panels(), {}, parent) {}

void frmRightCylinder::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2150;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    PatternSettings->TemplateTypeEnabled = true;
    Multiple = false;
    ResetPatternPlacement();
}

void frmRightCylinder::AfterTypeChange() {
    if (Dtype == 0 || Dtype == 1 || Dtype == 2 || Dtype == 4) {
        PatternSettings->JoinAngleDisable = false;
    } else {
        PatternSettings->JoinAngle = 0;
        PatternSettings->JoinAngleDisable = true;
    }
}

void frmRightCylinder::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(1);
    const double halfT = PatternSettings->Thickness / 2;
    auto radius = [&](int box) { return tc.NewDistance(b.Value(box) / 2, 0, 0); };

    double R = 0, h1 = 0, a1 = 0, a2 = 0, a3 = 0, offset = 0, rotation = 0;
    using namespace ErrorModule;
    switch (Dtype) {
    case 0:
        if (b.Positive(0) || b.Positive(1)) return;
        R = radius(0);
        if (b.Thickness(0, R, halfT)) return;
        h1 = b.Value(1);
        b.Line("Base diameter = ", 0);
        b.Line("Cutting plane height = ", 1);
        break;
    case 1: {
        if (b.Positive(2) || b.Positive(3)) return;
        R = radius(2);
        if (b.Thickness(2, R, halfT)) return;
        const double L = RadToDeg(std::atan(b.Value(3) / R));
        if (b.Greater(4, -L) || b.Less(4, L)) return;
        h1 = b.Value(3);
        a1 = -DegToRad(b.Value(4));
        b.Line("Base diameter = ", 2);
        b.Line("Cutting plane height = ", 3);
        b.Line("Cutting plane angle = ", 4);
        break;
    }
    case 2:
        if (b.Positive(5) || b.Positive(6) || b.Positive(7)) return;
        R = radius(5);
        if (b.Thickness(5, R, halfT)) return;
        h1 = (b.Value(6) + b.Value(7)) / 2;
        a1 = -std::atan((b.Value(6) - b.Value(7)) / (2 * R));
        b.Line("Base diameter = ", 5);
        b.Line("Height 1 = ", 6);
        b.Line("Height 2  = ", 7);
        break;
    case 3: {
        if (b.Positive(8) || b.Positive(9)) return;
        R = radius(8);
        if (b.Thickness(8, R, halfT)) return;
        PatternSettings->JoinAngle = 0;
        const double L = RadToDeg(std::atan(b.Value(9) / R));
        if (b.Greater(10, -90) || b.Less(10, L) || b.Greater(11, -90) || b.Less(11, L)) return;
        h1 = b.Value(9);
        a1 = DegToRad(b.Value(10));
        a3 = DegToRad(b.Value(11));
        offset = 0;
        b.Line("Base diameter = ", 8);
        b.Line("Cutting plane height = ", 9);
        b.Line("Cutting plane angle 1 = ", 10);
        b.Line("Cutting plane angle 2 = ", 11);
        break;
    }
    case 4: {
        if (b.Positive(12) || b.Positive(13)) return;
        R = radius(12);
        if (b.Thickness(12, R, halfT)) return;
        const double H = b.Value(13);
        const double L1 = RadToDeg(std::atan(H / R));
        if (b.Greater(14, -L1) || b.Less(14, L1)) return;
        a1 = -DegToRad(b.Value(14));
        // The bottom plane may not tilt so far that it meets the top over the circle.
        const double C = a1 > 0 ? H - std::tan(a1) * R : H + std::tan(a1) * R;
        const double L2 = RadToDeg(std::atan(C / R));
        if (b.Greater(15, -L2) || b.Less(15, L2)) return;
        h1 = H;
        a2 = -DegToRad(b.Value(15));
        rotation = DegToRad(b.Value(21));
        b.Line("Base diameter = ", 12);
        b.Line("Cutting plane height = ", 13);
        b.Line("Cutting plane angle 1 = ", 14);
        b.Line("Cutting plane angle 2 = ", 15);
        b.Line("Rotation of base = ", 21);
        break;
    }
    case 5: {
        if (b.Positive(16) || b.Positive(17)) return;
        R = radius(16);
        if (b.Thickness(16, R, halfT)) return;
        if (b.Greater(20, -R) || b.Less(20, R)) return;
        const double off = b.Value(20);
        const double L = RadToDeg(std::atan(b.Value(17) / (R - off)));
        if (b.Greater(18, -90) || b.Less(18, L)) return;
        const double L2 = RadToDeg(std::atan(b.Value(17) / (R + off)));
        if (b.Greater(19, -90) || b.Less(19, L2)) return;
        PatternSettings->JoinAngle = 0;
        h1 = b.Value(17);
        a1 = DegToRad(b.Value(19));
        a3 = DegToRad(b.Value(18));
        offset = off;
        b.Line("Base diameter = ", 16);
        b.Line("Cutting plane height = ", 17);
        b.Line("Cutting plane angle 1 = ", 19);
        b.Line("Cutting plane angle 2 = ", 18);
        b.Line("Offset = ", 20);
        break;
    }
    default:
        return;
    }
    b.ThicknessAndCategoryLines();

    auto& model = ModelAs<CRightCylinder>();
    model.Dtype = Dtype;
    model.BaseRad = R;
    model.CPHeight1 = h1;
    model.CPHeight2 = 0;
    model.CPAngle1 = a1;
    model.CPAngle2 = a2;
    model.CPAngle3 = a3;
    model.Offset = offset;
    model.Rotation = rotation;
    model.TemplateType = PatternSettings->TemplateType;
    model.Thickness = PatternSettings->Thickness;
    b.Finish();
}
