/*
 * Tests findPartialMatches and callPresence against a small log index and a small SCP database.
 * findPartialMatches takes the typed text, the log's index, the database and a limit, and lists
 * the matching calls. The log's calls come first in log order, with an exact call ahead of them;
 * the database's calls not in the log follow, each marked exact where it equals the typed call.
 * more tells whether the limit left calls out. callPresence tells whether the typed call, once
 * normalized, is in the log, in the database, or in both. described flattens each answer into one
 * line per match for comparison.
 */
#include "CallsFixtures.h"
#include "calls/PartialSearch.h"

#include <QTest>

using namespace zorv;
using namespace zorv::testing;

namespace {

// In order, the log holds SP9XYZ, DL1ABC, SP9ABC, OK1XYZ, DL1XYZ and SP9XY, after a header line
// that holds no call.
LogCallIndex logIndex()
{
    LogCallIndex index;
    index.reset({QStringLiteral("START-OF-LOG: 3.0"), qsoLine("SP9XYZ", "DL1ABC"),
                 qsoLine("SP9ABC", "OK1XYZ"), qsoLine("DL1XYZ", "SP9XY")});
    return index;
}

ScpIndex database()
{
    // SP9ABC, SP9XYZ and DL1XYZ are also in the log, so each must appear once, as the log's.
    return ScpIndex({QStringLiteral("SP9AAA"), QStringLiteral("SP9ABC"), QStringLiteral("SP9XYZ"),
                     QStringLiteral("SP9XYZ/P"), QStringLiteral("DL1XYZ"), QStringLiteral("DL1AB"),
                     QStringLiteral("W1XYZ")});
}

// "SP9XYZ log exact", "SP9AAA database": one match as a line.
QStringList described(const PartialMatches &found)
{
    QStringList lines;
    for (const PartialMatch &match : found.matches) {
        lines << match.call +
                     (match.source == CallSource::Log ? QLatin1String(" log")
                                                      : QLatin1String(" database")) +
                     (match.exact ? QLatin1String(" exact") : QLatin1String(""));
    }
    return lines;
}

} // namespace

class TestPartialSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<bool>("more");

        using L = QStringList;
        // The log gives SP9XYZ, SP9ABC and SP9XY in line order; the database adds SP9AAA and
        // SP9XYZ/P, dropping SP9ABC and SP9XYZ, which are already listed.
        const L sp9{"SP9XYZ log", "SP9ABC log", "SP9XY log", "SP9AAA database",
                    "SP9XYZ/P database"};
        // SP9XY equals the typed call exactly, so it leads the log's calls although it was logged
        // last; SP9XYZ follows, and the database adds only SP9XYZ/P.
        const L sp9xy{"SP9XY log exact", "SP9XYZ log", "SP9XYZ/P database"};
        // clang-format off
        QTest::newRow("two characters are too few")             << "SP"       << 10 << true  << L{}                                            << false;
        QTest::newRow("log first, then the database, each once") << "SP9"     << 10 << true  << sp9                                            << false;
        QTest::newRow("exact call in the log first")            << "SP9XY"    << 10 << true  << sp9xy                                          << false;
        // The typed text is normalized first: " sp9 xy " becomes SP9XY and gives the same list.
        QTest::newRow("typed in lower case with blanks")        << " sp9 xy " << 10 << true  << sp9xy                                          << false;
        QTest::newRow("exact call first though logged last")    << "SP9XY"    << 1  << true  << L{"SP9XY log exact"}                           << true;
        QTest::newRow("exact call in the database only")        << "SP9AAA"   << 10 << true  << L{"SP9AAA database exact"}                     << false;
        // The database's exact DL1AB comes after the log's DL1ABC: exactness moves a call forward
        // only within its own source.
        QTest::newRow("database's exact call after the log's")  << "DL1AB"    << 10 << true  << L{"DL1ABC log", "DL1AB database exact"}        << false;
        QTest::newRow("the log's calls fill the list")          << "DL1AB"    << 1  << true  << L{"DL1ABC log"}                                << true;
        QTest::newRow("limit within the log's calls")           << "SP9"      << 2  << true  << sp9.mid(0, 2)                                  << true;
        QTest::newRow("limit within the database's calls")      << "SP9"      << 4  << true  << sp9.mid(0, 4)                                  << true;
        // more reports calls beyond the limit, not the limit being met: five matches with limit 5
        // give false.
        QTest::newRow("limit reached exactly: nothing more")    << "SP9"      << 5  << true  << sp9                                            << false;
        QTest::newRow("a call in both is the log's")            << "1XYZ"     << 10 << true  << L{"OK1XYZ log", "DL1XYZ log", "W1XYZ database"} << false;
        // With limit 0 nothing is listed and more is false.
        QTest::newRow("limit zero")                             << "SP9"      << 0  << true  << L{}                                            << false;
        QTest::newRow("nothing contains it")                    << "QQQ"      << 10 << true  << L{}                                            << false;
        // A default ScpIndex holds nothing, so only the three log calls remain.
        QTest::newRow("no database read")                       << "SP9"      << 10 << false << sp9.mid(0, 3)                                  << false;
        QTest::newRow("no database read, limit")                << "SP9"      << 3  << false << sp9.mid(0, 3)                                  << false;
        // clang-format on
    }

    void matches()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(bool, withDatabase);
        QFETCH(QStringList, matches);
        QFETCH(bool, more);

        const PartialMatches found =
            findPartialMatches(typed, logIndex(), withDatabase ? database() : ScpIndex(), limit);
        QCOMPARE(described(found), matches);
        QCOMPARE(found.more, more);
    }

    void presence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inLog");
        QTest::addColumn<bool>("inDatabase");

        // clang-format off
        QTest::newRow("in the log only")           << "SP9XY"    << true  << false;
        QTest::newRow("in the database only")      << "SP9AAA"   << false << true;
        QTest::newRow("in both")                   << "SP9XYZ"   << true  << true;
        QTest::newRow("in neither")                << "SP9QQQ"   << false << false;
        // Lower case and the trailing blank are normalized away, as in matches.
        QTest::newRow("typed in lower case")       << "sp9aaa "  << false << true;
        // Presence needs a whole call: SP9XYZ/ begins SP9XYZ/P, yet it is in neither source.
        QTest::newRow("a call with more to come")  << "SP9XYZ/"  << false << false;
        QTest::newRow("nothing typed")             << ""         << false << false;
        // clang-format on
    }

    void presence()
    {
        QFETCH(QString, typed);
        QFETCH(bool, inLog);
        QFETCH(bool, inDatabase);

        const CallPresence presence = callPresence(typed, logIndex(), database());
        QCOMPARE(presence.inLog, inLog);
        QCOMPARE(presence.inDatabase, inDatabase);
        // known() is true when the call is in either source.
        QCOMPARE(presence.known(), inLog || inDatabase);
    }
};

QTEST_GUILESS_MAIN(TestPartialSearch)
#include "tst_partialsearch.moc"
