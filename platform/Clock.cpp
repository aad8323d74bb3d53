/*
 * Today's date comes through one replaceable clock slot, and a date becomes text in whatever
 * locale is Qt's default at the moment of the call.
 */
#include "platform/Clock.h"

#include <QLocale>

#include "platform/InstalledService.h"

namespace platform {

namespace {
InstalledService<Clock, SystemClock> installed;
} // namespace

Clock& CurrentClock() { return installed.Current(); }

Clock* SetClock(Clock* clock) { return installed.Install(clock); }

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString TodayShortDate() { return ShortDate(CurrentClock().Today()); }

} // namespace platform
