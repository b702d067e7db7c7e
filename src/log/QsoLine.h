#pragma once

#include "log/Bands.h"

#include <QString>

// Builds the fixed-column QSO line of one report. Pure: no state, no failure; the guards
// (a header exists, both calls filled, well-formed date and time) belong to the caller.
namespace zorv {

struct QsoEntry {
    int bandIndex = DefaultBandIndex; // 0..5 when a band is selected, -1 when none
    int modeIndex = PhoneMode;        // anything else is CW
    QString date;                     // "yyyy-mm-dd" normally
    QString time;                     // "hh:mm" normally
    QString call1;
    QString call2;
    QString report; // "59" or "599" normally
    QString number;
};

// Exactly 79 characters for any entry.
QString buildQsoLine(const QsoEntry &entry);

} // namespace zorv
