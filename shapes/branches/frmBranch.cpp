#include "shapes/branches/frmBranch.h"

#include <algorithm>
#include <cmath>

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

namespace {
constexpr int kTrunkFit = 29;  // "Either the branch pipe diameter or the offset distance is too large. ..."

QString Msg(int n) { return Messages::MessageText(static_cast<int16_t>(n)); }

// A fit met only within the tolerance of its working is taken as exact: the offset, or with
// none the pipe, is brought to the tangent, so that the meeting curve's roots stay real.
void ToTangent(double& rA, double rB, double& offset) {
    if (rA + std::abs(offset) <= rB) return;
    if (rA > rB) rA = rB;
    offset = std::copysign(rB - rA, offset);
    // The difference may round up by a unit in its last place.
    while (rA + std::abs(offset) > rB) offset = std::nextafter(offset, 0.0);
}
} // namespace

const ShapeKindDesign frmBranch::Design{
    .category = "Branch",
    .helpContextId = 2170,
    .types = {
        {"Branch90Trunk", {{0, 2160, 1080}, {1, 1020, 2250}, {2, 1440, 60}, {3, 360, 1500}, {4, 0, 780}}, {}, {}, true},
        {"BranchAngleTrunk",
         {{5, 1920, 1620}, {6, 1020, 0}, {7, 1860, 300}, {8, 360, 1620}, {9, 0, 780}, {10, 1740, 2220}},
         {},
         {},
         true},
    },
    .overflow = {{"Branch90Offset", {{11, 2160, 1080}}}, {"BranchAngleOffset", {{12, 2160, 1080}}}},
    .settings = {.LapEnable = LapBits::All, .TemplateTypeEnabled = true, .BranchMaterialEnable = true, .MaterialDisable = true},
    .closing = ClosingLines::Category,
    .optionGroups = {BranchJoin::TrunkOrBranchChoice()},
    .diagonalsAllowed = true,
    .multiple = true,
    .moreCaption = "Offset",
    .morePlace = std::pair{60, 60},
};

frmBranch::frmBranch(QWidget* parent) : frmShape(Design, parent) {}

void frmBranch::InitialiseShape() {
    BranchType = frmBranchAdditional::MeanToMean;
    HeelCompensation = 0;
    btnPosition = BranchJoin::AddPositionButton(*this);
    connect(btnPosition, &QPushButton::clicked, this, [this] { btnPosition_Click(); });
    // The type sketches with the trunk or the branch drawn solid, for the panels to take.
    pbox90DegTrunk = BranchJoin::HiddenSketch(*this, "pbox90DegTrunk", "Branch90Trunk");
    pbox90DegBranch = BranchJoin::HiddenSketch(*this, "pbox90DegBranch", "Branch90Branch");
    pboxAngleTrunk = BranchJoin::HiddenSketch(*this, "pboxAngleTrunk", "BranchAngleTrunk");
    pboxAngleBranch = BranchJoin::HiddenSketch(*this, "pboxAngleBranch", "BranchAngleBranch");
    SelectPatternSketch();
}

void frmBranch::AfterTypeChange() { SelectPatternSketch(); }

void frmBranch::AfterOptionClick(const QString& group, int) {
    if (group == QLatin1String("optPatternSelect") && pbox90DegTrunk) SelectPatternSketch();
}

// Both panels follow the choice: a parameter file restores the choice before it sets the type.
void frmBranch::SelectPatternSketch() {
    const bool trunk = Miscellaneous == CBranch::DevelopTrunk;
    SetPanelSketch(0, (trunk ? pbox90DegTrunk : pbox90DegBranch)->pixmap());
    SetPanelSketch(1, (trunk ? pboxAngleTrunk : pboxAngleBranch)->pixmap());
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

bool frmBranch::CheckBranchFit(double rb, double rm, double tA, double tB) {
    auto& m = ModelAs<CBranch>();
    m.BranchRadiusPipeA = rb;
    switch (BranchType) {
    case frmBranchAdditional::SetIn:
        // To the trunk's bore when the branch goes in; else as near the mean as it fits.
        if (rb <= rm - tB / 2) m.BranchRadiusPipeB = rm - tB / 2;
        else if (rb <= rm) m.BranchRadiusPipeB = rm;
        else if (tA >= tB) m.BranchRadiusPipeB = rm;
        else m.BranchRadiusPipeB = rm + tB / 2 - tA / 2;
        break;
    case frmBranchAdditional::SetOn: m.BranchRadiusPipeB = rm + tB / 2; break;
    default: m.BranchRadiusPipeB = rm; break;
    }
    if (!ErrorModule::MeetsComputed(ErrorModule::Bound::AtMost, m.BranchRadiusPipeA + std::abs(offset_), m.BranchRadiusPipeB)) {
        platform::MessageBoxes().Show(Msg(kTrunkFit));
        return false;
    }
    ToTangent(m.BranchRadiusPipeA, m.BranchRadiusPipeB, offset_);
    return true;
}

bool frmBranch::CheckTrunkFit(double rb, double rm, double tA, double) {
    auto& m = ModelAs<CBranch>();
    m.TrunkRadiusPipeB = rm;
    switch (BranchType) {
    case frmBranchAdditional::SetIn: m.TrunkRadiusPipeA = rb + tA / 2; break;  // to the branch's outside
    case frmBranchAdditional::SetOn: m.TrunkRadiusPipeA = rb - tA / 2; break;  // to its inside
    default: m.TrunkRadiusPipeA = rb; break;
    }
    if (!ErrorModule::MeetsComputed(ErrorModule::Bound::AtMost, m.TrunkRadiusPipeA + std::abs(offset_), m.TrunkRadiusPipeB)) {
        platform::MessageBoxes().Show(Msg(kTrunkFit));
        return false;
    }
    ToTangent(m.TrunkRadiusPipeA, m.TrunkRadiusPipeB, offset_);
    return true;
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
        b.AtLeast(2, Computed(tB / 2 + rm));  // the branch reaches past the trunk's outside
        b.AtLeast(3, Computed(rb));
        b.AtLeast(4, Computed(rb + b.Value(3)));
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
        if (offset_ != 0) {
            b.AtMost(12, Computed(rm - rb));
            b.AtLeast(12, Computed(-(rm - rb)));
        }
        // The limits take the angle the model will get. An angle out of range is refused
        // below; until then the branch is held only against the trunk's outside.
        const bool angleInRange = a > 0 && a <= HalfPi;
        const double am = angleInRange && heel && a < HalfPi ? a - BranchAngComp(rb, a, tA) : a;
        // A sloping branch's heel generator meets the trunk's outside this far along the axis.
        b.AtLeast(7, Computed(angleInRange ? (rm + tB / 2) / std::sin(am) + rb / std::tan(am) : tB / 2 + rm));
        b.Greater(10, 0);
        b.AtMost(10, 90);
        // The hole must end above the trunk's bottom and below its top.
        b.AtLeast(8, Computed(rb / std::sin(am) + rm / std::tan(am)));
        b.AtLeast(9, Computed(std::max(rb / std::tan(am) + rm / std::sin(am), b.Value(8) - rm / std::tan(am) + rb / std::sin(am))));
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
        platform::MessageBoxes().Show(Msg(19));
        s.HalfPattern = false;
    }

    if (heel && a < HalfPi) a -= BranchAngComp(rb, a, tA);
    if (!CheckBranchFit(rb, rm, tA, tB)) throw ShapeBuild::Refused{};
    if (!CheckTrunkFit(rb, rm, tA, tB)) throw ShapeBuild::Refused{};

    auto& m = b.Model<CBranch>();
    m.AxialAngle = a;
    m.Offset = offset_;
    m.LengthPipeA = length;
    m.LengthPipeB = trunkLength;
    m.LengthToIP = distance;
    m.JoinAngle = 0;
    m.TemplateType = s.TemplateType;
    m.TrunkThickness = tB;
    m.BranchThickness = tA;
}
