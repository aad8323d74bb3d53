#pragma once
// Errors of the geometry kernel and the checked arithmetic that raises them.
// The original language raised run-time errors on a negative square root, a division by
// zero, an out-of-range argument, an overflow of a 16-bit integer, a bad index or a missing
// object, and the program relies on those errors; C++ would give NaN, Inf or wrap-around.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace geometry {

enum class ErrorKind { InvalidArgument, DivisionByZero, Overflow, OutOfRange, AbsentObject };

class GeometryError : public std::runtime_error {
public:
    GeometryError(ErrorKind kind, const std::string& what);
    explicit GeometryError(ErrorKind kind);
    ErrorKind kind() const noexcept { return kind_; }
    // The run-time error number of the original language (5, 11, 6, 9, 91).
    int number() const noexcept;

private:
    ErrorKind kind_;
};

// The description the original's run-time would give for each kind.
const char* DefaultDescription(ErrorKind kind);

[[noreturn]] void Raise(ErrorKind kind);
[[noreturn]] void Raise(ErrorKind kind, const std::string& what);

double CheckedSqrt(double v);             // invalid argument below 0
double CheckedDiv(double num, double den); // division error at den == 0
double CheckFinite(double v);             // overflow on NaN or Inf
int16_t ToInt16(long long v);             // overflow outside -32768..32767
int16_t ToInt16(double v);                // rounds half to even, overflow outside the range
int32_t ToInt32(double v);                // rounds half to even, overflow outside the range

template <typename T>
T& Deref(T* p) {
    if (!p) Raise(ErrorKind::AbsentObject);
    return *p;
}
template <typename P>
auto& Deref(const P& p) {
    if (!p) Raise(ErrorKind::AbsentObject);
    return *p;
}

} // namespace geometry
