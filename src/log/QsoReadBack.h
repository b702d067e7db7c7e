#pragma once

#include "log/QsoLine.h"

#include <QString>
#include <optional>

// A QSO line taken back into the entry values it was built from, so that a report can be
// corrected where it stands in the log.
namespace zorv {

// The eight entry values of line, each read through the column map with every blank removed;
// the time comes back as "hh:mm" and the mode as 0 for "PH", 1 for anything else. Nothing when
// those values would not build exactly line again: a header line, "END-OF-LOG:", a QSO line of
// another layout, a band not in the table, or blanks inside a field that reading would lose.
// Correcting such a line through the entry fields would silently change it.
std::optional<QsoEntry> entryFromQsoLine(const QString &line);

// The values entryFromQsoLine takes back from line, as views into line's own text with the time
// as its hour and minute; nothing where entryFromQsoLine gives nothing. Found without a copy and
// without making the line again, for readers that go through a whole log. The builder writes
// each value in one piece, so in a line it made each is a run of the line's columns.
struct QsoLineValues {
    int bandIndex = -1;
    int modeIndex = PhoneMode;
    QStringView date, hour, minute, call1, call2, report, number;
};
std::optional<QsoLineValues> qsoLineValues(QStringView line);

} // namespace zorv
