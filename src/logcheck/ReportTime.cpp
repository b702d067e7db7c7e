/*
 * Turns a report's date and time texts into numbers. dayOfDate checks the fixed "yyyy-mm-dd" shape
 * and reads the three parts as plain digits, then lets QDate reject days the calendar lacks and
 * returns the Julian day. minuteOfDay does the same for a two-digit hour and minute. Both rely on
 * digitsValue, which refuses signs, spaces and empty text.
 */
#include "logcheck/ReportTime.h"

#include "log/DateTimeFields.h"

#include <QDate>

namespace zorv {

namespace {
// The value of text when it is ASCII digits only and not empty, else -1.
int digitsValue(QStringView text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
} // namespace

std::optional<qint64> dayOfDate(QStringView date)
{
    if (date.size() != datefield::Length ||
        columnAt(date, datefield::FirstSeparator) != QLatin1Char('-') ||
        columnAt(date, datefield::SecondSeparator) != QLatin1Char('-'))
        return std::nullopt;
    const int year = digitsValue(cut(date, datefield::Year));
    const int month = digitsValue(cut(date, datefield::Month));
    const int dayOfMonth = digitsValue(cut(date, datefield::Day));
    // -1 would be a year QDate takes (1 BC).
    if (year < 0 || month < 0 || dayOfMonth < 0)
        return std::nullopt;
    // "2024-02-30" reaches this point as QDate(2024, 2, 30), which is invalid, so it gives
    // nothing.
    const QDate day(year, month, dayOfMonth);
    if (!day.isValid())
        return std::nullopt;
    return day.toJulianDay();
}

std::optional<int> minuteOfDay(QStringView hour, QStringView minute)
{
    if (hour.size() != timefield::Hour.width() || minute.size() != timefield::Minute.width())
        return std::nullopt;
    const int h = digitsValue(hour);
    const int m = digitsValue(minute);
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return std::nullopt;
    // 23:59 gives 23 * 60 + 59 = 1439, the last minute of the day; 00:00 gives 0.
    return h * 60 + m;
}

} // namespace zorv
