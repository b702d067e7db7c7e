// cbr2adi against the program's own export: for the same Cabrillo file, readCabrillo,
// adifFileLines and writeAdif must give the very bytes cbr2adi writes, whatever the block size
// it reads with, and refuse the same files.

#include "adif/AdifRecord.h"
#include "bench/LogGenerator.h"
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace zorv;

namespace {
// The three byte forms a test file is built in; Utf8WithMark is UTF-8 preceded by the byte-order
// mark EF BB BF.
enum class Bytes { Windows1250, Utf8, Utf8WithMark };

// The log of the generator with a few calls holding letters beyond ASCII, as typed ones may.
QStringList sampleLines(const QString &oddCall)
{
    // The END-OF-LOG line is appended before the loop, and the loop stops short of the last line,
    // so the end marker is never changed.
    QStringList lines = bench::generateLogLines(400);
    lines << QStringLiteral("END-OF-LOG:");
    for (int i = 20; i < lines.size() - 1; i += 97) {
        if (lines.at(i).startsWith(QLatin1String("QSO:")))
            lines[i].replace(qso::Call2.first - 1, oddCall.size(), oddCall);
    }
    return lines;
}

// The bytes of lines, each ended by the next of lineEnds in turn.
QByteArray fileBytes(const QStringList &lines, Bytes bytes, const QList<QByteArray> &lineEnds)
{
    // Windows-1250 files are built only from the Polish sample, whose letters the code page holds.
    // The Cyrillic sample is only ever written as UTF-8.
    QStringEncoder codePage("windows-1250");
    // The mark goes in front of the first line only; the two-mark and mid-file-mark rows add
    // theirs separately.
    QByteArray file = bytes == Bytes::Utf8WithMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (int i = 0; i < lines.size(); ++i) {
        file += bytes == Bytes::Windows1250 ? QByteArray(codePage.encode(lines.at(i)))
                                            : lines.at(i).toUtf8();
        file += lineEnds.at(i % lineEnds.size());
    }
    return file;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    // An output that cannot be opened reads as "(no file)", so a missing file never equals an
    // empty expected one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

bool write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // True only when the file opened and every byte went in.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Each row's Cabrillo file goes two ways: through the program's own readCabrillo and adifFileLines
// into writeLinesAtomically, and through the cbr2adi executable named by CBR2ADI. The two results
// must agree byte for byte, or both must refuse at the same line.
class TestCbr2adi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void givesTheBytesOfTheProgramsExport_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("refusedLine"); // the ADIF line that cannot be written, 0 for none

        // The Polish call's letters all lie in Windows-1250. The Cyrillic call's letters do not,
        // which the "read as Windows-1250" row relies on.
        const QStringList polish = sampleLines(QStringLiteral("SQ9ŻÓŁW"));
        const QStringList cyrillic = sampleLines(QStringLiteral("ЖУК"));
        const QList<QByteArray> mixed{"\r\n", "\n", "\r\n", "\r", "\n"};
        QByteArray markInside = fileBytes(polish, Bytes::Utf8, mixed);
        // The mark lands just after the first LF that precedes a QSO line, so it starts a QSO line
        // rather than the file.
        markInside.insert(markInside.indexOf("\nQSO:") + 1, "\xEF\xBB\xBF");
        QByteArray brokenAtEnd = fileBytes(polish, Bytes::Utf8, mixed);
        // Three bytes come off the end, then a lone B3 byte and CR LF go on, so exactly one byte
        // breaks UTF-8 in an otherwise UTF-8 file.
        brokenAtEnd.chop(3);
        brokenAtEnd += "\xB3\r\n"; // Windows-1250 "ł": the whole file is not UTF-8
        // --freq takes no value. The value lambda takes the item after a name, so "Zawody
        // Łączności" becomes the comment and "SP9ŻAB" the operator.
        const QStringList everyOption{"--freq", "--comment", "Zawody Łączności", "--operator",
                                      "SP9ŻAB"};
        // A file's UTF-8 that Windows-1250 cannot hold is read as Windows-1250, so only a
        // dialog's text can be refused: it goes into every record, the first at line 4, after the
        // three lines of the ADIF header.
        // clang-format off
        QTest::newRow("Windows-1250, CR LF")                            << fileBytes(polish, Bytes::Windows1250, {"\r\n"})                 << QStringList()                    << 0;
        QTest::newRow("Windows-1250, LF, CR LF and CR alone")           << fileBytes(polish, Bytes::Windows1250, mixed)                    << QStringList()                    << 0;
        // The third end, CR CR LF LF, puts empty lines into the file, and pairs CR with LF in
        // several ways.
        QTest::newRow("Windows-1250, empty lines between CR and LF")    << fileBytes(polish, Bytes::Windows1250, {"\r", "\n", "\r\r\n\n"}) << QStringList()                    << 0;
        // chopped(1) drops the final LF, so the last line ends at the end of the file.
        QTest::newRow("Windows-1250, no final line end")                << fileBytes(polish, Bytes::Windows1250, {"\n"}).chopped(1)        << QStringList()                    << 0;
        QTest::newRow("UTF-8, mixed line ends")                         << fileBytes(polish, Bytes::Utf8, mixed)                           << QStringList()                    << 0;
        QTest::newRow("UTF-8 with a byte-order mark")                   << fileBytes(polish, Bytes::Utf8WithMark, {"\r\n"})                << QStringList()                    << 0;
        QTest::newRow("UTF-8 with two byte-order marks")                << QByteArray("\xEF\xBB\xBF") + fileBytes(polish, Bytes::Utf8WithMark, {"\n"}) << QStringList()        << 0;
        QTest::newRow("UTF-8 with a byte-order mark before a QSO line") << markInside                                                      << QStringList()                    << 0;
        QTest::newRow("UTF-8 but for one byte in the last line")        << brokenAtEnd                                                     << QStringList()                    << 0;
        QTest::newRow("every option of the dialog")                     << fileBytes(polish, Bytes::Windows1250, mixed)                    << everyOption                      << 0;
        // Even an empty file must load, and both exports must agree on what it gives.
        QTest::newRow("empty file")                                     << QByteArray()                                                    << QStringList()                    << 0;
        QTest::newRow("only a byte-order mark")                         << QByteArray("\xEF\xBB\xBF")                                      << QStringList()                    << 0;
        QTest::newRow("UTF-8 Cyrillic call read as Windows-1250")       << fileBytes(cyrillic, Bytes::Utf8, {"\n"})                        << QStringList()                    << 0;
        QTest::newRow("comment beyond Windows-1250 refused")            << fileBytes(polish, Bytes::Windows1250, {"\r\n"})                 << QStringList{"--comment", "Жук"}  << 4;
        QTest::newRow("operator beyond Windows-1250 refused")           << fileBytes(polish, Bytes::Windows1250, {"\r\n"})                 << QStringList{"--operator", "ЖУК"} << 4;
        // clang-format on
    }

    // Builds the expected ADIF the way the program does, then runs cbr2adi once per block size,
    // each time against a fresh output file.
    void givesTheBytesOfTheProgramsExport()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, options);
        QFETCH(int, refusedLine);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cbr = dir.filePath(QStringLiteral("log.cbr"));
        QVERIFY(write(cbr, input));

        // The program's export: Load, then the ADIF dialog.
        const LoadOutcome loaded = readCabrillo(cbr);
        // Every row must load, including the empty and broken ones; refusal is only ever expected
        // at export.
        QVERIFY(loaded.ok);
        AdifOptions adif;
        adif.withFrequency = options.contains(QLatin1String("--freq"));
        // Returns the item after a name, or an empty string when the name is absent; every row
        // that names an option also gives it a value.
        const auto value = [&options](const char *name) {
            const qsizetype at = options.indexOf(QLatin1String(name));
            return at < 0 ? QString() : options.at(at + 1);
        };
        adif.comment = value("--comment");
        adif.operatorCall = value("--operator");
        const QString expected = dir.filePath(QStringLiteral("expected.adi"));
        // The expected file is written with the same writer the program saves with, so refusal is
        // judged by the same rule cbr2adi must follow.
        const SaveOutcome saved = writeLinesAtomically(expected, adifFileLines(loaded.lines, adif));
        if (refusedLine == 0) {
            QCOMPARE(saved.kind, SaveOutcome::Saved);
        } else {
            QCOMPARE(saved.kind, SaveOutcome::UnencodableLine);
            // saved.line counts from 0, while refusedLine counts from 1, hence the added one.
            QCOMPARE(saved.line + 1, refusedLine);
        }

        // Blocks of a byte and of a few bytes cut every line and every CR LF somewhere.
        for (const char *blockSize : {"", "1", "2", "7", "100", "4096"}) {
            // The empty block size runs cbr2adi without --block-size, so its default read is
            // covered too. Its output file is named "out-.adi".
            const QString output = dir.filePath(QStringLiteral("out-%1.adi").arg(blockSize));
            // Every output starts with older bytes, so a refused run can be shown to leave the
            // file as it was.
            const QByteArray before("an older file");
            QVERIFY(write(output, before));
            QStringList arguments = options;
            if (*blockSize)
                arguments << QStringLiteral("--block-size") << QLatin1String(blockSize);
            arguments << cbr << output;
            QProcess process;
            process.start(QStringLiteral(CBR2ADI), arguments);
            // A run that hangs past 30 seconds fails the row instead of blocking the test.
            QVERIFY(process.waitForFinished(30000));
            const QByteArray errors = process.readAllStandardError();
            if (refusedLine == 0) {
                QCOMPARE(process.exitCode(), 0);
                // The block size goes into the failure message to show which read broke.
                QVERIFY2(contents(output) == contents(expected), blockSize);
            } else {
                QCOMPARE(process.exitCode(), 1);
                QCOMPARE(QString::fromUtf8(errors),
                         QStringLiteral("cbr2adi: %1 not written: line %2 holds a character "
                                        "Windows-1250 cannot hold\n")
                             .arg(output)
                             .arg(refusedLine));
                // The refused run must leave exactly the older bytes, not a partial or empty file.
                QCOMPARE(contents(output), before);
            }
        }
    }

    // A missing input must end with exit code 1 and a "cannot read" message, and the existing
    // output must keep its bytes.
    void unreadableInputLeavesTheOutputAlone()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.adi"));
        QVERIFY(write(output, "kept"));
        QProcess process;
        process.start(QStringLiteral(CBR2ADI),
                      {dir.filePath(QStringLiteral("missing.cbr")), output});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("cannot read"));
        QCOMPARE(contents(output), QByteArray("kept"));
    }
};

// Runs the tests under a QCoreApplication; no window is needed.
QTEST_GUILESS_MAIN(TestCbr2adi)
#include "tst_cbr2adi.moc"
