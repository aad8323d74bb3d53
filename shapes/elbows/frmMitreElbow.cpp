// The rectangular duct mitre elbow: five boxes taken over into the model as typed, the angle
// and the two end lengths held where the plan outline would break.
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "platform/Units.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CMitreElbow.h"
#include "shapewindow/ShapeWindowBuild.h"

using MathModule::DegToRad;

namespace {

// The angle between the ends is above 0 and below 360 degrees, and each end reaches past its
// mitre corner: at least the mitre's depth along the centre line, (W/2)/|tan(angle/2)|.
void Step(ShapeBuild& b) {
    b.Greater(3, 0);
    b.Less(3, 360);
    const double angle = DegToRad(b.Value(3));
    const double W = b.Value(0);
    const double mitreDepth = geometry::CheckFinite(std::fabs(W) / 2 / std::fabs(std::tan(angle / 2)));
    b.AtLeast(1, Computed(mitreDepth));
    b.AtLeast(2, Computed(mitreDepth));

    const double D = b.Value(4);
    auto& m = b.Model<CMitreElbow>();
    m.End1Depth = D;
    m.End2Depth = D;
    m.End1Length = b.Value(1);
    m.End2Length = b.Value(2);
    m.End1PlanWidth = W;
    m.End2PlanWidth = W;
    m.CenterLineAngle = -angle;
}

} // namespace

const ShapeKindDesign frmMitreElbow::Design{
    .category = "Mitre Elbow",
    .helpContextId = 0,
    .types = {{.sketch = "MitreElbow0",
               .boxes = {{0, 40, 1608}, {1, 775, 2420}, {2, 2090, 1515}, {3, 750, 1000}, {4, 800, 130}},
               .build = Step,
               .seamAtZero = true,
               .labels = {{"Depth", 100, 130, 640, Qt::AlignRight}}}},
    // The model adds no laps, so none are offered.
    .settings = {.LapEnable = LapBits::None},
    .closing = ClosingLines::None,
    .diagonalsAllowed = true,
    .multiple = true,
};

void frmMitreElbow::InitialiseShape() {
    auto twips = [this](double t) { return platform::Twips(this, t); };
    btnPreview = new QPushButton(QStringLiteral("Preview"), fraControls2);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setGeometry(twips(120), twips(360), twips(915), twips(375));
}
