#include "shapes/cones_cylinders/frmRightCone1.h"

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRightCone.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/Messages.h"
#include "shell/services/CPatternSettings.h"

static void InitRightConeSketches() { Q_INIT_RESOURCE(cones_cylinders_conewin); }

namespace {
// The three variants share the base diameter (D1, below), the top diameter (D2, above) and
// differ in the third box: the apex height at the right, the top plane's height at the left,
// or the included angle on an arc across the cone.
std::vector<TypePanelDesign> Panels() {
    InitRightConeSketches(); // before the panels load their sketches
    auto sketch = [](int i) { return QString(":/sketches/RightCone%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 1150, 2220}, {1, 1150, 710}, {2, 2220, 1030}}},
        {sketch(1), {{3, 1150, 2220}, {4, 1150, 710}, {5, 50, 1470}}},
        {sketch(2), {{6, 1150, 2220}, {7, 1150, 710}, {8, 1150, 1470}}},
    };
}
} // namespace

frmRightCone1::frmRightCone1(QWidget* parent) : frmShape("Right Cone", Panels(), {}, parent) {}

void frmRightCone1::InitialiseShape() {
    Dtype = 1;
    HelpContextID = 2100;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    Multiple = false;
    ResetPatternPlacement();
}

void frmRightCone1::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(0);

    if (Dtype < 0 || Dtype > 2) return;
    // The boxes of the current type: base diameter, top diameter and the third value.
    const int base = 3 * Dtype, top = base + 1, third = base + 2;

    double R = 0, r = 0, h = 0, phi = 0;
    if (Dtype == 0) {
        if (b.Positive(base) || b.Positive(top) || b.Positive(third)) return;
        R = b.Value(base) / 2;
        r = b.Value(top) / 2;
        const double Ha = b.Value(third);
        if (b.Less(top, b.Value(base))) return;
        h = Ha - r * Ha / R;
        phi = std::atan(R / Ha);
    } else if (Dtype == 1) {
        if (b.Positive(base) || b.Positive(top) || b.Positive(third)) return;
        R = b.Value(base) / 2;
        r = b.Value(top) / 2;
        h = b.Value(third);
        if (b.Less(top, b.Value(base))) return;
        const double Ha = h * R / (R - r);
        phi = std::atan(R / Ha);
    } else {
        if (b.Positive(base) || b.Positive(top)) return;
        R = b.Value(base) / 2;
        r = b.Value(top) / 2;
        if (b.Less(top, b.Value(base))) return;
        if (b.Greater(third, 0) || b.Less(third, 180)) return;
        phi = MathModule::DegToRad(b.Value(third) / 2);
        h = (R - r) / std::tan(phi);
    }

    // Only the base radius goes to the model on the material line; the cut height and the
    // angle stay as typed, so the top radius follows the base.
    const double Rm = tc.NewDistance(R, phi, 0);
    const double rm = tc.NewDistance(r, phi, 0);
    const double allowance = std::cos(phi) * PatternSettings->Thickness / 2;
    if (b.Thickness(base, Rm, allowance) || b.Thickness(top, rm, allowance)) return;

    b.Line("Base diameter = ", base);
    b.Line("Top diameter = ", top);
    static const char* const thirdCaption[] = {"Apex height = ", "Cutting plane height = ", "Cone angle = "};
    b.Line(thirdCaption[Dtype], third);
    b.ThicknessLine();
    b.Text(Messages::MessageText(27) + PatternSettings->PositionString);
    b.CategoryLine();

    auto& model = ModelAs<CRightCone>();
    model.Dtype = Dtype;
    model.BaseRad = Rm;
    model.CPHeight1 = h;
    model.ConeAngle = phi;
    b.Finish();
}
