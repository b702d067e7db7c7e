#include "entry/FieldCheck.h"

#include "log/DateTimeFields.h"

namespace zorv {

namespace {

// By code alone: QChar::isDigit would let other scripts' digits through.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool allAsciiDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// The digit positions are examined in order, so the first non-digit is found first whatever
// part it stands in; only whether one exists matters to the outcome.
bool allAsciiDigits(const QString &text, std::initializer_list<ColumnRange> parts)
{
    for (const ColumnRange part : parts) {
        if (!allAsciiDigits(cut(QStringView(text), part)))
            return false;
    }
    return true;
}

FieldCheckResult withoutBlanks(const QString &fieldText)
{
    FieldCheckResult result;
    // Only the space: a tab or another white-space character stays and fails as a non-digit.
    result.text = QString(fieldText).remove(QLatin1Char(' '));
    result.blanksRemoved = result.text != fieldText;
    result.outcome = FieldCheckOutcome::Accepted;
    return result;
}

} // namespace

FieldCheckResult checkDate(const QString &fieldText)
{
    FieldCheckResult result = withoutBlanks(fieldText);
    if (result.text.size() != datefield::Length) {
        result.outcome = FieldCheckOutcome::FormatRefused;
        return result;
    }
    // The separators are not examined: any character serves.
    if (!allAsciiDigits(result.text, {datefield::Year, datefield::Month, datefield::Day}))
        result.outcome = FieldCheckOutcome::DataRefused;
    return result;
}

FieldCheckResult checkTime(const QString &fieldText)
{
    FieldCheckResult result = withoutBlanks(fieldText);
    if (result.text.size() != timefield::Length) {
        result.outcome = FieldCheckOutcome::FormatRefused;
        return result;
    }
    if (!allAsciiDigits(result.text, {timefield::Hour, timefield::Minute})) {
        result.outcome = FieldCheckOutcome::DataRefused;
        return result;
    }
    result.minute = cut(result.text, timefield::Minute).toInt();
    return result;
}

} // namespace zorv
