#include "logcheck/ReportTime.h"

#include "log/DateTimeFields.h"

#include <QDate>

namespace zorv {

namespace {
// The value of the ASCII digits in range of text, or -1 when any is not one.
int digitsIn(QStringView text, ColumnRange range)
{
    const QStringView digits = cut(text, range);
    if (digits.size() != range.width())
        return -1;
    int value = 0;
    for (const QChar c : digits) {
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
    const int year = digitsIn(date, datefield::Year);
    const int month = digitsIn(date, datefield::Month);
    const int dayOfMonth = digitsIn(date, datefield::Day);
    // -1 would be a year QDate takes (1 BC).
    if (year < 0 || month < 0 || dayOfMonth < 0)
        return std::nullopt;
    const QDate day(year, month, dayOfMonth);
    if (!day.isValid())
        return std::nullopt;
    return day.toJulianDay();
}

std::optional<int> minuteOfTime(QStringView time)
{
    if (time.size() != timefield::Length ||
        columnAt(time, timefield::Separator) != QLatin1Char(':'))
        return std::nullopt;
    const int hour = digitsIn(time, timefield::Hour);
    const int minute = digitsIn(time, timefield::Minute);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

} // namespace zorv
