/*
 * Checks ScpIndex against a thirteen-entry list that holds a repeat and a lower-case call. The
 * index keeps twelve upper-cased calls and answers substring searches with at most limit calls in
 * alphabetical order. It answers exact lookups case-sensitively. Each row builds a fresh index
 * through database(), so no state passes between rows.
 */
#include "calls/ScpIndex.h"

#include <QTest>

using namespace zorv;

namespace {
// Given out of order, in mixed case and with a repeat, as a damaged or hand-made file might.
ScpIndex database()
{
    // Thirteen strings go in, but the repeated SP9XYZ is kept once and sp9abc is held as SP9ABC,
    // so size() reports 12.
    return ScpIndex({QStringLiteral("SP9XYZ"), QStringLiteral("DL1ABC"), QStringLiteral("sp9abc"),
                     QStringLiteral("SP9XYZ"), QStringLiteral("SP2XYZ"), QStringLiteral("OK1XYZ"),
                     QStringLiteral("W1AW"), QStringLiteral("DL/SP9XYZ"), QStringLiteral("AAAA1"),
                     QStringLiteral("AA1AAA"), QStringLiteral("K1A"), QStringLiteral("SP9XYZ/P"),
                     QStringLiteral("9A1SP9")});
}
} // namespace

class TestScpIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void containing_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("calls");

        // clang-format off
        QTest::newRow("anywhere in the call")         << "SP9"   << 10 << QStringList{"9A1SP9", "DL/SP9XYZ", "SP9ABC", "SP9XYZ", "SP9XYZ/P"};
        // Results come sorted alphabetically, not in the order given: DL/SP9XYZ comes first here
        // although it was given eighth.
        QTest::newRow("in the middle and at the end") << "XYZ"   << 10 << QStringList{"DL/SP9XYZ", "OK1XYZ", "SP2XYZ", "SP9XYZ", "SP9XYZ/P"};
        QTest::newRow("across a slash")               << "L/S"   << 10 << QStringList{"DL/SP9XYZ"};
        QTest::newRow("at the end only")              << "1SP9"  << 10 << QStringList{"9A1SP9"};
        QTest::newRow("whole call")                   << "W1AW"  << 10 << QStringList{"W1AW"};
        QTest::newRow("three-character call")         << "K1A"   << 10 << QStringList{"K1A"};
        // AA1AAA holds AAA twice, and AAAA1 holds it twice overlapping, yet each call is listed
        // once.
        QTest::newRow("trigram twice in a call")      << "AAA"   << 10 << QStringList{"AA1AAA", "AAAA1"};
        QTest::newRow("four of a letter")             << "AAAA"  << 10 << QStringList{"AAAA1"};
        // The whole fragment must appear as one unbroken run, so pieces of it found apart in a
        // call do not make a match.
        QTest::newRow("every trigram there, apart")   << "SP9SP" << 10 << QStringList();
        QTest::newRow("nothing contains it")          << "QQQ"   << 10 << QStringList();
        QTest::newRow("character no call holds")      << "SP-"   << 10 << QStringList();
        // A fragment with a character no stored call holds, such as a minus sign or a non-ASCII
        // letter, finds nothing and raises no error.
        QTest::newRow("beyond ASCII")                 << "SPŁ"   << 10 << QStringList();
        // The limit is applied after sorting, so of the five XYZ calls only the first two
        // alphabetically come back.
        QTest::newRow("limit cuts alphabetically")    << "XYZ"   << 2  << QStringList{"DL/SP9XYZ", "OK1XYZ"};
        QTest::newRow("limit as many as there are")   << "SP9X"  << 3  << QStringList{"DL/SP9XYZ", "SP9XYZ", "SP9XYZ/P"};
        QTest::newRow("limit zero")                   << "SP9"   << 0  << QStringList();
        // Fragments shorter than three characters return nothing, even though many calls contain
        // SP, and the empty fragment does the same.
        QTest::newRow("two characters are too few")   << "SP"    << 10 << QStringList();
        QTest::newRow("nothing typed")                << ""      << 10 << QStringList();
        // clang-format on
    }

    void containing()
    {
        QFETCH(QString, fragment);
        QFETCH(int, limit);
        QFETCH(QStringList, calls);
        QCOMPARE(database().containing(fragment, limit), calls);
    }

    void holds_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("held");

        // clang-format off
        QTest::newRow("first alphabetically")     << "9A1SP9"    << true;
        QTest::newRow("last alphabetically")      << "W1AW"      << true;
        QTest::newRow("given in lower case")      << "SP9ABC"    << true;
        QTest::newRow("given twice")              << "SP9XYZ"    << true;
        QTest::newRow("portable form")            << "SP9XYZ/P"  << true;
        // Only whole calls count, so a prefix of a held call is not held.
        QTest::newRow("part of a call")           << "SP9XY"     << false;
        QTest::newRow("one more character")       << "SP9XYZA"   << false;
        QTest::newRow("before the first")         << "0AA"       << false;
        QTest::newRow("after the last")           << "ZZ9ZZ"     << false;
        // The held form is upper case, so the lower-case spelling given at construction is not
        // found.
        QTest::newRow("lower case is not held")   << "sp9abc"    << false;
        QTest::newRow("nothing")                  << ""          << false;
        // clang-format on
    }

    void holds()
    {
        QFETCH(QString, call);
        QFETCH(bool, held);
        QCOMPARE(database().holds(call), held);
    }

    void size()
    {
        QCOMPARE(database().size(), 12);
        QVERIFY(ScpIndex().isEmpty());
        QVERIFY(!ScpIndex().holds(u"SP9XYZ"));
        QCOMPARE(ScpIndex().containing(u"SP9", 10), QStringList());
        // A null string and a single blank are both dropped, which leaves the index empty.
        QCOMPARE(ScpIndex({QString(), QStringLiteral(" ")}).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestScpIndex)
#include "tst_scpindex.moc"
