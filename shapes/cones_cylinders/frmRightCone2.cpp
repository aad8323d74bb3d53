#include "shapes/cones_cylinders/frmRightCone2.h"

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRightCone.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/Messages.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

static void InitTruncatedConeSketches() { Q_INIT_RESOURCE(cones_cylinders_conewin); }

namespace {
std::vector<TypePanelDesign> Panels() {
    InitTruncatedConeSketches(); // before the panels load their sketches
    auto sketch = [](int i) { return QString(":/sketches/TruncatedCone%1.svg").arg(i); };
    return {
        {sketch(0), {{0, 1140, 2220}, {1, 0, 1440}, {2, 1200, 1440}, {3, 60, 840}}},
        {sketch(1), {{4, 1140, 2280}, {5, 60, 960}, {6, 2160, 1200}, {7, 0, 1560}}},
        {sketch(2), {{8, 1080, 2220}, {9, 180, 1380}, {10, 2220, 1560}, {11, 1620, 1740}, {12, 2220, 900}, {13, 0, 480}}},
        {sketch(3), {{14, 420, 1140}, {15, 720, 60}, {16, 1980, 1080}, {17, 2220, 600}, {18, 0, 1500}, {19, 1200, 2280}}},
        {sketch(4), {{20, 1380, 2280}, {21, 1200, 0}, {22, 0, 1020}, {23, 960, 1860}, {24, 1980, 960}, {25, 180, 1680}, {26, 2220, 1680}}},
    };
}

double Deg(double radians) { return RadToDeg(radians); }

// Height on the axis of a bottom plane of slope a2 that meets the top plane (a1, h1) on the
// generator whose plan angle has the cosine c, on a cone of apex height Ha and half angle phi.
double PlanesMeetAt(double c, double Ha, double phi, double h1, double a1, double a2) {
    const double k = std::tan(phi) * c;
    return Ha - (Ha - h1) * (1 - std::tan(a2) * k) / (1 - std::tan(a1) * k);
}
} // namespace

frmRightCone2::frmRightCone2(QWidget* parent) : frmShape("Truncated Right Cone", Panels(), {}, parent) {}

void frmRightCone2::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2210;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = false;
    PatternSettings->LapEnable = 7;
    Multiple = false;
    ResetPatternPlacement();
}

void frmRightCone2::AfterTypeChange() {
    if (Dtype == 0 || Dtype == 1 || Dtype == 2) {
        PatternSettings->JoinAngleDisable = false;
    } else {
        // The two-plane ends are built from plan angle 0.
        PatternSettings->JoinAngle = 0;
        PatternSettings->JoinAngleDisable = true;
    }
}

void frmRightCone2::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    const CThickCompensator tc = b.Compensator(0);
    const double T = PatternSettings->Thickness;
    auto v = [&](int k) { return b.Value(k); };

    // The model's values; a property that the type does not set gets 0.
    double R = 0, phi = 0, h1 = 0, h2 = 0, a1 = 0, a2 = 0, a3 = 0, offset = 0;
    switch (Dtype) {
    case 0: {
        if (b.Positive(0) || b.Positive(1) || b.Positive(2) || b.Less(2, 180)) return;
        const double R0 = v(0) / 2;
        h1 = v(1);
        phi = DegToRad(v(2) / 2);
        a1 = DegToRad(v(3));
        R = tc.NewDistance(R0, phi, 0);
        const double t = std::cos(phi) * T / 2;
        if (b.Thickness(0, R, t)) return;
        const double Ha = R / std::tan(phi);
        if (b.Less(1, Ha)) return;
        const double L = Deg(std::atan(h1 / R));
        if (b.Greater(3, -L) || b.Less(3, L)) return;
        b.Line("Base diameter = ", 0);
        b.Line("Cone angle = ", 2);
        b.Line("Cutting plane angle = ", 3);
        b.Line("Cutting plane height = ", 1);
        break;
    }
    case 1: {
        if (b.Positive(4) || b.Positive(6) || b.Positive(7)) return;
        const double R0 = v(4) / 2;
        a1 = DegToRad(v(5));
        const double H = v(6);
        h1 = v(7);
        phi = std::atan(R0 / H);
        R = tc.NewDistance(R0, phi, 0);
        const double t = std::cos(phi) * T / 2;
        if (b.Thickness(4, R, t)) return;
        const double Ha = R / std::tan(phi);
        if (b.Less(7, Ha)) return;
        const double L = Deg(std::atan(h1 / R));
        if (b.Greater(5, -L) || b.Less(5, L)) return;
        b.Line("Base diameter = ", 4);
        b.Line("Apex height = ", 6);
        b.Line("Cutting plane angle = ", 5);
        b.Line("Cutting plane height = ", 7);
        break;
    }
    case 2: {
        if (b.Positive(8) || b.Positive(9) || b.Positive(11) || b.Positive(13)) return;
        const double R0 = v(8) / 2;
        h1 = v(9);
        h2 = v(11);
        const double H = v(13);
        a1 = DegToRad(v(12));
        a2 = -DegToRad(v(10));
        phi = std::atan(R0 / H);
        R = tc.NewDistance(R0, phi, 0);
        const double t = std::cos(phi) * T / 2;
        if (b.Thickness(8, R, t)) return;
        const double Ha = R / std::tan(phi);
        if (b.Less(9, Ha) || b.Less(11, Ha)) return;
        const double L1 = Deg(std::atan(h1 / R));
        if (b.Greater(12, -L1) || b.Less(12, L1)) return;
        const double L2 = Deg(std::atan(h2 / R));
        if (b.Greater(10, -L2) || b.Less(10, L2)) return;
        // A bottom plane above the top plane on any generator would turn the pattern inside
        // out. The gap between the planes along a generator is linear in the cosine of its
        // plan angle, so the generators at 0 and pi decide.
        const double limit = std::min(PlanesMeetAt(1, Ha, phi, h1, a1, a2), PlanesMeetAt(-1, Ha, phi, h1, a1, a2));
        if (b.Less(11, limit)) return;
        b.Line("Base diameter = ", 8);
        b.Line("Apex height = ", 13);
        b.Line("Cutting plane angle 1 = ", 12);
        b.Line("Cutting plane angle 2 = ", 10);
        b.Line("Cutting plane height 1 = ", 9);
        b.Line("Cutting plane height 2 = ", 11);
        break;
    }
    case 3: {
        if (b.Positive(19) || b.Positive(18) || b.Positive(17)) return;
        const double R0 = v(19) / 2;
        const double h = v(18);
        const double H = v(17);
        a3 = -DegToRad(v(14));
        a1 = DegToRad(v(16));
        const double off = v(15);
        phi = std::atan(R0 / H);
        R = tc.NewDistance(R0, phi, 0);
        const double t = std::cos(phi) * T / 2;
        if (b.Thickness(19, R, t)) return;
        const double Ha = R / std::tan(phi);
        if (b.Less(18, Ha)) return;
        const double rs = (Ha - h) * R / Ha; // the cone's radius at the ridge
        if (b.AtLeast(15, -rs) || b.Less(15, rs)) return;
        if (b.Less(14, Deg(std::atan(h / (R + off))))) return;
        const double L1 = off > 0 ? Deg(std::atan((Ha - h) / off)) : 90;
        if (b.Greater(14, -L1)) return;
        if (b.Less(16, Deg(std::atan(h / (R - off))))) return;
        const double L2 = off < 0 ? Deg(std::atan((Ha - h) / -off)) : 90;
        if (b.Greater(16, -L2)) return;
        h1 = h;
        offset = off;
        b.Line("Base diameter = ", 19);
        b.Line("Apex height = ", 17);
        b.Line("Cutting plane angle 1 = ", 14);
        b.Line("Cutting plane angle 2 = ", 16);
        b.Line("Cutting plane height 1 = ", 18);
        b.Line("Offset = ", 15);
        break;
    }
    case 4: {
        if (b.Positive(20) || b.Positive(21) || b.Positive(22) || b.Positive(23)) return;
        const double R0 = v(20) / 2;
        const double r0 = v(21) / 2;
        h1 = v(22);
        h2 = v(23);
        a3 = DegToRad(v(25));
        a2 = -DegToRad(v(26));
        const double off = v(24);
        if (b.Less(21, v(20))) return;
        const double H0 = h1 * R0 / (R0 - r0);
        phi = std::atan(R0 / H0);
        R = tc.NewDistance(R0, phi, 0);
        const double t = std::cos(phi) * T / 2;
        if (b.Thickness(20, R, t)) return;
        const double Ha = R / std::tan(phi);
        if (b.Less(22, Ha) || b.Less(23, h1)) return;
        const double r = tc.NewDistance(r0, phi, 0);
        if (b.Thickness(21, r, t)) return;
        const double rs = (Ha - h2) * R / Ha; // the cone's radius at the valley
        if (b.Greater(24, -rs) || b.Less(24, rs)) return;
        const double L2 = off < r ? 90 - Deg(std::atan((r - off) / (h1 - h2))) : 90;
        if (b.Less(26, L2) || b.Greater(26, -Deg(MathModule::HalfPi - phi))) return;
        const double L1 = -r < off ? 90 - Deg(std::atan((r + off) / (h1 - h2))) : 90;
        if (b.Less(25, L1) || b.Greater(25, -Deg(MathModule::HalfPi - phi))) return;
        offset = off;
        b.Line("Base diameter = ", 20);
        b.Line("Top diameter = ", 21);
        b.Line("Cutting plane angle 1 = ", 25);
        b.Line("Cutting plane angle 2 = ", 26);
        b.Line("Cutting plane height 1 = ", 22);
        b.Line("Cutting plane height 2 = ", 23);
        b.Line("Offset = ", 24);
        break;
    }
    default:
        return;
    }
    b.ThicknessLine();
    b.Text(Messages::MessageText(27) + PatternSettings->PositionString);
    b.CategoryLine();

    auto& model = ModelAs<CRightCone>();
    model.Dtype = Dtype;
    model.BaseRad = R;
    model.ConeAngle = phi;
    model.CPHeight1 = h1;
    model.CPHeight2 = h2;
    model.CPAngle1 = a1;
    model.CPAngle2 = a2;
    model.CPAngle3 = a3;
    model.Offset = offset;
    b.Finish();
}
