#include "calls/CallsFixtures.h"
#include "ui/LogCallsOfList.h"

#include <QStringListModel>
#include <QTest>

using namespace zorv;

namespace {

// A log big enough for its calls to be filed on another thread.
QStringList bigLog()
{
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << testing::qsoLine(QStringLiteral("DL%1X").arg(i), QStringLiteral("OK1ABC"));
    return lines;
}

} // namespace

class TestLogCallsOfList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whatever the list goes through while the calls of a big log are filed apart, and whether
    // a question comes before the filing ends or after, the answers are the list's.
    void aBigLogIsFiledApart_data()
    {
        QTest::addColumn<bool>("changeWhileFiling");
        QTest::addColumn<bool>("askWhileFiling");

        QTest::newRow("left alone") << false << false;
        QTest::newRow("a line replaced meanwhile") << true << false;
        QTest::newRow("asked meanwhile") << false << true;
        QTest::newRow("replaced, then asked") << true << true;
    }

    void aBigLogIsFiledApart()
    {
        QFETCH(bool, changeWhileFiling);
        QFETCH(bool, askWhileFiling);

        QStringListModel model;
        LogCallsOfList logCalls(model);
        model.setStringList(bigLog());
        QVERIFY(logCalls.isBuilding());
        QVERIFY(!logCalls.index().isBuilt());
        // Nothing of the event loop has run, so the filing has not been taken yet.
        if (changeWhileFiling)
            model.setData(model.index(0), testing::qsoLine(QStringLiteral("SP9XYZ"), QString()));
        if (askWhileFiling)
            QCOMPARE(logCalls.index().containing(u"4999", 10), QStringList{"DL4999X"});
        QTRY_VERIFY(!logCalls.isBuilding());
        // A filing of lines that changed since it took them is left unread.
        QCOMPARE(logCalls.index().isBuilt(), askWhileFiling || !changeWhileFiling);
        QCOMPARE(logCalls.index().count(), 5000);
        QCOMPARE(logCalls.index().containing(u"4999", 10), QStringList{"DL4999X"});
        QCOMPARE(logCalls.index().holds(u"SP9XYZ"), changeWhileFiling);
        QCOMPARE(logCalls.index().holds(u"DL0X"), !changeWhileFiling);
        QCOMPARE(logCalls.index().occurrences(u"OK1ABC"), changeWhileFiling ? 4999 : 5000);
    }

    void aSmallLogIsFiledAtOnce()
    {
        QStringListModel model;
        LogCallsOfList logCalls(model);
        model.setStringList({testing::qsoLine(QStringLiteral("SP9XYZ"), QStringLiteral("DL1ABC"))});
        QVERIFY(logCalls.index().isBuilt());
        QVERIFY(!logCalls.isBuilding());
        QVERIFY(logCalls.index().holds(u"DL1ABC"));
    }
};

QTEST_GUILESS_MAIN(TestLogCallsOfList)
#include "tst_logcallsoflist.moc"
