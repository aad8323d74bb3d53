#include "shapes/branches/frmCyclone1.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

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

const ShapeKindDesign frmCyclone1::Design{
    .category = "Cyclone (Cylinder)",
    .helpContextId = 2370,
    .types = {
        {.sketch = "Cyclone90",
         .boxes = {{0, 2160, 960}, {1, 1140, 2220}, {2, 1440, 120}, {3, 300, 1440}, {4, 0, 900}},
         .seamAtZero = true,
         .choiceSketches = {{"optPatternSelect", 0, "CycloneTank90", "pboxTank90"},
                            {"optPatternSelect", 1, "CyclonePipe90", "pboxPipe90"}}},
        {.sketch = "CycloneAngle",
         .boxes = {{5, 2160, 1200}, {6, 1140, 2220}, {7, 1740, 120}, {8, 300, 1440, "0.0", 495}, {9, 0, 900}, {10, 600, 180}},
         .seamAtZero = true,
         .choiceSketches = {{"optPatternSelect", 0, "CycloneTankAngle", "pboxTankAngle"},
                            {"optPatternSelect", 1, "CyclonePipeAngle", "pboxPipeAngle"}}},
    },
    .settings = {.LapEnable = LapBits::Seam,
                 .HalfPatternDisable = true,
                 .TemplateTypeEnabled = true,
                 .BranchMaterialEnable = true,
                 .MaterialDisable = true},
    .closing = ClosingLines::Category,
    .optionGroups = {BranchJoin::TrunkOrBranchChoice()},
    .diagonalsAllowed = true,
    .multiple = true,
};

frmCyclone1::frmCyclone1(QWidget* parent) : frmShape(Design, parent) {}

void frmCyclone1::InitialiseShape() {
    BranchType = frmBranchAdditional::MeanToMean;
    btnPosition = BranchJoin::AddPositionButton(*this);
    connect(btnPosition, &QPushButton::clicked, this, [this] { btnPosition_Click(); });
}

void frmCyclone1::AfterSave() { BranchJoin::TellThicknessesNotKept(*PatternSettings); }

void frmCyclone1::btnPosition_Click() {
    CommandScope command(*this);
    BranchJoin::Ask(this, BranchType, nullptr);  // an inlet has no heel to compensate
    RefreshDisplay();
}

bool frmCyclone1::CheckInletFit(double ri, double rb, double tA, double tB, int inletBox, int barrelBox) {
    QLineEdit* inlet = txtParameter.at(size_t(inletBox));
    // Neither pipe may be thinner inside than nothing.
    if (ErrorModule::CheckThicknessAllowance(inlet, ri - tA / 2, 0)) return false;
    if (ErrorModule::CheckThicknessAllowance(txtParameter.at(size_t(barrelBox)), rb - tB / 2, 0)) return false;

    // Each pair is the inlet's radius and the barrel's that the model works the piece on: the
    // inlet shaped to the barrel, the hole cut for the inlet.
    struct Pair { double inlet, barrel; int16_t message; };
    Pair inletPair, holePair;
    switch (BranchType) {
    case frmBranchAdditional::SetIn:
        inletPair = {ri + tA / 2, rb + tB / 2, Messages::InletOutsideOverBarrelOutside};
        holePair = {ri + tA / 2, rb, Messages::InletOutsideOverBarrelMean};
        break;
    case frmBranchAdditional::SetOn:
        inletPair = {ri, rb + tB / 2, Messages::BranchOrOffsetTooLarge};
        holePair = {ri - tA / 2, rb, Messages::InletInsideOverBarrelMean};
        break;
    default:
        inletPair = {ri, rb, Messages::InletMeanOverBarrelMean};
        holePair = {ri, rb, Messages::InletMeanOverBarrelMean};
        break;
    }
    // Both pieces are built whichever is developed, and the offset comes from the smaller gap:
    // both pairs must fit. The chosen piece's pair speaks first.
    const bool inletFirst = Miscellaneous == CBranch::DevelopBranch;
    for (const Pair& p : {inletFirst ? inletPair : holePair, inletFirst ? holePair : inletPair}) {
        if (ErrorModule::CheckValueOrder(inlet, p.inlet, p.barrel)) {
            platform::MessageBoxes().Show(Messages::MessageText(p.message));
            return false;
        }
    }
    return true;
}

void frmCyclone1::BuildModel(ShapeBuild& b) {
    CPatternSettings& s = b.Settings();
    const double tA = s.ThicknessA, tB = s.ThicknessB;
    const CThickCompensator A = b.Compensator(1, tA), B = b.Compensator(1, tB);

    const int base = Dtype == 0 ? 0 : 5;  // the inlet diameter's box; the others follow it
    const int inletBox = base, barrelBox = base + 1, lengthBox = base + 2, distanceBox = base + 3,
              barrelLengthBox = base + 4;
    b.Positive(inletBox, barrelBox, lengthBox);
    const double length = b.Value(lengthBox), distance = b.Value(distanceBox), barrelLength = b.Value(barrelLengthBox);
    const double a = Dtype == 0 ? HalfPi : DegToRad(b.Value(10));
    const double ri = A.NewDistance(b.Value(inletBox) / 2, 0, 0);
    const double rb = B.NewDistance(b.Value(barrelBox) / 2, 0, 0);
    if (!CheckInletFit(ri, rb, tA, tB, inletBox, barrelBox)) throw ShapeBuild::Refused{};
    b.AtLeast(lengthBox, Computed(rb + tB / 2));  // the inlet reaches at least the barrel's outside
    auto& m = b.Model<CBranch>();
    SetJoinRadii(m, ri, rb, tA, tB);
    if (Dtype == 0) {
        // The hole reaches its own radius above and below the inlet's axis: set in, the inlet's
        // outside.
        const double hole = std::max(ri, m.TrunkRadiusPipeA);
        b.AtLeast(distanceBox, Computed(hole));
        b.AtLeast(barrelLengthBox, Computed(hole + distance));
    } else {
        b.Greater(10, 0);
        b.AtMost(10, 90);
        // Set off, a sloping inlet's hole reaches lower and higher on the barrel than a crossing
        // inlet's, and its heel further out: each limit is the larger of the crossing inlet's and
        // what this one needs, so that the hole stays on the barrel and every generator of the
        // inlet runs out to its free end.
        m.AxialAngle = a;
        m.LengthToIP = distance;
        b.AtLeast(lengthBox, Computed(m.LeastLengthPipeA()));
        const auto [lowest, highest] = m.HoleSpan();
        b.AtLeast(distanceBox, Computed(std::max(ri / std::sin(a) + rb / std::tan(a), distance - lowest)));
        b.AtLeast(barrelLengthBox, Computed(std::max(ri / std::tan(a) + rb / std::sin(a), highest)));
    }
    b.Line("Branch pipe diameter = ", inletBox);
    b.Line("Main pipe diameter = ", barrelBox);
    b.Line("Branch pipe length = ", lengthBox);
    b.Line("Distance to intersection = ", distanceBox);
    b.Line("Main pipe length = ", barrelLengthBox);
    if (Dtype == 1) b.Line("Branch angle = ", 10);
    BranchJoin::ThicknessAndJoinLines(b, tA, tB, BranchType);

    m.AxialAngle = a;
    m.LengthPipeA = length;
    m.LengthPipeB = barrelLength;
    m.LengthToIP = distance;
    m.TemplateType = s.TemplateType;
    m.TrunkThickness = tB;
    m.BranchThickness = tA;
}

void frmCyclone1::SetJoinRadii(CBranch& m, double ri, double rb, double tA, double tB) const {
    m.BranchRadiusPipeA = ri;
    m.TrunkRadiusPipeB = rb;
    switch (BranchType) {
    case frmBranchAdditional::SetIn:
        m.BranchRadiusPipeB = rb + tB / 2 - tA / 2;
        m.TrunkRadiusPipeA = ri + tA / 2;  // the hole to the inlet's outside
        break;
    case frmBranchAdditional::SetOn:
        m.BranchRadiusPipeB = rb + tB / 2;  // the inlet shaped to the barrel's outside
        m.TrunkRadiusPipeA = ri - tA / 2;   // the hole to the inlet's inside
        break;
    default:
        m.BranchRadiusPipeB = rb;
        m.TrunkRadiusPipeA = ri;
        break;
    }
    // Tangential: the pair with the smaller gap just reaches the barrel's side, the other stays
    // inside it.
    const double gB = m.BranchRadiusPipeB - m.BranchRadiusPipeA, gT = m.TrunkRadiusPipeB - m.TrunkRadiusPipeA;
    m.Offset = gB > gT ? gT : gB;
    // Rounding can leave the touching side a hair beyond the barrel, where it would meet
    // nothing: bring it back by the last bits.
    auto beyond = [&m] {
        return std::abs(m.Offset) + m.BranchRadiusPipeA > m.BranchRadiusPipeB ||
               std::abs(m.Offset) + m.TrunkRadiusPipeA > m.TrunkRadiusPipeB;
    };
    for (int bit = 0; bit < 16 && m.Offset != 0 && beyond(); ++bit) m.Offset = std::nextafter(m.Offset, 0.0);
}
