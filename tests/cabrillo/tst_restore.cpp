/*
 * Checks restoreFromLastLine, which reads band, mode, date and time back from a QSO line laid out
 * in fixed columns: the marker "QSO: ", six frequency columns, two mode columns, ten date columns
 * and four time columns, each separated by a blank. The frequency text picks a band index by exact
 * match, or -1 when none matches. "PH" gives mode 0 and any other text gives 1. The date is taken
 * as it stands, and the time digits become "HH:MM" plus the minute. Lines that are not QSO lines,
 * or whose time columns are not four ASCII digits, restore nothing.
 */
#include "cabrillo/CabrilloFile.h"

#include <QTest>

using namespace zorv;

namespace {
// A QSO line of this program's layout with the given frequency text and mode.
QString qsoLine(const QString &frequency, const QString &mode = QStringLiteral("CW"))
{
    // The frequency text must be six characters and the mode two, so the date and time land in
    // their columns.
    return QStringLiteral("QSO: ") + frequency + mode +
           QStringLiteral(" 2003-04-05 1507 Q1ABC                    Q2XYZ         599    123");
}
} // namespace

class TestRestore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restored_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("minute");

        const QString date = QStringLiteral("2003-04-05");
        const QString time = QStringLiteral("15:07");
        // clang-format off
        QTest::newRow("160M")                              << qsoLine(" 1800 ")                     << 0  << 1 << date         << time    << 7;
        QTest::newRow("80M")                               << qsoLine(" 3500 ")                     << 1  << 1 << date         << time    << 7;
        QTest::newRow("40M")                               << qsoLine(" 7000 ")                     << 2  << 1 << date         << time    << 7;
        QTest::newRow("20M")                               << qsoLine("14000 ")                     << 3  << 1 << date         << time    << 7;
        QTest::newRow("15M")                               << qsoLine("21000 ")                     << 4  << 1 << date         << time    << 7;
        QTest::newRow("10M")                               << qsoLine("28000 ")                     << 5  << 1 << date         << time    << 7;
        // An unknown frequency key leaves the band at -1, but the mode, date and time are still
        // restored.
        QTest::newRow("unknown key 29 leaves the band")    << qsoLine("29000 ")                     << -1 << 1 << date         << time    << 7;
        QTest::newRow("no band (six blanks)")              << qsoLine("      ")                     << -1 << 1 << date         << time    << 7;
        // Keys match with their blanks exactly, so "1800  " does not match " 1800 ".
        QTest::newRow("key without its leading blank")     << qsoLine("1800  ")                     << -1 << 1 << date         << time    << 7;
        QTest::newRow("garbage frequency")                 << qsoLine("x?ab  ")                     << -1 << 1 << date         << time    << 7;
        QTest::newRow("PH is SSB")                         << qsoLine("14000 ", "PH")               << 3  << 0 << date         << time    << 7;
        // Mode matching is case-sensitive, so only upper-case PH gives SSB.
        QTest::newRow("lower-case ph is CW")               << qsoLine("14000 ", "ph")               << 3  << 1 << date         << time    << 7;
        QTest::newRow("any other mode is CW")              << qsoLine("14000 ", "RY")               << 3  << 1 << date         << time    << 7;
        QTest::newRow("minute 59, hour 23")                << "QSO: 14000 PH 2003-12-31 2359 Q1ABC" << 3  << 0 << "2003-12-31" << "23:59" << 59;
        QTest::newRow("minute 00")                         << "QSO: 14000 PH 2003-04-05 0900"       << 3  << 0 << date         << "09:00" << 0;
        // The date is not checked; its ten columns, trailing blanks included, come back as they
        // are.
        QTest::newRow("date columns taken as they stand")  << "QSO: 14000 PH 5.4.03     1507"       << 3  << 0 << "5.4.03    " << time    << 7;
        // The line may end right after the minute.
        QTest::newRow("short line ending with the minute") << "QSO: 21000 CW 2003-04-05 1507"       << 4  << 1 << date         << time    << 7;
        // clang-format on
    }

    void restored()
    {
        QFETCH(QString, line);
        QFETCH(int, band);
        QFETCH(int, mode);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, minute);

        // An empty optional means nothing was restored.
        const std::optional<RestoreValues> r = restoreFromLastLine(line);
        QVERIFY(r);
        QCOMPARE(r->bandIndex, band);
        QCOMPARE(r->modeIndex, mode);
        QCOMPARE(r->date, date);
        QCOMPARE(r->time, time);
        QCOMPARE(r->minute, minute);
    }

    void nothingRestored_data()
    {
        QTest::addColumn<QString>("line");

        // clang-format off
        QTest::newRow("empty line")                    << "";
        QTest::newRow("header line")                   << "START-OF-LOG: 2.0";
        QTest::newRow("soapbox line")                  << "SOAPBOX: Generated for ZORV Contest by TAVRIN's software";
        QTest::newRow("QSO: alone")                    << "QSO:";
        QTest::newRow("lower-case marker")             << "qso: 14000 PH 2003-04-05 1507 Q1ABC";
        QTest::newRow("marker not at the start")       << " QSO: 14000 PH 2003-04-05 1507 Q1ABC";
        // The time columns must be four ASCII digits. This row and the next four each break that
        // rule one way.
        QTest::newRow("colon in the time")             << "QSO: 14000 PH 2003-04-05 15:0 Q1ABC";
        QTest::newRow("blank in the time")             << "QSO: 14000 PH 2003-04-05 15 7 Q1ABC";
        QTest::newRow("letter in the time")            << "QSO: 14000 PH 2003-04-05 15O7 Q1ABC";
        QTest::newRow("sign in the time")              << "QSO: 14000 PH 2003-04-05 -507 Q1ABC";
        // Digits outside ASCII are refused, even though Unicode counts them as digits.
        QTest::newRow("non-ASCII digits in the time")  << "QSO: 14000 PH 2003-04-05 ١٥٠٧ Q1ABC";
        QTest::newRow("line ends inside the minute")   << "QSO: 14000 PH 2003-04-05 150";
        // The extra date character pushes the time one column right, so the time columns read "
        // 150", which holds a blank and is refused.
        QTest::newRow("date too long shifts the time") << "QSO: 14000 PH 2003-04-055 1507";
        // The trailer is not a QSO line, so it restores nothing.
        QTest::newRow("end of log")                    << "END-OF-LOG:";
        // clang-format on
    }

    void nothingRestored()
    {
        QFETCH(QString, line);
        // Each row here must give an empty optional.
        QVERIFY(!restoreFromLastLine(line));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
