/*
 * Tests the log file codec: writeLinesAtomically writes lines as Windows-1250 with CR LF after
 * each, and leaves the old file as it was when a line cannot be encoded or the write fails, while
 * decodeLines turns file bytes back into lines, accepting CR LF, LF or CR and reading each line as
 * UTF-8 or Windows-1250. init gives each test a fresh temporary directory. The failure tests check
 * the outcome returned, the old file's bytes and that no other file remains in the directory.
 * readWholeFile is checked at the end for an existing and a missing file.
 */
#include "log/LineCodec.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zorv;
using namespace zorv::testing;

class TestLineCodec : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Path of a file in the current test's directory; valid only after init has run.
    QString path(const char *name) const { return dir_->filePath(QLatin1String(name)); }

private Q_SLOTS:
    // Runs before every test function; replacing the pointer destroys the previous QTemporaryDir,
    // which removes its directory.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void polishLettersAreWindows1250OnDisk()
    {
        const QString name = path("log.cbr");
        // The empty second line still gets its own CR LF, so two lines end in two line ends.
        QCOMPARE(writeLinesAtomically(name, {QStringLiteral("Łódź ąęśćżźńó"), QString()}).kind,
                 SaveOutcome::Saved);
        const QByteArray bytes = fileBytes(name);
        // Compared as hex text so that a mismatch shows which byte differs; 13 characters plus two
        // CR LF pairs give 17 bytes, one byte per letter.
        QCOMPARE(bytes.toHex(' '),
                 QByteArray("a3 f3 64 9f 20 b9 ea 9c e6 bf 9f f1 f3 0d 0a 0d 0a"));
        // Reading the written bytes back gives the same lines, so for text the code page holds,
        // write and decode undo each other.
        QCOMPARE(decodeLines(bytes), QStringList({"Łódź ąęśćżźńó", ""}));
    }

    void characterOutsideTheCodePageRefusesTheWholeFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        // refused is the 0-based index of the line the outcome must name, e.g. 2 for the third
        // line.
        QTest::addColumn<int>("refused");

        const QString halfPair(QChar(0xD83D)); // the first half of an emoji's surrogate pair
        // clang-format off
        QTest::newRow("Cyrillic in the last line")                                   << QStringList{"ok", "ok", QStringLiteral("Жук")}              << 2;
        QTest::newRow("half of a surrogate pair ending the last line")               << QStringList{"ok", QStringLiteral("ł12") + halfPair}         << 1;
        QTest::newRow("call with a Polish letter and half a pair, the last line")    << QStringList{"ok", QStringLiteral("CALL ł") + halfPair}      << 1;
        // A lone half of a pair is refused even when the rest of its line is ASCII and the lines
        // after it encode, so the check looks at every line, not only the last.
        QTest::newRow("half of a surrogate pair alone in an ASCII line")             << QStringList{QStringLiteral("CALL ") + halfPair, "ok"}       << 0;
        QTest::newRow("half of a surrogate pair ending a line before an ASCII line") << QStringList{QStringLiteral("NAME: Jan ł") + halfPair, "ok"} << 0;
        QTest::newRow("half of a surrogate pair ending a line before a Polish line") << QStringList{QStringLiteral("NAME: Jan ł") + halfPair, QStringLiteral("ł")} << 0;
        // clang-format on
    }

    // Refused before anything is written: the old file stays as it was.
    void characterOutsideTheCodePageRefusesTheWholeFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, refused);
        const QString name = path("log.cbr");
        // The old file is written raw first, so the later comparison proves the refused save did
        // not touch it.
        QVERIFY(writeBytes(name, "old\r\n"));
        const SaveOutcome outcome = writeLinesAtomically(name, lines);
        QCOMPARE(outcome.kind, SaveOutcome::UnencodableLine);
        QCOMPARE(outcome.line, refused);
        QCOMPARE(fileBytes(name), QByteArray("old\r\n"));
        // Hidden files are listed too, so any stray file left beside the log, hidden or not, fails
        // the comparison.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.cbr"});
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        // clang-format off
        QTest::newRow("CR LF")                                              << QByteArray("a\r\nb\r\n")                                   << QStringList{"a", "b"};
        QTest::newRow("LF only")                                            << QByteArray("a\nb\n")                                       << QStringList{"a", "b"};
        QTest::newRow("CR only")                                            << QByteArray("a\rb\r")                                       << QStringList{"a", "b"};
        // Without a final line end the last text still counts as a line; with one, no empty line
        // follows, as the CR LF row shows.
        QTest::newRow("no final line end")                                  << QByteArray("a\r\nb")                                       << QStringList{"a", "b"};
        // Zero bytes decode to one empty line, not to an empty list.
        QTest::newRow("empty file gives one empty line")                    << QByteArray()                                               << QStringList{""};
        QTest::newRow("empty lines kept")                                   << QByteArray("\r\n\r\nx")                                    << QStringList{"", "", "x"};
        QTest::newRow("UTF-8 with byte-order mark")                         << QByteArray("\xef\xbb\xbf\xc5\x81\xc3\xb3\x64\xc5\xba\r\n") << QStringList{"Łódź"};
        // Bytes that are not valid UTF-8 are read as Windows-1250.
        QTest::newRow("invalid UTF-8 read as Windows-1250")                 << QByteArray("\xa3\xf3\x64\x9f\r\n")                         << QStringList{"Łódź"};
        // These bytes happen to form valid UTF-8, yet the expected text is the Windows-1250
        // reading, so being valid UTF-8 alone does not decide the encoding.
        QTest::newRow("Windows-1250 capitals that are valid UTF-8")         << QByteArray("NAME: JAN D\xd3\xa3\r\n")                      << QStringList{"NAME: JAN DÓŁ"};
        QTest::newRow("UTF-8 of letters no log holds read as Windows-1250") << QByteArray("\xd0\x96\r\n")                                 << QStringList{"Đ–"};
        // The length 5 is given because the literal holds a NUL, which would end a plain C string.
        QTest::newRow("NUL bytes stay in the line")                         << QByteArray("a\0b\r\n", 5)                                  << QStringList{QString::fromUtf8("a\0b", 3)};
        // clang-format on
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeLines(bytes), lines);
    }

    // A big file is decoded in two halves at once, split near its middle: whatever stands at
    // the middle, the lines are those of the file read as one.
    void bigFileDecodedInHalves_data()
    {
        QTest::addColumn<int>("fillerLines"); // before the middle bytes, and as many after
        QTest::addColumn<QByteArray>("middle");
        QTest::addColumn<QStringList>("middleLines");

        const QByteArray bom("\xef\xbb\xbf");
        const QByteArray lodz("\xc5\x81\xc3\xb3\x64\xc5\xba");
        // clang-format off
        QTest::newRow("CR LF across the middle")                    << 8000 << QByteArray("abc\r\nde\r\n")                     << QStringList{"abc", "de"};
        QTest::newRow("CR alone at the middle")                     << 8000 << QByteArray("abc\rde\r\n")                       << QStringList{"abc", "de"};
        // A byte-order mark that is not at the start of the file stays in the line as U+FEFF, as
        // it would if the file were read in one piece.
        QTest::newRow("byte-order mark opening the second half")    << 8000 << "ab\r\n" + bom + lodz + "\r\n"                   << QStringList{"ab", QChar(0xFEFF) + QStringLiteral("Łódź")};
        QTest::newRow("Windows-1250 line in the second half")       << 8000 << QByteArray("ab\r\n\xa3\xf3\x64\x9f\r\n")           << QStringList{"ab", "Łódź"};
        // No filler, so the middle falls inside this single 300 KiB line, and the halves must not
        // cut it in two.
        QTest::newRow("one line longer than half the file")         << 0    << QByteArray(300 * 1024, 'x') + "\r\n"             << QStringList{QString(300 * 1024, u'x')};
        // clang-format on
    }

    void bigFileDecodedInHalves()
    {
        QFETCH(int, fillerLines);
        QFETCH(QByteArray, middle);
        QFETCH(QStringList, middleLines);
        QByteArray filler;
        QStringList fillerText;
        for (int i = 0; i < fillerLines; ++i) {
            // Equal filler before and after puts the middle bytes at the centre of the file; the
            // six-digit index keeps every filler line distinct.
            const QString line = QStringLiteral("QSO: filler %1").arg(i, 6, 10, QLatin1Char('0'));
            // Filler is ASCII, so toLatin1 gives the same bytes under either encoding the decoder
            // may pick.
            filler += line.toLatin1() + "\r\n";
            fillerText << line;
        }
        QCOMPARE(decodeLines(filler + middle + filler), fillerText + middleLines + fillerText);
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        const QString name = path("log.cbr");
        // The five bytes of the old file fit under the limit set below; the 1000 longer lines do
        // not.
        QCOMPARE(writeLinesAtomically(name, {QStringLiteral("old")}).kind, SaveOutcome::Saved);
        QStringList longer;
        for (int i = 0; i < 1000; ++i)
            longer << QStringLiteral("QSO: a line longer than the old file");

        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        SaveOutcome failed;
        {
            // The limit lasts only for this block, so the write fails, and the checks after the
            // block run without it.
            FileSizeLimit limit(16);
            QVERIFY(limit.ok());
            failed = writeLinesAtomically(name, longer);
        }
        QCOMPARE(failed.kind, SaveOutcome::WriteFailed);
        // A failed write must also carry an error message.
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(fileBytes(name), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.cbr"});

        const ReadResult read = readWholeFile(name);
        QVERIFY(read.ok);
        QCOMPARE(read.bytes, QByteArray("old\r\n"));
        // A missing file gives ok as false rather than ok with empty bytes.
        QVERIFY(!readWholeFile(path("missing.cbr")).ok);
    }
};

QTEST_GUILESS_MAIN(TestLineCodec)
#include "tst_linecodec.moc"
