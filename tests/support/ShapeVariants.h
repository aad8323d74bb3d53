/*
 * Holds typed input for shape windows as plain data and turns a row into the strings a
 * parameterised test needs. A row travels from the static table into EnterVariant, which steps the
 * window to the row's type, types the boxes and then clicks the options; BuildVariant goes on to
 * press the row's view button. The lookup and the list of kinds are both worked out from the same
 * table on each call, so they cannot drift from it. The table is constant after its first use, so
 * references into it stay good for the rest of the run. A key and variant together do not identify
 * a row: some pairs occur twice and differ in their option buttons.
 */
#pragma once
// Valid entries for every variant of every shape kind built: category key, variant (Dtype), the
// texts of its parameter boxes and the option buttons it clicks. This table (with the kinds
// without variants below) is the one list of the kinds built: tests that go through each kind,
// or count them, read it, so a new kind adds one row per variant here and the round trip,
// cvd2dxf and catalogue tests take it up.
#include <QString>
#include <QStringList>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// An option button: its group's name ("optFlushSide") and its index in the group.
struct OptionClick {
    // EnterVariant joins this text and the index to form the button's object name, so
    // "optFlushSide" with 1 looks for "optFlushSide1". The text also goes unfiltered into the test
    // name, so it must hold nothing but letters, digits and underscores.
    const char* group;
    // After the click the window must report this button of the group as on, otherwise
    // EnterVariant fails fatally.
    int index;
};

// The view button a row is built and saved in: the pattern view, or 0..8 a model view for the
// kinds that develop nothing.
inline constexpr int PatternView = 9;

// Rows are filled by position, so a new field belongs at the end and needs a default; put anywhere
// else, it would shift the values of the existing rows. Copies made for test parameters share the
// text pointers, which is sound because the table's texts are string literals that live as long as
// the program.
struct ShapeVariant {
    // Compared by content and exact spelling, case, spaces and brackets included.
    const char* key;
    // Counted from 0, like the window's Dtype, while test names and messages show it plus one.
    // EnterVariant presses the step buttons until Dtype equals it, giving up after twice the
    // window's number of types, so a value the window lacks ends in a failed assertion and not an
    // endless loop.
    int variant;
    // Pairs of an index into the window's txtParameter and the text to type, entered in the order
    // written, which need not be the index order: the first Oval Right Cylinder row goes 0, 2, 1.
    // Indices run across the whole window and do not restart with the variant, so Right Cylinder's
    // variant 1 begins at box 2. Values are text so that they pass through the box as typed input
    // would. An index outside the window's boxes fails the test, a negative one too, since the
    // cast to size_t makes it huge.
    std::vector<std::pair<int, const char*>> boxes;
    // Clicked in this order once the boxes are filled. Left empty, the window keeps whatever
    // options it already has.
    std::vector<OptionClick> options = {};
    // Handed to btnView_Click as it stands. It comes after the options, so a row that sets it
    // without clicking anything must write an empty list first, as the Bends row does with "{},
    // 0".
    int view = PatternView;
};

// The table is a local static, built on the first call, so it can be read even while other globals
// are being initialised, which is when parameterised suites may ask for it. Being inline, the
// function shares one table between all the sources that include it.
inline const std::vector<ShapeVariant>& EveryShapeVariant() {
    // Two rows may share key and variant if their options differ, since the options are then what
    // keeps their test names apart. Their order matters too: VariantOf returns the earlier one.
    // Branch variant 0, for example, stands first with optPatternSelect 0 and then with
    // optPatternSelect 1 and the extra box 11.
    static const std::vector<ShapeVariant> variants = {
        {"Right Cylinder", 0, {{0, "100"}, {1, "250"}}},
        {"Right Cylinder", 1, {{2, "100"}, {3, "200"}, {4, "30"}}},
        {"Right Cylinder", 2, {{5, "100"}, {6, "200"}, {7, "150.5"}}},
        {"Right Cylinder", 3, {{8, "100"}, {9, "200"}, {10, "30"}, {11, "45"}}},
        {"Right Cylinder", 4, {{12, "100"}, {13, "300"}, {14, "20"}, {15, "10"}, {21, "45"}}},
        {"Right Cylinder", 5, {{16, "100"}, {17, "200"}, {18, "30"}, {19, "35"}, {20, "10"}}},
        {"Right Cone", 0, {{0, "200"}, {1, "100"}, {2, "300"}}},
        {"Right Cone", 1, {{3, "200"}, {4, "100"}, {5, "150"}}},
        {"Right Cone", 2, {{6, "200"}, {7, "100"}, {8, "20"}}},
        {"Truncated Right Cone", 0, {{0, "200"}, {1, "150"}, {2, "36.869897645844"}, {3, "20"}}},
        {"Truncated Right Cone", 1, {{4, "200"}, {5, "20"}, {6, "300"}, {7, "150"}}},
        {"Truncated Right Cone", 2, {{8, "200"}, {9, "150"}, {10, "10"}, {11, "40"}, {12, "20"}, {13, "300"}}},
        {"Truncated Right Cone", 3, {{14, "30"}, {15, "20"}, {16, "40"}, {17, "300"}, {18, "150"}, {19, "200"}}},
        {"Truncated Right Cone", 4,
         {{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}}},
        {"Offset Cone", 0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "30"}}},
        {"Offset Cone", 1, {{4, "200"}, {5, "100"}, {6, "150"}}},
        {"Offset Cylinder", 0, {{0, "200"}, {1, "300"}, {2, "50"}}},
        {"Offset Cylinder", 1, {{3, "200"}, {4, "90"}, {5, "100"}}},
        {"Round to Round", 0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "30"}}},
        {"Round to Round", 1, {{4, "400"}, {5, "200"}, {6, "300"}, {7, "150"}, {8, "20"}}},
        {"Round to Round", 2, {{9, "400"}, {10, "200"}, {11, "300"}, {12, "250"}}},
        {"Oval Right Cylinder", 0, {{0, "100"}, {2, "300"}, {1, "250"}}},
        {"Oval Right Cylinder", 1, {{5, "100"}, {15, "300"}, {3, "250"}, {4, "20"}}},
        {"Oval Right Cylinder", 2, {{12, "100"}, {14, "300"}, {6, "300"}, {7, "200"}}},
        {"Oval Right Cylinder", 3, {{13, "100"}, {11, "300"}, {9, "250"}, {8, "20"}, {10, "15"}}},
        {"Elbow", 0, {{0, "100"}, {1, "200"}, {2, "250"}, {3, "120"}}},
        {"Elbow", 1, {{4, "100"}, {5, "150"}, {6, "200"}}},
        {"Elbow", 2, {{7, "100"}, {8, "200"}, {9, "60"}}},
        {"Oval Elbow", 0, {{0, "100"}, {10, "250"}, {1, "200"}, {2, "250"}, {3, "120"}}},
        {"Oval Elbow", 1, {{4, "100"}, {11, "100"}, {5, "150"}, {6, "200"}}},
        {"Oval Elbow", 2, {{7, "100"}, {12, "300"}, {8, "200"}, {9, "60"}}},
        {"Cone to Pipe Elbow", 0, {{0, "200"}, {1, "80"}, {2, "150"}, {3, "200"}}, {{"optPatternSelect", 0}}},
        {"Cone to Pipe Elbow", 1, {{4, "200"}, {5, "80"}, {6, "150"}, {7, "200"}, {8, "120"}}, {{"optPatternSelect", 1}}},
        {"Pipe to Cone Elbow", 0, {{0, "80"}, {1, "60"}, {2, "150"}, {3, "200"}}, {{"optPatternSelect", 1}}},
        {"Pipe to Cone Elbow", 1, {{4, "160"}, {5, "60"}, {6, "150"}, {7, "200"}, {8, "120"}}, {{"optPatternSelect", 0}}},
        {"Reducing Elbow", 0, {{0, "200"}, {1, "100"}, {2, "120"}, {3, "150"}}},
        {"Reducing Elbow", 1, {{4, "200"}, {5, "100"}, {6, "120"}, {7, "150"}, {8, "120"}}},
        {"Mitre Elbow", 0, {{0, "100"}, {1, "200"}, {2, "300"}, {3, "90"}, {4, "50"}}},
        {"Breech", 0, {{0, "100"}, {1, "200"}, {2, "120"}, {3, "110"}}, {{"optPatternSelect", 0}}},
        {"Breech", 1, {{4, "100"}, {5, "150"}, {6, "80"}, {7, "100"}, {8, "90"}}, {{"optPatternSelect", 1}}},
        {"Breech", 2, {{9, "80"}, {10, "200"}, {11, "60"}, {12, "70"}, {13, "80"}, {14, "65"}}, {{"optPatternSelect", 0}}},
        {"Reducing Breech", 0, {{0, "100"}, {1, "80"}, {2, "150"}, {3, "120"}, {4, "60"}}, {{"optPatternSelect", 0}}},
        {"Reducing Breech", 1, {{5, "100"}, {6, "60"}, {7, "150"}, {8, "160"}, {9, "30"}, {10, "45"}}, {{"optPatternSelect", 1}}},
        {"Reducing Breech", 2, {{11, "100"}, {12, "60"}, {13, "80"}, {14, "150"}, {15, "160"}, {16, "35"}, {17, "25"}},
         {{"optPatternSelect", 2}}},
        {"Reducing Breech - Two Piece - Angle Top", 0, {{0, "200"}, {1, "100"}, {2, "200"}, {3, "60"}}, {{"optFlushSide", 0}}},
        {"Reducing Breech - Two Piece - Angle Top", 0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "90"}}, {{"optFlushSide", 1}}},
        {"Reducing Breech - Two Piece - Parallel Top", 0, {{0, "200"}, {1, "100"}, {2, "200"}, {3, "300"}},
         {{"optFlushSide", 0}}},
        {"Reducing Breech - Two Piece - Parallel Top", 0, {{0, "200"}, {1, "80"}, {2, "250"}, {3, "240"}},
         {{"optFlushSide", 1}}},
        {"Segmented Bend", 0, {{0, "100"}, {1, "250"}, {2, "5"}, {3, "50"}, {4, "60"}}, {{"optPatternSelect", 0}}},
        {"Segmented Bend", 1, {{5, "100"}, {6, "250"}, {7, "60"}, {8, "40"}, {9, "30"}, {10, "4"}}, {{"optPatternSelect", 1}}},
        {"Oval Segmented Bend", 0, {{0, "100"}, {11, "250"}, {1, "250"}, {2, "5"}, {3, "50"}, {4, "60"}}, {{"optPatternSelect", 0}}},
        {"Oval Segmented Bend", 1, {{5, "100"}, {12, "300"}, {6, "250"}, {7, "60"}, {8, "40"}, {9, "30"}, {10, "4"}}, {{"optPatternSelect", 1}}},
        {"Pipe to Bend", 0, {{0, "100"}, {1, "200"}, {2, "250"}, {3, "150"}, {4, "600"}}},
        {"Tapered Bend", 0, {{0, "200"}, {1, "100"}, {2, "300"}, {3, "4"}}},
        {"Tapered Bend", 1, {{4, "200"}, {5, "100"}, {6, "300"}, {7, "120"}, {8, "5"}}},
        {"Auger", 0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "50"}}},
        {"Auger", 1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}}},
        {"Auger", 2, {{9, "100"}, {10, "100"}, {11, "50"}}},
        {"Auger", 3, {{12, "200"}, {13, "100"}, {14, "50"}}},
        {"Elliptical Hole", 0, {{0, "100"}, {1, "30"}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "120"}}},
        {"Branch", 0, {{0, "100"}, {1, "200"}, {2, "150"}, {3, "150"}, {4, "400"}}, {{"optPatternSelect", 0}}},
        {"Branch", 0, {{0, "100"}, {1, "200"}, {2, "150"}, {3, "150"}, {4, "400"}, {11, "30"}},
         {{"optPatternSelect", 1}}},
        {"Branch", 1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "45"}},
         {{"optPatternSelect", 1}}},
        {"Branch", 1, {{5, "100"}, {6, "200"}, {7, "300"}, {8, "500"}, {9, "800"}, {10, "60"}, {12, "-25"}},
         {{"optPatternSelect", 0}}},
        {"Cyclone (Cylinder)", 0, {{0, "200"}, {1, "1000"}, {2, "600"}, {3, "400"}, {4, "1200"}}, {{"optPatternSelect", 0}}},
        {"Cyclone (Cylinder)", 1, {{5, "200"}, {6, "1000"}, {7, "900"}, {8, "800"}, {9, "1500"}, {10, "60"}},
         {{"optPatternSelect", 1}}},
        {"Pipe to Cone", 0, {{0, "1000"}, {1, "500"}, {2, "200"}, {3, "1000"}, {4, "900"}, {5, "400"}},
         {{"optPatternSelect", 0}}},
        {"Pipe to Cone", 1, {{6, "1000"}, {7, "500"}, {8, "100"}, {9, "1000"}, {10, "1200"}, {11, "350"}, {20, "100"}},
         {{"optPatternSelect", 1}}},
        {"Pipe to Cone", 2,
         {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"}, {16, "1000"}, {17, "400"}, {18, "30"}, {21, "-50"}},
         {{"optPatternSelect", 0}}},
        {"Pipe to Cone", 2, {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "1000"}, {16, "1000"}, {17, "400"}, {18, "30"}},
         {{"optPatternSelect", 1}}},
        {"Cyclone (Cone)", 0, {{0, "1000"}, {1, "200"}, {2, "100"}, {3, "800"}, {4, "600"}, {5, "200"}},
         {{"optPatternSelect", 0}}},
        {"Cyclone (Cone)", 0, {{0, "1000"}, {1, "200"}, {2, "100"}, {3, "800"}, {4, "600"}, {5, "200"}},
         {{"optPatternSelect", 1}}},
        {"Rectangle to Round", 0, {{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}}},
        {"Rectangle to Round", 1,
         {{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {10, "12"}, {11, "-8"}},
         {{"optTopAngle", 0}, {"optBaseAngle", 1}}},
        {"Rectangle (Radius) to Round", 0, {{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}}},
        {"Rectangle (Radius) to Round", 1,
         {{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {11, "50"}, {12, "12"}, {13, "-8"}},
         {{"optTopAngle", 0}, {"optBaseAngle", 1}}},
        {"Rectangle to Ellipse", 0, {{0, "400"}, {12, "250"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}}},
        {"Rectangle to Ellipse", 1,
         {{4, "400"}, {13, "250"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {11, "50"}, {14, "10"},
          {15, "-6"}},
         {{"optTopAngle", 1}, {"optBaseAngle", 0}}},
        {"Rectangle to Rectangle (folded)", 0,
         {{0, "300"}, {1, "200"}, {4, "500"}, {2, "400"}, {3, "300"}, {13, "40"}, {10, "60"}}},
        {"Rectangle to Rectangle (folded)", 1,
         {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {12, "60"}, {14, "40"}, {9, "300"}, {15, "40"}, {11, "60"}}},
        {"Oval to Oval", 0, {{0, "500"}, {1, "300"}, {2, "400"}, {3, "200"}, {10, "250"}}},
        {"Oval to Oval", 1, {{4, "500"}, {5, "300"}, {6, "400"}, {7, "200"}, {8, "20"}, {9, "15"}, {11, "250"}}},
        {"Rectangle to Rectangle", 0, {{3, "300"}, {0, "200"}, {4, "500"}, {1, "350"}, {5, "-60"}, {2, "-90"}, {6, "400"}}},
        {"Rectangle to Rectangle", 1,
         {{10, "300"}, {7, "200"}, {11, "500"}, {8, "350"}, {12, "-60"}, {9, "-90"}, {13, "400"}, {15, "15"}, {14, "-10"}}},
        {"Rectangle to Rectangle", 2,
         {{19, "300"}, {16, "200"}, {20, "500"}, {17, "350"}, {22, "-60"}, {18, "-90"}, {21, "400"}, {24, "15"}, {23, "-10"}}},
        {"Rectangle to Rectangle", 3,
         {{25, "300"}, {26, "200"}, {27, "500"}, {28, "350"}, {29, "40"}, {30, "-25"}, {32, "400"}, {31, "20"}}},
        {"Pyramid", 0, {{0, "200"}, {1, "150"}, {2, "4"}}},
        {"Pyramid", 1, {{3, "300"}, {4, "200"}, {5, "80"}, {6, "6"}}},
        {"Pyramid", 2, {{7, "400"}, {8, "300"}, {9, "100"}, {10, "20"}, {11, "5"}}},
        {"Pyramid", 3, {{12, "200"}, {13, "100"}, {14, "50"}, {15, "8"}}},
        {"Prism", 0, {{0, "200"}, {1, "300"}, {2, "6"}}},
        {"Prism", 1, {{3, "200"}, {4, "300"}, {5, "30"}, {6, "5"}}},
        {"Prism", 2, {{7, "200"}, {8, "300"}, {9, "30"}, {10, "-20"}, {11, "8"}}},
        {"Prism", 3, {{12, "200"}, {13, "300"}, {14, "30"}, {15, "40"}, {16, "7"}}},
        {"Bends", 0, {{0, "50"}, {4, "300"}, {6, "60"}, {7, "300"}, {8, "400"}, {9, "80"}, {16, "-100"}, {17, "500"}}, {}, 0},
        {"Rectangular Tee", 0, {{0, "200"}, {1, "1000"}, {2, "400"}, {3, "300"}, {4, "150"}, {5, "100"}, {6, "250"}}, {}, 2},
        {"Rectangular Tee", 1, {{7, "200"}, {8, "800"}, {9, "500"}, {10, "400"}, {11, "150"}, {12, "60"}, {13, "250"}}, {}, 8},
    };
    return variants;
}

// The kinds built that have no rows: an imported mesh is no typed entry, and its parameter
// file keeps no mesh, so the reopened window cannot be saved or exported again; its own tests
// import, save, reopen and export it.
inline QStringList KindsWithoutVariants() { return {QStringLiteral("Imported Mesh")}; }

// The category keys of the table, each once, in the table's order, then the kinds without rows.
inline QStringList BuiltKinds() {
    QStringList keys;
    // A key is added at its first row and skipped afterwards, so Right Cylinder's six rows give
    // one entry, and the rows of a kind need not be adjacent.
    for (const ShapeVariant& v : EveryShapeVariant())
        if (!keys.contains(QLatin1String(v.key))) keys.append(QString::fromLatin1(v.key));
    // The kinds without rows are appended with no check for repeats, so a kind that gains rows
    // must leave that list or it would be counted twice.
    return keys + KindsWithoutVariants();
}

// The row of `key`'s variant; asking for a row the table lacks throws, failing the test.
inline const ShapeVariant& VariantOf(const char* key, int variant) {
    // The first match wins, so the second row of a repeated pair is reached by walking the table,
    // not from here. QLatin1String makes this a comparison of characters; comparing the bare
    // pointers would depend on where the literals are stored.
    for (const ShapeVariant& v : EveryShapeVariant())
        if (QLatin1String(v.key) == QLatin1String(key) && v.variant == variant) return v;
    // The message counts types from 1: asking for Auger with variant 4 reports "no row for Auger
    // type 5", as its rows stop at variant 3.
    throw std::out_of_range(std::string("no row for ") + key + " type " + std::to_string(variant + 1));
}

// "RightCylinder_Type1", with "_optFlushSide1" for each option clicked: the test name of a row
// in value-parameterised suites.
inline std::string VariantName(const ShapeVariant& v) {
    std::string name;
    // GoogleTest accepts letters, digits and underscores in a parameter name, so spaces, hyphens
    // and brackets are dropped: "Cyclone (Cone)" becomes "CycloneCone". The cast is needed because
    // isalnum is undefined for a negative char.
    for (const char* c = v.key; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    // Options follow the type in row order, so variant 1 of "Rectangle to Round" ends up as
    // "RectangletoRound_Type2_optTopAngle0_optBaseAngle1".
    name += "_Type" + std::to_string(v.variant + 1);
    for (const OptionClick& o : v.options) name += std::string("_") + o.group + std::to_string(o.index);
    return name;
}

// Name generator to pass as the last argument of INSTANTIATE_TEST_SUITE_P. It ignores the
// parameter's index, so adding a row leaves the names of the others unchanged; in return the rows
// must yield distinct names, because GoogleTest rejects duplicates within a suite.
struct VariantTestName {
    std::string operator()(const ::testing::TestParamInfo<ShapeVariant>& info) const { return VariantName(info.param); }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeVariant; without it a failure would show the row as raw bytes. Options are left out, so the
// two Branch rows of variant 0 both print as "Branch type 1" and the test name tells them apart.
inline void PrintTo(const ShapeVariant& v, std::ostream* os) { *os << v.key << " type " << v.variant + 1; }

} // namespace testsupport
