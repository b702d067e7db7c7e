#include "entry/TimeStep.h"

#include "log/DateTimeFields.h"

#include <QDate>
#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace zorv {

namespace {

constexpr int LastHour = 23;
constexpr int LastMinute = 59;
// The described day rule knows no month lengths: every month ends on day 30.
constexpr int LastDayOfAnyMonth = 30;

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A decimal whole number: leading blanks, an optional sign, then one or more digits and
// nothing else. The texts read here are at most two characters, so no overflow can arise.
std::optional<int> readWholeNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

// "0" before a number below 10, so 0..99 are always two digits.
QString twoDigits(int n)
{
    return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

QString timeText(int hour, int counter)
{
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(counter);
}

// The date field as a real calendar date: yyyy, any separator, mm, any separator, dd.
std::optional<QDate> calendarDate(const QString &date)
{
    if (date.size() != datefield::Length)
        return std::nullopt;
    for (const ColumnRange part : {datefield::Year, datefield::Month, datefield::Day}) {
        const QStringView digits = cut(QStringView(date), part);
        if (!std::all_of(digits.begin(), digits.end(), isAsciiDigit))
            return std::nullopt;
    }
    const int year = cut(date, datefield::Year).toInt();
    const int month = cut(date, datefield::Month).toInt();
    const int day = cut(date, datefield::Day).toInt();
    // Year 0000 does not exist in the Gregorian calendar, and QDate agrees.
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

struct DayStep {
    bool ok;
    QString date;       // the new date text when ok
    QString failedText; // the day text that did not convert otherwise
};

// The date one day later or earlier. A real calendar date follows the calendar across months
// and years, keeping the separators the user typed. Anything else keeps the old rule: the day
// at characters 9-10 moves within 1..30, and characters 1-8 stay as they are.
DayStep stepDay(const QString &date, StepDirection direction)
{
    const int delta = direction == StepDirection::Forward ? 1 : -1;
    if (const std::optional<QDate> current = calendarDate(date)) {
        const QDate next = current->addDays(delta);
        // A neighbour that needs a fifth year digit (or year 0) cannot be written in the
        // field's form; such a date stays on the old rule.
        if (next.year() >= 1 && next.year() <= 9999) {
            QString text = QString::number(next.year())
                               .rightJustified(datefield::Year.width(), QLatin1Char('0'));
            text += date.at(datefield::FirstSeparator - 1) + twoDigits(next.month()) +
                    date.at(datefield::SecondSeparator - 1) + twoDigits(next.day());
            return {true, text, QString()};
        }
    }

    const QString dayText = cut(date, datefield::Day);
    const std::optional<int> day = readWholeNumber(dayText);
    if (!day)
        return {false, QString(), dayText};
    // Each limit holds on its own side only: forward a day above 30 becomes 30, backward a day
    // below 1 becomes 1, and a day already out of range moves by one towards it.
    const int d = direction == StepDirection::Forward ? std::min(*day + 1, LastDayOfAnyMonth)
                                                      : std::max(*day - 1, 1);
    return {true, date.left(datefield::Day.first - 1) + twoDigits(d), QString()};
}

} // namespace

int holdCounter(int position)
{
    return qBound(MinuteCounterMin, position, MinuteCounterMax);
}

StepResult stepTime(const StepInput &in, StepDirection direction, StepSource source)
{
    const bool forward = direction == StepDirection::Forward;

    StepResult result;
    result.counter = holdCounter(in.counter);
    result.time = in.time;
    result.date = in.date;

    // The hour is read before the key step moves the counter, so a bad hour leaves the key
    // step without any change, while the spinner has already moved by then.
    const QString hourText = cut(in.time, timefield::Hour);
    const std::optional<int> hourRead = readWholeNumber(hourText);
    if (!hourRead) {
        result.failure = StepFailure::Hour;
        result.failedText = hourText;
        return result;
    }
    int hour = *hourRead;

    if (source == StepSource::Key)
        result.counter = holdCounter(in.counter + (forward ? 1 : -1));

    bool pastMidnight = false;
    if (forward && result.counter == MinuteCounterMax) {
        result.counter = 0;
        ++hour;
        // The hour is never range-checked: 24 and more carry just as 23 does.
        if (hour > LastHour) {
            hour = 0;
            pastMidnight = true;
        }
    } else if (!forward && result.counter == MinuteCounterMin) {
        result.counter = LastMinute;
        --hour;
        if (hour < 0) {
            hour = LastHour;
            pastMidnight = true;
        }
    }

    if (pastMidnight) {
        const DayStep day = stepDay(in.date, direction);
        if (!day.ok) {
            // The counter keeps its wrap; both texts stay as they were.
            result.failure = StepFailure::Day;
            result.failedText = day.failedText;
            return result;
        }
        result.date = day.date;
    }
    result.time = timeText(hour, result.counter);
    return result;
}

} // namespace zorv
