#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendParallel.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace {

// The boxes of one variant.
struct BendBoxes {
    int diameter, radius, segments, length1, length2;
};

// The tube's radius on the material line, which must be a tube and keep half the thickness.
double TubeRadius(ShapeBuild& b, int d) {
    // A diameter of 0 would pass the thickness check with no thickness and build a tube of no size.
    b.Positive(d);
    const double R = b.Radius(d);
    b.Thickness(d, R, b.HalfThickness());
    return R;
}

void CheckSegments(ShapeBuild& b, int k) {
    b.WholeNumber(k);
    b.AtLeast(k, 2);
}

void SetBend(ShapeBuild& b, const BendBoxes& x, double R, int16_t N, double angle) {
    auto& m = b.Model<CSegBendParallel>();
    m.BaseRad = R;
    m.BendSegments = static_cast<int16_t>(N - 1);
    m.BendAngle = angle;
    m.BendRadius = b.Value(x.radius);
    m.Length1 = b.Value(x.length1);
    m.Length2 = b.Value(x.length2);
    m.KerfSpacing = b.Settings().KerfSpacing;
    m.TemplateType = b.Settings().TemplateType;
    m.Thickness = b.Settings().Thickness;
}

void RightAngleBend(ShapeBuild& b) {
    const BendBoxes x{0, 1, 2, 3, 4};
    const int16_t N = geometry::ToInt16(b.Value(x.segments));
    const double R = TubeRadius(b, x.diameter);
    b.Greater(x.radius, Computed(R));
    CheckSegments(b, x.segments);
    b.AtLeast(x.length1, 0);
    b.AtLeast(x.length2, 0);
    SetBend(b, x, R, N, MathModule::HalfPi);
}

void AngledBend(ShapeBuild& b) {
    const BendBoxes x{5, 6, 10, 8, 9};
    constexpr int angle = 7;
    const int16_t N = geometry::ToInt16(b.Value(x.segments));
    const double R = TubeRadius(b, x.diameter);
    b.Greater(x.radius, Computed(R));
    b.AtMost(angle, 360);
    b.Greater(angle, 0);
    b.AtLeast(x.length1, 0);
    b.AtLeast(x.length2, 0);
    CheckSegments(b, x.segments);
    // Each joint turns by angle/(N - 1); at 180 degrees or more the cuts fold back on themselves.
    b.Less(angle, Computed(180.0 * (N - 1)));
    SetBend(b, x, R, N, MathModule::DegToRad(b.Value(angle)));
}

// The panel's captions in 9.75-point sans-serif: the bend radius's and the count's names, and
// the angle a right-angle bend fixes.
std::vector<PanelLabelDesign> Labels(bool fixedAngle) {
    constexpr double size = 9.75;
    std::vector<PanelLabelDesign> labels{{"R", 1920, 60, 180, Qt::AlignHCenter, size},
                                         {"Segm'ts", 0, 2400, 735, Qt::AlignRight, size}};
    if (fixedAngle) labels.push_back({"90", 1260, 1140, ShapeDesignSize::BoxWidth, Qt::AlignHCenter, size});
    return labels;
}

} // namespace

const ShapeKindDesign frmSegBendParallel::Design{
    .category = "Segmented Bend",
    .helpContextId = 2160,
    .types = {
        {.sketch = "SegBendParallel0",
         .boxes = {{0, 1800, 2260}, {1, 2100, 60}, {2, 780, 2400, "0"}, {3, 1020, 1740}, {4, 360, 900}},
         .build = RightAngleBend,
         .lines = {{"Base diameter = ", 0}, {"Bend radius = ", 1}, {"Bend angle = 90", LabelLineDesign::CaptionOnly}, {"Length 1 = ", 3}, {"Length 2 = ", 4},
                   {"Number of segments = ", 2}},
         .labels = Labels(true)},
        {.sketch = "SegBendParallel1",
         .boxes = {{5, 1800, 2260}, {6, 2100, 60}, {10, 780, 2400, "0"}, {8, 1020, 1740}, {9, 600, 900}, {7, 1260, 1140}},
         .build = AngledBend,
         .lines = {{"Base diameter = ", 5}, {"Bend radius = ", 6}, {"Bend angle = ", 7}, {"Length 1 = ", 8}, {"Length 2 = ", 9},
                   {"Number of segments = ", 10}},
         .labels = Labels(false)},
    },
    // Only the seam lap: the cuts of neighbouring pieces meet edge to edge.
    .settings = {.LapEnable = LapBits::Seam, .TemplateTypeEnabled = true, .KerfEnabled = true},
    // Without a pattern choice there is nothing to develop; a model view needs none.
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"Full Pattern", 120, 300}, {"First, Last, one intermediate", 120, 720}},
                      .chosen = OptionGroupDesign::NoneChosen,
                      .setsMiscellaneous = true,
                      .requiredForPattern = true,
                      .onPatternFrame = true}},
    .multiple = true,
};
