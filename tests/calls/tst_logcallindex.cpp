/*
 * Tests a LogCallIndex that keeps the calls of a saved log's QSO lines and answers three
 * questions: which calls contain a fragment, how often a call occurs, and how many lines it holds.
 * Each check follows one log. It starts from a reset with the header plus QSO lines, goes through
 * appends, replacements and removals addressed by row, and compares the answers with what the
 * lines themselves say. Every case runs twice: once with build() called right after the load, and
 * once with the index left unbuilt until the first question builds it from the changes kept. A
 * build made elsewhere by buildOf is offered together with the change counter read before it, and
 * adopt takes it only while nothing has changed. A long seeded random run checks the index against
 * a naive scan of the same lines.
 */
#include "CallsFixtures.h"
#include "calls/CallText.h"
#include "calls/LogCallIndex.h"
#include "log/QsoColumns.h"

#include <QTest>
#include <random>

using namespace zorv;
using namespace zorv::testing;

namespace {

// The header a saved log begins with; its call must never be taken for a logged one.
const QStringList Header{QStringLiteral("START-OF-LOG: 3.0"),
                         QStringLiteral("CALLSIGN: SP9-12345")};

// "SP9XYZ DL1ABC" is a QSO line with these calls, "-" an empty field.
QString lineOf(const QString &calls)
{
    // value() gives an empty QString for a missing second word, so "SP9XYZ" alone makes a line
    // with an empty Call 2.
    const QStringList two = calls.split(QLatin1Char(' '));
    const auto field = [](const QString &call) {
        return call == QLatin1String("-") ? QString() : call;
    };
    return qsoLine(field(two.value(0)), field(two.value(1)));
}

// A QSO line of another program, its call fields written as they are ("sp 9xyz").
QString foreignLineOf(const QString &call1, const QString &call2)
{
    QString line = qsoLine(QString(), QString());
    // The column ranges count from one, so first - 1 is the string index. Replacing exactly
    // call1.size() characters keeps the line's length and leaves the rest of the field as qsoLine
    // wrote it.
    line.replace(qso::Call1.first - 1, call1.size(), call1);
    line.replace(qso::Call2.first - 1, call2.size(), call2);
    return line;
}

// The two header lines come first, so the first report sits at row 2; that is why the tables' "del
// 2" and "put 2" address the first QSO line.
QStringList logOf(const QStringList &reports)
{
    QStringList lines = Header;
    for (const QString &report : reports)
        lines << lineOf(report);
    return lines;
}

// Applies a change, written "add C1 C2", "put ROW C1 C2", "del ROW", "addraw TEXT",
// "putraw ROW TEXT", "foreign C1|C2" or "reset C1 C2", to the index.
void apply(LogCallIndex &index, const QString &change, bool buildAtOnce)
{
    // For "put 2 SP9E X1X", verb is "put", rest is "2 SP9E X1X", row is 2 and afterRow is "SP9E
    // X1X". For verbs without a row, row is whatever toInt makes of the first word, and it goes
    // unused.
    const QString verb = change.section(QLatin1Char(' '), 0, 0);
    const QString rest = change.section(QLatin1Char(' '), 1);
    const int row = rest.section(QLatin1Char(' '), 0, 0).toInt();
    const QString afterRow = rest.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("add")) {
        index.append(lineOf(rest));
    } else if (verb == QLatin1String("put")) {
        index.replace(row, lineOf(afterRow));
    } else if (verb == QLatin1String("del")) {
        index.remove(row);
    } else if (verb == QLatin1String("addraw")) {
        index.append(rest);
    } else if (verb == QLatin1String("putraw")) {
        index.replace(row, afterRow);
    } else if (verb == QLatin1String("foreign")) {
        index.append(
            foreignLineOf(rest.section(QLatin1Char('|'), 0, 0), rest.section(QLatin1Char('|'), 1)));
    } else if (verb == QLatin1String("reset")) {
        // A reset loads a log of the header and one report, and it is built again only in the
        // built-at-once runs, matching how the test began.
        index.reset(logOf({rest}));
        if (buildAtOnce)
            index.build();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown change: ") + change));
    }
}

// One row as the log goes through it: the index built at once after the load, and built only
// at the first question, the changes kept till then.
void addBothWays(const char *name, const QStringList &reports, const QStringList &changes,
                 const QString &fragment, int limit, const QStringList &calls, const QString &call,
                 int occurrences, int count)
{
    // Both rows carry the same expectations, so building eagerly or lazily must never change an
    // answer.
    QTest::addRow("%s, built at once", name)
        << reports << changes << true << fragment << limit << calls << call << occurrences << count;
    QTest::addRow("%s, built when asked", name) << reports << changes << false << fragment << limit
                                                << calls << call << occurrences << count;
}

// What the index must answer, worked out from the log's lines one by one.
QStringList naiveContaining(const QStringList &lines, const QString &fragment)
{
    QStringList found;
    for (const QString &line : lines) {
        if (!isQsoLine(line))
            continue;
        // Lines are scanned in order and Call 1 before Call 2, so found holds each normalized call
        // once, in the order it first appears; containing must give the same order.
        for (const ColumnRange field : {qso::Call1, qso::Call2}) {
            const QString call = normalizedCall(cut(line, field));
            if (call.contains(fragment) && !found.contains(call))
                found << call;
        }
    }
    return found;
}

// Counts fields, not lines: a line holding the call in both fields adds 2. An empty call never
// counts, so empty fields are occurrences of nothing.
int naiveOccurrences(const QStringList &lines, const QString &call)
{
    int found = 0;
    for (const QString &line : lines) {
        if (!isQsoLine(line))
            continue;
        for (const ColumnRange field : {qso::Call1, qso::Call2})
            found += !call.isEmpty() && normalizedCall(cut(line, field)) == call ? 1 : 0;
    }
    return found;
}

} // namespace

class TestLogCallIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheLog_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("buildAtOnce");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("occurrences");
        // count is the number of lines held, header and non-QSO lines included; for example, two
        // header lines and two reports give 4.
        QTest::addColumn<int>("count");

        using L = QStringList;
        // clang-format off
        addBothWays("both fields of every line",             L{"SP9XYZ DL1ABC", "DL2XX SP9ABC"},  L{},                                     "SP9",  10, L{"SP9XYZ", "SP9ABC"},         "SP9XYZ",  1, 4);
        // SP9C first appears in row 2, SP9A in row 3, and SP9B only as Call 1 of row 5, so the
        // list is SP9C, SP9A, SP9B. SP9A occurs in row 3 and as Call 2 of row 5, hence 2; count 6
        // is two header lines plus four reports.
        addBothWays("in the order of the first line, once",  L{"SP9C X1X", "SP9A X1X", "X1X SP9C", "SP9B SP9A"}, L{},                     "SP9",  10, L{"SP9C", "SP9A", "SP9B"},     "SP9A",    2, 6);
        addBothWays("Call 1 before Call 2 of one line",      L{"SP9B SP9A"},                      L{},                                     "SP9",  10, L{"SP9B", "SP9A"},             "SP9A",    1, 3);
        // The limit keeps the first calls in line order, not in alphabetical order: SP9C and SP9A,
        // while SP9B is still held once.
        addBothWays("limit cuts in line order",              L{"SP9C X1X", "SP9A X1X", "SP9B X1X"}, L{},                                   "SP9",  2,  L{"SP9C", "SP9A"},             "SP9B",    1, 5);
        addBothWays("logged twice: one line gone",           L{"SP9XYZ DL1A", "SP9XYZ DL1B"},     L{"del 2"},                              "SP9",  10, L{"SP9XYZ"},                   "SP9XYZ",  1, 3);
        addBothWays("logged twice: both lines gone",         L{"SP9XYZ DL1A", "SP9XYZ DL1B"},     L{"del 2", "del 2"},                     "SP9",  10, L{},                           "SP9XYZ",  0, 2);
        addBothWays("one line with the call in both fields", L{"SP9XYZ SP9XYZ"},                  L{},                                     "XYZ",  10, L{"SP9XYZ"},                   "SP9XYZ",  2, 3);
        addBothWays("added lines",                           L{"SP9A X1X"},                       L{"add DL1A SP9B", "add SP9A X1X"},      "SP9",  10, L{"SP9A", "SP9B"},             "SP9A",    2, 5);
        addBothWays("added after a removal",                 L{"SP9A X1X"},                       L{"del 2", "add SP9A X1X"},              "SP9",  10, L{"SP9A"},                     "SP9A",    1, 3);
        addBothWays("replaced: old call gone, new found",    L{"SP9XYZ DL1A"},                    L{"put 2 SP9ABC DL1A"},                  "SP9",  10, L{"SP9ABC"},                   "SP9XYZ",  0, 3);
        // A replaced line keeps its row's place in the order, so SP9C comes before SP9B even
        // though it was written last.
        addBothWays("replaced: the new call in its place",   L{"SP9A X1X", "SP9B X1X"},           L{"put 2 SP9C X1X"},                     "SP9",  10, L{"SP9C", "SP9B"},             "SP9C",    1, 4);
        addBothWays("replaced twice, back to the first",     L{"SP9A X1X"},                       L{"put 2 SP9B X1X", "put 2 SP9A X1X"},   "SP9",  10, L{"SP9A"},                     "SP9A",    1, 3);
        addBothWays("corrected number: the call stays",      L{"SP9A X1X"},                       L{"put 2 SP9A X1X"},                     "SP9",  10, L{"SP9A"},                     "SP9A",    1, 3);
        // Rows shift after a removal. put 4 makes the rows A, B, D; del 2 then leaves B at row 2
        // and D at row 3, so the index must track positions through both kinds of change.
        addBothWays("replaced, then a row above removed",    L{"SP9A X1X", "SP9B X1X", "SP9C X1X"}, L{"put 4 SP9D X1X", "del 2"},          "SP9",  10, L{"SP9B", "SP9D"},             "SP9C",    0, 4);
        addBothWays("removed, then the row below replaced",  L{"SP9A X1X", "SP9B X1X", "SP9C X1X"}, L{"del 2", "put 3 SP9D X1X"},          "SP9",  10, L{"SP9B", "SP9D"},             "SP9A",    0, 4);
        // The END-OF-LOG line and the header's CALLSIGN line are not QSO lines, so neither SP9XYZ
        // nor SP9-12345 counts, though the added line still raises count to 4.
        addBothWays("header and end lines hold no calls",    L{"DL1A X1X"},                       L{"addraw END-OF-LOG: SP9XYZ"},          "SP9",  10, L{},                           "SP9-12345", 0, 4);
        addBothWays("QSO line made a line of no calls",      L{"SP9A X1X"},                       L{"putraw 2 END-OF-LOG:"},               "SP9",  10, L{},                           "SP9A",    0, 3);
        addBothWays("empty call fields",                     L{"- SP9A", "SP9B -"},               L{},                                     "SP9",  10, L{"SP9A", "SP9B"},             "",        0, 4);
        // A line that starts like a QSO line but ends before the call columns is held and counted,
        // yet yields no call.
        addBothWays("QSO line too short for its calls",      L{"SP9A X1X"},                       L{"addraw QSO: 14000 PH"},               "SP9",  10, L{"SP9A"},                     "SP9A",    1, 4);
        // The foreign fields are normalized to upper case without blanks, so "sp 9xyz" is found as
        // SP9XYZ by the fragment P9X.
        addBothWays("another program's blanks and case",     L{},                                 L{"foreign sp 9xyz|dl1 abc"},            "P9X",  10, L{"SP9XYZ"},                   "DL1ABC",  1, 3);
        // A two-character call is counted by occurrences yet never found by containing, which
        // searches by trigrams. After del 2 only "K1 K1" remains, giving 2.
        addBothWays("call too short for a trigram",          L{"K1 X1X", "K1 K1"},                L{"del 2"},                              "K1",   10, L{},                           "K1",      2, 3);
        // With three lines the rows are 0 to 2, so row 3 and row -1 lie outside and each of these
        // changes is ignored.
        addBothWays("rows outside the log change nothing",   L{"SP9A X1X"},                       L{"del 3", "del -1", "put 3 SP9B X1X", "put -1 SP9B X1X"}, "SP9", 10, L{"SP9A"},          "SP9A",    1, 3);
        // The appended SP9C and the old lines are all dropped; only the header and SP9D remain,
        // giving count 3.
        addBothWays("a reset forgets the log before",        L{"SP9A X1X", "SP9B X1X"},           L{"add SP9C X1X", "reset SP9D X1X"},     "SP9",  10, L{"SP9D"},                     "SP9A",    0, 3);
        addBothWays("changes after a reset",                 L{"SP9A X1X"},                       L{"reset SP9D X1X", "put 2 SP9E X1X", "add SP9F X1X"}, "SP9", 10, L{"SP9E", "SP9F"},   "SP9D",    0, 4);
        addBothWays("fragment no call holds",                L{"SP9A X1X"},                       L{},                                     "QQQ",  10, L{},                           "QQQ",     0, 3);
        // clang-format on
    }

    void followsTheLog()
    {
        QFETCH(QStringList, reports);
        QFETCH(QStringList, changes);
        QFETCH(bool, buildAtOnce);
        QFETCH(QString, fragment);
        QFETCH(int, limit);
        QFETCH(QStringList, calls);
        QFETCH(QString, call);
        QFETCH(int, occurrences);
        QFETCH(int, count);

        LogCallIndex index;
        index.reset(logOf(reports));
        if (buildAtOnce)
            index.build();
        // A reset alone never builds, so isBuilt follows buildAtOnce exactly.
        QCOMPARE(index.isBuilt(), buildAtOnce);
        for (const QString &change : changes)
            apply(index, change, buildAtOnce);
        QCOMPARE(index.count(), count);
        QCOMPARE(index.containing(fragment, limit), calls);
        // containing builds the index when it is not yet built.
        QVERIFY(index.isBuilt());
        QCOMPARE(index.occurrences(call), occurrences);
        // holds is true exactly when occurrences is positive.
        QCOMPARE(index.holds(call), occurrences > 0);
    }

    // A build made apart (on another thread, in the window) is taken only while it is of the
    // lines the index holds: after any change since the lines were taken, or once a question
    // has built the index, it is left unread and the answers stay the log's.
    void buildMadeApart_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("askFirst");
        QTest::addColumn<bool>("adopted");
        QTest::addColumn<QStringList>("calls");

        using L = QStringList;
        // clang-format off
        QTest::newRow("nothing changed")   << L{}                   << false << true  << L{"SP9A", "SP9B"};
        QTest::newRow("a line added")      << L{"add SP9C X1X"}     << false << false << L{"SP9A", "SP9B", "SP9C"};
        QTest::newRow("a line replaced")   << L{"put 2 SP9E X1X"}   << false << false << L{"SP9E", "SP9B"};
        QTest::newRow("a line removed")    << L{"del 2"}            << false << false << L{"SP9B"};
        QTest::newRow("another log taken") << L{"reset SP9D X1X"}   << false << false << L{"SP9D"};
        // Asking first builds the index from its own lines, so the build made apart is refused
        // even though no line changed.
        QTest::newRow("a question first")  << L{}                   << true  << false << L{"SP9A", "SP9B"};
        // clang-format on
    }

    void buildMadeApart()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, askFirst);
        QFETCH(bool, adopted);
        QFETCH(QStringList, calls);

        const QStringList lines = logOf({"SP9A X1X", "SP9B DL1ABC"});
        LogCallIndex index;
        index.reset(lines);
        // The counter is read before buildOf takes the lines, the way a build on another thread
        // records which state it is of; any change applied afterwards makes at stale.
        const std::uint64_t at = index.changes();
        LogCallIndex::Built built = LogCallIndex::buildOf(lines);
        for (const QString &change : changes)
            apply(index, change, false);
        if (askFirst)
            QCOMPARE(index.containing(u"SP9", 10), calls);
        // adopt reports whether the build was taken. When it is refused, the index stays unbuilt
        // unless a question already built it, and the next question builds from the current lines.
        QCOMPARE(index.adopt(std::move(built), at), adopted);
        QCOMPARE(index.isBuilt(), adopted || askFirst);
        QCOMPARE(index.containing(u"SP9", 10), calls);
        // DL1ABC is Call 2 of the second line and only a reset to another log drops it, so the
        // answers come from the current lines whether the build was taken or not.
        QCOMPARE(index.holds(u"DL1ABC"), !changes.contains(QStringLiteral("reset SP9D X1X")));
    }

    void emptyIndex()
    {
        const LogCallIndex index;
        // A fresh index counts as built, so an empty index needs no build before a question.
        QVERIFY(index.isBuilt());
        QCOMPARE(index.count(), 0);
        QCOMPARE(index.containing(u"SP9", 10), QStringList());
        QVERIFY(!index.holds(u"SP9XYZ"));
    }

    // Any mix of changes, checked after each against the log's own lines: calls that share
    // trigrams, repeat them and lose them, in fields filled, empty, replaced and written by
    // another program; the index built at a reset as well as followed change by change.
    void randomChanges()
    {
        // The fixed seed makes every run draw the same 1500 steps, so a failure repeats.
        std::mt19937 random(20240316);
        // pick(n) gives 0 to n - 1; n must be positive, which the rows == 0 test below guards for
        // row choices.
        const auto pick = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
        const QStringList pieces{"SP9", "SP", "9", "A", "AA", "AAA", "XYZ", "/P", "DL1", "1"};
        const auto randomCall = [&]() {
            // About one call in eight is empty, to exercise empty fields.
            if (pick(8) == 0)
                return QString();
            QString call;
            for (int parts = 1 + pick(3); parts > 0; --parts)
                call += pieces.at(pick(static_cast<int>(pieces.size())));
            // Calls are cut to the width of Call 2 so that they fit a field.
            return call.left(qso::Call2.width());
        };
        // Fields as another program may write them: lower case, blanks before, inside and after
        // the call, a tab, a Polish letter; each must be read as the call it holds.
        const QStringList foreignPieces{"sp", "9", "a", "xyz", " ", "  ", "\t", "ł", "/p"};
        const auto randomForeignField = [&](int width) {
            QString field;
            for (int parts = 1 + pick(5); parts > 0; --parts)
                field += foreignPieces.at(pick(static_cast<int>(foreignPieces.size())));
            // Cutting to the field width can leave blanks or half a piece as the field's last
            // characters.
            return field.left(width);
        };
        const auto randomLine = [&]() {
            // About one line in fifteen is a non-QSO line naming a call, which must never be
            // indexed; of the rest, about one in five is written the way another program would.
            if (pick(15) == 0)
                return QStringLiteral("SOAPBOX: SP9XYZ heard");
            if (pick(5) == 0)
                return foreignLineOf(randomForeignField(qso::Call1.width()),
                                     randomForeignField(qso::Call2.width()));
            return qsoLine(randomCall(), randomCall());
        };
        // Every fragment has three characters, the trigram size containing searches by, so the
        // naive scan and the index agree. Fragments such as "/PS" and "A/P" reach across joined
        // pieces.
        const QStringList fragments{"SP9", "AAA", "9AA", "XYZ", "/PS", "P9A", "1AA", "A/P", "ŁXY"};

        // This list mirrors the index: every change is applied to both with the same row.
        QStringList lines = Header;
        LogCallIndex index;
        index.reset(lines);
        for (int step = 0; step < 1500; ++step) {
            const int rows = static_cast<int>(lines.size());
            const int kind = pick(100);
            // The weights of kind are 0–44 append, 45–69 replace, 70–96 remove, 97 reset with the
            // current lines, and 98–99 build. Removals can take the header lines and empty the
            // log, and an empty log always gets an append, since pick(0) cannot choose a row.
            if (kind < 45 || rows == 0) {
                const QString line = randomLine();
                lines << line;
                index.append(line);
            } else if (kind < 70) {
                const int row = pick(rows);
                const QString line = randomLine();
                lines.replace(row, line);
                index.replace(row, line);
            } else if (kind < 97) {
                const int row = pick(rows);
                lines.removeAt(row);
                index.remove(row);
            } else if (kind < 98) {
                // A reset with the same lines leaves the index unbuilt, so the next check builds
                // it anew from the lines.
                index.reset(lines);
            } else {
                index.build();
            }
            // Checks run on every fifth step, starting at step 0.
            if (step % 5 != 0)
                continue;
            QCOMPARE(index.count(), lines.size());
            for (const QString &fragment : fragments) {
                const QStringList expected = naiveContaining(lines, fragment);
                QCOMPARE(index.containing(fragment, 1000), expected);
                // With limit 2 the answer must be the first two entries of the full answer, so the
                // limit cuts in line order.
                QCOMPARE(index.containing(fragment, 2), expected.mid(0, 2));
            }
            const QString call = randomCall();
            // The random call may be empty, and then both sides must give 0.
            QCOMPARE(index.occurrences(call), naiveOccurrences(lines, call));
        }
    }
};

QTEST_GUILESS_MAIN(TestLogCallIndex)
#include "tst_logcallindex.moc"
