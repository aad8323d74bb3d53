#pragma once
// Shared procedures of the windows that the services layer provides.
#include <QString>

namespace GlobalProcesses {

// The value rounded half to even to `decimals` places, in the general format with the user's
// decimal separator: FormatRounded(3.14159, 2) == "3.14", FormatRounded(7.5, 0) == "8".
QString FormatRounded(double value, int decimals);
// The same with the global option Decimals, read at the call.
QString FormatRounded(double value);

} // namespace GlobalProcesses
