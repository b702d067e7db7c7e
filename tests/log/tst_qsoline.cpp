/*
 * Tests buildQsoLine, which lays a QsoEntry out as a fixed-width line of qso::Length columns, and
 * the band table helpers. Each columns row starts from the shared start values, changes one field
 * and compares a slice from a 1-based column, so a row pins both how the field is written and what
 * stands around it. Other rows check that overlong, short or empty texts are cut or padded while
 * the columns from the gap before Call 2 on stay put, and that band keys, band items and the band
 * cycle agree.
 */
#include "log/Bands.h"
#include "log/QsoColumns.h"
#include "log/QsoLine.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace zorv;

class TestQsoLine : public QObject {
    Q_OBJECT

private:
    // The shared entry from the test support; workedExample shows the whole line it builds.
    static QsoEntry startValues() { return testing::startValuesEntry(); }

private Q_SLOTS:
    void workedExample()
    {
        QCOMPARE(buildQsoLine(startValues()),
                 QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC                    "
                                "Q2XYZ         59     123"));
    }

    // Each row changes one value of the start values and names the columns it must show.
    void columns_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // first is a 1-based column, like the column numbers in the row names.
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("160M leaves column 6 blank")          << "band"   << "0"                       << 6  << " 1800 PH ";
        QTest::newRow("10M")                                 << "band"   << "5"                       << 6  << "28000 PH ";
        // Indexes outside 0 to 5, below or above, fill the band columns with blanks.
        QTest::newRow("no band gives six blanks")            << "band"   << "-1"                      << 6  << "      PH ";
        QTest::newRow("band index past the table")           << "band"   << "6"                       << 6  << "      PH ";
        QTest::newRow("CW")                                  << "mode"   << "1"                       << 12 << "CW 2003";
        // Only mode index 0 gives PH; any other value, -1 included, gives CW.
        QTest::newRow("any other mode is CW")                << "mode"   << "-1"                      << 12 << "CW 2003";
        QTest::newRow("CW report 599")                       << "report" << "599"                     << 70 << "599    123";
        // With an empty report the number still stands right-aligned in its six columns from 74.
        QTest::newRow("empty report keeps number in 74")     << "report" << ""                        << 70 << "       123";
        QTest::newRow("one-character report")                << "report" << "5"                       << 70 << "5      123";
        QTest::newRow("time 09:07")                          << "time"   << "09:07"                   << 26 << "0907 Q1ABC";
        // The time 9:07 comes out as three characters, 9:7, so Call 1 starts one column early at
        // 30.
        QTest::newRow("short time takes what exists")        << "time"   << "9:07"                    << 26 << "9:7 Q1ABC";
        // Call 1 fills columns 31 to 50 exactly; five blanks follow as the gap before Call 2 at
        // 56.
        QTest::newRow("call 1 of 20 chars meets the gap")    << "call1"  << "ABCDEFGHIJKLMNOPQRST"    << 31 << "ABCDEFGHIJKLMNOPQRST     Q2XYZ";
        QTest::newRow("call 1 of 23 chars cut to 20")        << "call1"  << "ABCDEFGHIJKLMNOPQRSTUVW" << 31 << "ABCDEFGHIJKLMNOPQRST     Q2XYZ";
        // Call 2 fills columns 56 to 69 with no blank before the report at 70.
        QTest::newRow("call 2 of 14 chars meets the report") << "call2"  << "ABCDEFGHIJKLMN"          << 56 << "ABCDEFGHIJKLMN59";
        QTest::newRow("call 2 of 16 chars cut to 14")        << "call2"  << "ABCDEFGHIJKLMNOP"        << 56 << "ABCDEFGHIJKLMN59";
        QTest::newRow("empty number gives six blanks")       << "number" << ""                        << 74 << "      ";
        // Too long a number is cut from the left, keeping its last six digits.
        QTest::newRow("1234567 keeps its last six")          << "number" << "1234567"                 << 74 << "234567";
        // Leading and inner blanks of a call are written as typed.
        QTest::newRow("blanks inside a call stay")           << "call1"  << " Q1 A"                   << 31 << " Q1 A   ";
        // Each Polish letter is one column, so padding counts characters, not encoded bytes.
        QTest::newRow("Polish letters are one column each")  << "call2"  << "ŁÓDŹ"                    << 56 << "ŁÓDŹ          59";
        // clang-format on
    }

    void columns()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, first);
        QFETCH(QString, expected);

        QsoEntry e = startValues();
        if (field == QLatin1String("band"))
            e.bandIndex = value.toInt();
        else if (field == QLatin1String("mode"))
            e.modeIndex = value.toInt();
        else if (field == QLatin1String("time"))
            e.time = value;
        else if (field == QLatin1String("call1"))
            e.call1 = value;
        else if (field == QLatin1String("call2"))
            e.call2 = value;
        else if (field == QLatin1String("report"))
            e.report = value;
        else if (field == QLatin1String("number"))
            e.number = value;

        const QString line = buildQsoLine(e);
        // Whatever was changed, the built line must be exactly qso::Length characters long.
        QCOMPARE(line.size(), qso::Length);
        // mid takes a 0-based start, hence first - 1.
        QCOMPARE(line.mid(first - 1, expected.size()), expected);
    }

    // Whatever the texts, everything from the gap on stands in its columns.
    void fixedColumnsHoldForOddTexts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("report");

        // clang-format off
        QTest::newRow("date of 60 chars")  << QString(60, QLatin1Char('9')) << "59";
        QTest::newRow("empty date")        << ""                            << "59";
        // The seven-character report may not spill into the number: columns 74 to 79 must still
        // read three blanks and 123.
        QTest::newRow("report of 7 chars") << "2003-04-05"                  << "5999999";
        // clang-format on
    }

    void fixedColumnsHoldForOddTexts()
    {
        QFETCH(QString, date);
        QFETCH(QString, report);
        QsoEntry e = startValues();
        e.date = date;
        e.report = report;
        const QString line = buildQsoLine(e);
        QCOMPARE(line.size(), qso::Length);
        // Columns 51 to 55 are the gap before Call 2 and must be blank.
        QCOMPARE(cut(line, {51, 55}), QStringLiteral("     "));
        QCOMPARE(cut(line, qso::Call2), QStringLiteral("Q2XYZ         "));
        QCOMPARE(cut(line, qso::Number), QStringLiteral("   123"));
    }

    void bandKeysMatchTheirItems()
    {
        QCOMPARE(bandItems(), QStringList({"160M", "80M", "40M", "20M", "15M", "10M"}));
        // A band's key is the first two characters of its frequency, and it must lead back to that
        // band's index.
        for (int i = 0; i < BandCount; ++i)
            QCOMPARE(bandIndexForKey(bandAt(i)->frequency.left(2)), i);
        // 29 matches no band's key and gives -1.
        QCOMPARE(bandIndexForKey(QStringLiteral("29")), -1);
    }

    void bandCycle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // clang-format off
        QTest::newRow("160M to 80M")              << 0  << 1;
        QTest::newRow("15M to 10M")               << 4  << 5;
        // The cycle wraps from the last band to the first.
        QTest::newRow("10M wraps to 160M")        << 5  << 0;
        // With no band selected, the next band is the first.
        QTest::newRow("none selected gives 160M") << -1 << 0;
        // clang-format on
    }

    void bandCycle()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QCOMPARE(nextBandIndex(from), to);
    }
};

QTEST_GUILESS_MAIN(TestQsoLine)
#include "tst_qsoline.moc"
