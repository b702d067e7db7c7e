#pragma once

#include <QStringView>
#include <optional>

// The date and the time of a report as numbers to compare and count with. The entry fields check
// only the form of what is typed, so a line may hold "2024-02-30" or "25:70": such a text is no
// moment at all here, rather than a guess.
namespace zorv {

// The Julian day of a "yyyy-mm-dd" date, or nothing for any other text or a day the calendar
// does not have.
std::optional<qint64> dayOfDate(QStringView date);

// The minute of the day of a time from 00:00 to 23:59 given as its two-digit hour and minute,
// or nothing.
std::optional<int> minuteOfDay(QStringView hour, QStringView minute);

} // namespace zorv
