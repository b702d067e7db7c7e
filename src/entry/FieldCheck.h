#pragma once

#include <QString>

// The checks that run when the user leaves the date or the time field. They test the form
// only: the length and that the digit positions hold digits. No month, day, hour or minute is
// compared with its bounds, and any character serves as a separator.
namespace zorv {

enum class FieldCheckOutcome {
    Accepted,
    FormatRefused, // wrong length after blank removal
    DataRefused    // a digit position holds something other than '0'..'9'
};

struct FieldCheckResult {
    QString text;       // the field's text after blank removal (only the space, code 32)
    bool blanksRemoved; // true when text differs from the input: the field is written back
    FieldCheckOutcome outcome;
    int minute = 0; // time check only, when Accepted: characters 4-5 as a number (0..99)
};

// yyyy-mm-dd: 10 characters, digits at 1-4, 6-7 and 9-10.
FieldCheckResult checkDate(const QString &fieldText);

// hh:mm: 5 characters, digits at 1-2 and 4-5.
FieldCheckResult checkTime(const QString &fieldText);

} // namespace zorv
