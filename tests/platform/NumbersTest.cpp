/*
 * Pins down how numbers become text and text becomes numbers, for the screen and for files. Screen
 * functions follow the default QLocale, so the tests that depend on it install one through
 * LocaleScope; the file functions write "." under any of the locales used here. The first tests
 * compare with fixed texts, and the later ones sweep many values and compare FormatRounded with
 * two references: FormatGeneral applied to RoundHalfEven, and the C library's printf.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <limits>
#include <stdexcept>

#include "platform/Numbers.h"

using namespace platform::Numbers;

namespace {

// Sets the default locale for one test and restores it.
class LocaleScope {
public:
    // The old default is copied in the initialiser, before the body replaces it; taken later, it
    // would be the new locale and nothing would be restored.
    explicit LocaleScope(const QLocale& l) : previous_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

struct NumberCase {
    const char* text;
    bool number;
    // Compared only when `number` is true; the 0 in rejected rows is filler.
    double value;
};

} // namespace

// Blanks around the number are allowed, blanks inside it are not. At least one digit must stand
// beside the point, and an exponent needs whole digits of its own. A value too large for a double
// is rejected, while one too small, such as 1e-400, is accepted as 0.
TEST(Numbers, TextIsANumberOnlyByTheGrammar) {
    LocaleScope c(QLocale::c());
    const NumberCase cases[] = {
        {"25", true, 25},        {" 25 ", true, 25},     {"\t-5", true, -5},    {"+5", true, 5},
        {".5", true, 0.5},       {"5.", true, 5},        {"1e5", true, 1e5},    {"1E-5", true, 1e-5},
        {"-1.5e+3", true, -1500}, {"1e-400", true, 0},   {"0.0", true, 0},
        {"", false, 0},          {"   ", false, 0},      {".", false, 0},       {"-", false, 0},
        {"-.", false, 0},        {"12a", false, 0},      {"inf", false, 0},     {"-Infinity", false, 0},
        {"nan", false, 0},       {"NaN", false, 0},      {"0x10", false, 0},    {"1e400", false, 0},
        {"-1e400", false, 0},    {"1,5", false, 0},      {"1 000", false, 0},   {"1e", false, 0},
        {"e5", false, 0},        {"--5", false, 0},      {"1.2.3", false, 0},   {"- 5", false, 0},
        {"1e5.5", false, 0},     {"\xd9\xa3", false, 0}, // an Arabic-Indic digit
    };
    // This `c` hides the LocaleScope of the same name, which stays in force until the test ends.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumber(text), c.number) << c.text;
        const auto v = ToDouble(text);
        ASSERT_EQ(v.has_value(), c.number) << c.text;
        if (v) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(Numbers, ScreenTextsUseOnlyTheLocaleSeparator) {
    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ToDouble("1,5"), 1.5);
    EXPECT_FALSE(IsNumber("1.5"));
    EXPECT_FALSE(IsNumber("1.000,5")); // a thousands separator makes no number
    EXPECT_EQ(FormatGeneral(1.5), "1,5");
    EXPECT_EQ(FormatRounded(3.14159, 2), "3,14");
    // Files are always written with "." and read with either.
    EXPECT_EQ(FormatGeneralFile(1.5), "1.5");
    EXPECT_EQ(FormatOptionsFileNumber(0.5), " .5 ");
    EXPECT_EQ(ParseFileNumber("1.5"), 1.5);
    EXPECT_EQ(ParseFileNumber("1,5"), 1.5);
    // Either separator will do, but not both in one text.
    EXPECT_FALSE(ParseFileNumber("1,5.5"));
    EXPECT_EQ(ScreenTextToFile("12,75"), "12.75");
    EXPECT_EQ(FileTextToScreen("12.75"), "12,75");
    // A file text that already has the comma passes through unchanged.
    EXPECT_EQ(FileTextToScreen("12,75"), "12,75");
}

TEST(Numbers, GeneralFormatHasAtMost15SignificantDigits) {
    LocaleScope c(QLocale::c());
    // 0.1 + 0.2 is 0.30000000000000004 in binary and becomes "0.3" at 15 digits. The exponent form
    // begins below 0.0001 and where the integer part outgrows 15 digits, and it has a sign and at
    // least two digits. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {180.0 / 7.0, "25.7142857142857"},
        {12.0, "12"},
        {12.30, "12.3"},
        {0.123456, "0.123456"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e20, "1E+20"},
        {-1.5e20, "-1.5E+20"},
        {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e300, "1E+300"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(FormatGeneral(v), text) << text;
    // NaN and infinity have no text in this format, so they throw rather than reach the screen or
    // a file.
    EXPECT_THROW(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(FormatGeneralFile(std::numeric_limits<double>::infinity()), std::domain_error);
}

// The first character is a minus or a blank, and the zero before a point is dropped: 0.5 gives "
// .5 " and -0.5 gives "-.5 ". No locale is set, as this format does not depend on it.
TEST(Numbers, OptionsFileFormatKeepsTheSignPlaceAndATrailingBlank) {
    EXPECT_EQ(FormatOptionsFileNumber(24), " 24 ");
    EXPECT_EQ(FormatOptionsFileNumber(0), " 0 ");
    EXPECT_EQ(FormatOptionsFileNumber(16776960), " 16776960 ");
    EXPECT_EQ(FormatOptionsFileNumber(0.5), " .5 ");
    EXPECT_EQ(FormatOptionsFileNumber(-0.5), "-.5 ");
    EXPECT_EQ(FormatOptionsFileNumber(-3), "-3 ");
    EXPECT_EQ(FormatOptionsFileNumber(1.25), " 1.25 ");
    // What is written reads back.
    for (double v : {24.0, 0.5, -0.5, 1.25, 1e20, 1e-7}) EXPECT_EQ(ParseFileNumber(FormatOptionsFileNumber(v)), v);
}

TEST(Numbers, RoundingIsHalfToEvenInShortestForm) {
    LocaleScope c(QLocale::c());
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12
    // and 0.38. Negative decimals count as 0, and asking for 16 or 40 decimals still yields no
    // more than 15 significant digits.
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {2.0, 2, "2"},     {7.5, 0, "8"},        {6.5, 0, "6"},   {2.5, 0, "2"},
        {3.5, 0, "4"},        {-2.5, 0, "-2"},   {12.345, 1, "12.3"},  {9.96, 1, "10"}, {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},   {-0.04, 1, "0"},   {12.30, 3, "12.3"},   {7.5, -1, "8"},  {1e300, 2, "1E+300"},
        {1.23456789, 40, "1.23456789"}, {0.1234567890123456789, 40, "0.123456789012346"},
        {0.12345678901234567, 16, "0.123456789012346"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRounded(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    // Rounding passes NaN through; it is the formatting that throws.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(FormatRoundedFile(2.675, 2), "2.67"); // 2.675 is a little below the tie in binary
}

// A text remembered by value alone would fail here, since the same number is asked for with other
// decimals and another separator straight after. The second round also returns to "." after the
// German texts.
TEST(Numbers, ANumberWrittenAgainIsWrittenForItsOwnDecimalsAndSeparator) {
    // The drawing writes the same lengths over and over: each time as asked now.
    for (int round = 0; round < 2; ++round) {
        {
            LocaleScope c(QLocale::c());
            EXPECT_EQ(FormatRounded(159.23456, 1), "159.2");
            EXPECT_EQ(FormatRounded(159.23456, 3), "159.235");
            EXPECT_EQ(FormatRounded(159.23456, 0), "159");
            EXPECT_EQ(FormatRounded(-0.0, 2), "0");
        }
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(FormatRounded(159.23456, 1), "159,2");
        EXPECT_EQ(FormatRoundedFile(159.23456, 1), "159.2");
    }
}

// The range is checked after rounding: 32766.5 goes to the even 32766 and fits, 32767.5 goes to
// 32768 and does not, and -32768.5 comes back to -32768.
TEST(Numbers, IntegerConversionRoundsHalfToEvenAndFailsOnOverflow) {
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(255.6), 256);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(ToInt16(32766.5), 32766);
    EXPECT_FALSE(ToInt16(32767.5)); // rounds to 32768
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_FALSE(ToInt16(-32769));
    EXPECT_FALSE(ToInt16(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(ToInt16(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(ToInt32(2147483647.5));
    EXPECT_FALSE(ToInt32(1e300));
    EXPECT_EQ(ParseFileInt16(" 2.5 "), 2);
    EXPECT_EQ(ParseFileInt32("16776960"), 16776960);
    EXPECT_FALSE(ParseFileInt16("40000"));
    EXPECT_FALSE(ParseFileInt32("abc"));
}

TEST(Numbers, RoundedTextsAgreeWithTheGeneralFormatOfTheRoundedValue) {
    // The short path for a few decimals must write what the general format writes.
    LocaleScope c(QLocale::c());
    // A fixed seed and unsigned wrap-around give the same values on each run, so a failure can be
    // repeated.
    unsigned seed = 7;
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return seed; };
    const double scales[] = {1e-6, 1e-3, 0.5, 1, 37, 1e4, 9.99e9, 1e10, 3e12};
    for (int i = 0; i < 20000; ++i) {
        // The quotient lies in [0, 1), so v runs from -scale up to scale; the scale 37 gives
        // values from -37 to 37.
        const double v = (double(next()) / 4294967296.0 - 0.5) * scales[i % 9] * 2;
        const int d = int(next() % 7);
        EXPECT_EQ(FormatRounded(v, d), FormatGeneral(RoundHalfEven(v, d))) << v << " " << d;
        EXPECT_EQ(FormatRoundedFile(v, d), FormatGeneralFile(RoundHalfEven(v, d))) << v << " " << d;
    }
    for (double tie : {0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 2.675, 1e-5, -1e-5, 0.00005, 0.00015})
        for (int d = 0; d <= 4; ++d) EXPECT_EQ(FormatRounded(tie, d), FormatGeneral(RoundHalfEven(tie, d))) << tie << " " << d;
}

namespace {
// What the C library writes for "%.*f", with trailing zeros, a bare point and the sign of a
// zero dropped: the text the rounded form of a moderate value must be.
std::string PrintedShortForm(double v, int d) {
    // Ample for the callers, which keep to 1e10 and four decimals: at most 17 characters and the
    // terminator.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string s(buf);
    // Without a point the zeros are part of the integer, and "10" must not become "1". With one,
    // "2.00" shrinks to "2." and then to "2", and "-0.0" to "-0" and then "0".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}
} // namespace

TEST(Numbers, RoundedTextsOfModerateValuesAreThoseOfTheCLibrary) {
    const double values[] = {
        // true ties at every count of decimals, and their neighbours
        0.5, 1.5, 2.5, -2.5, 0.25, 0.75, -0.25, 0.125, 0.375, 0.0625, 0.03125, -0.03125, 1234567.5, 9999999999.5,
        std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0), std::nextafter(0.125, 0.0), std::nextafter(0.125, 1.0),
        // decimal halves that lie a little off in binary
        2.675, 1.005, 0.15, 0.35, -0.45, 0.00015, 0.00005, 99.995, 9.9995,
        // negatives that round to zero, and zeros
        -0.04, -0.4, -0.5, -0.00004, -0.0, 0.0, -1e-9,
        // tiny, and the edge of the short form
        5e-324, 2.2250738585072014e-308, 1e-300, 1e-5, 0.000049999, std::nextafter(1e10, 0.0), 1e10, -1e10, 1e15,
        123456789.98765, 9.96, 12.30,
    };
    LocaleScope c(QLocale::c());
    for (double v : values)
        for (int d = 0; d <= 4; ++d) {
            // From 1e10 on printf is no longer the reference, as it would write out all 16 digits
            // of 1e15. Such values are held only to the general format below.
            if (std::fabs(v) < 1e10) {
                EXPECT_EQ(FormatRounded(v, d).toStdString(), PrintedShortForm(v, d)) << v << " " << d;
                EXPECT_EQ(FormatRoundedFile(v, d).toStdString(), PrintedShortForm(v, d)) << v << " " << d;
            }
            EXPECT_EQ(FormatRounded(v, d), FormatGeneral(RoundHalfEven(v, d))) << v << " " << d;
        }
    // Values a hair either side of a decimal half, at every count of decimals.
    for (int d = 0; d <= 4; ++d)
        for (int i = -3000; i <= 3000; ++i) {
            // With d = 2 and i = 12 this is 0.125, a true tie that gives "0.12". With d = 1 and i
            // = 1 it is 0.15, stored slightly low, which gives "0.1".
            const double v = (i + 0.5) / std::pow(10.0, d);
            EXPECT_EQ(FormatRounded(v, d).toStdString(), PrintedShortForm(v, d)) << v << " " << d;
        }
}

TEST(Numbers, RoundedTextsTakeTheSeparatorGivenOrTheLocales) {
    LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    // Only some of these show a separator: 2.0 becomes "2" and -0.04 becomes "0", so there the
    // choice of separator must make no difference.
    const std::pair<double, int> cases[] = {{3.14159, 2}, {0.125, 2}, {-0.04, 1}, {2.0, 3}, {1e15, 2}, {1e-7, 8}};
    for (const auto& [v, d] : cases) {
        const QString german = FormatGeneral(RoundHalfEven(v, d));
        EXPECT_EQ(FormatRounded(v, d), german) << v << " " << d;
        EXPECT_EQ(FormatRounded(v, d, u','), german) << v << " " << d;
        // The same value just written with the other separator comes back with its own.
        EXPECT_EQ(FormatRounded(v, d, u'.'), FormatGeneralFile(RoundHalfEven(v, d))) << v << " " << d;
    }
    EXPECT_EQ(FormatRounded(3.14159, 2, u','), "3,14");
    EXPECT_EQ(FormatRounded(3.14159, 2, u'.'), "3.14");
}
