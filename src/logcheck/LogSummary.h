#pragma once

#include "log/Bands.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

// What a log holds, counted over the QSO lines the program wrote: reports per band and mode, the
// stations and countries heard, and how the reports spread over the hours of the contest.
namespace zorv {

struct LogSummary {
    // reports[band][mode]: band rows in the order of the band box, then one row for lines with
    // no band; mode columns PhoneMode and CwMode.
    static constexpr int NoBandRow = BandCount;
    std::array<std::array<int, 2>, BandCount + 1> reports{};

    int bandTotal(int bandRow) const
    {
        const auto &row = reports.at(static_cast<std::size_t>(bandRow));
        return row[0] + row[1];
    }
    int modeTotal(int mode) const
    {
        int sum = 0;
        for (const auto &row : reports)
            sum += row.at(static_cast<std::size_t>(mode));
        return sum;
    }
    int total() const { return modeTotal(PhoneMode) + modeTotal(CwMode); }

    // The number of different Call 1 texts.
    int distinctCalls = 0;

    // Where the Call 1 of the reports are, with the number of reports of each; empty without
    // country data. A report whose Call 1 has no country, or is the log's own call, counts in
    // neither list.
    struct Country {
        QString name;
        QString continent; // of the first call heard there: a country may lie on two
        int reports = 0;
    };
    struct Continent {
        QString name;
        int reports = 0;
    };
    QList<Country> countries;    // by name
    QList<Continent> continents; // by name, each report counted where its call is

    // The first and the last date and time, UTC; both invalid when no line holds a real date
    // and time. A date far from the rest of the log (a mistyped year, say) is left out here and
    // below, so that it cannot stretch the span over years.
    QDateTime first;
    QDateTime last;
    // Reports in each whole UTC hour from the hour of first to the hour of last, an hour with
    // none as 0; firstHour is the start of the hour of reportsPerHour[0].
    QDateTime firstHour;
    QList<int> reportsPerHour;
};

} // namespace zorv
