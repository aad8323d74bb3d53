/*
 * Turns the typed sizes of a cut-off cone and a pipe entering its side into a CPipeToCone model,
 * with the pipe level, standing or at an angle. BuildModel first checks the diameters and height,
 * then finds the apex and cone angle, and lets MaterialLine correct the developed piece for
 * thickness. The position limits use those corrected radii, so they come after it. Last, the
 * filled model works out its own cut, which gives the least pipe length.
 */
#include "shapes/branches/frmPipeToCone.h"

#include <array>
#include <cmath>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/branches/BranchJoin.h"
#include "shapes/branches/model/CPipeToCone.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;
using MathModule::HalfPi;

namespace {

// The boxes of one type: base, top and pipe diameters, cutting-plane height, pipe length,
// centre distance, pipe angle (-1: none) and the offset on the type's overflow panel.
struct Boxes {
    int D0, D1, Dp, h, L, c, angle, offset;
};
// Indexed by Dtype. The numbers are those of the boxes in Design's types and overflow panels, so a
// change in one place must be made in the other.
constexpr Boxes kBoxes[] = {{0, 1, 2, 3, 4, 5, -1, 19}, {6, 7, 8, 9, 10, 11, -1, 20}, {12, 13, 14, 15, 16, 17, 18, 21}};

// A non-empty angle is printed as fixed text, because the level and standing types have no angle
// box (-1) to read.
std::vector<LabelLineDesign> Lines(const Boxes& k, const QString& angle) {
    return {{"Base diameter = ", k.D0},
            {"Top diameter = ", k.D1},
            {"Pipe diameter = ", k.Dp},
            {"Cutting plane height = ", k.h},
            {"Pipe length = ", k.L},
            {"Center distance = ", k.c},
            {"Offset = ", k.offset},
            angle.isEmpty() ? LabelLineDesign{"Pipe angle = ", k.angle} : LabelLineDesign{"Pipe angle = " + angle, LabelLineDesign::CaptionOnly}};
}

} // namespace

const QString frmPipeToCone::NotOnSide = QStringLiteral("The pipe does not meet the side of the cone between its base and its top.");

const ShapeKindDesign frmPipeToCone::Design{
    .category = "Pipe to Cone",
    .helpContextId = 2190,
    // Each panel shows the sketch of the piece chosen, drawn solid.
    .types = {
        {.sketch = "PipeConeHorizCone",
         .boxes = {{0, 1020, 2220}, {1, 1000, 420}, {2, 2160, 1200}, {3, 0, 1320}, {4, 1440, 0}, {5, 1000, 1560}},
         .lines = Lines(kBoxes[0], "0"),
         .seamAtZero = true,
         .more = BranchJoin::OffsetButton,
         .choiceSketches = {{"optPatternSelect", 0, "PipeConeHorizCone", "pboxHorizCone"},
                            {"optPatternSelect", 1, "PipeConeHorizPipe", "pboxHorizPipe"}}},
        {.sketch = "PipeConeVerticalCone",
         .boxes = {{6, 1020, 2220}, {7, 1000, 420}, {8, 1620, 420}, {9, 0, 1320}, {10, 2160, 1320}, {11, 1320, 0}},
         .lines = Lines(kBoxes[1], "90"),
         .seamAtZero = true,
         .more = BranchJoin::OffsetButton,
         .choiceSketches = {{"optPatternSelect", 0, "PipeConeVerticalCone", "pboxVerticalCone"},
                            {"optPatternSelect", 1, "PipeConeVerticalPipe", "pboxVerticalPipe"}}},
        {.sketch = "PipeConeAngleCone",
         .boxes = {{12, 1020, 2220}, {13, 1020, 420}, {14, 2200, 780}, {15, 0, 1320}, {16, 960, 0}, {17, 1020, 1620}, {18, 2160, 1620}},
         .lines = Lines(kBoxes[2], {}),
         .seamAtZero = true,
         .more = BranchJoin::OffsetButton,
         .choiceSketches = {{"optPatternSelect", 0, "PipeConeAngleCone", "pboxAngleCone"},
                            {"optPatternSelect", 1, "PipeConeAnglePipe", "pboxAnglePipe"}}},
    },
    .overflow = {{.sketch = "PipeConeHorizOffset", .boxes = {{19, 2160, 1080}}},
                 {.sketch = "PipeConeVerticalOffset", .boxes = {{20, 2160, 1080}}},
                 {.sketch = "PipeConeAngleOffset", .boxes = {{21, 2160, 1080}}}},
    .settings = {.LapEnable = LapBits::All},
    .optionGroups = {{.name = "optPatternSelect",
                      .buttons = {{"Cone", 120, 300}, {"Pipe", 120, 600}},
                      .chosen = 0,
                      .setsMiscellaneous = true,
                      .requiredForPattern = true,
                      .onPatternFrame = true}},
    .diagonalsAllowed = true,
    .multiple = true,
    .moreCaption = "Offset",
};

frmPipeToCone::frmPipeToCone(QWidget* parent) : frmShape(Design, parent) {}
// Lets a derived window such as frmCyclone2 bring its own design and still use the checks below.
frmPipeToCone::frmPipeToCone(const ShapeKindDesign& design, QWidget* parent) : frmShape(design, parent) {}

// Needs every other field of the model set first, as PipeCut works from them. The result is the
// reach that the pipe's length must exceed.
double frmPipeToCone::CheckPipeMeetsSide(const ShapeBuild& b, CPipeToCone& m) {
    // On the generators the display will build.
    m.segs = b.Settings().segs;
    const CPipeToCone::Cut cut = m.PipeCut();
    if (!cut.onSide) b.RefusePlain(NotOnSide);
    return cut.reach;
}

// Corrects only the piece being developed and leaves the other as typed. The boxes are base, top
// and pipe, in that order. True means R and r have changed, so an apex height worked out from them
// is stale.
bool frmPipeToCone::MaterialLine(const ShapeBuild& b, double coneAngle, const std::array<int, 3>& boxes, double& R,
                                 double& r, double& rp) const {
    const double T = b.Settings().Thickness;
    if (Miscellaneous == CPipeToCone::DevelopConePattern) {
        // The cone keeps its angle: both ends move by the allowance across the wall.
        const CThickCompensator tc = b.Compensator(0);
        R = tc.NewDistance(R, coneAngle, 0);
        r = tc.NewDistance(r, coneAngle, 0);
        // Half the thickness lies square to the sloping wall; this is its level part. With T = 10
        // and a cone angle of 60 degrees it is 2.5, and for an upright wall it would be the full
        // 5.
        const double t = std::cos(coneAngle) * T / 2;
        b.Thickness(boxes[0], R, t);
        b.Thickness(boxes[1], r, t);
        return true;
    }
    rp = b.Compensator(1).NewDistance(rp, 0, 0);
    b.Thickness(boxes[2], rp, T / 2);
    return false;
}

void frmPipeToCone::BuildModel(ShapeBuild& b) {
    if (Dtype < 0 || Dtype > 2) throw ShapeDesignError("\"Pipe to Cone\" has no type " + std::to_string(Dtype + 1));
    const Boxes& k = kBoxes[Dtype];
    CPatternSettings& s = b.Settings();

    b.Positive(k.D0, k.D1, k.Dp);
    b.Less(k.D1, Computed(b.Value(k.D0)));
    // A height of 0 would put the apex on the base.
    b.Positive(k.h);
    const double h = b.Value(k.h), L = b.Value(k.L), c = b.Value(k.c), a = b.Value(k.offset);
    double R = b.Value(k.D0) / 2, r = b.Value(k.D1) / 2, rp = b.Value(k.Dp) / 2;
    // Height of the apex above the base, by similar triangles: R = 100, r = 50 and h = 100 give
    // 200. The top being smaller than the base keeps the divisor above zero.
    double Ha = h * R / (R - r);
    const double alpha = std::atan(R / Ha);

    // MaterialLine stands first so that it runs for every type. The standing pipe's limits below
    // do not use Ha, so type 1 skips the update.
    if (MaterialLine(b, alpha, {k.D0, k.D1, k.Dp}, R, r, rp) && Dtype != 1) Ha = h * R / (R - r);

    double pipeAngle = 0;
    if (Dtype == 1) {
        b.Greater(k.c, Computed(r + rp));
        b.Less(k.c, Computed(R - rp));
        // The pipe's circle must stay inside the base: with R - rp = 90 and c = 72 the offset must
        // stay under 54. The limit on c just above keeps the root real.
        const double maxOffset2 = geometry::CheckedSqrt((R - rp) * (R - rp) - c * c);
        b.Less(k.offset, Computed(maxOffset2));
        b.Greater(k.offset, Computed(-maxOffset2));
        pipeAngle = 90;  // the model reads no angle for a standing pipe
    } else {
        if (Dtype == 0) {
            b.Greater(k.c, Computed(rp));
            b.Less(k.c, Computed(h - rp));
        } else {
            const double theta = DegToRad(b.Value(k.angle));
            // How far up the wall from the base edge the pipe's axis must cross for its lower side
            // to clear the base. A level pipe (theta 0) gives c > rp, as in type 0; an axis
            // parallel to the wall would divide by zero.
            const double kk = geometry::CheckedDiv(rp, std::cos(theta - alpha));
            b.Greater(k.c, Computed(geometry::CheckFinite(kk * std::cos(alpha) - std::tan(theta) * (R - kk * std::sin(alpha)))));
            pipeAngle = theta - HalfPi;
        }
        // (Ha - c) * sin(alpha) is the distance from the axis at height c square to the wall; the
        // pipe's radius must stay under 99% of it.
        const double maxPipeD = 0.99 * 2 * (Ha - c) * std::sin(alpha);
        // The cone's radius at height c, less the level room a pipe touching the sloping wall
        // needs: Ha = 200, c = 50, R = 100 and rp = 20 give 75 - 22.4 = 52.6.
        const double maxOffset = geometry::CheckFinite((Ha - c) * R / Ha - rp / std::cos(alpha));
        b.Less(k.Dp, Computed(maxPipeD));
        b.Less(k.offset, Computed(maxOffset));
        b.Greater(k.offset, Computed(-maxOffset));
    }

    auto& m = b.Model<CPipeToCone>();
    m.Dtype = Dtype;
    m.BaseRad = R;
    m.ConeAngle = alpha;
    m.CPHeight1 = h;
    m.PipeRad = rp;
    m.PipeAngle = pipeAngle;
    m.PipeLength = L;
    m.CenterDistance = c;
    m.Offset = -a;
    m.Invert = false;
    // The pipe must meet the cone's side and reach past it on every generator.
    b.Greater(k.L, Computed(CheckPipeMeetsSide(b, m)));

    if (s.HalfPattern && a != 0) {
        // An offset pipe is not symmetric: full patterns from here on.
        b.Notice(Messages::HalfPatternNotApplicable);
        s.HalfPattern = false;
    }
}
