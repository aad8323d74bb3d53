#include <algorithm>

#include "display/CObjectDisplay.h"
#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendTapered.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace {

// The boxes of one type; `angle` is -1 where the type fixes the right angle.
struct TaperedBoxes {
    int base, top, radius, angle, segments;
};

// 2n - 2 is counted in 16 bits.
constexpr int MostPieces = 16384;

double ShortestGenerator(double R, double r, int16_t n, double angle, double B) {
    CSegBendTapered m;
    m.BigRad = R;
    m.SmallRad = r;
    m.BendSegments = n;
    m.BendAngle = angle;
    m.BendRadius = B;
    return m.ShortestGenerator();
}

// A bend radius at which a piece's two cuts cross inside the cone would cut inner generators of
// negative length: refused with the radius at which the shortest reaches 0.
void CheckInnerGenerators(ShapeBuild& b, int box, double R, double r, int16_t n, double angle, double B) {
    if (ShortestGenerator(R, r, n, angle, B) >= 0) return;
    double lo = B, hi = std::max(B, R);
    for (int i = 0; i < 60 && ShortestGenerator(R, r, n, angle, hi) < 0; ++i) lo = hi, hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (ShortestGenerator(R, r, n, angle, mid) >= 0 ? hi : lo) = mid;
    }
    b.AtLeast(box, Computed(hi));
}

void Tapered(ShapeBuild& b, const TaperedBoxes& x) {
    b.Positive(x.base, x.top);
    // Before the count is converted, so that a count too large is told rather than failing.
    b.AtMost(x.segments, MostPieces);
    const double R = b.Radius(x.base);
    const double r = b.Radius(x.top);
    const double B = b.Value(x.radius);
    const double angle = x.angle < 0 ? MathModule::HalfPi : MathModule::DegToRad(b.Value(x.angle));
    const int16_t n = geometry::ToInt16(b.Value(x.segments));
    b.Thickness(x.base, R, b.HalfThickness());
    b.Thickness(x.top, r, b.HalfThickness());
    // Against the base diameter as typed.
    b.Less(x.top, Computed(b.Value(x.base)));
    b.AtLeast(x.radius, Computed(R));
    if (x.angle >= 0) b.Greater(x.angle, 0);
    b.WholeNumber(x.segments);
    b.AtLeast(x.segments, 2);
    // Each end piece turns angle / (2n - 2), which must stay below a right angle.
    if (x.angle >= 0) b.Less(x.angle, Computed(180.0 * (n - 1)));

    CheckInnerGenerators(b, x.radius, R, r, n, angle, B);

    auto& m = b.Model<CSegBendTapered>();
    m.BigRad = R;
    m.SmallRad = r;
    m.BendSegments = n;
    m.BendAngle = angle;
    m.BendRadius = B;
    m.KerfSpacing = b.Settings().KerfSpacing;
}

void RightAngle(ShapeBuild& b) { Tapered(b, {0, 1, 2, -1, 3}); }
void AnyAngle(ShapeBuild& b) { Tapered(b, {4, 5, 6, 7, 8}); }

std::vector<LabelLineDesign> Lines(const TaperedBoxes& x) {
    return {{"Base diameter = ", x.base},
            {"Top diameter = ", x.top},
            {"Bend radius = ", x.radius},
            x.angle < 0 ? LabelLineDesign{"Bend angle = 90", LabelLineDesign::CaptionOnly} : LabelLineDesign{"Bend angle = ", x.angle},
            {"Number of segments = ", x.segments}};
}

std::vector<PanelLabelDesign> Labels(bool fixedAngle) {
    std::vector<PanelLabelDesign> labels{
        {.caption = "Segments", .left = 900, .top = 60, .width = 1200, .align = Qt::AlignRight,
         .name = fixedAngle ? "lblSegNo1" : "lblSegNo2"}};
    if (fixedAngle) labels.push_back({.caption = "90", .left = 360, .top = 2100, .name = "lbl90deg"});
    return labels;
}

} // namespace

const ShapeKindDesign FrmSegBendTapered::Design{
    .category = "Tapered Bend",
    .helpContextId = 2340,
    .types = {
        {.sketch = "SegBendTapered0",
         .boxes = {{0, 1620, 2040}, {1, 120, 680}, {2, 1680, 360}, {3, 2160, 60, "0"}},
         .build = RightAngle,
         .lines = Lines({0, 1, 2, -1, 3}),
         .seamAtZero = true,
         .labels = Labels(true)},
        {.sketch = "SegBendTapered1",
         .boxes = {{4, 1620, 2040}, {5, 360, 600}, {6, 1680, 360}, {7, 120, 1980}, {8, 2160, 60, "0"}},
         .build = AnyAngle,
         .lines = Lines({4, 5, 6, 7, 8}),
         .seamAtZero = true,
         .labels = Labels(false)},
    },
    // Only the seam lap: the bands meet edge to edge. The seam stays at 0, where the pieces'
    // joint curves coincide.
    .settings = {.LapEnable = LapBits::Seam, .KerfEnabled = true},
    .multiple = true,
    .note = "Note: All pieces of this \r\nshape are developed as \r\nthey are cut from a single cone.\r\n",
};

void FrmSegBendTapered::InitialiseShape() {
    // In radians, after the design has set 0: the rotate command adds to it, a file replaces it.
    Display->RotationAngle = 5.0;
}
