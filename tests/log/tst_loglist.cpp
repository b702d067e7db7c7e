/*
 * Tests LogList, an ordered list of log lines with one selected row: append, replacing the whole
 * list, replacing or removing one row in place, and removeAll of exact matches. The selection must
 * stay on its line when rows above it go. firstDupeRow is asked after each kind of change, so
 * whatever it reads must be kept current by every one of them.
 */
#include "log/LogList.h"

#include <QTest>

using namespace zorv;

class TestLogList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void appendKeepsOrderAndSelectsByRow()
    {
        LogList log;
        QCOMPARE(log.count(), 0);
        // An empty list has no selection, given as -1.
        QCOMPARE(log.selectedRow(), -1);
        log.append(QStringLiteral("a"));
        log.append(QStringLiteral("b"));
        log.append(QStringLiteral("c"));
        QCOMPARE(log.lines(), QStringList({"a", "b", "c"}));
        log.select(log.count() - 1);
        QCOMPARE(log.selectedRow(), 2);
        QCOMPARE(log.at(1), QStringLiteral("b"));
        // Row 3 is one past the end; at answers with an empty string.
        QCOMPARE(log.at(3), QString());
    }

    void replaceAndRemoveWorkInPlace()
    {
        LogList log;
        log.replaceAll({"a", "b", "c", "d"});
        log.select(3);
        log.replaceAt(1, QStringLiteral("B"));
        // Removing row 0, above the selected row 3, moves the selection to 2, still on d; the
        // replace at row 1 does not move it.
        log.removeAt(0);
        QCOMPARE(log.lines(), QStringList({"B", "c", "d"}));
        QCOMPARE(log.selectedRow(), 2); // still on "d"
    }

    void removeAllTakesOnlyExactMatchesAndKeepsTheSelectedLine()
    {
        LogList log;
        // Only the first and fourth lines match exactly; the one with a trailing blank stays.
        log.replaceAll({"END-OF-LOG:", "x", "END-OF-LOG: ", "END-OF-LOG:", "y"});
        log.select(4);
        log.removeAll(QStringLiteral("END-OF-LOG:"));
        QCOMPARE(log.lines(), QStringList({"x", "END-OF-LOG: ", "y"}));
        // Two rows removed above row 4 move the selection to 2, still on y.
        QCOMPARE(log.selectedRow(), 2);
        QCOMPARE(log.at(log.selectedRow()), QStringLiteral("y"));
    }

    // The dupe question follows every change of the list, a replace in place and a remove-all
    // included: the first row of SP5AA on 20M SSB after the change.
    void dupeRowFollowsReplaceAndRemoveAll_data()
    {
        const QString sp5aa = QStringLiteral(
            "QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       1");
        const QString ok1xy = QStringLiteral(
            "QSO: 14000 PH 2003-04-05 1501 OK1XY                    DL1ABC        59       2");
        const QString end = QStringLiteral("END-OF-LOG:");
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<int>("replaceRow"); // -1: no replace
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("removeAll"); // empty: no remove-all
        QTest::addColumn<int>("dupeRow");
        // clang-format off
        QTest::newRow("no change")                          << QStringList{end, sp5aa}        << -1 << QString() << QString() << 1;
        QTest::newRow("the SP5AA line replaced by another") << QStringList{end, sp5aa}        << 1  << ok1xy     << QString() << -1;
        QTest::newRow("another line replaced by SP5AA")     << QStringList{end, ok1xy}        << 1  << sp5aa     << QString() << 1;
        // Both END-OF-LOG lines above are removed, so the SP5AA line moves from row 2 to row 0.
        QTest::newRow("lines above it removed")             << QStringList{end, end, sp5aa}   << -1 << QString() << end       << 0;
        // Removing by SP5AA's full line takes both of its rows, so no dupe is left and the answer
        // is -1.
        QTest::newRow("the SP5AA lines removed")            << QStringList{sp5aa, end, sp5aa} << -1 << QString() << sp5aa     << -1;
        // clang-format on
    }

    void dupeRowFollowsReplaceAndRemoveAll()
    {
        QFETCH(QStringList, start);
        QFETCH(int, replaceRow);
        QFETCH(QString, replacement);
        QFETCH(QString, removeAll);
        QFETCH(int, dupeRow);
        LogList log;
        for (const QString &line : start)
            log.append(line);
        if (replaceRow >= 0)
            log.replaceAt(replaceRow, replacement);
        if (!removeAll.isEmpty())
            log.removeAll(removeAll);
        // Asked only after the changes, so an answer kept from before the replace or removeAll
        // would fail those rows.
        QCOMPARE(log.firstDupeRow(QStringLiteral("SP5AA"), 3, 0), dupeRow);
    }
};

QTEST_GUILESS_MAIN(TestLogList)
#include "tst_loglist.moc"
