#pragma once
// The program's platform identity: the application title under which the settings store keeps
// its values and which titles every message box shown without a title of its own.
#include <QString>

namespace platform {

inline QString ApplicationTitle() { return QStringLiteral("Corvandel"); }

} // namespace platform
