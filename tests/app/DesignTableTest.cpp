// What each kind's window offers as it opens, one row per kind: its caption and help number, its
// types and the one it opens on, the model's kind of surfaces, the pattern settings it allows
// (on every type) and its parameter boxes with their first texts. Where a row leaves a value
// out, the window's own tests say nothing about it either.
#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/LapBits.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/ProgramKit.h"

namespace {

// An empty optional means the row makes no claim, and ExpectIf then skips that check. The rows
// name their fields with designated initializers, which C++ accepts only in declaration order, so
// a new or moved field has to match the order used in every row below.
struct DesignRow {
    // Used four ways: to find the factory in the registry, as the category given to the window, as
    // the title expected of it and, stripped to letters and digits, as the test's name.
    const char* key;  // the category, also the window's caption
    // Not optional, so it is compared for every row. The 0 of "Mitre Elbow" and "Rectangular Tee"
    // is therefore an expected value, not a missing one.
    int help;
    std::optional<int> types = std::nullopt;
    // Counted from 0, as Dtype is: "Right Cone" opens on 1, its second type.
    std::optional<int> firstType = std::nullopt;
    std::optional<bool> multiple = std::nullopt;
    std::optional<bool> diagonals = std::nullopt;
    // The pattern settings the window allows.
    std::optional<bool> joinAngleDisable = std::nullopt;
    // A LapBits value held as a plain int. It is compared for equality, so a window that allows
    // more laps than the row states fails as well as one that allows fewer.
    std::optional<int> laps = std::nullopt;
    std::optional<bool> kerf = std::nullopt;
    std::optional<bool> templateType = std::nullopt;
    std::optional<bool> halfPatternDisable = std::nullopt;
    std::optional<bool> materialDisable = std::nullopt;
    std::optional<bool> branchMaterial = std::nullopt;
    std::optional<int> inOutMean = std::nullopt;
    // The parameter boxes: how many, which open on "0" (the others on "0.0"), and, where not
    // every box is named, the ones whose first text is known.
    std::optional<int> boxes = std::nullopt;
    // Indexes into txtParameter, counted from 0. An index counts only if that box is also checked,
    // that is, listed in someBoxes or covered by the full count in boxes.
    std::vector<int> zeroBoxes = {};
    // When this is filled, just these boxes have their text checked. When it is empty, boxes
    // decides: with a count every box is checked, without one none is.
    std::vector<int> someBoxes = {};
    // The settings hold on every type, not only on the opening one.
    bool everyType = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DesignRow. Without it a failing row would be shown as a dump of its bytes.
void PrintTo(const DesignRow& row, std::ostream* os) { *os << row.key; }

constexpr int Seam = LapBits::Seam, All = LapBits::All, None = LapBits::None;

// Each row becomes one test. Keys must still differ once everything but letters and digits is
// dropped, since the test names are made from them. Take "Pyramid" for the box fields: it names
// boxes 0, 2, 6, 11 and 15, of which the last four are in zeroBoxes, so box 0 must open on "0.0"
// and the others on "0". It gives no count, so the total goes unchecked.
const DesignRow Designs[] = {
    // Cones and cylinders
    {.key = "Right Cylinder", .help = 2150, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All, .templateType = true},
    {.key = "Right Cone", .help = 2100, .firstType = 1, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All},
    {.key = "Truncated Right Cone", .help = 2210, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All},
    {.key = "Round to Round", .help = 2280, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All},
    {.key = "Offset Cylinder", .help = 2250, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All},
    {.key = "Offset Cone", .help = 2220, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = false, .laps = All},
    {.key = "Oval Right Cylinder", .help = 2420, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = All, .halfPatternDisable = true},
    // Transitions
    {.key = "Oval to Oval", .help = 2400, .diagonals = true, .joinAngleDisable = true, .laps = All, .boxes = 12},
    {.key = "Rectangle to Round", .help = 2330, .firstType = 0, .multiple = false, .diagonals = false,
     .joinAngleDisable = true, .laps = Seam, .boxes = 12},
    {.key = "Rectangle (Radius) to Round", .help = 2180, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .boxes = 14},
    {.key = "Rectangle to Ellipse", .help = 2300, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .boxes = 16},
    {.key = "Rectangle to Rectangle (folded)", .help = 2390, .firstType = 0, .diagonals = true,
     .joinAngleDisable = true, .laps = All, .boxes = 16},
    // Rectangles, pyramids and prisms
    {.key = "Rectangle to Rectangle", .help = 2200, .joinAngleDisable = true, .laps = None, .halfPatternDisable = true,
     .materialDisable = true, .inOutMean = 1, .boxes = 33, .everyType = true},
    {.key = "Pyramid", .help = 2260, .joinAngleDisable = false, .laps = All, .halfPatternDisable = true,
     .zeroBoxes = {2, 6, 11, 15}, .someBoxes = {0, 2, 6, 11, 15}},
    {.key = "Prism", .help = 2310, .joinAngleDisable = false, .halfPatternDisable = true},
    // Elbows
    {.key = "Elbow", .help = 2320, .types = 3, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = false, .laps = Seam, .kerf = true, .templateType = true, .halfPatternDisable = false,
     .boxes = 10},
    {.key = "Mitre Elbow", .help = 0, .types = 1, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = None, .kerf = false, .templateType = false, .boxes = 5},
    {.key = "Oval Elbow", .help = 2430, .types = 3, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = true, .templateType = false, .halfPatternDisable = true,
     .boxes = 13},
    {.key = "Reducing Elbow", .help = 2270, .types = 2, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = true, .templateType = false, .halfPatternDisable = false,
     .boxes = 9},
    {.key = "Cone to Pipe Elbow", .help = 2350, .types = 2, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = false, .templateType = false, .boxes = 9},
    {.key = "Pipe to Cone Elbow", .help = 2360, .types = 2, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = false, .templateType = false, .boxes = 9},
    // Bends
    {.key = "Segmented Bend", .help = 2160, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = false, .laps = Seam, .kerf = true, .templateType = true, .halfPatternDisable = false,
     .zeroBoxes = {2, 10}, .someBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {.key = "Bends", .help = 2100, .types = 1, .multiple = false, .diagonals = true, .joinAngleDisable = false,
     .laps = All, .boxes = 19},
    {.key = "Pipe to Bend", .help = 2470, .types = 1, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = All, .kerf = false, .templateType = true, .halfPatternDisable = false,
     .boxes = 5},
    {.key = "Tapered Bend", .help = 2340, .types = 2, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = true, .templateType = false, .halfPatternDisable = false,
     .boxes = 9, .zeroBoxes = {3, 8}},
    {.key = "Oval Segmented Bend", .help = 2410, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = true, .templateType = false, .halfPatternDisable = true,
     .boxes = 13, .zeroBoxes = {2, 10}},
    // Breeches
    {.key = "Breech", .help = 2230, .types = 3, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = true, .templateType = true},
    {.key = "Reducing Breech", .help = 2240, .types = 3, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam},
    {.key = "Reducing Breech - Two Piece - Angle Top", .help = 2440, .types = 1, .firstType = 0, .multiple = true,
     .diagonals = true, .joinAngleDisable = true, .laps = Seam, .kerf = false, .templateType = false,
     .halfPatternDisable = false, .materialDisable = false, .branchMaterial = false, .boxes = 4},
    {.key = "Reducing Breech - Two Piece - Parallel Top", .help = 2450, .types = 1, .firstType = 0, .multiple = true,
     .diagonals = true, .joinAngleDisable = true, .laps = Seam, .kerf = false, .templateType = false,
     .halfPatternDisable = false, .materialDisable = false, .branchMaterial = false, .boxes = 4},
    // Branches
    {.key = "Pipe to Cone", .help = 2190, .types = 3, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = All, .kerf = false, .halfPatternDisable = false, .materialDisable = false,
     .branchMaterial = false, .boxes = 22},
    {.key = "Branch", .help = 2170, .firstType = 0, .multiple = true, .diagonals = true, .joinAngleDisable = true,
     .laps = All, .templateType = true, .materialDisable = true, .branchMaterial = true},
    {.key = "Cyclone (Cone)", .help = 2380, .types = 1, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .kerf = false, .templateType = false, .halfPatternDisable = false,
     .materialDisable = false, .boxes = 6},
    {.key = "Cyclone (Cylinder)", .help = 2370, .types = 2, .firstType = 0, .multiple = true, .diagonals = true,
     .joinAngleDisable = true, .laps = Seam, .templateType = true, .halfPatternDisable = true,
     .materialDisable = true, .branchMaterial = true, .someBoxes = {0, 5}},
    {.key = "Rectangular Tee", .help = 0, .types = 2, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = All, .boxes = 14},
    // The rest
    {.key = "Imported Mesh", .help = 2460, .firstType = 0, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = None, .halfPatternDisable = true, .boxes = 1},
    {.key = "Auger", .help = 2290, .types = 4, .multiple = true, .diagonals = true, .joinAngleDisable = true,
     .laps = None, .halfPatternDisable = true, .everyType = true},
    {.key = "Elliptical Hole", .help = 2480, .types = 1, .multiple = false, .diagonals = true,
     .joinAngleDisable = true, .laps = None, .halfPatternDisable = true},
};

// GoogleTest makes a new fixture for each row, so no row sees the members of another. They are
// built in declaration order, env before families, and destroyed in reverse.
class DesignTable : public ::testing::TestWithParam<DesignRow> {
protected:
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
};

// T is deduced from both arguments, so they must agree exactly. That is why callers turn values
// such as LapEnable, InOutMean and Dtype into int before passing them. A mismatch is recorded
// without ending the test, so one run reports every wrong setting of a row.
template <typename T>
void ExpectIf(const std::optional<T>& expected, T actual, const char* what) {
    // Tests whether a value is present, not what it is: a row with .multiple = false or .firstType
    // = 0 is still compared.
    if (expected) {
        EXPECT_EQ(actual, *expected) << what;
    }
}

// Reads whatever settings object it is handed, so the test can call it again after each change of
// type. The caller's SCOPED_TRACE tells which type a failure belongs to.
void ExpectSettings(const DesignRow& row, const CPatternSettings& s) {
    ExpectIf(row.joinAngleDisable, s.JoinAngleDisable, "JoinAngleDisable");
    ExpectIf(row.laps, int(s.LapEnable), "LapEnable");
    ExpectIf(row.kerf, s.KerfEnabled, "KerfEnabled");
    ExpectIf(row.templateType, s.TemplateTypeEnabled, "TemplateTypeEnabled");
    ExpectIf(row.halfPatternDisable, s.HalfPatternDisable, "HalfPatternDisable");
    ExpectIf(row.materialDisable, s.MaterialDisable, "MaterialDisable");
    ExpectIf(row.branchMaterial, s.BranchMaterialEnable, "BranchMaterialEnable");
    ExpectIf(row.inOutMean, int(s.InOutMean), "InOutMean");
}

} // namespace

TEST_P(DesignTable, TheWindowOpensAsItsKindIsDesigned) {
    const DesignRow& row = GetParam();
    const auto factory = ShapeWindowRegistry::Find(QString::fromLatin1(row.key));
    // Stops here because the next step calls the factory, and calling an empty one would not give
    // a readable failure.
    ASSERT_TRUE(factory) << row.key << " is not registered";
    // The cast gives null when the factory makes something other than a frmShape, which the next
    // assertion reports. Otherwise the unique_ptr owns the window until the test ends.
    std::unique_ptr<frmShape> window(qobject_cast<frmShape*>(factory()));
    ASSERT_NE(window, nullptr);
    window->SetCategory(QString::fromLatin1(row.key));
    window->resize(1100, 760);
    window->show();
    // Lets the events queued by resizing and showing run, so the checks see the window as it
    // stands once opened.
    QApplication::processEvents();

    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(row.key));
    EXPECT_EQ(window->HelpContextID, row.help);
    ExpectIf(row.types, window->TypeCount(), "TypeCount");
    ExpectIf(row.firstType, int(window->Dtype), "Dtype");
    ExpectIf(row.multiple, window->Multiple, "Multiple");
    ExpectIf(row.diagonals, window->DiagonalsAllowed, "DiagonalsAllowed");
    if (row.boxes) {
        // Fatal, unlike the checks above, because the loop below relies on this count to index the
        // boxes. The window's own count and the length of its vector must both match the row.
        ASSERT_EQ(window->ParameterBoxCount(), *row.boxes);
        ASSERT_EQ(window->txtParameter.size(), size_t(*row.boxes));
    }
    std::vector<int> named = row.someBoxes;
    // Without a list of its own, a row with a count has all its boxes checked. "Tapered Bend" has
    // 9, so 0 to 8 are filled in; its zeroBoxes {3, 8} must then open on "0" and the other seven
    // on "0.0". A row with neither field leaves the list empty and the loop below does nothing.
    if (named.empty() && row.boxes)
        for (int k = 0; k < *row.boxes; ++k) named.push_back(k);
    for (int k : named) {
        // Needed for rows that list someBoxes without a count, such as "Cyclone (Cylinder)" with
        // {0, 5}: there nothing has yet shown that box 5 exists.
        ASSERT_LT(size_t(k), window->txtParameter.size());
        const bool zero = std::find(row.zeroBoxes.begin(), row.zeroBoxes.end(), k) != row.zeroBoxes.end();
        EXPECT_EQ(window->txtParameter[size_t(k)]->text(), zero ? "0" : "0.0") << "box " << k;
    }
    // The settings of the opening type, and of every other where the row says so.
    {
        // The inner block ends this trace before the loop, so failures on the other types do not
        // carry the opening type's label.
        SCOPED_TRACE("the opening type");
        ExpectSettings(row, *window->PatternSettings);
    }
    // Set for "Rectangle to Rectangle" and "Auger"; the other rows end here.
    if (!row.everyType) return;
    // Kept as a copy because the clicks below change Dtype.
    const int opening = window->Dtype;
    for (int t = 0; t < window->TypeCount(); ++t) {
        if (t == opening) continue;
        SCOPED_TRACE("type " + std::to_string(t + 1));
        // Steps towards type t with button 0 while Dtype is below it and button 1 while it is
        // above. The limit of twice the type count, 8 clicks for four types, ends the loop if the
        // buttons do not get there, so the test fails at the next assertion instead of hanging.
        for (int i = 0; i < 2 * window->TypeCount() && window->Dtype != t; ++i)
            window->btnPoint_Click(window->Dtype < t ? 0 : 1);
        // Fatal, since otherwise the settings of some other type would be compared under this
        // type's label.
        ASSERT_EQ(window->Dtype, t);
        ExpectSettings(row, *window->PatternSettings);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DesignTable, ::testing::ValuesIn(Designs),
                         [](const ::testing::TestParamInfo<DesignRow>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name and requires each name to be unique. "Cyclone
                             // (Cone)" becomes "CycloneCone", which stays apart from
                             // "CycloneCylinder".
                             std::string name;
                             for (const char* c = info.param.key; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });
