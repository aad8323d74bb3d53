#pragma once
// Where the program takes today's date from (the date in label lines); tests install a fixed one.
#include <QDate>
#include <QString>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate date) : date_(date) {}
    QDate Today() const override { return date_; }
    void Set(QDate date) { date_ = date; }

private:
    QDate date_;
};

// The installed clock; the system clock until another is installed.
Clock& CurrentClock();
// Installs a clock (not owned; nullptr restores the system clock) and returns the one before.
Clock* SetClock(Clock* clock);

// A date in the user's locale's short format; TodayShortDate() is today's by the clock.
QString ShortDate(const QDate& date);
QString TodayShortDate();

} // namespace platform
