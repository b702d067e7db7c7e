/*
 * Tests the two readers of a QSO line, entryFromQsoLine and qsoLineValues, against buildQsoLine.
 * The tests require a reader to accept a line only when the entry read from it builds that same
 * line again; accepted lines must read back to the entry as built, after the builder's cuts and
 * normalisations. Fixed rows check round trips of built lines and refusals of foreign lines and of
 * edited copies of ownLine. A seeded random test then builds 20000 lines, edits about half of
 * them, and compares both readers with a plain reference reader that rebuilds the line.
 */
#include "log/QsoColumns.h"
#include "log/QsoLine.h"
#include "log/QsoReadBack.h"

#include <QTest>
#include <random>

using namespace zorv;

// Lets QsoEntry travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(zorv::QsoEntry)

namespace {
// Keeps the rows short; the argument order follows the QsoEntry fields, as the brace initialiser
// needs.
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
    // ownLine is copied, so the shared constant stays the same for every other row.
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
        // expected differs from typed only where building changes a value: bands past the table,
        // modes other than 0, too long calls and numbers, trailing blanks and the time separator.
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
        // Index 6 is written as blanks, so it reads back as -1, the same as no band.
        QTest::newRow("band past the table is no band") << entry(6, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123") << entry(-1, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123");
        QTest::newRow("mode 2 is CW") << entry(3, 2, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123") << entry(3, 1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123");
        QTest::newRow("mode -1 is CW") << entry(3, -1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123") << entry(3, 1, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "599", "123");
        QTest::newRow("empty number") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "");
        // The first digit is lost on building, so the number reads back with six.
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
        // Trailing blanks vanish into the padding, so reading cannot tell them apart from it.
        QTest::newRow("trailing blanks of calls are not kept") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC  ", "Q2XYZ ", "59", "123") << entry(3, 0, "2003-04-05", "15:00", "Q1ABC", "Q2XYZ", "59", "123");
        // Only hour and minute digits are written; reading puts a colon between them, so 15.07
        // comes back as 15:07.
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
        // qsoLineValues must accept the same line; its values are compared in the random test
        // below.
        QVERIFY(qsoLineValues(line));
        // Compared field by field, so a failure names the field that differs.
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
        // The length must be exactly qso::Length: one column short and one blank too many are both
        // refused.
        QTest::newRow("one column short") << ownLine.left(qso::Length - 1);
        QTest::newRow("one blank too many") << ownLine + QLatin1Char(' ');
        QTest::newRow("band key 29 not in the table") << ownLineWith(6, "29000 ");
        // 14 is a known band's key, but 14025 is not the frequency that band is written with, so
        // building again would not give it.
        QTest::newRow("a band's key with other kHz") << ownLineWith(6, "14025 ");
        // Only six blanks mean no band; a digit among them is refused.
        QTest::newRow("band key in six columns of blanks") << ownLineWith(6, "    0 ");
        QTest::newRow("mode RY") << ownLineWith(12, "RY");
        // The marker must match in case.
        QTest::newRow("lower-case marker") << ownLineWith(1, "qso:");
        QTest::newRow("blank inside Call 1") << ownLineWith(31, "Q1 ABC");
        // Reading drops blanks, so Q1ABC would be written back at column 31 and the rebuilt line
        // would differ.
        QTest::newRow("blank before Call 1") << ownLineWith(31, " Q1ABC");
        QTest::newRow("blank inside Call 2") << ownLineWith(56, "Q2 XYZ");
        QTest::newRow("blank inside the date") << ownLineWith(15, "2003 04-05");
        QTest::newRow("blank inside the time") << ownLineWith(26, "15 0");
        // The gap in columns 51 to 55 must be blank.
        QTest::newRow("text in the gap before Call 2") << ownLineWith(51, "X");
        QTest::newRow("report of 4 reaches column 73") << ownLineWith(70, "5999");
        // The number must stand right-aligned in columns 74 to 79; 123 read from the left would be
        // written back at the right.
        QTest::newRow("number not right-aligned") << ownLineWith(74, "123   ");
        // Lines in other layouts are refused even though every field is present, since their
        // fields stand in other columns.
        QTest::newRow("Cabrillo 3 layout, 5-digit frequency") << QStringLiteral("QSO:  3799 PH 1999-03-06 0711 HC8N          59  700    W1AW          59  CT     0");
        QTest::newRow("sent report and number in Call 1's room") << QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC         59  001    Q2XYZ         59     123");
        QTest::newRow("single blanks between fields") << QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC Q2XYZ 59 123");
        // clang-format on
    }

    void refusesWhatItCannotBuildAgain()
    {
        QFETCH(QString, line);
        // Both readers must refuse, not only one of them.
        QVERIFY(!entryFromQsoLine(line));
        QVERIFY(!qsoLineValues(line));
    }

    // Lines a few characters away from the builder's, many of them taken back and many not: both
    // readers, which lay the fields over the line, must answer as making the line again and
    // comparing does, and give the same values. Short dates and times shift everything after
    // them, blanks inside fields vanish on reading; both are where a shortcut would go wrong.
    void agreesWithBuildingTheLineAgain()
    {
        // Each list starts with the usual value, then adds short, empty, overlong and
        // blank-holding variants.
        const QStringList dates = {"2003-04-05", "2003-04-5", "", "2003-04-05X", "2003 04-05"};
        const QStringList times = {"15:00", "1:00", "15:0", ":", "", "15 00", "1 : 0"};
        const QStringList calls = {"Q1ABC", "", " ", "ABCDEFGHIJKLMNOPQRST", "Q1 ABC", "SQ9ŁÓDŹ"};
        const QStringList reports = {"59", "599", "", "5", "5 9", "5999"};
        const QStringList numbers = {"123", "", "1234567", " 12", "1 2"};
        // The characters an edit writes or puts in; each already occurs somewhere in built lines.
        const QString edits = QStringLiteral(" 1Q:-");
        // A fixed seed makes every run see the same 20000 lines, so a failure can be repeated.
        std::mt19937 random(20030405);
        // The first of each list, the usual value, two times in three.
        const auto pick = [&random](const QStringList &list) {
            if (random() % 3 != 0)
                return list.first();
            // The other time in three, any entry, the first included.
            return list.at(static_cast<qsizetype>(random() % unsigned(list.size())));
        };
        // Counts the lines both readers accepted, for the check after the loop.
        int takenBack = 0;
        for (int i = 0; i < 20000; ++i) {
            // random() % 8 - 1 gives band indexes -1 to 6, taking in no band and one past the
            // table; the mode is 0 or 1.
            QsoEntry typed = entry(static_cast<int>(random() % 8) - 1,
                                   static_cast<int>(random() % 2), pick(dates), pick(times),
                                   pick(calls), pick(calls), pick(reports), pick(numbers));
            QString line = buildQsoLine(typed);
            // Now and then a character changed, put in or taken out.
            const int column = static_cast<int>(random() % unsigned(line.size()));
            const QChar c = edits.at(static_cast<qsizetype>(random() % unsigned(edits.size())));
            // Cases 0, 1 and 2 each come one time in six, so about half the lines stay as built.
            switch (random() % 6) {
            case 0:
                line[column] = c;
                break;
            case 1:
                line.insert(column, c);
                break;
            case 2:
                line.remove(column, 1);
                break;
            default:
                break;
            }

            // Read as the reader always did: every field through the column map, its blanks
            // removed, and the line built again.
            const auto blankFree = [&line](ColumnRange range) {
                return cut(line, range).remove(QLatin1Char(' '));
            };
            QsoEntry read;
            // An unknown key gives -1, the same as no band.
            read.bandIndex = bandIndexForKey(cut(QStringView(line), qso::BandKey));
            // Anything other than PH, even a broken mode, reads as CW, just as the builder writes
            // CW for any mode other than 0.
            read.modeIndex = cut(line, qso::Mode) == QStringLiteral("PH") ? 0 : 1;
            read.date = blankFree(qso::Date);
            // Hour and minute are read as separate ranges and joined with a colon, the form the
            // readers' time must match.
            read.time = blankFree(qso::Hour) + QLatin1Char(':') + blankFree(qso::Minute);
            read.call1 = blankFree(qso::Call1);
            read.call2 = blankFree(qso::Call2);
            read.report = blankFree(qso::Report);
            read.number = blankFree(qso::Number);
            // The reference answer: accept only when the length is right and building the read
            // entry gives the line again, character for character.
            const bool expected = line.size() == qso::Length && buildQsoLine(read) == line;

            const std::optional<QsoEntry> found = entryFromQsoLine(line);
            const std::optional<QsoLineValues> values = qsoLineValues(line);
            // Each reader is checked on its own, so one that accepts too much or too little fails
            // even when the other is right.
            if (found.has_value() != expected || values.has_value() != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\": expected %2").arg(line).arg(expected)));
            if (!found)
                continue;
            // qsoLineValues gives hour and minute apart and its fields through toString, so they
            // are joined the same way before comparing.
            const QString time =
                values->hour.toString() + QLatin1Char(':') + values->minute.toString();
            QCOMPARE(values->bandIndex, read.bandIndex);
            QCOMPARE(values->modeIndex, read.modeIndex);
            QCOMPARE(values->date.toString(), read.date);
            QCOMPARE(time, read.time);
            QCOMPARE(values->call1.toString(), read.call1);
            QCOMPARE(values->call2.toString(), read.call2);
            QCOMPARE(values->report.toString(), read.report);
            QCOMPARE(values->number.toString(), read.number);
            // Counted only after qsoLineValues has matched the reference in every field.
            ++takenBack;
            QCOMPARE(found->bandIndex, read.bandIndex);
            QCOMPARE(found->modeIndex, read.modeIndex);
            QCOMPARE(found->date, read.date);
            QCOMPARE(found->time, read.time);
            QCOMPARE(found->call1, read.call1);
            QCOMPARE(found->call2, read.call2);
            QCOMPARE(found->report, read.report);
            QCOMPARE(found->number, read.number);
        }
        // Both answers must have come up often enough to prove something.
        QVERIFY2(takenBack > 2000 && takenBack < 18000, qPrintable(QString::number(takenBack)));
    }
};

QTEST_GUILESS_MAIN(TestQsoReadBack)
#include "tst_qsoreadback.moc"
