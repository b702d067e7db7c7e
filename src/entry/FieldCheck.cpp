#include "entry/FieldCheck.h"

namespace zorv {

namespace {

constexpr int DateLength = 10;
constexpr int TimeLength = 5;

// By code alone: QChar::isDigit would let other scripts' digits through.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool allAsciiDigits(const QString &text)
{
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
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
    if (result.text.size() != DateLength) {
        result.outcome = FieldCheckOutcome::FormatRefused;
        return result;
    }
    // The separators (positions 5 and 8) are taken out unexamined; position 8 is the 7th
    // character once position 5 is gone.
    QString digits = result.text;
    digits.remove(4, 1);
    digits.remove(6, 1);
    if (!allAsciiDigits(digits))
        result.outcome = FieldCheckOutcome::DataRefused;
    return result;
}

FieldCheckResult checkTime(const QString &fieldText)
{
    FieldCheckResult result = withoutBlanks(fieldText);
    if (result.text.size() != TimeLength) {
        result.outcome = FieldCheckOutcome::FormatRefused;
        return result;
    }
    QString digits = result.text;
    digits.remove(2, 1);
    if (!allAsciiDigits(digits)) {
        result.outcome = FieldCheckOutcome::DataRefused;
        return result;
    }
    result.minute = (result.text.at(3).unicode() - '0') * 10 + (result.text.at(4).unicode() - '0');
    return result;
}

} // namespace zorv
