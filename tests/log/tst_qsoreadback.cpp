#include "log/QsoColumns.h"
#include "log/QsoLine.h"
#include "log/QsoReadBack.h"

#include <QTest>

using namespace zorv;

Q_DECLARE_METATYPE(zorv::QsoEntry)

namespace {
QsoEntry entry(int band, int mode, const QString &date, const QString &time, const QString &call1,
               const QString &call2, const QString &report, const QString &number)
{
    return QsoEntry{band, mode, date, time, call1, call2, report, number};
}

// A line the builder makes, to change a few columns of for the lines that must be refused.
const QString ownLine = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59     123");

// ownLine with text written over it from a 1-based column on; the length stays 79.
QString ownLineWith(int column, const QString &text)
{
    QString line = ownLine;
    line.replace(column - 1, text.size(), text);
    return line;
}
} // namespace

class TestQsoReadBack : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row: the entry as typed, and the entry its line must read back as.
    void readsBackWhatWasBuilt_data()
    {
        QTest::addColumn<QsoEntry>("typed");
        QTest::addColumn<QsoEntry>("expected");

        // clang-format off
        QTest::newRow("160M SSB") << entry(0, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "1") << entry(0, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "1");
        QTest::newRow("80M CW") << entry(1, 1, "2003-04-05", "15:01", "Q1ABC", "Q2XYZ", "599", "12") << entry(1, 1, "2003-04-05", "15:01", "Q1ABC", "Q2XYZ", "599", "12");
        QTest::newRow("40M SSB") << entry(2, 0, "2003-04-06", "00:00", "Q1ABC", "Q2XYZ", "59", "123") << entry(2, 0, "2003-04-06", "00:00", "Q1ABC", "Q2XYZ", "59", "123");
        QTest::newRow("20M CW") << entry(3, 1, "2003-04-06", "23:59", "Q1ABC", "Q2XYZ", "599", "1234") << entry(3, 1, "2003-04-06", "23:59", "Q1ABC", "Q2XYZ", "599", "1234");
        QTest::newRow("15M SSB") << entry(4, 0, "2024-12-31", "12:30", "Q1ABC", "Q2XYZ", "59", "12345") << entry(4, 0, "2024-12-31", "12:30", "Q1ABC", "Q2XYZ", "59", "12345");
        QTest::newRow("10M CW") << entry(5, 1, "2024-01-01", "07:05", "Q1ABC", "Q2XYZ", "599", "123456") << entry(5, 1, "2024-01-01", "07:05", "Q1ABC", "Q2XYZ", "599", "123456");
        QTest::newRow("no band: six blanks") << entry(-1, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123") << entry(-1, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123");
        QTest::newRow("band past the table is no band") << entry(6, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123") << entry(-1, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123");
        QTest::newRow("mode 2 is CW") << entry(3, 2, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123") << entry(3, 1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123");
        QTest::newRow("mode -1 is CW") << entry(3, -1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123") << entry(3, 1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123");
        QTest::newRow("empty number") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "");
        QTest::newRow("number of 7 keeps its last six") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "1234567") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "234567");
        QTest::newRow("empty report") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "", "123");
        QTest::newRow("report of 1") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "5", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "5", "123");
        QTest::newRow("one-letter calls") << entry(3, 0, "2003-04-05", "15:00", "Q", "X", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "Q", "X", "59", "123");
        QTest::newRow("Call 1 of exactly 20") << entry(3, 0, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRST", "Q2XYZ", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRST", "Q2XYZ", "59", "123");
        QTest::newRow("Call 1 of 23 comes back cut") << entry(3, 0, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRSTUVW", "Q2XYZ", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRST", "Q2XYZ", "59", "123");
        QTest::newRow("Call 2 of exactly 14") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "ABCDEFGHIJKLMN", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "ABCDEFGHIJKLMN", "59", "123");
        QTest::newRow("Call 2 of 16 comes back cut") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "ABCDEFGHIJKLMNOP", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "ABCDEFGHIJKLMN", "59", "123");
        QTest::newRow("both calls full, longest fields") << entry(5, 1, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN", "599", "123456") << entry(5, 1, "2003-04-05", "15:00", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN", "599", "123456");
        QTest::newRow("Polish letters in the calls") << entry(3, 0, "2003-04-05", "15:00", "SQ9ŁÓDŹ", "ŚĆŻĘĄŃ", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "SQ9ŁÓDŹ", "ŚĆŻĘĄŃ", "59", "123");
        QTest::newRow("portable call with slashes") << entry(3, 1, "2003-04-05", "15:00", "SP9/Q1ABC/P", "Q2XYZ/MM", "599", "123") << entry(3, 1, "2003-04-05", "15:00", "SP9/Q1ABC/P", "Q2XYZ/MM", "599", "123");
        QTest::newRow("trailing blanks of calls are not kept") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC  ", "Q2XYZ ", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123");
        QTest::newRow("any time separator comes back as a colon") << entry(3, 0, "2003-04-05", "15.07", "Q1ABC", "Q2XYZ", "59", "123") << entry(3, 0, "2003-04-05", "15:07", "Q1ABC", "Q2XYZ", "59", "123");
        // clang-format on
    }

    void readsBackWhatWasBuilt()
    {
        QFETCH(QsoEntry, typed);
        QFETCH(QsoEntry, expected);

        const QString line = buildQsoLine(typed);
        const std::optional<QsoEntry> read = entryFromQsoLine(line);
        QVERIFY(read);
        QCOMPARE(read->bandIndex, expected.bandIndex);
        QCOMPARE(read->modeIndex, expected.modeIndex);
        QCOMPARE(read->date, expected.date);
        QCOMPARE(read->time, expected.time);
        QCOMPARE(read->call1, expected.call1);
        QCOMPARE(read->call2, expected.call2);
        QCOMPARE(read->report, expected.report);
        QCOMPARE(read->number, expected.number);
    }

    // The lines below are all changes of this one; it must read back, or they would prove
    // nothing.
    void ownLineReadsBack()
    {
        const std::optional<QsoEntry> read = entryFromQsoLine(ownLine);
        QVERIFY(read);
        QCOMPARE(read->call1, QStringLiteral("Q1ABC"));
        QCOMPARE(read->number, QStringLiteral("123"));
    }

    void refusesWhatItCannotBuildAgain_data()
    {
        QTest::addColumn<QString>("line");

        // clang-format off
        QTest::newRow("empty line") << QString();
        QTest::newRow("header line") << QStringLiteral("CALLSIGN: SP9-12345");
        QTest::newRow("START-OF-LOG") << QStringLiteral("START-OF-LOG: 3.0");
        QTest::newRow("END-OF-LOG") << QStringLiteral("END-OF-LOG:");
        QTest::newRow("one column short") << ownLine.left(qso::Length - 1);
        QTest::newRow("one blank too many") << ownLine + QLatin1Char(' ');
        QTest::newRow("band key 29 not in the table") << ownLineWith(6, "29000 ");
        QTest::newRow("a band's key with other kHz") << ownLineWith(6, "14025 ");
        QTest::newRow("band key in six columns of blanks") << ownLineWith(6, "    0 ");
        QTest::newRow("mode RY") << ownLineWith(12, "RY");
        QTest::newRow("lower-case marker") << ownLineWith(1, "qso:");
        QTest::newRow("blank inside Call 1") << ownLineWith(31, "Q1 ABC");
        QTest::newRow("blank before Call 1") << ownLineWith(31, " Q1ABC");
        QTest::newRow("blank inside Call 2") << ownLineWith(56, "Q2 XYZ");
        QTest::newRow("blank inside the date") << ownLineWith(15, "2003 04-05");
        QTest::newRow("blank inside the time") << ownLineWith(26, "15 0");
        QTest::newRow("text in the gap before Call 2") << ownLineWith(51, "X");
        QTest::newRow("report of 4 reaches column 73") << ownLineWith(70, "5999");
        QTest::newRow("number not right-aligned") << ownLineWith(74, "123   ");
        QTest::newRow("Cabrillo 3 layout, 5-digit frequency") << QStringLiteral("QSO:  3799 PH 1999-03-06 0711 HC8N          59  700    W1AW          59  CT     0");
        QTest::newRow("sent report and number in Call 1's room") << QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC         59  001    Q2XYZ         59     123");
        QTest::newRow("single blanks between fields") << QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC Q2XYZ 59 123");
        // clang-format on
    }

    void refusesWhatItCannotBuildAgain()
    {
        QFETCH(QString, line);
        QVERIFY(!entryFromQsoLine(line));
    }
};

QTEST_GUILESS_MAIN(TestQsoReadBack)
#include "tst_qsoreadback.moc"
