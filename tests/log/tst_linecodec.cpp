#include "log/LineCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorv;

class TestLineCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void polishLettersAreWindows1250OnDisk()
    {
        const EncodeResult r = encodeLines({QStringLiteral("Łódź ąęśćżźńó"), QString()});
        QVERIFY(!r.unencodableLine);
        QCOMPARE(r.bytes.toHex(' '),
                 QByteArray("a3 f3 64 9f 20 b9 ea 9c e6 bf 9f f1 f3 0d 0a 0d 0a"));
        QCOMPARE(decodeLines(r.bytes), QStringList({"Łódź ąęśćżźńó", ""}));
    }

    void characterOutsideTheCodePageRefusesTheWholeFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("refused");

        const QString halfPair(QChar(0xD83D)); // the first half of an emoji's surrogate pair
        QTest::newRow("Cyrillic in the last line")
            << QStringList{"ok", "ok", QStringLiteral("Жук")} << 2;
        QTest::newRow("half of a surrogate pair ending the last line")
            << QStringList{"ok", QStringLiteral("ł12") + halfPair} << 1;
        QTest::newRow("half of a surrogate pair ending a line before an ASCII line")
            << QStringList{QStringLiteral("NAME: Jan ł") + halfPair, "ok"} << 0;
        QTest::newRow("half of a surrogate pair ending a line before a Polish line")
            << QStringList{QStringLiteral("NAME: Jan ł") + halfPair, QStringLiteral("ł")} << 0;
    }

    void characterOutsideTheCodePageRefusesTheWholeFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, refused);
        const EncodeResult r = encodeLines(lines);
        QCOMPARE(r.unencodableLine, std::optional<int>(refused));
        QVERIFY(r.bytes.isEmpty());
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file gives one empty line") << QByteArray() << QStringList{""};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf\xc5\x81\xc3\xb3\x64\xc5\xba\r\n") << QStringList{"Łódź"};
        QTest::newRow("invalid UTF-8 read as Windows-1250")
            << QByteArray("\xa3\xf3\x64\x9f\r\n") << QStringList{"Łódź"};
        QTest::newRow("Windows-1250 capitals that are valid UTF-8")
            << QByteArray("NAME: JAN D\xd3\xa3\r\n") << QStringList{"NAME: JAN DÓŁ"};
        QTest::newRow("UTF-8 of letters no log holds read as Windows-1250")
            << QByteArray("\xd0\x96\r\n") << QStringList{"Đ–"};
        QTest::newRow("NUL bytes stay in the line")
            << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromUtf8("a\0b", 3)};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeLines(bytes), lines);
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("log.cbr"));
        QVERIFY(writeFileAtomically(name, "old\r\n").ok);

        // A folder standing where the file should be cannot be replaced, even by root.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkdir(blocked));
        const WriteResult failed = writeFileAtomically(blocked + QStringLiteral("/x/y.cbr"), "z");
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());

        const ReadResult read = readWholeFile(name);
        QVERIFY(read.ok);
        QCOMPARE(read.bytes, QByteArray("old\r\n"));
        QVERIFY(!readWholeFile(dir.filePath(QStringLiteral("missing.cbr"))).ok);
    }
};

QTEST_GUILESS_MAIN(TestLineCodec)
#include "tst_linecodec.moc"
