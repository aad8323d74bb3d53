#pragma once
// What makes one shape kind: a design the common shape window applies when it is made (its
// caption, variants with their panels, boxes, sketches and label lines, option groups and the
// pattern settings it allows) and the build step of each variant.
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

#include "shell/services/CPatternSettings.h"

class ShapeBuild;

// A mistake in a kind's design or build (a box placed twice or not at all, a box that does
// not exist): it fails loudly where it is made and is never shown as a failed build.
class ShapeDesignError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Sizes of the design, in twips.
namespace ShapeDesignSize {
inline constexpr int Panel = 2750;     // every type and overflow panel is this square
inline constexpr int BoxWidth = 500;
inline constexpr int BoxHeight = 285;
inline constexpr int ButtonWidth = 615;  // "More" and "Back"
inline constexpr int ButtonHeight = 315;
} // namespace ShapeDesignSize

// One parameter box: its index in txtParameter, its place on the panel (left, top), the text
// it opens with and its width.
struct ParameterBoxPlace {
    int index = 0;
    int left = 0;
    int top = 0;
    QString start = QStringLiteral("0.0");
    int width = ShapeDesignSize::BoxWidth;
};

// A label line written once the checks have passed: the caption and the box's text as typed,
// or the caption alone for a dimension the variant fixes.
struct LabelLineDesign {
    static constexpr int CaptionOnly = -1;
    QString caption;
    int box = 0;
};

// A fixed caption standing on a panel (a dimension's name, or a dimension the variant fixes),
// left and top in twips. With a width it stands in a box of that width and the boxes' height
// (or its own), aligned as given; with a point size it is in a sans-serif font of that size.
struct PanelLabelDesign {
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;  // 0: as wide as its text
    Qt::Alignment align = Qt::AlignLeft;
    double pointSize = 0;  // 0: the window's font
    QString name = {};     // its object name, where the kind's tests or files reach it by one
    // Taller than the boxes (twips, with a width): the caption wraps within it, from the top.
    int height = 0;
};

// Where a panel's "More" (type panel) or "Back" (overflow panel) button stands, in twips.
struct PanelButtonPlace {
    enum Anchor {
        // The panel's corner, bottom right for "More" and bottom left for "Back", as large as
        // its caption asks.
        Corner,
        // The design's 615 x 315 box at (left, top): the caption's font shrinks to fit it, and
        // a button that still needs more room keeps the box's bottom right corner, on the panel.
        DesignedBox,
        // Its top left corner at (left, top), as large as the design's box or its caption.
        TopLeft,
    };
    Anchor anchor = Corner;
    int left = 0;
    int top = 0;
};

// The sketch a type panel shows while one button of an option group is chosen, in place of its
// own. The window keeps it in a hidden picture named `picture`, from which the panel takes it.
struct ChoiceSketchDesign {
    QString group;
    int button = 0;
    QString sketch;
    QString picture;
};

// A type panel: one per variant.
struct TypePanelDesign {
    QString sketch = {};  // the name of its sketch under ":/sketches/" without ".svg"; empty: none
    std::vector<ParameterBoxPlace> boxes = {};
    // The variant's build: checks its boxes (a failed check ends the build) and sets the
    // model's dimensions.
    std::function<void(ShapeBuild&)> build = {};
    std::vector<LabelLineDesign> lines = {};
    // The variant lays its seam at plan angle 0: the join angle is 0 and cannot be chosen.
    bool seamAtZero = false;
    std::vector<PanelLabelDesign> labels = {};
    PanelButtonPlace more = {};
    // Sketches that follow the choice of an option group's button; with none chosen yet, or a
    // button without one, the panel keeps the sketch it shows.
    std::vector<ChoiceSketchDesign> choiceSketches = {};
};

// An overflow panel: a second panel of its variant, opened by the type panel's "More".
struct OverflowPanelDesign {
    QString sketch = {};
    std::vector<ParameterBoxPlace> boxes = {};
    std::vector<PanelLabelDesign> labels = {};
    PanelButtonPlace back = {};
};

struct OptionButtonDesign {
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;   // 0: as wide as its text needs
    int height = 0;  // at least as high as its text needs
};

// The borderless frame an option group sits in: its object name and its place on the panel.
// A group without one (an empty name) places its buttons on the panel itself. A frame's
// buttons keep their designed widths, taking a smaller font where their captions need it, so
// that the frame keeps its place among the panel's other controls.
struct OptionFrameDesign {
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// An option-button group; its buttons are named name + index ("optPatternSelect0", ...), by
// which the parameter file stores them. Restoring a chosen button from a file is its click.
struct OptionGroupDesign {
    QString name;
    int panel = 0;            // the variant whose panel holds the group
    bool onOverflow = false;  // on that variant's overflow panel instead
    std::vector<OptionButtonDesign> buttons;
    int chosen = 0;           // the button chosen when the window opens, or NoneChosen
    // A click hands the button's index + 1 to the model's Miscellaneous, so 0 says "no choice".
    bool setsMiscellaneous = false;
    // A pattern view needs a choice in the group (message 26 otherwise); a model view does not.
    bool requiredForPattern = false;
    // The group stands in the frame of the pattern-view button instead of on a panel.
    bool onPatternFrame = false;
    OptionFrameDesign frame = {};  // the buttons' places are then within the frame
    bool buttonsRight = false;     // each button at the right of its caption

    static constexpr int NoneChosen = -1;
};

// The pattern settings the shape allows, and their start values.
struct PatternSwitches {
    int16_t LapEnable = LapBits::All;
    bool HalfPatternDisable = false;
    bool TemplateTypeEnabled = false;
    bool KerfEnabled = false;
    bool BranchMaterialEnable = false;
    bool MaterialDisable = false;
    int16_t InOutMean = 0;
};

// The lines that close the label, after the variant's own.
enum class ClosingLines {
    Thickness,                      // thickness only
    ThicknessCategory,              // thickness; category, pattern kind and date
    ThicknessMaterialSideCategory,  // thickness; material side; category, pattern kind and date
    None,                           // the comment lines alone (a shape without dimensions)
    Category,                       // category, pattern kind and date (the build writes its own thickness lines)
    ThicknessFullPatternCategory,   // thickness; category, "Full pattern" and date: always whole
};

struct ShapeKindDesign {
    QString category;  // the category key, also the window's design caption
    int helpContextId = 0;
    std::vector<TypePanelDesign> types;
    std::vector<OverflowPanelDesign> overflow = {};  // overflow panel i belongs to variant i
    int16_t firstType = 0;
    PatternSwitches settings = {};
    ClosingLines closing = ClosingLines::ThicknessCategory;
    std::vector<OptionGroupDesign> optionGroups = {};
    bool diagonalsAllowed = true;
    bool multiple = false;   // the model delivers lists of surfaces
    QString moreCaption = QStringLiteral("More");
    // A note shown beside the pattern-view button (Text1); empty: none. Lines end in CR LF.
    QString note = {};
};
