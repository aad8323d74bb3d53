#include "shapes/cones_cylinders/frmOvalRightCylinder.h"

#include <cmath>

#include "display/CObjectDisplay.h"
#include "geometry/CThickCompensator.h"
#include "geometry/MathModule.h"
#include "shapes/cones_cylinders/CRightCylinderOval.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

using MathModule::DegToRad;
using MathModule::RadToDeg;

namespace {
QString Sketch(const char* name, int i) { return QString(":/sketches/%1%2.svg").arg(name).arg(i); }

std::vector<TypePanelDesign> Panels() {
    return {
        {Sketch("OvalRightCylinder", 0), {{1, 60, 1140}}},
        {Sketch("OvalRightCylinder", 1), {{3, 180, 1260}, {4, 1980, 600}}},
        {Sketch("OvalRightCylinder", 2), {{6, 60, 1020}, {7, 2160, 1380}}},
        {Sketch("OvalRightCylinder", 3), {{9, 60, 1080}, {8, 2160, 480}, {10, 2160, 1680}}},
    };
}

// The plan of the section, one per type: the overall length upright on the left, the width below.
std::vector<TypePanelDesign> MorePanels() {
    return {
        {Sketch("OvalRightCylinderPlan", 0), {{0, 1200, 2130}, {2, 300, 1020}}},
        {Sketch("OvalRightCylinderPlan", 1), {{5, 1200, 2130}, {15, 300, 1020}}},
        {Sketch("OvalRightCylinderPlan", 2), {{12, 1200, 2130}, {14, 360, 1080}}},
        {Sketch("OvalRightCylinderPlan", 3), {{13, 1260, 2130}, {11, 360, 1020}}},
    };
}
} // namespace

frmOvalRightCylinder::frmOvalRightCylinder(QWidget* parent)
    : frmShape("Oval Right Cylinder", Panels(), MorePanels(), parent) {
    Q_INIT_RESOURCE(cones_cylinders_roundwin);
}

void frmOvalRightCylinder::InitialiseShape() {
    Dtype = 0;
    HelpContextID = 2420;
    DiagonalsAllowed = true;
    PatternSettings->JoinAngleDisable = true;
    PatternSettings->LapEnable = 7;
    PatternSettings->HalfPatternDisable = true;
    Multiple = false;
    ResetPatternPlacement();
}

void frmOvalRightCylinder::BuildModel() {
    ShapeBuild b(*this);
    if (!b.Begin()) return;

    // The development walks the whole perimeter; a half pattern (which a parameter file can
    // still bring in) would leave the window blank, so say so instead.
    if (PatternSettings->HalfPattern) {
        ErrorModule::ShowUserError(Messages::MessageText(19));
        return;
    }

    const double T = PatternSettings->Thickness;
    CThickCompensator tc;
    tc.Thickness = T;
    tc.Position = PatternSettings->InOutMean;
    double Rc = 0, Lc = 0;
    // R' and L' onto the material line: the radius by T/2, the overall length by T.
    auto compensate = [&](int diameterBox, int lengthBox) {
        tc.Shapetype = 1;
        Rc = tc.NewDistance(b.Value(diameterBox) / 2, 0, 0);
        tc.Shapetype = 3;
        Lc = tc.NewDistance(b.Value(lengthBox), 0, 0);
    };
    // The thickness check and the angle checks of type 4 leave the panels as they are.
    auto thicknessFails = [&](int box) { return ErrorModule::CheckThicknessAllowance(b.Box(box), Rc, T / 2); };
    auto amax = [&](double H) { return RadToDeg(std::atan(H / Rc)); };

    double H = 0, A1 = 0, A2 = 0;
    switch (Dtype) {
    case 0:
        if (b.Positive(0) || b.Positive(1)) return;
        compensate(0, 2);
        H = b.Value(1);
        if (thicknessFails(0) || b.AtLeast(2, b.Value(0))) return;
        b.Line("Base diameter = ", 0);
        b.Line("Base length = ", 2);
        b.Line("Cutting plane height = ", 1);
        break;
    case 1: {
        if (b.Positive(5) || b.Positive(3)) return;
        compensate(5, 15);
        H = b.Value(3);
        A1 = -DegToRad(b.Value(4));
        if (thicknessFails(5) || b.AtLeast(15, b.Value(5))) return;
        const double limit = amax(H);
        if (b.Greater(4, -limit) || b.Less(4, limit)) return;
        b.Line("Base diameter = ", 5);
        b.Line("Base length = ", 15);
        b.Line("Cutting plane height = ", 3);
        b.Line("Cutting plane angle = ", 4);
        break;
    }
    case 2: {
        if (b.Positive(12) || b.Positive(6) || b.Positive(7)) return;
        compensate(12, 14);
        const double h1 = b.Value(6), h2 = b.Value(7);
        if (thicknessFails(12) || b.AtLeast(14, b.Value(12))) return;
        H = (h2 + h1) / 2;
        A1 = -std::atan((h1 - h2) / (2 * Rc));
        b.Line("Base diameter = ", 12);
        b.Line("Base Length = ", 14);
        b.Line("Height 1 = ", 6);
        b.Line("Height 2  = ", 7);
        break;
    }
    case 3: {
        if (b.Positive(13) || b.Positive(9)) return;
        compensate(13, 11);
        H = b.Value(9);
        A1 = -DegToRad(b.Value(8));
        A2 = -DegToRad(b.Value(10));
        if (thicknessFails(13) || b.AtLeast(11, b.Value(13))) return;
        PatternSettings->JoinAngle = 0;
        const double limit = amax(H);
        QLineEdit* angle1 = b.Box(8);
        QLineEdit* angle2 = b.Box(10);
        using namespace ErrorModule;
        if (CheckGreaterThan(angle1, -90) || CheckLessThan(angle1, limit) || CheckGreaterThan(angle2, -90) ||
            CheckLessThan(angle2, limit))
            return;
        // Each angle alone keeps its plane off the other over the axis, but together the two
        // planes may still meet over the section: at x = +R' when tan a1 + tan a2 reaches H/R',
        // at x = -R' when it reaches -H/R'. Bound the second angle by what the first leaves.
        const double tan1 = std::tan(DegToRad(b.Value(8)));
        if (CheckLessThan(angle2, RadToDeg(std::atan(H / Rc - tan1))) ||
            CheckGreaterThan(angle2, RadToDeg(std::atan(-H / Rc - tan1))))
            return;
        b.Line("Base diameter = ", 13);
        b.Line("Base length = ", 11);
        b.Line("Cutting plane height = ", 9);
        b.Line("Cutting plane angle 1 = ", 8);
        b.Line("Cutting plane angle 2 = ", 10);
        break;
    }
    default:
        return;
    }
    // Half patterns are refused above, so this is always the full pattern's line.
    b.ThicknessAndCategoryLines();

    auto& model = ModelAs<CRightCylinderOval>();
    model.Dtype = Dtype;
    model.BaseRad = Rc;
    model.CPHeight1 = H;
    model.CPHeight2 = 0;
    model.CPAngle1 = A1;
    model.CPAngle2 = A2;
    model.CPAngle3 = 0;
    model.Offset = 0;
    model.Rotation = 0;
    model.OvalCenterDistance = Lc - 2 * Rc;
    b.Finish();
}
