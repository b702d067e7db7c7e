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

} // namespace zorv
