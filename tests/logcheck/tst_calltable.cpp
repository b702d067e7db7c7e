#include "logcheck/CallTable.h"

#include <QStringList>
#include <QTest>

using namespace zorv;

class TestCallTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each call keeps its own value, calls that only begin alike included, through every growth
    // of a table reserved for far fewer.
    void callsKeepTheirValues()
    {
        CallTable<int, 20> table;
        table.reserve(4);
        QStringList calls = {
            "SP9", "SP9X", "SP9XY", "SP9XYZ", "SP9XYZ/P", "", "ABCDEFGHIJKLMNOPQRST"};
        for (int i = 0; i < 3000; ++i)
            calls << QStringLiteral("DL%1A").arg(i);
        for (int i = 0; i < calls.size(); ++i) {
            int &value = table[calls.at(i)];
            QCOMPARE(value, 0); // new: made with int()
            value = i + 1;
        }
        QCOMPARE(table.size(), std::size_t(calls.size()));
        for (int i = 0; i < calls.size(); ++i)
            QCOMPARE(table[calls.at(i)], i + 1);
        QCOMPARE(table.size(), std::size_t(calls.size()));
    }

    // A call is its characters, wherever they stand: a view into a log line finds what the same
    // call elsewhere left.
    void viewsOfTheSameCall()
    {
        CallTable<int, 20> table;
        const QString line1 = QStringLiteral("QSO: SP9XYZ DL1ABC");
        const QString line2 = QStringLiteral("QSO: DL1ABC SP9XYZ");
        table[QStringView(line1).sliced(5, 6)] = 7;
        QCOMPARE(table[QStringView(line2).sliced(12, 6)], 7);
        QCOMPARE(table[QStringView(line2).sliced(5, 6)], 0);
        QCOMPARE(table.size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestCallTable)
#include "tst_calltable.moc"
