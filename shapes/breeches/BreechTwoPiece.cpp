#include "shapes/breeches/BreechTwoPiece.h"

#include <utility>

#include "shapes/breeches/model/CBreechReducing2Prt.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"

namespace BreechTwoPiece {

namespace {
// Both panels' More and Back buttons stand at the bottom left.
constexpr PanelButtonPlace Buttons{PanelButtonPlace::DesignedBox, 60, 2340};
} // namespace

Radii CheckPipeAndCone(ShapeBuild& b) {
    b.Positive(0, 1, 2);
    Radii r{b.Radius(0), b.Radius(1)};
    b.Thickness(0, r.rp, b.HalfThickness());
    b.Thickness(1, r.rc, b.HalfThickness());
    // Both radii move by the same allowance, so the offset is the same on every material line.
    if (b.Window().OptionButtonValue(QStringLiteral("optFlushSide"), 1) == true) r.offset = r.rc - r.rp;
    b.Less(1, Computed(b.Value(0)));
    return r;
}

void SetLegs(ShapeBuild& b, const Radii& r, double axis, double face, double length) {
    // A leg set flush is not symmetrical about the plane of the legs' centre lines: half of it,
    // cut twice, would be no leg at all.
    CPatternSettings& s = b.Settings();
    if (s.HalfPattern && r.offset != 0) {
        b.Notice(Messages::HalfPatternNotApplicable);
        s.HalfPattern = false;
    }
    auto& m = b.Model<CBreechReducing2Prt>();
    m.ConeRadA = r.rc;
    m.ConeRadB = r.rc;
    m.PipeRad = r.rp;
    m.CLAngleA = axis;
    m.CLAngleB = -axis;
    m.ConeFaceAngleA = face;
    m.ConeFaceAngleB = -face;
    m.ConeLengthA = length;
    m.ConeLengthB = length;
    m.Offset = r.offset;
}

ShapeKindDesign KindDesign(const char* category, int helpContextId, const char* sketch,
                           std::vector<ParameterBoxPlace> boxes, std::function<void(ShapeBuild&)> build,
                           std::vector<LabelLineDesign> lines) {
    return {.category = category,
            .helpContextId = helpContextId,
            .types = {{.sketch = sketch,
                       .boxes = std::move(boxes),
                       .build = std::move(build),
                       .lines = std::move(lines),
                       .seamAtZero = true,
                       .more = Buttons}},
            .overflow = {{.sketch = "BreechTwoPieceSide", .back = Buttons}},
            .settings = {.LapEnable = LapBits::Seam},
            // In a borderless frame over the top of the panel, so that each button keeps its
            // designed width, over its side view, and stays on the panel.
            .optionGroups = {{.name = "optFlushSide",
                              .panel = 0,
                              .onOverflow = true,
                              .buttons = {{"Center line", 60, 180, 1335, 375}, {" Flush side", 1440, 180, 1215, 375}},
                              .chosen = 0,
                              .frame = {"fraFlushSide", 0, 0, ShapeDesignSize::Panel, 555}}},
            .diagonalsAllowed = true,
            .multiple = true,
            .note = "Note: This shape is symmetrical. One branch only is developed.\r\n"};
}

} // namespace BreechTwoPiece
