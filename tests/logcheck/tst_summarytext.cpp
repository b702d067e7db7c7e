/*
 * Checks the three summary sentences built from a LogSummary: the UTC time span with its length,
 * the continents with their counts, and the per-hour report counts given to a screen reader
 * instead of the chart. The helpers fill only the fields that each function reads and leave the
 * rest default-constructed. A default LogSummary stands for a log with no dated reports. The span
 * and hour texts take a language flag; the continents text does not.
 */
#include "logcheck/SummaryText.h"

#include <QTest>

using namespace zorv;

namespace {

// "yyyy-mm-dd hh:mm", UTC.
QDateTime utc(const QString &text)
{
    // The date is the first ten characters and the time starts after the space. For example,
    // "2024-03-16 12:00" gives 2024-03-16 and 12:00, both pinned to UTC so the local time zone
    // cannot shift the result.
    return QDateTime(QDate::fromString(text.left(10), Qt::ISODate),
                     QTime::fromString(text.mid(11), QStringLiteral("HH:mm")), Qt::UTC);
}

// Sets only first and last, the two ends of the span.
LogSummary spanning(const QString &first, const QString &last)
{
    LogSummary summary;
    summary.first = utc(first);
    summary.last = utc(last);
    return summary;
}

// The counts are for consecutive hours starting at firstHour, one entry per hour.
LogSummary hours(const QString &firstHour, const QList<int> &counts)
{
    LogSummary summary;
    summary.firstHour = utc(firstHour);
    summary.reportsPerHour = counts;
    return summary;
}

} // namespace

// Lets a whole LogSummary travel through the test table.
Q_DECLARE_METATYPE(LogSummary)

// The summary's sentences: the time span, the continents, and the reports of every hour that a
// screen reader is given in place of the chart.
class TestSummaryText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeSpan_data()
    {
        QTest::addColumn<LogSummary>("summary");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");

        // clang-format off
        QTest::newRow("no dated report")         << LogSummary{}                                            << "brak datowanych raportów"                                  << "no dated reports";
        // The same first and last time gives a length of "0 min".
        QTest::newRow("one report")              << spanning("2024-03-16 12:00", "2024-03-16 12:00")        << "2024-03-16 12:00 – 2024-03-16 12:00 UTC (0 min)"           << "2024-03-16 12:00 – 2024-03-16 12:00 UTC (0 min)";
        QTest::newRow("under an hour")           << spanning("2024-03-16 12:00", "2024-03-16 12:59")        << "2024-03-16 12:00 – 2024-03-16 12:59 UTC (59 min)"          << "2024-03-16 12:00 – 2024-03-16 12:59 UTC (59 min)";
        // From one hour up, the minutes are shown even when they are zero: "1 h 0 min".
        QTest::newRow("a whole hour")            << spanning("2024-03-16 12:00", "2024-03-16 13:00")        << "2024-03-16 12:00 – 2024-03-16 13:00 UTC (1 godz. 0 min)"   << "2024-03-16 12:00 – 2024-03-16 13:00 UTC (1 h 0 min)";
        // 22:10 to 01:05 the next day is 2 h 55 min, so the length is measured across the date
        // change.
        QTest::newRow("over midnight")           << spanning("2024-03-16 22:10", "2024-03-17 01:05")        << "2024-03-16 22:10 – 2024-03-17 01:05 UTC (2 godz. 55 min)"  << "2024-03-16 22:10 – 2024-03-17 01:05 UTC (2 h 55 min)";
        // The length never rolls into days: a span just under a full day stays "23 h 59 min".
        QTest::newRow("a contest's two days")    << spanning("2024-03-16 12:00", "2024-03-17 11:59")        << "2024-03-16 12:00 – 2024-03-17 11:59 UTC (23 godz. 59 min)" << "2024-03-16 12:00 – 2024-03-17 11:59 UTC (23 h 59 min)";
        // 23:30 on 31 December to 00:15 on 2 January is 24 h 45 min: whole days add to the hours.
        QTest::newRow("into a new year")         << spanning("2023-12-31 23:30", "2024-01-02 00:15")        << "2023-12-31 23:30 – 2024-01-02 00:15 UTC (24 godz. 45 min)" << "2023-12-31 23:30 – 2024-01-02 00:15 UTC (24 h 45 min)";
        // clang-format on
    }

    void timeSpan()
    {
        QFETCH(LogSummary, summary);
        QFETCH(QString, polish);
        QFETCH(QString, english);

        // Both languages use the same dates and times; only the hour unit differs, "godz." or "h".
        QCOMPARE(timeSpanText(summary, true), polish);
        QCOMPARE(timeSpanText(summary, false), english);
    }

    void continents_data()
    {
        QTest::addColumn<QList<LogSummary::Continent>>("continents");
        QTest::addColumn<QString>("expected");

        using C = QList<LogSummary::Continent>;
        // clang-format off
        QTest::newRow("none heard")       << C{}                                           << "";
        // Each continent's code is followed by a space and its count.
        QTest::newRow("one")              << C{{"EU", 7}}                                  << "EU 7";
        // Entries are joined with a comma and a space, in the order the list gives them.
        QTest::newRow("three, in order")  << C{{"AS", 1}, {"EU", 120}, {"NA", 12}}         << "AS 1, EU 120, NA 12";
        // clang-format on
    }

    void continents()
    {
        QFETCH(QList<LogSummary::Continent>, continents);
        QFETCH(QString, expected);

        // Only the continents field is set; continentsText needs nothing else.
        LogSummary summary;
        summary.continents = continents;
        QCOMPARE(continentsText(summary), expected);
    }

    void reportsPerHour_data()
    {
        QTest::addColumn<LogSummary>("summary");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");

        // clang-format off
        QTest::newRow("no dated report")               << LogSummary{}                                  << "Brak datowanych raportów."                                                          << "No dated reports.";
        // The first hour always carries its full date.
        QTest::newRow("one hour")                      << hours("2024-03-16 12:00", {5})                << "Raporty w kolejnych godzinach UTC: 2024-03-16 12:00: 5."                            << "Reports in each UTC hour: 2024-03-16 12:00: 5.";
        // An hour with no reports still appears with 0, so each count lines up with its hour.
        QTest::newRow("an hour without reports")       << hours("2024-03-16 12:00", {2, 0, 3})          << "Raporty w kolejnych godzinach UTC: 2024-03-16 12:00: 2; 13:00: 0; 14:00: 3."        << "Reports in each UTC hour: 2024-03-16 12:00: 2; 13:00: 0; 14:00: 3.";
        // The date is written again only when the day changes: 22:00 and 23:00 show the time
        // alone, then 00:00 shows 2024-03-17. Items are separated by semicolons and the sentence
        // ends with a full stop.
        QTest::newRow("the date again after midnight") << hours("2024-03-16 22:00", {1, 4, 2})          << "Raporty w kolejnych godzinach UTC: 2024-03-16 22:00: 1; 23:00: 4; 2024-03-17 00:00: 2." << "Reports in each UTC hour: 2024-03-16 22:00: 1; 23:00: 4; 2024-03-17 00:00: 2.";
        // clang-format on
    }

    void reportsPerHour()
    {
        QFETCH(LogSummary, summary);
        QFETCH(QString, polish);
        QFETCH(QString, english);

        QCOMPARE(reportsPerHourText(summary, true), polish);
        QCOMPARE(reportsPerHourText(summary, false), english);
    }
};

// The test builds no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSummaryText)
#include "tst_summarytext.moc"
