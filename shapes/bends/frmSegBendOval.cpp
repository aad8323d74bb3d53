#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CSegBendParallelOval.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace {

// The boxes of one variant.
struct BendBoxes {
    int diameter, length, radius, segments, length1, length2;
};

// What the checks read: the half-circle radius and the overall length on the material line,
// and the number of pieces.
struct Readings {
    double R;
    double L;
    int16_t N;
};

// A section of some size first; then the readings, and the thickness check, which leaves the
// panels as they are. A count beyond 16 bits ends the build as a failure.
Readings Section(ShapeBuild& b, const BendBoxes& x) {
    b.Positive(x.diameter);
    const Readings r{b.Radius(x.diameter), b.Compensator(3).NewDistance(b.Value(x.length), 0, 0),
                     geometry::ToInt16(b.Value(x.segments))};
    b.InPlace().Thickness(x.diameter, r.R, b.HalfThickness());
    return r;
}

// The bend radius, the straights and the count of pieces, in the variants' common order.
void CheckBend(ShapeBuild& b, const BendBoxes& x, const Readings& r) {
    b.AtLeast(x.radius, Computed(r.R));
    b.AtLeast(x.length1, 0);
    b.AtLeast(x.length2, 0);
    b.AtLeast(x.segments, 2);
    b.WholeNumber(x.segments);
}

void SetBend(ShapeBuild& b, const BendBoxes& x, const Readings& r, double angle) {
    auto& m = b.Model<CSegBendParallelOval>();
    m.BaseRad = r.R;
    m.BendSegments = static_cast<int16_t>(r.N - 1);
    m.BendAngle = angle;
    m.BendRadius = b.Value(x.radius);
    m.OvalCenterDistance = r.L - 2 * r.R;
    m.Length1 = b.Value(x.length1);
    m.Length2 = b.Value(x.length2);
    m.KerfSpacing = b.Settings().KerfSpacing;
}

// A right-angle bend may have a round section: its length may equal its diameter.
void RightAngleBend(ShapeBuild& b) {
    const BendBoxes x{0, 11, 1, 2, 3, 4};
    const Readings r = Section(b, x);
    b.AtLeast(x.length, Computed(b.Value(x.diameter)));
    CheckBend(b, x, r);
    SetBend(b, x, r, MathModule::HalfPi);
}

void AngledBend(ShapeBuild& b) {
    const BendBoxes x{5, 12, 6, 10, 8, 9};
    constexpr int angle = 7;
    const Readings r = Section(b, x);
    b.Greater(x.length, Computed(b.Value(x.diameter)));
    CheckBend(b, x, r);
    b.Greater(angle, 0);
    b.Less(angle, 360);
    // Each joint turns by angle/(N - 1); at 180 degrees or more the cuts fold back on themselves.
    b.Less(angle, Computed(180.0 * (r.N - 1)));
    SetBend(b, x, r, MathModule::DegToRad(b.Value(angle)));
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

OverflowPanelDesign SectionPanel(int length) { return {.sketch = "SegBendOvalSection",
                                                       .boxes = {{length, 300, 1020}}}; }

} // namespace

// The side view of the bend shows its width; the section's overall length is on the More panel.
const ShapeKindDesign frmSegBendOval::Design{
    .category = "Oval Segmented Bend",
    .helpContextId = 2410,
    .types = {
        {.sketch = "SegBendOval0",
         .boxes = {{0, 2240, 500}, {1, 2100, 60}, {2, 780, 2400, "0"}, {3, 1020, 1740}, {4, 360, 900}},
         .build = RightAngleBend,
         .lines = {{"Base diameter = ", 0}, {"Base length = ", 11}, {"Bend radius = ", 1}, {"Bend angle = 90", LabelLineDesign::CaptionOnly},
                   {"Length 1 = ", 3}, {"Length 2 = ", 4}, {"Number of segments = ", 2}},
         .seamAtZero = true,
         .labels = Labels(true)},
        {.sketch = "SegBendOval1",
         .boxes = {{5, 2240, 500}, {6, 2100, 60}, {10, 780, 2400, "0"}, {8, 1020, 1740}, {9, 600, 900}, {7, 1260, 1140}},
         .build = AngledBend,
         .lines = {{"Base diameter = ", 5}, {"Base length = ", 12}, {"Bend radius = ", 6}, {"Bend angle = ", 7}, {"Length 1 = ", 8},
                   {"Length 2 = ", 9}, {"Number of segments = ", 10}},
         .seamAtZero = true,
         .labels = Labels(false)},
    },
    .overflow = {SectionPanel(11), SectionPanel(12)},
    // Only the seam lap: the cuts of neighbouring pieces meet edge to edge. The pieces'
    // development walks the whole section.
    .settings = {.LapEnable = LapBits::Seam, .HalfPatternDisable = true, .KerfEnabled = true},
    // Without a pattern choice there is nothing to develop; a model view needs none.
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"Full Pattern", 120, 300}, {"First, Last, Single intermediate", 120, 720}},
                      .chosen = OptionGroupDesign::NoneChosen,
                      .setsMiscellaneous = true,
                      .requiredForPattern = true,
                      .onPatternFrame = true}},
    .multiple = true,
};
