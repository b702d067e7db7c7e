#pragma once

#include <QChar>
#include <QString>

// Small rules of the entry fields that the windows apply as the user types.
namespace zorv {

struct ReportDefault {
    QString text;  // the report written into the field
    int maxLength; // the field's maximum length, set after the text
};

// SSB gives "59" in room for two; any other mode index (CW, or none selected) gives "599" in
// room for three.
ReportDefault reportDefaultForMode(int modeIndex);

// The report field refuses the ASCII letters A-Z and a-z alone; digits, blanks, punctuation,
// control characters and accented letters pass.
bool isSwallowedByReport(QChar c);

// The number field's upper case: a-z become A-Z and nothing else changes, Polish letters
// included.
QString upperAsciiLetters(const QString &text);

} // namespace zorv
