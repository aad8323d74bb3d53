#pragma once
// The one set of number rules that every check and every conversion of the program uses, so
// that a text that passes a check converts the same way.
//
// Screen texts (typed into boxes, shown in windows and messages) use the user's locale's
// decimal separator and nothing else. Files are written with "." and read with "." or ",".
#include <QString>

#include <cstdint>
#include <optional>

namespace platform::Numbers {

// The decimal separator of the user's locale (QLocale()).
QChar LocaleDecimalSeparator();

// A number is: blanks, an optional sign, digits with at most one decimal separator (at least
// one digit), an optional exponent (e or E, optional sign, digits), blanks. "", ".", "-",
// "inf", "nan", hex and values that overflow a double are not numbers; an underflow is 0.
bool IsNumber(const QString& text);
std::optional<double> ToDouble(const QString& text);

// The same rule for a text read from a file: "." and "," both count as the separator.
std::optional<double> ParseFileNumber(const QString& text);

// Round half to even to the nearest whole number and fail when it does not fit the type
// (or the value is not finite).
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);
std::optional<int16_t> ParseFileInt16(const QString& text);
std::optional<int32_t> ParseFileInt32(const QString& text);

// The general format: at most 15 significant digits, no trailing zeros, no separator for a
// whole number, "E+20" style beyond 1e15 and below 1e-4. Throws std::domain_error for NaN
// or an infinity: such a value must never reach a text.
QString FormatGeneral(double value);      // locale separator
QString FormatGeneralFile(double value);  // "."

// The general format of the options file: one blank in front of a number that is not negative,
// no zero before the separator of a value between -1 and 1, one blank after: " 24 ", " .5 ",
// "-.5 ". Separator ".".
QString FormatOptionsFileNumber(double value);

// Rounds half to even (on the exact binary value) to `decimals` places; a negative count is
// taken as 0 and a count above 22 as 22. A non-finite value is returned unchanged.
double RoundHalfEven(double value, int decimals);

// RoundHalfEven, then the general format: FormatRounded(3.14159, 2) == "3.14",
// FormatRounded(2.0, 2) == "2", FormatRounded(6.5, 0) == "6".
// The text is always that one; it is reached by one of three paths, by the value:
//  - 0 to 4 decimals of a finite value below 1e10 in size (the lengths, ordinates and areas
//    a drawing writes by the thousand), where the C library writes "." and rounds to nearest,
//    as it does unless the program changes it: the digits worked out from the value's exact
//    binary value in integers, no printf. FormatRounded keeps the texts of the last values it
//    wrote (per thread), as a redraw writes the same ones again.
//  - the same values under another C locale or rounding mode: the C library's "%.*f", its
//    trailing zeros dropped.
//  - everything else (more than 4 decimals, a value of 1e10 or more): RoundHalfEven, then the
//    general format of FormatGeneral (15 significant digits, "E+20" beyond 1e15).
QString FormatRounded(double value, int decimals);      // locale separator
// The same with the separator given: a caller writing many numbers asks the locale once.
QString FormatRounded(double value, int decimals, QChar separator);
QString FormatRoundedFile(double value, int decimals);  // ".", the same paths, nothing kept

// A box's text on its way into a file (its locale separator becomes ".") and back (a "." or
// "," becomes the locale separator). Nothing else in the text changes.
QString ScreenTextToFile(const QString& text);
QString FileTextToScreen(const QString& text);

} // namespace platform::Numbers
