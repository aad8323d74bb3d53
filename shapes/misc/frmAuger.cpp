#include <QLineEdit>

#include <cmath>

#include "platform/Numbers.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CAuger.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

namespace {

// The whole turns of a flight are a 16-bit count.
constexpr double MostTurns = 32767;
// The most points a flight's pattern may hold: far beyond any flight made (a thousand turns at
// 100 fold lines hold 402000), and within what the drawing and its DXF file take in a few
// hundred megabytes.
constexpr double MostPatternPoints = 500000;

// Each turn of a flight, whole or not, develops into 2 x (2 segs + 1) points: a length whose
// turns would hold more than the most a pattern may is refused on its box with the length
// that holds no more (typed, it passes).
void PatternPoints(ShapeBuild& b, int lengthBox, double pitch) {
    const double perTurn = 2.0 * (2.0 * b.Settings().segs + 1);
    const double limit = std::floor(MostPatternPoints / perTurn) * pitch;
    if (b.Value(lengthBox) <= limit * (1 + 1e-9)) return;
    ErrorModule::ShowUserError(
        Messages::MessageText(Messages::MustBeAtMost) + platform::Numbers::FormatGeneral(limit) +
        QStringLiteral(": the pattern of a flight holds at most %1 points, and each turn at %2 fold lines takes %3.")
            .arg(platform::Numbers::FormatGeneral(MostPatternPoints))
            .arg(b.Settings().segs)
            .arg(platform::Numbers::FormatGeneral(perTurn)));
    b.Box(lengthBox)->setFocus(Qt::OtherFocusReason);
    throw ShapeBuild::Refused{};
}

// "Greater than 0" by message 8 and the limit, box by box.
template <typename... K>
void AboveZero(ShapeBuild& b, K... boxes) {
    (b.Greater(boxes, 0), ...);
}

struct Flight {
    double pitch, length, inside1, outside1, inside2, outside2;
};

void SetAuger(ShapeBuild& b, const Flight& f) {
    auto& m = b.Model<CAuger>();
    m.Pitch = f.pitch;
    m.Length = f.length;
    m.InsideDia1 = f.inside1;
    m.OutsideDia1 = f.outside1;
    m.InsideDia2 = f.inside2;
    m.OutsideDia2 = f.outside2;
    m.Thickness = b.Settings().Thickness;
}

void Parallel(ShapeBuild& b) {
    AboveZero(b, 0, 1, 2);
    b.AtMost(2, Computed(MostTurns * b.Value(1)));
    PatternPoints(b, 2, b.Value(1));
    AboveZero(b, 3);
    b.AtMost(3, Computed(b.Value(0) / 2));
    const double D = b.Value(0), d = D - 2 * b.Value(3);
    SetAuger(b, {b.Value(1), b.Value(2), d, D, d, D});
}

void Tapered(ShapeBuild& b) {
    AboveZero(b, 4, 5, 6);
    b.Greater(7, Computed(b.Value(4) / 2));
    b.AtMost(7, Computed(MostTurns * b.Value(6)));
    PatternPoints(b, 7, b.Value(6));
    AboveZero(b, 8);
    b.AtMost(8, Computed((b.Value(4) > b.Value(5) ? b.Value(5) : b.Value(4)) / 2));
    const double w = b.Value(8);
    SetAuger(b, {b.Value(6), b.Value(7), b.Value(4) - 2 * w, b.Value(4), b.Value(5) - 2 * w, b.Value(5)});
}

void PlateOnInside(ShapeBuild& b) {
    AboveZero(b, 9, 10, 11);
    const double d = b.Value(9), D = d + 2 * b.Value(11);
    SetAuger(b, {b.Value(10), b.Value(10), d, D, d, D});
}

void PlateOnOutside(ShapeBuild& b) {
    AboveZero(b, 12, 13, 14);
    b.AtMost(14, Computed(b.Value(12) / 2));
    const double D = b.Value(12), d = D - 2 * b.Value(14);
    SetAuger(b, {b.Value(13), b.Value(13), d, D, d, D});
}

constexpr int CaptionOnly = LabelLineDesign::CaptionOnly;

} // namespace

const ShapeKindDesign frmAuger::Design{
    .category = "Auger",
    .helpContextId = 2290,
    .types = {
        {.sketch = "Auger0",
         .boxes = {{0, 1140, 300}, {1, 180, 1350}, {2, 2160, 1380}, {3, 60, 2280}},
         .build = Parallel,
         .lines = {{"Outside diameter = ", 0}, {"Pitch = ", 1}, {"Fight width = ", 3}, {"Length = ", 2}},
         .seamAtZero = true},
        {.sketch = "Auger1",
         .boxes = {{4, 1260, 2220}, {5, 1260, 240}, {6, 180, 1200}, {7, 2220, 1200}, {8, 0, 2100}},
         .build = Tapered,
         .lines = {{"Outside diameter 1 = ", 4}, {"Outside diameter 2 = ", 5}, {"Pitch = ", 6}, {"Fight width = ", 8},
                   {"Length = ", 7}},
         .seamAtZero = true},
        {.sketch = "Auger2",
         .boxes = {{9, 1140, 240}, {10, 180, 1380}, {11, 60, 2280}},
         .build = PlateOnInside,
         .lines = {{"Single plate type - based on ID", CaptionOnly}, {"Inside diameter = ", 9}, {"Pitch = ", 10},
                   {"Fight width = ", 11}, {"Length = Pitch", CaptionOnly}},
         .seamAtZero = true},
        {.sketch = "Auger3",
         .boxes = {{12, 1140, 240}, {13, 180, 1380}, {14, 60, 2280}},
         .build = PlateOnOutside,
         .lines = {{"Single plate type - based on OD", CaptionOnly}, {"Outside diameter = ", 12}, {"Pitch = ", 13},
                   {"Fight width = ", 14}, {"Length = Pitch", CaptionOnly}},
         .seamAtZero = true},
    },
    .settings = {.LapEnable = 0, .HalfPatternDisable = true},
    .multiple = true,
};
