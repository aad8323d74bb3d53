#include <algorithm>
#include <cmath>

#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/elbows/Elbows.h"
#include "shapes/elbows/model/CElbowReducing.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

using MathModule::DegToRad;
using MathModule::HalfPi;

namespace {

// The boxes of one type; `angle` is -1 where the type fixes the right angle.
struct ReducingBoxes {
    int large, small, length1, length2, angle;
};

// The height of piece 1's lowest joint point (on its +x generator) for a Length 1: where the
// joint plane z = h - x cot(A/2) meets the cone's side r(z) = R - z tan(phi).
double LowestJointPoint(double R, double r, double L1, double L2, double bend) {
    const double h = CElbowReducing::JointHeight(R, r, L1, L2, bend);
    const double cotHalf = 1 / std::tan(-bend / 2);
    const double tanPhi = (R - r) / (L1 + L2);
    return (h - R * cotHalf) / (1 - tanPhi * cotHalf);
}

// A Length 1 short enough for the joint to dip below the large end would cut a generator of
// negative length: refused with the Length 1 at which the lowest joint point reaches z = 0.
void CheckJointAboveLargeEnd(ShapeBuild& b, int box, double R, double r, double L1, double L2, double bend) {
    if (LowestJointPoint(R, r, L1, L2, bend) >= 0) return;
    // At R cot(A/2) the joint plane crosses the axis above R cot(A/2) itself, so the point
    // stands clear of the large end there.
    double lo = L1, hi = R / std::tan(-bend / 2);
    for (int i = 0; i < 200 && hi - lo > 1e-12 * std::max(1.0, hi); ++i) {
        const double mid = (lo + hi) / 2;
        (LowestJointPoint(R, r, mid, L2, bend) >= 0 ? hi : lo) = mid;
    }
    b.AtLeast(box, Computed(hi));
}

void Reducing(ShapeBuild& b, const ReducingBoxes& x) {
    b.Positive(x.large, x.small);
    const double R = b.Radius(x.large);
    const double r = b.Radius(x.small);
    const double bend = x.angle < 0 ? -HalfPi : -DegToRad(b.Value(x.angle));
    b.Thickness(x.large, R, b.HalfThickness());
    b.Thickness(x.small, r, b.HalfThickness());
    // Against the large diameter as typed.
    b.Less(x.small, Computed(b.Value(x.large)));
    if (x.angle >= 0) {
        b.AtLeast(x.angle, 90);
        b.Less(x.angle, 180);
    }
    // Length 1 against the small radius, Length 2 against the large one.
    b.AtLeast(x.length1, Computed(r));
    b.AtLeast(x.length2, Computed(R));
    const double L1 = b.Value(x.length1), L2 = b.Value(x.length2);
    CheckJointAboveLargeEnd(b, x.length1, R, r, L1, L2, bend);

    auto& m = b.Model<CElbowReducing>();
    m.BigRad = R;
    m.SmallRad = r;
    m.BendAngle = bend;
    m.Length1 = L1;
    m.Length2 = L2;
    m.KerfSpacing = b.Settings().KerfSpacing;
}

void RightAngle(ShapeBuild& b) { Reducing(b, {0, 1, 2, 3, -1}); }
void AnyAngle(ShapeBuild& b) { Reducing(b, {4, 5, 6, 7, 8}); }

std::vector<LabelLineDesign> Lines(int first, bool fixedAngle) {
    std::vector<LabelLineDesign> lines{{"Large diameter = ", first},
                                       {"Small diameter = ", first + 1},
                                       {"Length 1 = ", first + 2},
                                       {"Length 2 = ", first + 3}};
    if (fixedAngle) lines.push_back({"Angle = 90", LabelLineDesign::CaptionOnly});
    else lines.push_back({"Angle = ", first + 4});
    return lines;
}

} // namespace

const ShapeKindDesign frmElbowReducing::Design{
    .category = "Reducing Elbow",
    .helpContextId = 2270,
    .types = {
        {.sketch = "ElbowReducing0",
         .boxes = {{0, 960, 2160}, {1, 2160, 1020}, {2, 0, 1440}, {3, 1380, 120}},
         .build = RightAngle,
         .lines = Lines(0, true),
         .seamAtZero = true,
         .labels = {{.caption = "90", .left = 1560, .top = 1500, .name = "Label1"}}},
        {.sketch = "ElbowReducing1",
         .boxes = {{4, 960, 2160}, {5, 2040, 360}, {6, 0, 1440}, {7, 840, 180}, {8, 1860, 1260}},
         .build = AnyAngle,
         .lines = Lines(4, false),
         .seamAtZero = true},
    },
    // The seam is where the second piece is placed: it stays at plan angle 0.
    .settings = {.LapEnable = LapBits::Seam, .KerfEnabled = true},
    .multiple = true,
    .note = "Note: Both pieces of this \r\nshape are developed as \r\nthey are cut from a single cone.\r\n",
};
