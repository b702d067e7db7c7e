/*
 * Checks the Polish and English sentences that problemText builds for each LogProblemKind, and
 * that isInformation marks only NotInScp. Each row of text_data fills a LogProblem in text(),
 * which compares both languages against fixed strings. The row and other-row values are zero-based
 * and appear one higher in the text. The call is printed exactly as given.
 */
#include "logcheck/LogProblem.h"

#include <QTest>

using namespace zorv;

// Registers the enum with the meta-type system so addColumn and QFETCH can carry it in the data
// table.
Q_DECLARE_METATYPE(zorv::LogProblemKind)

class TestProblemText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind in both languages: the line counts from 1, the other line too, and the call
    // stands where the text names it.
    void text_data()
    {
        QTest::addColumn<LogProblemKind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("otherRow");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");

        using K = LogProblemKind;
        // clang-format off
        QTest::newRow("no header")          << K::NoHeader    << -1 << -1 << ""       << "nagłówek: brak nagłówka w logu"                     << "header: no header in the log";
        // The row is 2, yet the text names no line: header problems leave the row out.
        QTest::newRow("no callsign")        << K::NoCallsign  << 2  << -1 << ""       << "nagłówek: brak znaku (CALLSIGN)"                    << "header: no call (CALLSIGN)";
        QTest::newRow("no name")            << K::NoName      << -1 << -1 << ""       << "nagłówek: brak imienia i nazwiska (NAME)"           << "header: no name (NAME)";
        QTest::newRow("no street")          << K::NoStreet    << 7  << -1 << ""       << "nagłówek: brak ulicy (pierwsza linia ADDRESS)"      << "header: no street (the first ADDRESS line)";
        QTest::newRow("dupe")               << K::Dupe        << 14 << 12 << "SP9XYZ" << "linia 15: duplikat linii 13 (ten sam Znak 1, pasmo i emisja)" << "line 15: dupe of line 13 (same Call 1, band and mode)";
        // A call is supplied, but this sentence does not contain it.
        QTest::newRow("same calls")         << K::SameCalls   << 0  << -1 << "SP9XYZ" << "linia 1: Znak 1 i Znak 2 są takie same"             << "line 1: Call 1 and Call 2 are the same";
        QTest::newRow("own call")           << K::OwnCall     << 99 << -1 << "SQ9ABC" << "linia 100: własny znak w raporcie"                  << "line 100: your own call in a report";
        QTest::newRow("invalid call")       << K::InvalidCall << 12 << -1 << "SP9-1"  << "linia 13: nieprawidłowy znak SP9-1"                 << "line 13: not a valid call: SP9-1";
        // An empty call is written as "(pusty)" or "(empty)", so the sentence never ends on a bare
        // colon.
        QTest::newRow("invalid empty call") << K::InvalidCall << 12 << -1 << ""       << "linia 13: nieprawidłowy znak (pusty)"               << "line 13: not a valid call: (empty)";
        // A call containing %1%2 must come out unchanged, which checks that the call is never read
        // as a placeholder when the sentence is built.
        QTest::newRow("a call holding %1")  << K::InvalidCall << 12 << -1 << "%1%2"   << "linia 13: nieprawidłowy znak %1%2"                  << "line 13: not a valid call: %1%2";
        QTest::newRow("no country")         << K::NoCountry   << 12 << -1 << "ZZ9ABC" << "linia 13: nieznany kraj znaku ZZ9ABC"               << "line 13: no country for call ZZ9ABC";
        QTest::newRow("earlier")            << K::Earlier     << 20 << 19 << ""       << "linia 21: czas wcześniejszy niż w linii 20"         << "line 21: earlier than line 20";
        QTest::newRow("far date")           << K::FarDate     << 12 << -1 << ""       << "linia 13: data daleko od pozostałych (ponad 2 dni)" << "line 13: date far from the rest (more than 2 days)";
        // Row 100000 gives "100001" with no digit grouping.
        QTest::newRow("not ours")           << K::NotOurs     << 100000 << -1 << ""   << "linia 100001: linia spoza programu, nie sprawdzona" << "line 100001: a line the program did not write; not checked";
        QTest::newRow("not in SCP")         << K::NotInScp    << 12 << -1 << "SP7QQQ" << "linia 13: znaku SP7QQQ nie ma w bazie SCP"          << "line 13: SP7QQQ is not in the SCP database";
        // clang-format on
    }

    void text()
    {
        QFETCH(LogProblemKind, kind);
        QFETCH(int, row);
        QFETCH(int, otherRow);
        QFETCH(QString, call);
        QFETCH(QString, polish);
        QFETCH(QString, english);

        // The aggregate order is kind, row, other row, call.
        const LogProblem problem{kind, row, otherRow, call};
        // true selects Polish, false English.
        QCOMPARE(problemText(problem, true), polish);
        QCOMPARE(problemText(problem, false), english);
    }

    void onlyTheScpNoteIsInformation()
    {
        using K = LogProblemKind;
        QList<K> information;
        // The list must name every kind by hand: a kind added to the enum but not listed here goes
        // unchecked.
        for (const K kind :
             {K::NoHeader, K::NoCallsign, K::NoName, K::NoStreet, K::Dupe, K::SameCalls, K::OwnCall,
              K::InvalidCall, K::NoCountry, K::Earlier, K::FarDate, K::NotOurs, K::NotInScp}) {
            if (isInformation(kind))
                information << kind;
        }
        // The comparison also checks order, although only one kind is expected.
        QCOMPARE(information, QList<K>{K::NotInScp});
    }
};

// The tests build no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestProblemText)
#include "tst_problemtext.moc"
