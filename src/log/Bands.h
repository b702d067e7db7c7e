#pragma once

#include <QString>

// The six contest bands, in the order of the band box. One place names, for each band, the item
// the user sees, the frequency text a QSO line carries and the band key readers find in it.
namespace zorv {

struct Band {
    QString item;      // "20M"
    QString frequency; // "14000 ": six characters, columns 6-11 of a QSO line
    QString key;       // "14": the first two characters of the frequency
};

constexpr int BandCount = 6;

// The band at index, or nullptr for an index outside 0..BandCount-1.
const Band *bandAt(int index);

// The index of the band whose key is exactly key, or -1.
int bandIndexForKey(QStringView key);

// The items of the band box, in index order.
QStringList bandItems();

// The next band after index in the cycle 160M .. 10M, 160M; any index outside the table
// (none selected) starts the cycle at 160M.
int nextBandIndex(int index);

} // namespace zorv
