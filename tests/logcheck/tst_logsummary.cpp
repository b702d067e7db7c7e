/*
 * Tests the summary part of what checkLog returns: reports per band and mode, distinct calls,
 * countries and continents of Call 1, the first and last report times, and reports per clock hour.
 * The shared fixture holds header lines, one hand-written QSO line and program-built QSO lines,
 * some with no band, a far date, an impossible time, an unknown country or the own call. Each test
 * reads its counts off that same log. The third argument of checkLog is either nullptr or a
 * FakeCallFacts.
 */
#include "FakeCallFacts.h"
#include "log/QsoLine.h"
#include "logcheck/LogCheck.h"

#include <QTest>

using namespace zorv;

namespace {
// Values follow the row order of LogSummary::reports, 160M first; NoBand is -1, and such reports
// land in the extra last row.
enum Band { NoBand = -1, B160, B80, B40, B20, B15, B10 };
// These values match the columns of Row in bandsAndModes: SSB first, then CW.
enum Mode { SSB = 0, CW = 1 };

// Report and number are fixed at "59" and "1", so only band, mode, date, time and the two calls
// change between lines.
QString qsoLine(int band, int mode, const QString &date, const QString &time, const QString &call1,
                const QString &call2)
{
    return buildQsoLine(
        QsoEntry{band, mode, date, time, call1, call2, QStringLiteral("59"), QStringLiteral("1")});
}

// A short contest night: the header, nine reports of the program, one line it did not write.
QStringList fixture()
{
    const QString d = "2024-03-16";
    return {
        "START-OF-LOG: 2.0",
        "CALLSIGN: SP9-12345",
        "NAME: Jan Kowalski",
        "ADDRESS: ul. Długa 1",
        qsoLine(B20, SSB, d, "12:05", "SP9XYZ", "DL1ABC"),
        qsoLine(B20, SSB, d, "12:40", "DL1ABC", "SP9XYZ"),
        qsoLine(B40, CW, d, "14:10", "SP9XYZ", "K1AB"), // no report at 13h
        qsoLine(B40, CW, d, "14:20", "K1AB", "JA1ZZ"),
        // Not the program's: counted nowhere, though it reads as 20M SSB from OK1XX.
        "QSO: 14000 PH 2024-03-16 1430 OK1XX         59  001    SP9XYZ        59  001",
        qsoLine(NoBand, SSB, d, "14:59", "JA1ZZ", "SP9XYZ"),
        qsoLine(B10, CW, d, "15:00", "ZZ9ZZ", "SP9XYZ"),             // no country
        qsoLine(B20, SSB, d, "15:30", "SP9XYZ", "K1AB"),             // a dupe still counts
        qsoLine(B15, SSB, "2024-03-20", "16:00", "OK1XX", "SP9XYZ"), // far date: no hour
        qsoLine(B80, CW, d, "24:10", "W2XY", "SP9XYZ"),              // no real time: no hour
        qsoLine(B20, CW, d, "15:45", "SP9-12345", "SP9XYZ"),         // own call: no country
        "END-OF-LOG:",
    };
}

// Each country becomes "name continent reports" in the summary's own order, so comparing lists
// checks the order as well.
QStringList countries(const LogSummary &summary)
{
    QStringList shown;
    for (const LogSummary::Country &country : summary.countries)
        shown
            << QStringLiteral("%1 %2 %3").arg(country.name, country.continent).arg(country.reports);
    return shown;
}

QStringList continents(const LogSummary &summary)
{
    QStringList shown;
    for (const LogSummary::Continent &continent : summary.continents)
        shown << QStringLiteral("%1 %2").arg(continent.name).arg(continent.reports);
    return shown;
}

QDateTime utc(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC);
}
} // namespace

class TestLogSummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bandsAndModes()
    {
        const LogSummary s = checkLog(fixture(), "", nullptr).summary;
        using Row = std::array<int, 2>; // SSB, CW
        // BandCount + 1 rows: one per band plus the no-band row, NoBandRow, which the loop below
        // includes.
        const std::array<Row, BandCount + 1> expected{{
            {0, 0}, // 160M
            {0, 1}, // 80M
            {0, 2}, // 40M
            {3, 1}, // 20M
            {1, 0}, // 15M
            {0, 1}, // 10M
            {1, 0}, // no band
        }};
        // 20M SSB is 3 (12:05, 12:40, the 15:30 dupe) and 20M CW is 1 (15:45), so the 20M total is
        // 4. The hand-written line would make a fourth SSB report if it counted.
        QCOMPARE(s.reports, expected);
        const QList<int> bandTotals = {0, 1, 2, 4, 1, 1, 1};
        for (int row = 0; row <= LogSummary::NoBandRow; ++row)
            QCOMPARE(s.bandTotal(row), bandTotals.at(row));
        QCOMPARE(s.modeTotal(PhoneMode), 5);
        QCOMPARE(s.modeTotal(CwMode), 5);
        QCOMPARE(s.total(), 10);
    }

    void distinctCalls()
    {
        // SP9XYZ, DL1ABC, K1AB, JA1ZZ, ZZ9ZZ, OK1XX, W2XY and the own call misplaced in Call 1.
        QCOMPARE(checkLog(fixture(), "", nullptr).summary.distinctCalls, 8);
    }

    void countriesAndContinentsOfCall1()
    {
        const FakeCallFacts calls(true, true);
        const LogSummary s = checkLog(fixture(), "", &calls).summary;
        // SP9XYZ stands in Call 1 three times, giving Poland 3; K1AB and W2XY give United States
        // 2. ZZ9ZZ and the own call give nothing, and OK1XX counts despite its far date. EU 5 is 3
        // + 1 + 1.
        QCOMPARE(countries(s), QStringList({"Czech Republic EU 1", "Germany EU 1", "Japan AS 1",
                                            "Poland EU 3", "United States NA 2"}));
        QCOMPARE(continents(s), QStringList({"AS 1", "EU 5", "NA 2"}));
    }

    // The country is listed once with the continent it was first heard on; the continents count
    // each call where it is.
    void oneCountryOnTwoContinents()
    {
        const FakeCallFacts calls(true, false);
        const QString d = "2024-03-16";
        const QStringList log = {qsoLine(B20, SSB, d, "12:00", "UA9ABC", "SP9XYZ"),
                                 qsoLine(B20, SSB, d, "12:01", "UA3ABC", "SP9XYZ"),
                                 qsoLine(B40, SSB, d, "12:02", "UA9ABC", "SP9XYZ")};
        const LogSummary s = checkLog(log, "", &calls).summary;
        // UA9ABC is heard twice on AS and UA3ABC once on EU, so Russia holds 3 reports under AS,
        // and the continents read AS 2 and EU 1.
        QCOMPARE(countries(s), QStringList({"Russia AS 3"}));
        QCOMPARE(continents(s), QStringList({"AS 2", "EU 1"}));
    }

    void noCountriesWithoutCountryData()
    {
        // With this FakeCallFacts no country or continent comes out, yet every one of the ten
        // reports still counts.
        const FakeCallFacts scpOnly(false, true);
        const LogSummary s = checkLog(fixture(), "", &scpOnly).summary;
        QCOMPARE(countries(s), QStringList());
        QCOMPARE(continents(s), QStringList());
        QCOMPARE(s.total(), 10);
    }

    void spanAndHours()
    {
        const LogSummary s = checkLog(fixture(), "", nullptr).summary;
        QCOMPARE(s.first, utc(16, 12, 5));
        // The 16:00 report on the far date and the 24:10 one are left out, so the span ends at
        // 15:45.
        QCOMPARE(s.last, utc(16, 15, 45));
        QCOMPARE(s.firstHour, utc(16, 12, 0));
        // By hour from 12:00: 12:05 and 12:40; none at 13h; 14:10, 14:20, 14:59; then 15:00,
        // 15:30, 15:45. The hand-written 14:30 line adds nothing.
        QCOMPARE(s.reportsPerHour, QList<int>({2, 0, 3, 3}));
    }

    void hoursAcrossMidnight()
    {
        // The lines are out of time order, so first and last come from the times, not from the
        // line order.
        const QStringList log = {
            qsoLine(B20, SSB, "2024-03-16", "22:59", "SP9XYZ", "DL1ABC"),
            qsoLine(B20, SSB, "2024-03-17", "01:00", "DL1ABC", "SP9XYZ"),
            qsoLine(B20, SSB, "2024-03-16", "23:30", "K1AB", "SP9XYZ"),
        };
        const LogSummary s = checkLog(log, "", nullptr).summary;
        QCOMPARE(s.first, utc(16, 22, 59));
        QCOMPARE(s.last, utc(17, 1, 0));
        QCOMPARE(s.firstHour, utc(16, 22, 0));
        // Hours run 22h, 23h, 00h, 01h, holding 22:59, 23:30, nothing, and 01:00 of the next day.
        QCOMPARE(s.reportsPerHour, QList<int>({1, 1, 0, 1}));
    }

    void emptyLog()
    {
        const LogSummary s = checkLog({"START-OF-LOG: 2.0", "END-OF-LOG:"}, "", nullptr).summary;
        QCOMPARE(s.total(), 0);
        QCOMPARE(s.distinctCalls, 0);
        QVERIFY(!s.first.isValid());
        QVERIFY(!s.last.isValid());
        QVERIFY(!s.firstHour.isValid());
        // With no reports, the times stay invalid QDateTimes and the hour list stays empty.
        QCOMPARE(s.reportsPerHour, QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestLogSummary)
#include "tst_logsummary.moc"
