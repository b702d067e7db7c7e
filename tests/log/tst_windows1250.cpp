/*
 * Tests the windows1250 decode, canEncode and encode functions in four ways: against a
 * hand-written sample of the code page, against text they must refuse, by a round trip of all 256
 * bytes, and, where Qt can supply the code page, against Qt's own converter. Each data function
 * fills QTest rows that the test of the same name fetches by column name. Every encode check looks
 * at both the bool result and the bytes appended to the QByteArray it is given.
 */
#include "log/Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <set>

using namespace zorv;

class TestWindows1250 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Bytes and characters from the published code page, written out by hand: the Polish
    // letters, the bytes where Windows-1250 differs from Latin-1, the unassigned bytes and both
    // ends of the table.
    void byteAndCharacter_data()
    {
        // Both columns are int, so one type covers the bytes up to 0xFF and the characters up to
        // 0x2122; the test narrows them to char and char16_t.
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");

        // clang-format off
        QTest::newRow("NUL")                                 << 0x00 << 0x0000;
        QTest::newRow("A")                                   << 0x41 << 0x0041;
        QTest::newRow("DEL, the last ASCII byte")            << 0x7F << 0x007F;
        QTest::newRow("euro sign, the first byte above")     << 0x80 << 0x20AC;
        // An unassigned byte decodes to the C1 control of the same value, so no byte is lost on
        // reading, and the test also requires that control to encode back to the byte.
        QTest::newRow("unassigned 81 as its C1 control")     << 0x81 << 0x0081;
        QTest::newRow("unassigned 83 as its C1 control")     << 0x83 << 0x0083;
        QTest::newRow("low double quote")                    << 0x84 << 0x201E;
        QTest::newRow("unassigned 88 as its C1 control")     << 0x88 << 0x0088;
        QTest::newRow("S caron")                             << 0x8A << 0x0160;
        QTest::newRow("capital S acute")                     << 0x8C << 0x015A;
        QTest::newRow("capital Z acute")                     << 0x8F << 0x0179;
        QTest::newRow("unassigned 90 as its C1 control")     << 0x90 << 0x0090;
        QTest::newRow("right double quote")                  << 0x94 << 0x201D;
        QTest::newRow("en dash")                             << 0x96 << 0x2013;
        QTest::newRow("unassigned 98 as its C1 control")     << 0x98 << 0x0098;
        // 0x2122 is the highest code in the table; refused_data checks that 0x2123 just above it
        // is refused.
        QTest::newRow("trade mark, the highest character")   << 0x99 << 0x2122;
        QTest::newRow("small s acute")                       << 0x9C << 0x015B;
        QTest::newRow("small z acute")                       << 0x9F << 0x017A;
        QTest::newRow("no-break space")                      << 0xA0 << 0x00A0;
        QTest::newRow("caron")                               << 0xA1 << 0x02C7;
        QTest::newRow("capital L stroke")                    << 0xA3 << 0x0141;
        QTest::newRow("capital A ogonek")                    << 0xA5 << 0x0104;
        QTest::newRow("capital Z dot")                       << 0xAF << 0x017B;
        QTest::newRow("small l stroke")                      << 0xB3 << 0x0142;
        QTest::newRow("small a ogonek")                      << 0xB9 << 0x0105;
        QTest::newRow("small z dot")                         << 0xBF << 0x017C;
        // 0xC0 is one of the bytes whose character differs from Latin-1, so treating the bytes as
        // Latin-1 would fail this row.
        QTest::newRow("R acute where Latin-1 has A grave")   << 0xC0 << 0x0154;
        QTest::newRow("capital C acute")                     << 0xC6 << 0x0106;
        QTest::newRow("capital E ogonek")                    << 0xCA << 0x0118;
        QTest::newRow("capital N acute")                     << 0xD1 << 0x0143;
        QTest::newRow("capital O acute")                     << 0xD3 << 0x00D3;
        QTest::newRow("small r acute where Latin-1 has a grave") << 0xE0 << 0x0155;
        QTest::newRow("small c acute")                       << 0xE6 << 0x0107;
        QTest::newRow("small e ogonek")                      << 0xEA << 0x0119;
        QTest::newRow("small n acute")                       << 0xF1 << 0x0144;
        QTest::newRow("small o acute")                       << 0xF3 << 0x00F3;
        QTest::newRow("dot above, the last byte")            << 0xFF << 0x02D9;
        // clang-format on
    }

    void byteAndCharacter()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        // The cast keeps the low eight bits, so bytes 0x80 to 0xFF land in the array with the
        // right value even where char is signed.
        const QByteArray oneByte(1, static_cast<char>(byte));
        // Every expected character lies in the Basic Multilingual Plane, so one UTF-16 unit holds
        // it.
        const QString oneCharacter(QChar(static_cast<char16_t>(character)));

        QCOMPARE(windows1250::decode(oneByte), oneCharacter);
        QVERIFY(windows1250::canEncode(oneCharacter));
        // The non-empty prefix shows that encode keeps what the array already held: for row "A"
        // the result must be "QSO: A", not "A".
        QByteArray bytes("QSO: "); // encode appends
        QVERIFY(windows1250::encode(oneCharacter, bytes));
        QCOMPARE(bytes, QByteArray("QSO: ") + oneByte);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");

        // clang-format off
        QTest::newRow("Cyrillic letter")                              << QStringLiteral("Жук");
        // The three rows below name characters whose Latin-1 byte carries a different character
        // here, so writing them as that byte would silently change the text.
        QTest::newRow("A grave, whose Latin-1 byte holds R acute")    << QString(QChar(0x00C0));
        QTest::newRow("C1 control 80, whose byte holds the euro")     << QString(QChar(0x0080));
        QTest::newRow("yen sign, whose Latin-1 byte holds A ogonek")  << QString(QChar(0x00A5));
        QTest::newRow("the character after trade mark")               << QString(QChar(0x2123));
        QTest::newRow("replacement character")                        << QString(QChar(0xFFFD));
        // Lone surrogate halves are refused like any other character the code page lacks.
        QTest::newRow("first half of a surrogate pair alone")         << QString(QChar(0xD83D));
        QTest::newRow("second half of a surrogate pair alone")        << QString(QChar(0xDE00));
        QTest::newRow("emoji, a whole surrogate pair")                << QStringLiteral("😀");
        // One character the code page lacks makes the whole string refused, although the Polish
        // letters before it would encode.
        QTest::newRow("Polish line ending in a Cyrillic letter")      << QStringLiteral("Łódź ż Ж");
        // clang-format on
    }

    void refused()
    {
        QFETCH(QString, text);
        QVERIFY(!windows1250::canEncode(text));
        QByteArray bytes;
        // Only the false result is checked here; the test makes no claim about what the array
        // holds after a refusal.
        QVERIFY(!windows1250::encode(text, bytes));
    }

    // Each of the 256 bytes stands for a character of its own, so any file read and written
    // again keeps its bytes.
    void everyByteReadsBackToItself()
    {
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all += static_cast<char>(byte);
        const QString text = windows1250::decode(all);
        // 256 characters, all distinct, show that decoding maps no two bytes to the same
        // character, which is what lets encoding recover each byte.
        QCOMPARE(text.size(), 256);
        QCOMPARE(std::set<QChar>(text.begin(), text.end()).size(), std::size_t(256));
        QVERIFY(windows1250::canEncode(text));
        QByteArray bytes;
        QVERIFY(windows1250::encode(text, bytes));
        // For example, byte 0x81 decodes to U+0081, which encodes back to 0x81, so the bytes come
        // back in order.
        QCOMPARE(bytes, all);
    }

    // Where Qt has the code page through ICU (Debian's build has), every byte and every
    // character of the Basic Multilingual Plane must come out as ICU has them.
    void agreesWithIcu()
    {
        // Stateless makes each decode call independent of the previous one.
        QStringDecoder icuDecoder("windows-1250", QStringDecoder::Flag::Stateless);
        // Without the code page in Qt, the test is reported as skipped rather than failed.
        if (!icuDecoder.isValid())
            QSKIP("This Qt knows no Windows-1250 of its own (it was built without ICU)");
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray oneByte(1, static_cast<char>(byte));
            QCOMPARE(windows1250::decode(oneByte), icuDecoder.decode(oneByte));
        }
        // An encoder's error stays once set, so each refused character needs a new one.
        auto icuEncoder =
            std::make_unique<QStringEncoder>("windows-1250", QStringEncoder::Flag::Stateless);
        // Every UTF-16 code unit is tried alone, surrogate halves included, so both converters
        // must agree on what they refuse as well as on what they write.
        for (int code = 0; code < 0x10000; ++code) {
            const QChar c(static_cast<char16_t>(code));
            const QByteArray icuBytes = icuEncoder->encode(QStringView(&c, 1));
            const bool icuHolds = !icuEncoder->hasError();
            QByteArray bytes;
            const bool held = windows1250::encode(QStringView(&c, 1), bytes);
            // On a mismatch the message gives the code unit in hexadecimal.
            QVERIFY2(held == icuHolds, qPrintable(QString::number(code, 16)));
            // The bytes are compared only when both converters accept the character.
            if (held)
                QCOMPARE(bytes, icuBytes);
            else
                icuEncoder = std::make_unique<QStringEncoder>("windows-1250",
                                                              QStringEncoder::Flag::Stateless);
        }
    }
};

QTEST_GUILESS_MAIN(TestWindows1250)
#include "tst_windows1250.moc"
