/*
 * Feeds malformed, huge and mixed-encoding files through the Cabrillo reader and writer. Each row
 * of loadThenSave is written to a temporary file and loaded with readCabrillo, which is checked
 * for its line count, for stray CR or LF and for the restored time. It is then saved over itself
 * with writeLinesAtomically and compared byte for byte with the expected file. A refused save must
 * leave the original untouched, and a saved file must load back to the same lines.
 * loadRefusesWhatNoLogHolds checks that files past the line or character limit are refused whole.
 */
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorv;
using namespace zorv::testing;

namespace {
// The QSO line most rows reuse. Its time columns, 1507, are what the loader gives back as the
// restored time 15:07, and it carries no line end of its own.
const QByteArray Qso("QSO: 14000 CW 2003-04-05 1507 SP9ABC                   DL1XX         599    "
                     "  7");
// The trailer that ends the saved file in every row whose save goes through, whether or not the
// loaded file had one.
const QByteArray End("END-OF-LOG:\r\n");

// Bytes of every value in no order, CR and LF among them; never valid UTF-8, so every byte is
// read as the Windows-1250 character it stands for.
QByteArray binaryData(int size)
{
    // Left uninitialised because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the bytes the same on every run, and so the expected line count and saved
    // file as well.
    quint32 state = 20030405;
    for (char &byte : bytes) {
        // Linear congruential step; unsigned arithmetic wraps it modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // Only the top eight bits are kept, since the low bits of a generator with a power-of-two
        // modulus repeat with short periods.
        byte = static_cast<char>(state >> 24);
    }
    // 0xFF never occurs in valid UTF-8, so forcing it here makes the buffer invalid UTF-8 whatever
    // the generator produced.
    bytes[0] = '\xff';
    return bytes;
}

// What a save writes of a file that Windows-1250 reads byte for byte: its lines, split at CR LF,
// CR or LF, each ended by CR LF, then the END-OF-LOG: line.
QByteArray savedWithCrLf(QByteArray bytes, int *lineCount)
{
    // CR LF is collapsed first. Replacing lone CRs before that would turn "a\r\nb" into "a\n\nb",
    // three lines instead of two.
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    // A last line without an end still counts, so it is closed before counting; "a\nb" becomes
    // "a\nb\n", two lines.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    *lineCount = static_cast<int>(bytes.count('\n'));
    // Only LFs remain at this point, so each one becomes exactly one CR LF.
    return bytes.replace("\n", "\r\n") + End;
}
} // namespace

// Runs the load-then-save round trips and the size-limit refusals as Qt Test slots.
class TestHostileFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each file is loaded, then saved at once over itself, as a listener would.
    void loadThenSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("restoredTime"); // empty when nothing is restored
        QTest::addColumn<QByteArray>("saved");     // the file after the save, when it is saved
        QTest::addColumn<int>("refusedLine");      // -1 when the save goes through

        // Filled by savedWithCrLf with the number of lines the binary row should load as.
        int lines = 0;
        const QByteArray binary = binaryData(64 * 1024);
        const QByteArray binarySaved = savedWithCrLf(binary, &lines);
        // A char array keeps the embedded NULs. sizeof less one drops only the terminator the
        // literal adds, whereas building from a plain pointer would stop at the first NUL.
        static const char nulText[] =
            "START-OF-LOG: 3.0\r\n\0\0\0\r\nQSO: 14000 CW 2003-04-05 1507 DL\0X\r\n";
        const QByteArray nul(nulText, sizeof nulText - 1);
        // The nine-character prefix plus left(99,991) gives a line of exactly 100,000 single-byte
        // characters. The 8000 copies of the 13-byte phrase run past that length, so left() has
        // enough to cut.
        const QByteArray longPolish =
            "SOAPBOX: " +
            QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ").repeated(8000).left(100000 - 9) +
            "\r\n" + Qso + "\r\n";
        // Padded with A to exactly 100,000 characters; it is the only line of the file and so also
        // the last.
        const QByteArray longQso = Qso + QByteArray(100000 - Qso.size(), 'A') + "\r\n";
        // 999,999 short lines plus the QSO line make exactly 1,000,000 lines. The trailing
        // END-OF-LOG: is not counted among them and comes back once on save, so the saved file
        // equals the input.
        const QByteArray million =
            QByteArray("SP9ABC 599 1\r\n").repeated(1000 * 1000 - 1) + Qso + "\r\n" + End;
        const QByteArray cyrillic =
            QByteArray("START-OF-LOG: 3.0\r\nSOAPBOX: \xd0\x96\xd1\x83\xd0\xba\r\n") + Qso;

        // clang-format off
        QTest::newRow("binary data")                                           << binary                                                         << lines       << QString() << binarySaved                                                        << -1;
        // Header, NUL-only line and QSO line make three lines; they are saved with the NULs in
        // place.
        QTest::newRow("NUL bytes inside lines")                                << nul                                                            << 3           << "15:07"   << nul + End                                                          << -1;
        QTest::newRow("Windows-1250 line of 100,000 characters")               << longPolish                                                     << 2           << "15:07"   << longPolish + End                                                   << -1;
        QTest::newRow("QSO line of 100,000 characters last")                   << longQso                                                        << 1           << "15:07"   << longQso + End                                                      << -1;
        // The save supplies the missing CR LF before the trailer.
        QTest::newRow("no line end at all")                                    << Qso                                                            << 1           << "15:07"   << Qso + "\r\n" + End                                                 << -1;
        // A bare byte-order mark loads as one empty line, and the mark is not written back.
        QTest::newRow("only a byte-order mark")                                << QByteArray("\xef\xbb\xbf")                                     << 1           << QString() << "\r\n" + End                                                       << -1;
        // The END-OF-LOG: in the input is not among the two loaded lines, and CR-only ends become
        // CR LF.
        QTest::newRow("Polish Windows-1250 with CR-only line ends")            << "NAME: \xa3\xf3\x64\x9f\r" + Qso + "\rEND-OF-LOG:\r"           << 2           << "15:07"   << "NAME: \xa3\xf3\x64\x9f\r\n" + Qso + "\r\n" + End                  << -1;
        // This row saves to the same bytes as the row above: the UTF-8 input is written back in
        // the single-byte encoding.
        QTest::newRow("Polish UTF-8 with LF-only line ends")                   << "NAME: \xc5\x81\xc3\xb3\x64\xc5\xba\n" + Qso + "\n"            << 2           << "15:07"   << "NAME: \xa3\xf3\x64\x9f\r\n" + Qso + "\r\n" + End                  << -1;
        // The byte-order mark is dropped, and the UTF-8 text is saved in the single-byte encoding.
        QTest::newRow("UTF-8 with a byte-order mark")                          << "\xef\xbb\xbfNAME: Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85\r\n" + Qso + "\r\nEND-OF-LOG:\r\n" << 2 << "15:07" << "NAME: Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9\r\n" + Qso + "\r\n" + End << -1;
        QTest::newRow("1,000,000 short lines")                                 << million                                                        << 1000 * 1000 << "15:07"   << million                                                            << -1;

        // Valid UTF-8 of letters no log holds is read as Windows-1250: the same bytes go back.
        QTest::newRow("UTF-8 Cyrillic saved back unchanged")                   << cyrillic                                                       << 3           << "15:07"   << cyrillic + "\r\n" + End                                            << -1;
        // A four-byte sequence beyond 16 bits passes through unchanged, and the empty second line
        // is kept. With no QSO line, nothing is restored.
        QTest::newRow("UTF-8 beyond 16 bits saved back unchanged")             << QByteArray("START-OF-LOG: 3.0\n\nSOAPBOX: \xf0\x9f\x93\xbb\n") << 3           << QString() << QByteArray("START-OF-LOG: 3.0\r\n\r\nSOAPBOX: \xf0\x9f\x93\xbb\r\n") + End << -1;
        // The load accepts this file, but the save refuses the line that carries the mark, index 1
        // counting from zero, and writes nothing.
        QTest::newRow("byte-order mark inside UTF-8 text refused at its line") << QByteArray("NAME: Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\n\xef\xbb\xbfSOAPBOX: x\r\n") << 2 << QString() << QByteArray()                                           << 1;
        // clang-format on
    }

    // Writes the row's bytes and loads them, then saves the loaded lines over the same file.
    // Unless the save is refused, it loads again to check that the saved file gives the same
    // lines.
    void loadThenSave()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lineCount);
        QFETCH(QString, restoredTime);
        QFETCH(QByteArray, saved);
        QFETCH(int, refusedLine);

        // The temporary folder, with the file in it, is removed when the test returns.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("log.cbr"));
        QVERIFY(writeBytes(name, bytes));

        const LoadOutcome loaded = readCabrillo(name);
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines.size(), lineCount);
        // Whatever line ends the file used, no loaded line may keep a CR or LF.
        for (const QString &line : loaded.lines)
            QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        // A restore is expected exactly when the row names a time.
        QCOMPARE(loaded.restore.has_value(), !restoredTime.isEmpty());
        if (loaded.restore)
            QCOMPARE(loaded.restore->time, restoredTime);

        const SaveOutcome outcome = writeLinesAtomically(name, linesForSave(loaded.lines));
        if (refusedLine >= 0) {
            QCOMPARE(outcome.kind, SaveOutcome::UnencodableLine);
            QCOMPARE(outcome.line, refusedLine);
            // A refused save must leave the original bytes on disk as they were.
            QCOMPARE(fileBytes(name), bytes);
            return;
        }
        QCOMPARE(outcome.kind, SaveOutcome::Saved);
        QCOMPARE(fileBytes(name), saved);
        const LoadOutcome reloaded = readCabrillo(name);
        QVERIFY(reloaded.ok);
        // The saved file must load back to the same lines, so saving again would write the same
        // bytes.
        QCOMPARE(reloaded.lines, loaded.lines);
    }

    // A file holding more than a log can is refused whole, never loaded in part; a file too
    // large for any log is refused before it is read.
    void loadRefusesWhatNoLogHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sparseSize"); // the file grown to this size with a hole, or 0

        // clang-format off
        QTest::newRow("1,000,001 short lines") << QByteArray("SP9ABC 599 1\r\n").repeated(1000 * 1000 + 1) << qint64(0);
        // 3 × 128 MiB plus 2,000,007 bytes, well past 134,217,728 characters.
        QTest::newRow("a file larger than any log") << Qso << qint64(3 * (qint64(128) << 20) + 2 * 1000 * 1000 + 7);
        // clang-format on
    }

    void loadRefusesWhatNoLogHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparseSize);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("log.cbr"));
        QVERIFY(writeBytes(name, bytes));
        // QFile::resize extends the file with zero bytes; on file systems that support holes,
        // little is actually written.
        if (sparseSize > 0)
            QVERIFY(QFile::resize(name, sparseSize));

        const LoadOutcome loaded = readCabrillo(name);
        QVERIFY(!loaded.ok);
        QVERIFY(loaded.tooLarge);
        // Both rows expect the same message, which names both limits whichever one was crossed.
        QCOMPARE(loaded.error, QStringLiteral("the file holds more than a log can: 1000000 lines, "
                                              "134217728 characters"));
        // A refused file yields no lines at all, not a partial load.
        QVERIFY(loaded.lines.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
