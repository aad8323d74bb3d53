#include "shapes/branches/frmCyclone2.h"

#include <cmath>

#include "geometry/LapBits.h"
#include "shapes/branches/BranchJoin.h"
#include "shapes/branches/model/CPipeToCone.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

const ShapeKindDesign frmCyclone2::Design{
    .category = "Cyclone (Cone)",
    .helpContextId = 2380,
    .types = {
        {.sketch = "CycloneCone",
         .boxes = {{0, 1080, 0}, {1, 1000, 1920}, {2, 2160, 1080}, {3, 0, 1080}, {4, 1380, 2280}, {5, 840, 780}},
         .lines = {{"Top diameter = ", 0},
                   {"Base diameter = ", 1},
                   {"Branch pipe diameter = ", 2},
                   {"Branch pipe length = ", 4},
                   {"Distance to intersection = ", 5},
                   {"Cutting plane height = ", 3}},
         .seamAtZero = true,
         .choiceSketches = {{"optPatternSelect", 0, "CycloneConeTank", "pboxTank90"},
                            {"optPatternSelect", 1, "CycloneConePipe", "pboxPipe90"}}},
    },
    .settings = {.LapEnable = LapBits::Seam},
    .optionGroups = {BranchJoin::TrunkOrBranchChoice()},
    .diagonalsAllowed = true,
    .multiple = true,
};

frmCyclone2::frmCyclone2(QWidget* parent) : frmPipeToCone(Design, parent) {}

void frmCyclone2::BuildModel(ShapeBuild& b) {
    CPatternSettings& s = b.Settings();

    b.Positive(0, 1, 2);
    // The lower, narrow end is the smaller.
    b.Less(1, Computed(b.Value(0)));
    // A height of 0 would put the apex in the top plane.
    b.Positive(3);
    double rt = b.Value(0) / 2, rbot = b.Value(1) / 2, rp = b.Value(2) / 2;
    const double H = b.Value(3), L = b.Value(4), D = b.Value(5);
    double J = H * rt / (rt - rbot);  // from the top plane to the apex
    const double theta = std::atan(rt / J);

    // The cone keeps its typed angle.
    if (MaterialLine(b, theta, {0, 1, 2}, rt, rbot, rp)) J = H * rt / (rt - rbot);
    // The inlet lies below the top plane and above the bottom one, and reaches past the top's
    // radius.
    b.AtLeast(5, Computed(rp));
    b.AtLeast(3, Computed(D + rp));
    b.AtLeast(4, Computed(rt));
    // The cone's radius at the depth D, less where an inlet of radius rp touches the wall.
    const double offset = (J - D) * rt / J - rp / std::cos(theta);

    auto& m = b.Model<CPipeToCone>();
    m.Dtype = 0;
    m.BaseRad = rt;
    m.ConeAngle = theta;
    m.CPHeight1 = H;
    m.PipeRad = rp;
    m.PipeAngle = 0;
    m.PipeLength = -L;
    m.CenterDistance = D;
    m.Offset = offset;
    m.Invert = true;
    // An inlet wider than the cone at its depth pokes through the far wall.
    CheckPipeMeetsSide(b, m);

    if (s.HalfPattern && offset != 0) {
        // The inlet enters off the axis: its cone and inlet have no halves to mirror.
        b.Notice(Messages::HalfPatternNotApplicable);
        s.HalfPattern = false;
    }
}
