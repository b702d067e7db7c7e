#pragma once

#include "cabrillo/HeaderBlock.h"
#include "log/QsoLine.h"

#include <QList>
#include <QStringList>

// Realistic logs of any size for the benchmarks: the same header each time (Polish letters in
// the name, the address and the soapbox), then reports on every band in both modes, their times
// stepping evenly through the two days of the contest. The same count gives the same log.
namespace zorv::bench {

HeaderFields sampleHeader();

// count reports, as the entry fields would hold them at each Add.
QList<QsoEntry> generateEntries(int count);

// The log list after the header and count Adds: the header block, then one QSO line per report.
QStringList generateLogLines(int count);

// The same log with its calls drawn from stations, as a real contest hears the same few thousand
// stations again and again: Call 1 and Call 2 of every report picked from the list (fixed seed).
QStringList generateLogLines(int count, const QStringList &stations);

} // namespace zorv::bench
