#include "platform/Clock.h"

#include <QLocale>

namespace platform {

namespace {
Clock*& Installed() {
    static Clock* clock = nullptr;
    return clock;
}
} // namespace

Clock& CurrentClock() {
    static SystemClock system;
    Clock* c = Installed();
    return c ? *c : system;
}

Clock* SetClock(Clock* clock) {
    Clock* previous = Installed();
    Installed() = clock;
    return previous;
}

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString TodayShortDate() { return ShortDate(CurrentClock().Today()); }

} // namespace platform
