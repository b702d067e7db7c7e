#pragma once

#include <QString>
#include <QStringList>

// The six contest bands and the two modes, in the order of the band box and the mode box. One
// place names, for each band, the item the user sees, the frequency text a QSO line carries and
// the band keys readers find in it; and for each mode its item and the code a QSO line carries.
namespace zorv {

struct Band {
    QString item;      // "20M"
    QString frequency; // "14000 ": six characters, columns 6-11 of a QSO line
    QString key;       // "14": the first two characters of the frequency
    // The key of the band's top end where that differs from key: the 10 m band reaches up to
    // 29.7 MHz, so a frequency of 29xxx kHz still lies in it. Empty for the other bands.
    QString topKey;
};

constexpr int BandCount = 6;
// 20M: the band the main window starts on.
constexpr int DefaultBandIndex = 3;

// The band at index, or nullptr for an index outside 0..BandCount-1.
const Band *bandAt(int index);

// The index of the band whose key is exactly key, or -1.
int bandIndexForKey(QStringView key);

// The index of the band whose range holds a frequency with this key (its key or its top key),
// or -1.
int bandIndexCoveringKey(QStringView key);

// The items of the band box, in index order.
QStringList bandItems();

// The next band after index in the cycle 160M .. 10M, 160M; any index outside the table
// (none selected) starts the cycle at 160M.
int nextBandIndex(int index);

// The indexes of the mode box. Any index other than PhoneMode (CW, or none selected) counts as
// CW wherever a mode is written.
enum ModeIndex : int { PhoneMode = 0, CwMode = 1 };

// The items of the mode box, in index order: "SSB", "CW".
QStringList modeItems();

// "PH" for PhoneMode, "CW" for any other index.
QString modeCode(int modeIndex);

// PhoneMode for the code "PH", CwMode for anything else.
int modeIndexForCode(QStringView code);

// SSB becomes CW; CW, or no mode, becomes SSB.
int nextModeIndex(int modeIndex);

} // namespace zorv
