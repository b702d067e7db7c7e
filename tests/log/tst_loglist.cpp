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
        QCOMPARE(log.selectedRow(), -1);
        log.append(QStringLiteral("a"));
        log.append(QStringLiteral("b"));
        log.append(QStringLiteral("c"));
        QCOMPARE(log.lines(), QStringList({"a", "b", "c"}));
        log.select(log.count() - 1);
        QCOMPARE(log.selectedRow(), 2);
        QCOMPARE(log.at(1), QStringLiteral("b"));
        QCOMPARE(log.at(3), QString());
    }

    void replaceAndRemoveWorkInPlace()
    {
        LogList log;
        log.replaceAll({"a", "b", "c", "d"});
        log.select(3);
        log.replaceAt(1, QStringLiteral("B"));
        log.removeAt(0);
        QCOMPARE(log.lines(), QStringList({"B", "c", "d"}));
        QCOMPARE(log.selectedRow(), 2); // still on "d"
    }

    void removeAllTakesOnlyExactMatchesAndKeepsTheSelectedLine()
    {
        LogList log;
        log.replaceAll({"END-OF-LOG:", "x", "END-OF-LOG: ", "END-OF-LOG:", "y"});
        log.select(4);
        log.removeAll(QStringLiteral("END-OF-LOG:"));
        QCOMPARE(log.lines(), QStringList({"x", "END-OF-LOG: ", "y"}));
        QCOMPARE(log.selectedRow(), 2);
        QCOMPARE(log.at(log.selectedRow()), QStringLiteral("y"));
    }
};

QTEST_GUILESS_MAIN(TestLogList)
#include "tst_loglist.moc"
