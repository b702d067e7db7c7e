#pragma once

#include <QString>

// Builds the fixed-column QSO line of one report. Pure: no state, no failure; the guards
// (a header exists, both calls filled, well-formed date and time) belong to the caller.
namespace zorv {

struct QsoEntry {
    int bandIndex = 3; // 0..5 when a band is selected, -1 when none
    int modeIndex = 0; // 0 is SSB, anything else CW
    QString date;      // "yyyy-mm-dd" normally
    QString time;      // "hh:mm" normally
    QString call1;
    QString call2;
    QString report; // "59" or "599" normally
    QString number;
};

// Exactly 79 characters for any entry.
QString buildQsoLine(const QsoEntry &entry);

// "PH" for mode index 0, "CW" for any other.
QString modeCode(int modeIndex);

} // namespace zorv
