/*
 * Checks that KeyIds gives each distinct text a number, counting up from 0 in order of first add,
 * and that find returns that number, or -1 for a text never added. keyIdsWith builds a fresh table
 * for each entry of hashes, so every test runs once with the table's own hash and once with each
 * colliding hash; a table that told texts apart by hash alone would fail those runs. Rows cover
 * repeats, prefixes, near-misses, Polish letters, growth after a sized clear, and clear forgetting
 * every text and restarting at 0.
 */
#include "log/KeyIds.h"

#include <QTest>

using namespace zorv;

namespace {
// Hashes that make texts meet in the table, so that only the comparison of their characters
// tells them apart.
std::uint32_t oneHashForAll(QStringView, std::uint64_t)
{
    // Every text gets the same hash, so each lookup must compare characters against every text
    // already held.
    return 7;
}

std::uint32_t hashOfLength(QStringView text, std::uint64_t)
{
    // Texts of equal length collide, e.g. "AB" and "BA" both hash to 2, which the row with the
    // same letters in another order relies on; texts of different lengths still spread apart.
    return static_cast<std::uint32_t>(text.size());
}

// One hash variant under test: a label for failure messages and the function given to KeyIds.
struct Hash {
    const char *name;
    KeyIds::HashFunction function; // null: the table's own
};

// Drives every loop below: adding an entry here runs every test once more with that hash.
const Hash hashes[] = {{"own hash", nullptr},
                       {"one hash for all", &oneHashForAll},
                       {"hash of the length", &hashOfLength}};

KeyIds keyIdsWith(const Hash &hash)
{
    // A null function takes the default-constructed table instead of handing null to the
    // constructor that takes a hash.
    return hash.function ? KeyIds(hash.function) : KeyIds();
}
} // namespace

// Every row runs with the table's own hash and with hashes that make the texts collide.
class TestKeyIds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After all adds each text is looked up again with find; notAdded mixes prefixes, extensions
    // and the empty text to catch matches on length or leading characters alone.
    void numbers_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QList<int>>("numbers");   // the number each add gives
        QTest::addColumn<QStringList>("notAdded"); // texts that must not be found

        using S = QStringList;
        using N = QList<int>;
        // clang-format off
        QTest::newRow("distinct texts numbered in order") << S{"A", "B", "C"} << N{0, 1, 2} << S{"D", "AB", ""};
        QTest::newRow("a text again keeps its number") << S{"A", "B", "A", "B", "A"} << N{0, 1, 0, 1, 0} << S{"C"};
        QTest::newRow("a text and its prefixes differ") << S{"ABCDE", "ABCD", "ABC", "AB", "A"} << N{0, 1, 2, 3, 4} << S{"ABCDEF", "B", "BCDE"};
        QTest::newRow("same letters in another order") << S{"AB", "BA"} << N{0, 1} << S{"AA", "BB"};
        QTest::newRow("eight letters, the last differs") << S{"ABCDEFGH", "ABCDEFGX"} << N{0, 1} << S{"ABCDEFG", "ABCDEFGHX"};
        QTest::newRow("five letters, the first differs") << S{"ABCDE", "XBCDE"} << N{0, 1} << S{"BCDE"};
        QTest::newRow("five letters, a middle one differs") << S{"ABCDE", "ABXDE"} << N{0, 1} << S{"ABCD"};
        // The empty text is a valid key: added first it gets 0, and added again last it still gets
        // 0.
        QTest::newRow("texts shorter than four") << S{"", "A", "AB", "ABC", ""} << N{0, 1, 2, 3, 0} << S{"B", "BA", "ABD"};
        QTest::newRow("a key of the log and its neighbours") << S{"14PHSP9XYZ", "14CWSP9XYZ", "21PHSP9XYZ", "14PHSP9XYZ"} << N{0, 1, 2, 0} << S{"14PHSP9XY", "14PHSP9XYZ/P"};
        // Ł and L stay different, and so do ł and Ł: three texts, three numbers, so no folding to
        // ASCII or to one case happens.
        QTest::newRow("Polish letters are their own") << S{"SQ9ŁÓDŹ", "SQ9LODZ", "SQ9łóDŹ"} << N{0, 1, 2} << S{"SQ9ŁÓDZ"};
        // clang-format on
    }

    void numbers()
    {
        QFETCH(QStringList, added);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, notAdded);

        // A fresh table for each hash, so numbering restarts at 0 in each run.
        for (const Hash &hash : hashes) {
            KeyIds ids = keyIdsWith(hash);
            for (qsizetype i = 0; i < added.size(); ++i) {
                // New texts get the count of distinct texts so far; repeats must return their
                // first number.
                QVERIFY2(
                    ids.findOrAdd(added.at(i)) == numbers.at(i),
                    qPrintable(QStringLiteral("%1: add of \"%2\"").arg(hash.name, added.at(i))));
            }
            // The second pass, after every add, shows that later inserts neither lost nor
            // renumbered earlier texts.
            for (qsizetype i = 0; i < added.size(); ++i) {
                QVERIFY2(ids.find(added.at(i)) == numbers.at(i),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(hash.name, added.at(i))));
            }
            for (const QString &text : notAdded) {
                QVERIFY2(ids.find(text) == -1,
                         qPrintable(QStringLiteral("%1: \"%2\" found").arg(hash.name, text)));
            }
        }
    }

    // The table starts small or sized for a rebuild and doubles as texts come; every number
    // must survive each move to a bigger table.
    void keepsNumbersAsTheTableGrows_data()
    {
        // expected is the size passed to clear before any add; -1 means clear is never called.
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("texts");

        // clang-format off
        QTest::newRow("never cleared, 1000 texts") << -1 << 1000;
        QTest::newRow("ready for none, 1000 texts") << 0 << 1000;
        QTest::newRow("ready for 100, 1000 texts") << 100 << 1000;
        QTest::newRow("ready for 1000, 1000 texts") << 1000 << 1000;
        // Nine texts for a table readied for eight, so the table must take one more than it was
        // sized for.
        QTest::newRow("ready for 8, 9 texts") << 8 << 9;
        // clang-format on
    }

    void keepsNumbersAsTheTableGrows()
    {
        QFETCH(int, expected);
        QFETCH(int, texts);

        for (const Hash &hash : hashes) {
            KeyIds ids = keyIdsWith(hash);
            if (expected >= 0)
                ids.clear(expected);
            for (int i = 0; i < texts; ++i) {
                // T0, T1, ... are distinct, so the text made from i must get i as its number.
                const QString text = QStringLiteral("T%1").arg(i);
                QVERIFY2(ids.findOrAdd(text) == i, qPrintable(hash.name + (": " + text)));
            }
            QCOMPARE(ids.count(), texts);
            for (int i = 0; i < texts; ++i) {
                const QString text = QStringLiteral("T%1").arg(i);
                QVERIFY2(ids.find(text) == i, qPrintable(hash.name + (": " + text)));
                // findOrAdd on a known text must not add it again; the count check after the loop
                // confirms this.
                QVERIFY2(ids.findOrAdd(text) == i, qPrintable(hash.name + (": again " + text)));
            }
            QCOMPARE(ids.count(), texts);
            // The next name in the sequence was never added.
            QCOMPARE(ids.find(QStringLiteral("T%1").arg(texts)), -1);
        }
    }

    void clearForgetsEveryText()
    {
        for (const Hash &hash : hashes) {
            KeyIds ids = keyIdsWith(hash);
            for (const char *text : {"A", "B", "C"})
                ids.findOrAdd(QString::fromLatin1(text));
            // A size of 2, below the three texts held, still empties the table.
            ids.clear(2);
            QCOMPARE(ids.count(), 0);
            QCOMPARE(ids.find(u"A"), -1);
            QCOMPARE(ids.find(u"C"), -1);
            // Numbering restarts after clear: C held 2 before, but added first afterwards it gets
            // 0.
            QCOMPARE(ids.findOrAdd(u"C"), 0);
            QCOMPARE(ids.findOrAdd(u"A"), 1);
            // B was held before the clear and not added since, so it stays unknown.
            QCOMPARE(ids.find(u"B"), -1);
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyIds)
#include "tst_keyids.moc"
