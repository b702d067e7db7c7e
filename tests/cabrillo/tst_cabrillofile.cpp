/*
 * Tests saving and loading Cabrillo logs through linesForSave, writeLinesAtomically and
 * readCabrillo, each test in a fresh temporary folder. Saves are checked byte for byte: lines end
 * in CR LF, exactly one END-OF-LOG: line closes the file, and saving twice gives the same bytes.
 * Loading drops exact END-OF-LOG: lines and is expected to restore band, mode, date and time from
 * a trailing QSO line, and nothing when a header or comment line is last. A failed or refused save
 * must leave any earlier file as it was and no stray file behind.
 */
#include "cabrillo/CabrilloFile.h"
#include "cabrillo/HeaderBlock.h"
#include "log/LineCodec.h"
#include "log/QsoLine.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zorv;
using namespace zorv::testing;

namespace {
// Three QSO lines in the fixed column layout; the last, 14000 CW at 1507, is the one a load
// restores from.
const QString Qso1 = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59     123");
const QString Qso2 = QStringLiteral(
    "QSO:  3500 CW 2003-04-05 1501 SP9ABC                   DL1XX         599      7");
const QString Qso3 = QStringLiteral(
    "QSO: 14000 CW 2003-04-05 1507 OK1AB                    G4ZZZ         599   1000");

// The twelve header rows built from only the required fields.
QStringList header()
{
    HeaderFields f;
    f.usedCall = QStringLiteral("N0CALL");
    f.claimedScore = QStringLiteral("0");
    f.name = QStringLiteral("Jan Kowalski");
    f.street = QStringLiteral("ul. Dluga 5");
    return buildHeaderBlock(f);
}

} // namespace

class TestCabrilloFile : public QObject {
    Q_OBJECT

private:
    // A fresh folder for each test, so that no test sees another's files.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const char *name) const { return dir_->filePath(QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        // init runs before every test, so replacing the pointer deletes the previous test's
        // temporary folder together with its files.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void headerAndThreeReportsByteForByte()
    {
        // Twelve header rows, three QSO lines and the END-OF-LOG: line that linesForSave appends
        // make 16.
        const QStringList log = linesForSave(header() << Qso1 << Qso2 << Qso3);
        QCOMPARE(log.size(), 16);

        const QString name = path("n0call.cbr");
        const SaveOutcome saved = writeLinesAtomically(name, log);
        QCOMPARE(saved.kind, SaveOutcome::Saved);
        QCOMPARE(fileBytes(name),
                 QByteArray("START-OF-LOG: 2.0\r\n"
                            "CONTEST: ZORV CONTEST\r\n"
                            "CALLSIGN: N0CALL\r\n"
                            "CATEGORY: SWL\r\n"
                            "CLAIMED-SCORE: 0\r\n"
                            "NAME: Jan Kowalski\r\n"
                            "E-MAIL: \r\n"
                            "ADDRESS: ul. Dluga 5\r\n"
                            "ADDRESS: \r\n"
                            "ADDRESS: \r\n"
                            "OPERATORS: \r\n"
                            "SOAPBOX: Generated for ZORV Contest by TAVRIN's software\r\n"
                            "QSO: 14000 PH 2003-04-05 1500 Q1ABC                    "
                            "Q2XYZ         59     123\r\n"
                            "QSO:  3500 CW 2003-04-05 1501 SP9ABC                   "
                            "DL1XX         599      7\r\n"
                            "QSO: 14000 CW 2003-04-05 1507 OK1AB                    "
                            "G4ZZZ         599   1000\r\n"
                            "END-OF-LOG:\r\n"));

        const LoadOutcome loaded = readCabrillo(name);
        QVERIFY(loaded.ok);
        // The loaded lines equal the lines given to linesForSave, so the END-OF-LOG: line is
        // dropped on reading.
        QCOMPARE(loaded.lines, header() << Qso1 << Qso2 << Qso3);
        QVERIFY(loaded.restore);
        // Expected from the last QSO line: 14000 gives band index 3, CW mode index 1, and 1507
        // gives the time 15:07 and minute 7.
        QCOMPARE(loaded.restore->bandIndex, 3);
        QCOMPARE(loaded.restore->modeIndex, 1);
        QCOMPARE(loaded.restore->date, QStringLiteral("2003-04-05"));
        QCOMPARE(loaded.restore->time, QStringLiteral("15:07"));
        QCOMPARE(loaded.restore->minute, 7);
    }

    void twoSavesInARowWriteTheSameFile()
    {
        const QString name = path("n0call.cbr");
        QStringList log = linesForSave(header() << Qso1);
        QCOMPARE(writeLinesAtomically(name, log).kind, SaveOutcome::Saved);
        const QByteArray first = fileBytes(name);

        // The saved lines go through linesForSave a second time; this must not add another
        // END-OF-LOG:, so the second save writes identical bytes.
        log = linesForSave(log);
        QCOMPARE(writeLinesAtomically(name, log).kind, SaveOutcome::Saved);
        QCOMPARE(fileBytes(name), first);
        QCOMPARE(log.count(EndOfLog), 1);
        QCOMPARE(log.constLast(), EndOfLog);
        QCOMPARE(first.count("END-OF-LOG:"), 1);
    }

    void reportAddedAfterASaveComesBeforeTheNewEnd()
    {
        const QString name = path("n0call.cbr");
        QStringList log = linesForSave(header() << Qso1);
        QCOMPARE(writeLinesAtomically(name, log).kind, SaveOutcome::Saved);

        // The old END-OF-LOG: now stands before the new QSO line; linesForSave must drop it and
        // append one at the very end.
        log << Qso2; // added after the save, behind the old END-OF-LOG: line
        log = linesForSave(log);
        QCOMPARE(log, header() << Qso1 << Qso2 << EndOfLog);
        QCOMPARE(writeLinesAtomically(name, log).kind, SaveOutcome::Saved);
        const QByteArray bytes = fileBytes(name);
        QCOMPARE(bytes.count("END-OF-LOG:"), 1);
        QVERIFY(bytes.endsWith(Qso1.toLatin1() + "\r\n" + Qso2.toLatin1() + "\r\nEND-OF-LOG:\r\n"));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("restored");

        // clang-format off
        QTest::newRow("END-OF-LOG: in the middle and at the end dropped") << QByteArray("START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\nQSO: 14000 CW 2003-04-05 1507 OK1AB\r\nEND-OF-LOG:\r\n") << QStringList{"START-OF-LOG: 2.0", "QSO: 14000 CW 2003-04-05 1507 OK1AB"} << true;
        // Only a line equal to END-OF-LOG: is dropped: a trailing space, lower case or a leading
        // space keeps the line, and a last line without a line end is still read.
        QTest::newRow("only exact END-OF-LOG: lines dropped")             << QByteArray("END-OF-LOG: \r\nend-of-log:\r\n END-OF-LOG:\r\nEND-OF-LOG:") << QStringList{"END-OF-LOG: ", "end-of-log:", " END-OF-LOG:"} << false;
        QTest::newRow("header only restores nothing")                     << QByteArray("START-OF-LOG: 2.0\r\nSOAPBOX: x\r\nEND-OF-LOG:\r\n") << QStringList{"START-OF-LOG: 2.0", "SOAPBOX: x"}                  << false;
        QTest::newRow("QSO line followed by a comment restores nothing")  << QByteArray("QSO: 14000 CW 2003-04-05 1507 OK1AB\r\nkoniec\r\n")  << QStringList{"QSO: 14000 CW 2003-04-05 1507 OK1AB", "koniec"}    << false;
        // An empty file reads as one empty line, not as an empty list; only dropped END-OF-LOG:
        // lines give an empty log, as the next row shows.
        QTest::newRow("empty file gives one empty line")                  << QByteArray()                                                     << QStringList{""}                                                 << false;
        QTest::newRow("nothing but END-OF-LOG: gives an empty log")       << QByteArray("END-OF-LOG:\r\nEND-OF-LOG:\r\n")                     << QStringList()                                                   << false;
        // Bare LF line ends are accepted, and a file holding valid UTF-8 is expected to load as
        // UTF-8.
        QTest::newRow("UTF-8 file with Polish letters")                   << QByteArray("NAME: \xc5\x81\xc3\xb3\x64\xc5\xba\nQSO: 14000 CW 2003-04-05 1507 SP9\xc5\x81\n") << QStringList{"NAME: Łódź", "QSO: 14000 CW 2003-04-05 1507 SP9Ł"} << true;
        // clang-format on
    }

    void load()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, restored);

        const QString name = path("log.cbr");
        QVERIFY(writeBytes(name, bytes));
        const LoadOutcome loaded = readCabrillo(name);
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines, lines);
        QCOMPARE(bool(loaded.restore), restored);
        // Every restoring row ends in the same QSO line at 1507, so each one checks 15:07.
        if (restored)
            QCOMPARE(loaded.restore->time, QStringLiteral("15:07"));
    }

    void polishLettersRoundTripInWindows1250()
    {
        const QString name = path("sp9.cbr");
        const QStringList log = linesForSave(
            {QStringLiteral("NAME: Zażółć gęślą jaźń ŁÓDŹ"), QStringLiteral("ADDRESS: Kraków")});
        QCOMPARE(writeLinesAtomically(name, log).kind, SaveOutcome::Saved);
        // The save writes Windows-1250 bytes, and the load turns those same bytes back into the
        // original text.
        QCOMPARE(fileBytes(name), QByteArray("NAME: Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 "
                                             "\xa3\xd3"
                                             "D\x8f\r\n"
                                             "ADDRESS: Krak\xf3w\r\n"
                                             "END-OF-LOG:\r\n"));
        const LoadOutcome loaded = readCabrillo(name);
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines, QStringList({QStringLiteral("NAME: Zażółć gęślą jaźń ŁÓDŹ"),
                                            QStringLiteral("ADDRESS: Kraków")}));
    }

    void characterOutsideWindows1250RefusesTheSave()
    {
        const QString name = path("n0call.cbr");
        QVERIFY(writeBytes(name, "old\r\n"));
        const QStringList log =
            linesForSave(header() << Qso1 << QStringLiteral("SOAPBOX: Жук") << Qso2);

        // The refusal names the soapbox row counted from 0: header rows 0 to 11, Qso1 at 12, the
        // soapbox at 13.
        const SaveOutcome refused = writeLinesAtomically(name, log);
        QCOMPARE(refused.kind, SaveOutcome::UnencodableLine);
        QCOMPARE(refused.line, 13);
        // The refused save leaves the existing file untouched, and at a new name it creates none.
        QCOMPARE(fileBytes(name), QByteArray("old\r\n"));

        QCOMPARE(writeLinesAtomically(path("new.cbr"), log).kind, SaveOutcome::UnencodableLine);
        QVERIFY(!QFile::exists(path("new.cbr")));
    }

    void failingWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");

        // clang-format off
        QTest::newRow("folder that does not exist") << "missing/n0call.cbr";
        // old.cbr is written as a regular file before the save, so a path through it cannot be
        // opened.
        QTest::newRow("parent is a regular file")   << "old.cbr/n0call.cbr";
        // The test creates this folder first, so the target name is taken by a directory.
        QTest::newRow("target is a folder")         << "folder";
        // clang-format on
    }

    void failingWriteKeepsTheOldFile()
    {
        QFETCH(QString, target);
        const QString old = path("old.cbr");
        QVERIFY(writeBytes(old, "old\r\n"));
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder")));

        const SaveOutcome failed =
            writeLinesAtomically(dir_->filePath(target), linesForSave(header()));
        QCOMPARE(failed.kind, SaveOutcome::WriteFailed);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(fileBytes(old), QByteArray("old\r\n"));
        // No half-written or temporary file is left behind.
        QCOMPARE(
            QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"folder", "old.cbr"}));
    }

    // As on a full disk: the write itself fails after part of the file is out.
    void writeFailingPartwayLeavesTheOldFileWhole()
    {
        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QString name = path("n0call.cbr");
        QCOMPARE(writeLinesAtomically(name, linesForSave(header())).kind, SaveOutcome::Saved);
        const QByteArray old = fileBytes(name);

        QStringList longer = header();
        for (int i = 0; i < 100; ++i)
            longer << Qso1;
        SaveOutcome failed;
        {
            // With the limit at the old file's size, writing the 100-QSO log cannot finish; the
            // inner scope ends the limit before the file is read back.
            FileSizeLimit limit(old.size());
            QVERIFY(limit.ok());
            failed = writeLinesAtomically(name, linesForSave(longer));
        }
        QCOMPARE(failed.kind, SaveOutcome::WriteFailed);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(fileBytes(name), old);
        // Only the original file remains, with no temporary file beside it.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"n0call.cbr"}));
    }

    void readingAMissingFileFails()
    {
        // A missing file gives ok false, an error text, no lines and no restore.
        const LoadOutcome loaded = readCabrillo(path("missing.cbr"));
        QVERIFY(!loaded.ok);
        QVERIFY(!loaded.error.isEmpty());
        QVERIFY(loaded.lines.isEmpty());
        QVERIFY(!loaded.restore);
    }
};

QTEST_GUILESS_MAIN(TestCabrilloFile)
#include "tst_cabrillofile.moc"
