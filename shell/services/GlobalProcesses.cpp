/*
 * Rounds values for display; the one-argument form adds the global Decimals and calls the
 * two-argument form.
 */
#include "shell/services/GlobalProcesses.h"

#include "platform/Numbers.h"
#include "shell/services/Options.h"

namespace GlobalProcesses {

QString FormatRounded(double value, int decimals) { return platform::Numbers::FormatRounded(value, decimals); }

QString FormatRounded(double value) { return FormatRounded(value, GlobalOptions().Decimals); }

} // namespace GlobalProcesses
