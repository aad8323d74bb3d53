#include "platform/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <limits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::Numbers {

namespace {

// strtod of the "C" locale, whatever LC_NUMERIC the application runs under.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Parses the grammar with `sep1` or `sep2` as the decimal separator.
std::optional<double> Parse(const QString& text, QChar sep1, QChar sep2) {
    qsizetype i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    while (n > i && IsBlank(text[n - 1])) --n;
    if (i == n) return std::nullopt;

    std::string ascii;
    if (text[i] == u'+' || text[i] == u'-') {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ascii += char(c.unicode());
            ++digits;
        } else if ((c == sep1 || c == sep2) && !separator) {
            ascii += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ascii += char(text[i++].unicode());
        int expDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++expDigits) ascii += char(text[i].unicode());
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    errno = 0;
    char* end = nullptr;
    const double v = strtod_l(ascii.c_str(), &end, CLocale());
    if (end != ascii.c_str() + ascii.size()) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt; // overflow
    return v;                                    // an underflow gives 0 or a tiny value
}

template <typename T>
std::optional<T> ToInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode: half to even
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

// 15 significant digits, %G's choice between fixed and exponent form, exponent written
// "E+20" / "E-05". Separator ".".
std::string GeneralAscii(double value) {
    if (!std::isfinite(value)) throw std::domain_error("a number that is not finite cannot be written");
    if (value == 0.0) return "0"; // also -0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    const auto epos = s.find('e');
    const int exponent = std::atoi(s.c_str() + epos + 1);
    std::string mant = s.substr(0, epos);
    const bool negative = mant[0] == '-';
    if (negative) mant.erase(0, 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    } else if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else {
        const size_t intLen = size_t(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return out;
}

QString WithSeparator(const std::string& ascii, QChar sep) {
    QString s = QString::fromLatin1(ascii.c_str());
    if (sep != u'.') s.replace(u'.', sep);
    return s;
}

} // namespace

QChar LocaleDecimalSeparator() {
    const QString p = QLocale().decimalPoint();
    return p.size() == 1 ? p[0] : QChar(u'.');
}

std::optional<double> ToDouble(const QString& text) {
    const QChar sep = LocaleDecimalSeparator();
    return Parse(text, sep, sep);
}

bool IsNumber(const QString& text) { return ToDouble(text).has_value(); }

std::optional<double> ParseFileNumber(const QString& text) { return Parse(text, u'.', u','); }

std::optional<int16_t> ToInt16(double value) { return ToInt<int16_t>(value); }
std::optional<int32_t> ToInt32(double value) { return ToInt<int32_t>(value); }

std::optional<int16_t> ParseFileInt16(const QString& text) {
    const auto v = ParseFileNumber(text);
    return v ? ToInt16(*v) : std::nullopt;
}

std::optional<int32_t> ParseFileInt32(const QString& text) {
    const auto v = ParseFileNumber(text);
    return v ? ToInt32(*v) : std::nullopt;
}

QString FormatGeneral(double value) { return WithSeparator(GeneralAscii(value), LocaleDecimalSeparator()); }

QString FormatGeneralFile(double value) { return WithSeparator(GeneralAscii(value), u'.'); }

QString FormatOptionsFileNumber(double value) {
    std::string s = GeneralAscii(value);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    if (s[0] != '-') s.insert(0, " ");
    return QString::fromLatin1((s + " ").c_str());
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    decimals = std::clamp(decimals, 0, 15); // the options allow no more; beyond, a double has no digits to give
    // glibc prints the exact binary value, and rounds a true tie to even.
    const int len = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::vector<char> buf(size_t(len) + 1);
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, value);
    const double r = strtod_l(buf.data(), nullptr, CLocale());
    return r == 0.0 ? 0.0 : r; // no negative zero
}

namespace {
// The common case of the drawing's numbers, a few decimals of a moderate value, straight from
// one correctly rounded conversion: the digits of "%.*f" are those the general format would
// write for the rounded value, as they are at most 14 and the value is no smaller than 1e-4.
bool ShortFormApplies(double value, int decimals) {
    return std::isfinite(value) && decimals >= 0 && decimals <= 4 && std::fabs(value) < 1e10;
}

// "%.*f" as the C library writes it, trailing zeros and a bare point dropped, "-0" as "0".
bool FormatRoundedShort(double value, int decimals, std::string& out) {
    if (!ShortFormApplies(value, decimals)) return false;
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    if (n <= 0 || n >= int(sizeof buf)) return false;
    std::string s(buf, size_t(n));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    out = std::move(s);
    return true;
}

// The same text worked out from the exact binary value, for a C library that writes "." and
// rounds to nearest: its "%.*f" rounds the exact value half to even. Writes into `buf` (at
// least 24 characters) and gives the length.
int ShortDigits(double value, int decimals, char* buf) {
    static constexpr uint64_t kPowers[] = {1, 10, 100, 1000, 10000};
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t(1) << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075; // value = mantissa * 2^exponent
    const uint64_t scale = kPowers[decimals];
    // The value times 10^decimals, rounded: below 1e14, as the value is below 1e10. Below 2^34
    // the exponent is negative (-19 at the most), so the value has a fraction to cut.
    uint64_t scaled = 0;
    const int shift = -exponent;
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * scale; // below 2^67
    if (shift < 68) {
        const unsigned __int128 one = 1;
        scaled = static_cast<uint64_t>(product >> shift);
        const unsigned __int128 rest = product & ((one << shift) - 1);
        const unsigned __int128 half = one << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    } // else less than half of the last place: 0
    if (scaled == 0) {
        buf[0] = '0';
        return 1;
    }
    uint64_t whole = scaled / scale;
    uint64_t part = scaled % scale;
    int places = decimals;
    while (places > 0 && part % 10 == 0) {
        part /= 10;
        --places;
    }
    char digits[24];
    int n = 0;
    for (int i = 0; i < places; ++i, part /= 10) digits[n++] = char('0' + part % 10);
    if (places > 0) digits[n++] = '.';
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    int len = 0;
    if (negative) buf[len++] = '-';
    while (n > 0) buf[len++] = digits[--n];
    return len;
}

// Whether the C library writes "%.*f" as ShortDigits does: with "." and rounding to nearest.
bool ShortDigitsApply(const char* point) {
    return point[0] == '.' && point[1] == '\0' && std::fegetround() == FE_TONEAREST;
}

QString ShortForm(double value, int decimals, QChar sep, bool direct) {
    if (direct) {
        char buf[24];
        const int n = ShortDigits(value, decimals, buf);
        QString s = QString::fromLatin1(buf, n);
        if (sep != u'.') s.replace(u'.', sep);
        return s;
    }
    std::string shortForm;
    FormatRoundedShort(value, decimals, shortForm);
    return WithSeparator(shortForm, sep);
}

// The short forms of the numbers last written, with their separator: a drawing writes the
// same lengths and ordinates again on every redraw, and often many times within one. Two
// entries a slot, the last used first, so that two values of one slot do not push each
// other out on every redraw.
const QString* CachedShortForm(double value, int decimals, QChar sep) {
    if (!ShortFormApplies(value, decimals)) return nullptr;
    struct Entry {
        uint64_t bits = 0;
        int decimals = -1;
        QChar sep;
        char point = 0;      // the C library's decimal point, which "%.*f" writes
        bool direct = false; // ShortDigits, or the C library
        QString text;
    };
    constexpr size_t kSlots = 4096;
    thread_local std::vector<Entry> cache(2 * kSlots);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const size_t slot = static_cast<size_t>((bits ^ (bits >> 29) ^ static_cast<uint64_t>(decimals) * 0x9E3779B97F4A7C15ull) %
                                            kSlots);
    Entry* const e = &cache[2 * slot];
    const char* point = nl_langinfo(RADIXCHAR); // localeconv's decimal point, at less cost
    const bool direct = ShortDigitsApply(point);
    auto matches = [&](const Entry& x) {
        return x.decimals == decimals && x.bits == bits && x.sep == sep && x.point == *point && x.direct == direct;
    };
    if (matches(e[0])) return &e[0].text;
    if (matches(e[1])) {
        std::swap(e[0], e[1]);
        return &e[0].text;
    }
    e[1] = std::move(e[0]);
    e[0].bits = bits;
    e[0].decimals = decimals;
    e[0].sep = sep;
    e[0].point = *point;
    e[0].direct = direct;
    e[0].text = ShortForm(value, decimals, sep, direct);
    return &e[0].text;
}
} // namespace

QString FormatRounded(double value, int decimals) { return FormatRounded(value, decimals, LocaleDecimalSeparator()); }

QString FormatRounded(double value, int decimals, QChar separator) {
    if (const QString* shortForm = CachedShortForm(value, decimals, separator)) return *shortForm;
    return WithSeparator(GeneralAscii(RoundHalfEven(value, decimals)), separator);
}

QString FormatRoundedFile(double value, int decimals) {
    if (ShortFormApplies(value, decimals)) return ShortForm(value, decimals, u'.', ShortDigitsApply(nl_langinfo(RADIXCHAR)));
    return FormatGeneralFile(RoundHalfEven(value, decimals));
}

QString ScreenTextToFile(const QString& text) {
    QString s = text;
    const QChar sep = LocaleDecimalSeparator();
    if (sep != u'.') s.replace(sep, u'.');
    return s;
}

QString FileTextToScreen(const QString& text) {
    QString s = text;
    const QChar sep = LocaleDecimalSeparator();
    if (sep != u'.') s.replace(u'.', sep);
    if (sep != u',') s.replace(u',', sep);
    return s;
}

} // namespace platform::Numbers
