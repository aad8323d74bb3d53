/*
 * Turns arithmetic that would quietly yield NaN, infinity or a wrapped integer into a thrown
 * GeometryError. The checked functions test their input or result and go through Raise, which
 * builds the exception from an ErrorKind. That kind then fixes both the default text and the
 * number a handler can read.
 */
#include "GeometryError.h"

#include <cmath>

namespace geometry {

const char* DefaultDescription(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::InvalidArgument: return "Invalid procedure call or argument";
    case ErrorKind::DivisionByZero: return "Division by zero";
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::OutOfRange: return "Subscript out of range";
    case ErrorKind::AbsentObject: return "Object variable or With block variable not set";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "Application-defined or object-defined error";
}

GeometryError::GeometryError(ErrorKind kind, const std::string& what)
    : std::runtime_error(what), kind_(kind) {}

GeometryError::GeometryError(ErrorKind kind) : std::runtime_error(DefaultDescription(kind)), kind_(kind) {}

int GeometryError::number() const noexcept {
    switch (kind_) {
    case ErrorKind::InvalidArgument: return 5;
    case ErrorKind::DivisionByZero: return 11;
    case ErrorKind::Overflow: return 6;
    case ErrorKind::OutOfRange: return 9;
    case ErrorKind::AbsentObject: return 91;
    }
    return 1;
}

void Raise(ErrorKind kind) { throw GeometryError(kind); }
void Raise(ErrorKind kind, const std::string& what) { throw GeometryError(kind, what); }

double CheckedSqrt(double v) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(v) || v < 0) Raise(ErrorKind::InvalidArgument);
    return std::sqrt(v);
}

double CheckedDiv(double num, double den) {
    if (den == 0.0) Raise(ErrorKind::DivisionByZero);
    // Zero is ruled out first, so a quotient that is still not finite, such as 1e308 / 1e-10, is
    // reported as Overflow.
    return CheckFinite(num / den);
}

double CheckFinite(double v) {
    if (!std::isfinite(v)) Raise(ErrorKind::Overflow);
    return v;
}

int16_t ToInt16(long long v) {
    if (v < -32768 || v > 32767) Raise(ErrorKind::Overflow);
    return static_cast<int16_t>(v);
}

int16_t ToInt16(double v) {
    if (!std::isfinite(v)) Raise(ErrorKind::Overflow);
    double r = std::nearbyint(v); // default rounding mode: half to even
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 becomes
    // 32768 and raises.
    if (r < -32768.0 || r > 32767.0) Raise(ErrorKind::Overflow);
    return static_cast<int16_t>(r);
}

int32_t ToInt32(double v) {
    if (!std::isfinite(v)) Raise(ErrorKind::Overflow);
    double r = std::nearbyint(v);
    // The test must come before the cast, because converting an out-of-range double to an integer
    // is undefined behaviour.
    if (r < -2147483648.0 || r > 2147483647.0) Raise(ErrorKind::Overflow);
    return static_cast<int32_t>(r);
}

} // namespace geometry
