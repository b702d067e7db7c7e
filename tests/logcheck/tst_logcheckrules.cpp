/*
 * Data-driven Qt tests pin down the small rules the log check rests on: isCallForm, isHeaderLine,
 * readHeaderLine filling a LogHeader, dayOfDate and minuteOfDay. Each _data slot builds a table of
 * named rows holding an input and its expected result. QtTest then runs the slot of the same name
 * once per row, and that slot fetches the columns by name and compares. The date and time checks
 * turn an empty result into -1 through value_or, so "no value" and a wrong number fail
 * differently.
 */
#include "logcheck/CallForm.h"
#include "logcheck/LogHeader.h"
#include "logcheck/ReportTime.h"

#include <QTest>

using namespace zorv;

// The small rules the log check is made of: what can be a call, which lines are header lines,
// and which dates and times are moments at all.
class TestLogCheckRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Accepted rows all hold at least one letter and one digit, and slashes may join parts either
    // way round, as in DL/SP9XYZ or W1AW/4.
    void callForm_data()
    {
        // Column names and types must match the QFETCH calls in callForm exactly, or the fetch
        // fails when the test runs.
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("expected");

        // clang-format off
        QTest::newRow("plain call")              << "SP9XYZ"     << true;
        QTest::newRow("digit first")             << "9A1AA"      << true;
        QTest::newRow("portable suffix")         << "SP9XYZ/P"   << true;
        QTest::newRow("prefix before the call")  << "DL/SP9XYZ"  << true;
        QTest::newRow("area digit after")        << "W1AW/4"     << true;
        QTest::newRow("one letter, one digit")   << "K1"         << true;
        QTest::newRow("empty")                   << ""           << false;
        QTest::newRow("letters only")            << "SPXYZ"      << false;
        QTest::newRow("digits only")             << "12345"      << false;
        QTest::newRow("slashes and digits only") << "1/2"        << false;
        QTest::newRow("lower case")              << "sp9xyz"     << false;
        QTest::newRow("one lower-case letter")   << "SP9XYz"     << false;
        // An upper-case letter outside A to Z is refused, and so is the full-width digit below, so
        // only ASCII letters and digits count.
        QTest::newRow("Polish letter")           << "SQ9ŁÓD"     << false;
        // The hyphenated listener's number, the same value the CALLSIGN header carries in other
        // tests, is not a call form.
        QTest::newRow("listener's number")       << "SP9-12345"  << false;
        QTest::newRow("blank inside")            << "SP9 XYZ"    << false;
        QTest::newRow("backslash")               << "SP9XYZ\\P"  << false;
        QTest::newRow("full-width digit")        << "SP９XYZ"     << false;
        // clang-format on
    }

    void callForm()
    {
        QFETCH(QString, call);
        QFETCH(bool, expected);
        QCOMPARE(isCallForm(call), expected);
    }

    // A header line is a known upper-case tag, or X- with at least one more character, followed
    // straight away by a colon; the value after it may be empty or start without a blank.
    void headerLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("expected");

        // clang-format off
        QTest::newRow("start of log")           << "START-OF-LOG: 2.0"         << true;
        QTest::newRow("end of log")             << "END-OF-LOG:"               << true;
        QTest::newRow("callsign")               << "CALLSIGN: SP9-12345"       << true;
        QTest::newRow("empty value")            << "OPERATORS: "               << true;
        QTest::newRow("no blank after colon")   << "NAME:Jan"                  << true;
        QTest::newRow("E-MAIL, as written")     << "E-MAIL: jan@example.org"   << true;
        QTest::newRow("EMAIL of Cabrillo 3")    << "EMAIL: jan@example.org"    << true;
        QTest::newRow("category of Cabrillo 3") << "CATEGORY-OPERATOR: SINGLE-OP" << true;
        // Rows named for the first and last tags of the list guard both ends of a search through
        // it.
        QTest::newRow("first tag in the list")  << "ADDRESS: ul. Długa 1"      << true;
        QTest::newRow("last tag in the list")   << "X-QSO: 14000 PH"           << true;
        QTest::newRow("a tag of one's own")     << "X-RIG: FT-817"             << true;
        QTest::newRow("X- alone")               << "X-: nothing"               << false;
        QTest::newRow("unknown tag")            << "FREQUENCY: 14000"          << false;
        QTest::newRow("tag in lower case")      << "callsign: SP9XYZ"          << false;
        QTest::newRow("blank before colon")     << "CALLSIGN : SP9XYZ"         << false;
        QTest::newRow("blank before tag")       << " CALLSIGN: SP9XYZ"         << false;
        // The tag must match whole: CALL, a prefix of CALLSIGN, fails, and so does CALLSIGNS,
        // which only starts with one.
        QTest::newRow("part of a tag")          << "CALL: SP9XYZ"              << false;
        QTest::newRow("a tag and more")         << "CALLSIGNS: SP9XYZ"         << false;
        QTest::newRow("no colon")               << "CALLSIGN SP9XYZ"           << false;
        QTest::newRow("QSO line")               << "QSO: 14000 PH 2024-03-16"  << false;
        QTest::newRow("empty line")             << ""                          << false;
        QTest::newRow("colon alone")            << ":"                         << false;
        // clang-format on
    }

    void headerLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, expected);
        QCOMPARE(isHeaderLine(line), expected);
    }

    // The values the check needs, from the first line of each tag, blanks at either end dropped.
    void headerValues()
    {
        // Rows count from 0, so CALLSIGN is row 1; the later NAME and CALLSIGN on rows 5 and 6 are
        // ignored, and the empty ADDRESS on row 3 already fills the street, so Kraków on row 4 is
        // dropped.
        const QStringList lines = {
            "START-OF-LOG: 2.0", "CALLSIGN:  SP9-12345 ", "NAME: Jan Kowalski", "ADDRESS: ",
            "ADDRESS: Kraków",   "NAME: Other",           "CALLSIGN: SQ9ABC"};
        LogHeader header;
        // A fresh LogHeader has seen false; after these lines it is true.
        QCOMPARE(header.seen, false);
        for (int row = 0; row < lines.size(); ++row)
            readHeaderLine(header, row, lines.at(row));
        QCOMPARE(header.seen, true);
        QCOMPARE(header.callsign.row, 1);
        QCOMPARE(header.callsign.value, QString("SP9-12345"));
        QCOMPARE(header.name.row, 2);
        QCOMPARE(header.name.value, QString("Jan Kowalski"));
        QCOMPARE(header.street.row, 3);
        QCOMPARE(header.street.value, QString());
    }

    // The expected values count days in a row: 2024-02-29 is 2460370 and 2024-03-01 is 2460371, so
    // the leap day is real, and 2024-03-16 is 2460371 + 15 = 2460386. Only exactly ten characters,
    // digits with hyphens in YYYY-MM-DD places, give a day; year 0000 gives none while 0001-01-01
    // does.
    void dayOfDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("expected"); // the Julian day; -1: no day

        // clang-format off
        QTest::newRow("contest day")           << "2024-03-16" << Q_INT64_C(2460386);
        QTest::newRow("leap day")              << "2024-02-29" << Q_INT64_C(2460370);
        QTest::newRow("the day after")         << "2024-03-01" << Q_INT64_C(2460371);
        QTest::newRow("no leap day in 2023")   << "2023-02-29" << Q_INT64_C(-1);
        QTest::newRow("April 31")              << "2024-04-31" << Q_INT64_C(-1);
        QTest::newRow("month 13")              << "2024-13-01" << Q_INT64_C(-1);
        QTest::newRow("day 00")                << "2024-03-00" << Q_INT64_C(-1);
        QTest::newRow("year 0000")             << "0000-03-16" << Q_INT64_C(-1);
        QTest::newRow("year 0001")             << "0001-01-01" << Q_INT64_C(1721426);
        QTest::newRow("slashes")               << "2024/03/16" << Q_INT64_C(-1);
        QTest::newRow("letter in the day")     << "2024-03-1x" << Q_INT64_C(-1);
        QTest::newRow("sign in the year")      << "-024-03-16" << Q_INT64_C(-1);
        QTest::newRow("nine characters")       << "2024-3-16"  << Q_INT64_C(-1);
        QTest::newRow("eleven characters")     << "2024-03-166" << Q_INT64_C(-1);
        QTest::newRow("empty")                 << ""           << Q_INT64_C(-1);
        // clang-format on
    }

    void dayOfDate()
    {
        QFETCH(QString, date);
        QFETCH(qint64, expected);
        // The zorv:: prefix is needed because inside the class the slot named dayOfDate would hide
        // the free function.
        QCOMPARE(zorv::dayOfDate(date).value_or(-1), expected);
    }

    // The result is hour × 60 + minute, so 15:07 gives 15 × 60 + 7 = 907 and 23:59 gives 1439.
    // Each part must be exactly two digits, the hour 00 to 23 and the minute 00 to 59.
    void minuteOfDay_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<int>("expected"); // -1: no time

        // clang-format off
        QTest::newRow("midnight")            << "00" << "00" << 0;
        QTest::newRow("a minute before")     << "23" << "59" << 1439;
        QTest::newRow("afternoon")           << "15" << "07" << 907;
        QTest::newRow("hour 24")             << "24" << "00" << -1;
        QTest::newRow("minute 60")           << "12" << "60" << -1;
        QTest::newRow("one-digit hour")      << "9"  << "30" << -1;
        QTest::newRow("one-digit minute")    << "09" << "3"  << -1;
        QTest::newRow("three-digit minute")  << "09" << "030" << -1;
        // "+9" and "1O" are two characters long, so these rows fail only if each character must be
        // a digit.
        QTest::newRow("plus sign")           << "+9" << "30" << -1;
        QTest::newRow("letter")              << "1O" << "30" << -1;
        QTest::newRow("empty")               << ""   << ""   << -1;
        // clang-format on
    }

    void minuteOfDay()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(int, expected);
        // As with dayOfDate, the zorv:: prefix keeps the member slot from hiding the free
        // function.
        QCOMPARE(zorv::minuteOfDay(hour, minute).value_or(-1), expected);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLogCheckRules)
#include "tst_logcheckrules.moc"
