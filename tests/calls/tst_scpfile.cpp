/*
 * Tests readScp, which turns the bytes of an SCP call file, from a QByteArray or a QIODevice, into
 * its list of calls and a report of the read. Each line holds one call, which is upper-cased and
 * stripped of the blanks around it. Lines starting with # and blank lines are passed over, and
 * repeats are kept in order. A line that is not a valid call is skipped and counted, and the line
 * number of the first one is kept, counting from 1, with 0 for none. A line outside a comment
 * holding a NUL, a control byte or a byte beyond ASCII is also marked damaged. isSound is false
 * for a damaged file, and also for one longer than MaximumDataFileSize, whose read stops at the
 * last whole line.
 */
#include "calls/ScpFile.h"
#include "calls/TextLines.h"

#include <QBuffer>
#include <QTest>

using namespace zorv;

class TestScpFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("firstSkippedLine");
        QTest::addColumn<int>("firstDamagedLine");

        const QStringList two{QStringLiteral("SP9XYZ"), QStringLiteral("DL1ABC")};
        const QStringList one{QStringLiteral("SP9XYZ")};
        // The explicit length of 15 keeps the NUL; built from the literal alone, the array would
        // end at it.
        const QByteArray nul("SP9XYZ\nDL1\0ABC\n", 15);

        // clang-format off
        QTest::newRow("one call a line")                      << QByteArray("SP9XYZ\nDL1ABC\n")                     << two << 0 << 0 << 0;
        QTest::newRow("no line end after the last call")      << QByteArray("SP9XYZ\nDL1ABC")                       << two << 0 << 0 << 0;
        QTest::newRow("CR LF line ends")                      << QByteArray("SP9XYZ\r\nDL1ABC\r\n")                 << two << 0 << 0 << 0;
        QTest::newRow("comment lines")                        << QByteArray("#\n# Release 2024\nSP9XYZ\n#x\nDL1ABC\n") << two << 0 << 0 << 0;
        QTest::newRow("blank lines say nothing")              << QByteArray("\nSP9XYZ\n   \n\nDL1ABC\n\n")          << two << 0 << 0 << 0;
        QTest::newRow("lower case, blanks and tabs around")   << QByteArray("  sp9xyz\t\nDl1aBc \n")                << two << 0 << 0 << 0;
        QTest::newRow("repeats kept")                         << QByteArray("SP9XYZ\nSP9XYZ\n")                     << QStringList{"SP9XYZ", "SP9XYZ"} << 0 << 0 << 0;
        QTest::newRow("portable forms")                       << QByteArray("DL/SP9XYZ\nSP9XYZ/P\n")                << QStringList{"DL/SP9XYZ", "SP9XYZ/P"} << 0 << 0 << 0;
        // Twenty characters are accepted; the next row's twenty-one are skipped.
        QTest::newRow("as long as a log's call field")        << QByteArray("SP9XYZ/ABCDEFGHIJKLM\n")               << QStringList{"SP9XYZ/ABCDEFGHIJKLM"} << 0 << 0 << 0;
        QTest::newRow("empty file")                           << QByteArray()                                       << QStringList() << 0 << 0 << 0;

        QTest::newRow("blank inside a call")                  << QByteArray("SP9XYZ\nDL1 ABC\n")                    << one << 1 << 2 << 0;
        QTest::newRow("no digit")                             << QByteArray("SP9XYZ\nDLABC\n")                      << one << 1 << 2 << 0;
        QTest::newRow("no letter")                            << QByteArray("SP9XYZ\n12345\n")                      << one << 1 << 2 << 0;
        QTest::newRow("slash at the start")                   << QByteArray("SP9XYZ\n/P1\n")                        << one << 1 << 2 << 0;
        QTest::newRow("slash at the end")                     << QByteArray("SP9XYZ\nDL1ABC/\n")                    << one << 1 << 2 << 0;
        QTest::newRow("two slashes in a row")                 << QByteArray("SP9XYZ\nDL//SP9\n")                    << one << 1 << 2 << 0;
        QTest::newRow("longer than a log's call field")       << QByteArray("SP9XYZ\nSP9XYZ/ABCDEFGHIJKLMN\n")      << one << 1 << 2 << 0;
        QTest::newRow("hyphen")                               << QByteArray("SP9XYZ\nSP9-123\n")                    << one << 1 << 2 << 0;
        QTest::newRow("letter beyond ASCII")                  << QByteArray("SP9XYZ\nSP9\xc5\xbbZ\n")                << one << 1 << 2 << 2;
        QTest::newRow("comment mark after a blank")           << QByteArray("SP9XYZ\n # 1\n")                       << one << 1 << 2 << 0;
        QTest::newRow("NUL inside a line")                    << nul                                                << one << 1 << 2 << 2;
        // "x" has no digit, "y y" has a blank and "z" has no digit, so three lines are skipped and
        // firstSkippedLine stays at 1.
        QTest::newRow("several skipped: the first counts")    << QByteArray("x\nSP9XYZ\ny y\nz\n")                  << one << 3 << 1 << 0;
        QTest::newRow("odd lines, then a damaged one")        << QByteArray("x\nSP9XYZ\nDL\x01\n")                  << one << 2 << 1 << 3;
        // A comment line is never checked, so \x80 there neither skips nor damages.
        QTest::newRow("comment lines may hold any byte")       << QByteArray("#\x80\nSP9XYZ\n")                      << one << 0 << 0 << 0;
        // clang-format on
    }

    void fileRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, calls);
        QFETCH(int, skipped);
        QFETCH(int, firstSkippedLine);
        QFETCH(int, firstDamagedLine);

        const ScpContents read = readScp(bytes);
        QCOMPARE(read.calls, calls);
        QCOMPARE(read.linesSkipped, skipped);
        QCOMPARE(read.firstSkippedLine, firstSkippedLine);
        QCOMPARE(read.firstDamagedLine, firstDamagedLine);
        // None of these inputs reaches the size limit.
        QVERIFY(!read.endedEarly);
        // Here isSound depends on damage alone; skipped lines do not spoil it.
        QCOMPARE(read.isSound(), firstDamagedLine == 0);
    }

    // More than a data file holds: the read ends at the last line read whole.
    void tooBigEndsAtTheLastWholeLine()
    {
        // The comment line alone passes the limit, so the read keeps SP9XYZ and never reaches
        // DL1ABC.
        QByteArray bytes = QByteArray("SP9XYZ\n#") + QByteArray(MaximumDataFileSize, 'x') +
                           QByteArray("\nDL1ABC\n");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const ScpContents read = readScp(buffer);
        QCOMPARE(read.calls, QStringList{QStringLiteral("SP9XYZ")});
        QVERIFY(read.endedEarly);
        QVERIFY(!read.isSound());

        QByteArray exactly = QByteArray("DL1ABC\n#");
        // The 8 bytes of "DL1ABC\n#", MaximumDataFileSize - 9 x's and one newline make exactly
        // MaximumDataFileSize bytes, which must be read whole.
        exactly += QByteArray(MaximumDataFileSize - exactly.size() - 1, 'x') + '\n';
        QBuffer whole(&exactly);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const ScpContents all = readScp(whole);
        QCOMPARE(all.calls, QStringList{QStringLiteral("DL1ABC")});
        // Reaching the limit exactly does not end the read early.
        QVERIFY(!all.endedEarly);
    }
};

QTEST_GUILESS_MAIN(TestScpFile)
#include "tst_scpfile.moc"
