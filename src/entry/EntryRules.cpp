/*
 * Holds the entry fields' small typing rules: each mode's default report, the letters the report
 * field refuses, and upper-casing of ASCII letters only.
 */
#include "entry/EntryRules.h"

#include "log/Bands.h"

namespace zorv {

ReportDefault reportDefaultForMode(int modeIndex)
{
    if (modeIndex == PhoneMode)
        return {QStringLiteral("59"), 2};
    return {QStringLiteral("599"), 3};
}

bool isSwallowedByReport(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

QString upperAsciiLetters(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // Only a-z shift, by 32 codes each, so accented letters keep their case.
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return result;
}

} // namespace zorv
