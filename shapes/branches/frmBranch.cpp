#include "shapes/branches/frmBranch.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "shapes/branches/BranchJoin.h"
#include "shapes/branches/frmBranchAdditional.h"
#include "shapes/branches/model/CBranch.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

using MathModule::DegToRad;
using MathModule::HalfPi;
using MathModule::Pi;

const QString frmBranch::HeelTooThick =
    QStringLiteral("The branch pipe's wall is too thick for heel compensation: it would turn the branch through the "
                   "whole branch angle.");

const ShapeKindDesign frmBranch::Design{
    .category = "Branch",
    .helpContextId = 2170,
    .types = {
        {.sketch = "Branch90Trunk",
         .boxes = {{0, 2160, 1080}, {1, 1020, 2250}, {2, 1440, 60}, {3, 360, 1500}, {4, 0, 780}},
         .seamAtZero = true,
         .more = BranchJoin::OffsetButton,
         .choiceSketches = {{"optPatternSelect", 0, "Branch90Trunk", "pbox90DegTrunk"},
                            {"optPatternSelect", 1, "Branch90Branch", "pbox90DegBranch"}}},
        {.sketch = "BranchAngleTrunk",
         .boxes = {{5, 1920, 1620}, {6, 1020, 0}, {7, 1860, 300}, {8, 360, 1620}, {9, 0, 780}, {10, 1740, 2220}},
         .seamAtZero = true,
         .more = BranchJoin::OffsetButton,
         .choiceSketches = {{"optPatternSelect", 0, "BranchAngleTrunk", "pboxAngleTrunk"},
                            {"optPatternSelect", 1, "BranchAngleBranch", "pboxAngleBranch"}}},
    },
    .overflow = {{.sketch = "Branch90Offset", .boxes = {{11, 2160, 1080}}},
                 {.sketch = "BranchAngleOffset", .boxes = {{12, 2160, 1080}}}},
    .settings = {.LapEnable = LapBits::All, .TemplateTypeEnabled = true, .BranchMaterialEnable = true, .MaterialDisable = true},
    .closing = ClosingLines::Category,
    .optionGroups = {BranchJoin::TrunkOrBranchChoice()},
    .diagonalsAllowed = true,
    .multiple = true,
    .moreCaption = "Offset",
};

frmBranch::frmBranch(QWidget* parent) : frmShape(Design, parent) {}

void frmBranch::InitialiseShape() {
    BranchType = frmBranchAdditional::MeanToMean;
    HeelCompensation = 0;
    btnPosition = BranchJoin::AddPositionButton(*this);
    connect(btnPosition, &QPushButton::clicked, this, [this] { btnPosition_Click(); });
}

void frmBranch::AfterSave() { BranchJoin::TellThicknessesNotKept(*PatternSettings); }

void frmBranch::btnPosition_Click() {
    CommandScope command(*this);
    BranchJoin::Ask(this, BranchType, &HeelCompensation);
    RefreshDisplay();
}

double frmBranch::BranchAngComp(double r, double a, double t) {
    // The turn that lets a set-on branch's outside rest on the trunk at its heel; a size that
    // leaves no triangle to work it out from turns nothing.
    try {
        const double L = geometry::CheckedDiv((r - t) * 2 + t, std::sin(a));
        const double s = geometry::CheckedSqrt(t * t + L * L - 2 * t * L * std::cos(HalfPi - a));
        return MathModule::ArcCos(geometry::CheckedDiv(s * s + L * L - t * t, 2 * s * L));
    } catch (const geometry::GeometryError&) {
        return 0;
    }
}

frmBranch::JoinRadii frmBranch::Radii(double rb, double rm, double tA, double tB) const {
    JoinRadii j{rb, rm, rb, rm};
    switch (BranchType) {
    case frmBranchAdditional::SetIn:
        // To the trunk's bore when the branch goes in; else as near the mean as it fits. The
        // hole to the branch's outside.
        if (rb <= rm - tB / 2) j.branchB = rm - tB / 2;
        else if (rb <= rm) j.branchB = rm;
        else if (tA >= tB) j.branchB = rm;
        else j.branchB = rm + tB / 2 - tA / 2;
        j.holeA = rb + tA / 2;
        break;
    case frmBranchAdditional::SetOn:
        j.branchB = rm + tB / 2;  // to the trunk's outside
        j.holeA = rb - tA / 2;    // the hole to the branch's inside
        break;
    default: break;
    }
    return j;
}

bool frmBranch::Fits(double rA, double off, double rB) {
    // A tangent branch typed to the last figure fits: the sum of typed figures may come out a
    // hair beyond the trunk. FittedOffset then brings it back.
    return rA <= rB && rA + std::abs(off) <= rB + 1e-9 * rB;
}

double frmBranch::FittedOffset(double off, const JoinRadii& j) {
    auto beyond = [&j](double o) {
        return std::abs(o) + j.branchA > j.branchB || std::abs(o) + j.holeA > j.trunkB;
    };
    if (!beyond(off)) return off;
    // Within what Fits allows: onto the cylinder, then down by the last bits that rounding
    // leaves beyond it, so that no generator misses the cylinder it is cut on.
    double o = std::copysign(std::max(0.0, std::min({std::abs(off), j.branchB - j.branchA, j.trunkB - j.holeA})), off);
    for (int bit = 0; bit < 64 && o != 0 && beyond(o); ++bit) o = std::nextafter(o, 0.0);
    return o;
}

bool frmBranch::FitsOrSays(double rA, double off, double rB) {
    if (Fits(rA, off, rB)) return true;
    platform::MessageBoxes().Show(Messages::MessageText(Messages::BranchOrOffsetTooLarge));
    return false;
}

bool frmBranch::CheckBranchFit(double rb, double rm, double tA, double tB) {
    auto& m = ModelAs<CBranch>();
    const JoinRadii j = Radii(rb, rm, tA, tB);
    m.BranchRadiusPipeA = j.branchA;
    m.BranchRadiusPipeB = j.branchB;
    return FitsOrSays(m.BranchRadiusPipeA, offset_, m.BranchRadiusPipeB);
}

bool frmBranch::CheckTrunkFit(double rb, double rm, double tA, double tB) {
    auto& m = ModelAs<CBranch>();
    const JoinRadii j = Radii(rb, rm, tA, tB);
    m.TrunkRadiusPipeB = j.trunkB;
    m.TrunkRadiusPipeA = j.holeA;
    return FitsOrSays(m.TrunkRadiusPipeA, offset_, m.TrunkRadiusPipeB);
}

void frmBranch::BuildModel(ShapeBuild& b) {
    CPatternSettings& s = b.Settings();
    const double tA = s.ThicknessA, tB = s.ThicknessB;
    const CThickCompensator A = b.Compensator(1, tA), B = b.Compensator(1, tB);
    // Heel compensation turns a set-on branch below a right angle.
    const bool heel = BranchType == frmBranchAdditional::SetOn && HeelCompensation == 1;

    double length, distance, trunkLength, a, rb, rm;
    if (Dtype == 0) {
        b.Positive(0, 1, 2);
        length = b.Value(2), distance = b.Value(3), trunkLength = b.Value(4);
        offset_ = -b.Value(11);
        a = HalfPi;
        rb = A.NewDistance(b.Value(0) / 2, 0, 0);
        rm = B.NewDistance(b.Value(1) / 2, 0, 0);
        // Neither pipe is thinner inside than nothing.
        b.Thickness(0, rb, tA / 2);
        b.Thickness(1, rm, tB / 2);
        b.AtLeast(2, Computed(tB / 2 + rm));  // the branch reaches past the trunk's outside
        // The hole reaches its own radius above and below the branch's axis: set in, the
        // branch's outside.
        const double hole = std::max(rb, Radii(rb, rm, tA, tB).holeA);
        b.AtLeast(3, Computed(hole));
        b.AtLeast(4, Computed(hole + b.Value(3)));
        if (offset_ != 0) {
            b.AtMost(11, Computed(rm - rb));
            b.AtLeast(11, Computed(-(rm - rb)));
        }
        b.Line("Branch pipe diameter = ", 0);
        b.Line("Main pipe diameter = ", 1);
        b.Line("Branch pipe length = ", 2);
        b.Line("Distance to intersection = ", 3);
        b.Line("Main pipe length = ", 4);
        b.Line("Offset = ", 11);
    } else {
        b.Positive(5, 6, 7);
        length = b.Value(7), distance = b.Value(8), trunkLength = b.Value(9);
        a = DegToRad(b.Value(10));
        offset_ = -b.Value(12);
        rb = A.NewDistance(b.Value(5) / 2, 0, 0);
        rm = B.NewDistance(b.Value(6) / 2, 0, 0);
        b.Thickness(5, rb, tA / 2);
        b.Thickness(6, rm, tB / 2);
        if (offset_ != 0) {
            b.AtMost(12, Computed(rm - rb));
            b.AtLeast(12, Computed(-(rm - rb)));
        }
        // The limits take the angle the model will get. An angle out of range is refused
        // below; until then the branch is held only against the trunk's outside.
        const bool angleInRange = a > 0 && a <= HalfPi;
        const bool compensated = angleInRange && heel && a < HalfPi;
        const double am = compensated ? a - BranchAngComp(rb, a, tA) : a;
        // The compensation reaches the angle itself once the wall is as thick as the branch's
        // mean radius, whatever the angle: the branch would lie along the trunk or past it.
        if (compensated && (tA >= rb || am <= 0)) b.RefusePlain(HeelTooThick);
        // A sloping branch's heel generator meets the trunk's outside this far along the axis.
        b.AtLeast(7, Computed(angleInRange ? (rm + tB / 2) / std::sin(am) + rb / std::tan(am) : tB / 2 + rm));
        b.Greater(10, 0);
        b.AtMost(10, 90);
        // The hole must end above the trunk's bottom and below its top. Set off, or cut to the
        // branch's outside, it reaches lower and higher than the crossing branch's mean: each
        // limit is the larger of the crossing branch's and the hole's own span, where the hole
        // fits the trunk (where it does not, the fit check below refuses it).
        double lowest = 0, highest = distance - rm / std::tan(am) + rb / std::sin(am);
        const JoinRadii j = Radii(rb, rm, tA, tB);
        if (Fits(j.holeA, offset_, j.trunkB) && Fits(j.branchA, offset_, j.branchB)) {
            auto& m = b.Model<CBranch>();
            m.TrunkRadiusPipeA = j.holeA;
            m.TrunkRadiusPipeB = j.trunkB;
            m.Offset = FittedOffset(offset_, j);
            m.AxialAngle = am;
            m.LengthToIP = distance;
            std::tie(lowest, highest) = m.HoleSpan();
        }
        b.AtLeast(8, Computed(std::max(rb / std::sin(am) + rm / std::tan(am), distance - lowest)));
        b.AtLeast(9, Computed(std::max(rb / std::tan(am) + rm / std::sin(am), highest)));
        b.Line("Branch pipe diameter = ", 5);
        b.Line("Main pipe diameter = ", 6);
        b.Line("Branch pipe length = ", 7);
        b.Line("Distance to intersection = ", 8);
        b.Line("Main pipe length = ", 9);
        b.Line("Branch angle = ", 10);
        b.Line("Offset = ", 12);
    }
    BranchJoin::ThicknessAndJoinLines(b, tA, tB, BranchType);

    if (s.HalfPattern && offset_ != 0) {
        // An offset branch is not symmetric: full patterns from here on.
        platform::MessageBoxes().Show(Messages::MessageText(Messages::HalfPatternNotApplicable));
        s.HalfPattern = false;
    }

    if (heel && a < HalfPi) a -= BranchAngComp(rb, a, tA);
    if (!CheckBranchFit(rb, rm, tA, tB)) throw ShapeBuild::Refused{};
    if (!CheckTrunkFit(rb, rm, tA, tB)) throw ShapeBuild::Refused{};

    auto& m = b.Model<CBranch>();
    m.AxialAngle = a;
    m.Offset = FittedOffset(offset_, Radii(rb, rm, tA, tB));
    m.LengthPipeA = length;
    m.LengthPipeB = trunkLength;
    m.LengthToIP = distance;
    m.TemplateType = s.TemplateType;
    m.TrunkThickness = tB;
    m.BranchThickness = tA;
}
