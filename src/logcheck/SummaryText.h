#pragma once

#include "logcheck/LogSummary.h"

#include <QString>

// The parts of a log's summary that are said in words rather than shown as numbers in a table:
// the time the log spans, the continents heard, and the reports of each hour, which the window
// gives a screen reader in place of its bar chart.
namespace zorv {

// "2024-03-16 12:00 – 2024-03-17 11:59 UTC (23 h 59 min)", Polish "(23 godz. 59 min)"; without a
// dated report "brak datowanych raportów" / "no dated reports".
QString timeSpanText(const LogSummary &summary, bool isPolish);

// "EU 10, NA 3": each continent heard with its reports, in the summary's order; empty when none
// was heard (no country data, or no call found in it).
QString continentsText(const LogSummary &summary);

// Every hour of the span with its reports, hours without any included, the date written at the
// first hour and wherever it changes: "Reports in each UTC hour: 2024-03-16 23:00: 5; 00:00 …"
// becomes "…; 2024-03-17 00:00: 2; 01:00: 0". Without a dated report a sentence that says so.
QString reportsPerHourText(const LogSummary &summary, bool isPolish);

} // namespace zorv
