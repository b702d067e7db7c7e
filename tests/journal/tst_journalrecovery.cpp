#include "cabrillo/CabrilloFile.h"
#include "cabrillo/FileNames.h"
#include "journal/Journal.h"
#include "journal/JournalFolder.h"
#include "journal/JournalFormat.h"
#include "journal/JournalRecovery.h"
#include "log/LineCodec.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace zorv;

namespace {
const QString Qso = QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP9-12345      59  001    "
                                   "SP9ABC        59  001   ");
const QStringList Header{QStringLiteral("START-OF-LOG: 3.0"), QStringLiteral("CALLSIGN: SP9-12345"),
                         QStringLiteral("NAME: Jan Łódź")};
const QString Call = QStringLiteral("SP9-12345");

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The journal of a copy that ended without a save: its lock went with it, its file stayed.
QString leaveJournalOfEndedCopy(const QString &folder, const QStringList &lines,
                                const QString &call)
{
    Journal journal(folder);
    if (!journal.snapshot(lines, call))
        return {};
    return journal.fileName();
}

#ifndef Q_OS_WIN
// The permission bits of a file or folder in octal, or "<none>".
QString modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("<none>");
    return QString::number(status.st_mode & 07777, 8);
}

// Sets the umask for the life of the object.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }
    UmaskGuard(const UmaskGuard &) = delete;
    UmaskGuard &operator=(const UmaskGuard &) = delete;

private:
    mode_t old_;
};
#endif

bool setLastChange(const QString &fileName, const QDateTime &when)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

// The tests that make a set-aside fail remove the journal's folder while the journal is held
// open. Windows removes a file that is open only once it is closed, and a folder only when it is
// empty: there that folder cannot go.
#ifdef Q_OS_WIN
#define ZORV_SKIP_WITHOUT_REMOVING_A_HELD_FOLDER()                                                 \
    QSKIP("This system cannot remove the folder of a journal held open, which is how the test "    \
          "makes a set-aside fail")
#else
#define ZORV_SKIP_WITHOUT_REMOVING_A_HELD_FOLDER()                                                 \
    do {                                                                                           \
    } while (false)
#endif

// What the test program does when started as another copy of the program: it records changes
// in a journal in folder, says so with "1" on its standard output ("0" when it could not), and
// waits until it is killed or its standard input closes.
const char *const OtherCopyOption = "--other-copy";

int runOtherCopy(const QString &folder)
{
    Journal journal(folder);
    const bool recorded = journal.snapshot(Header, Call) && journal.append(Qso) &&
                          journal.replace(2, QStringLiteral("NAME: Żaneta"));
    std::fputs(recorded ? "1\n" : "0\n", stdout);
    std::fflush(stdout);
    if (!recorded)
        return 1;
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// Another copy of the program in a process of its own (this test program, started again), which
// records changes, says so, and waits to be killed: a kill is a crash, which leaves the journal.
class OtherCopy {
public:
    explicit OtherCopy(const QString &folder)
    {
        process_.start(QCoreApplication::applicationFilePath(),
                       {QLatin1String(OtherCopyOption), folder});
        while (!process_.canReadLine() && process_.waitForReadyRead(-1)) {
        }
        // Windows writes the line end of a text stream as CR LF.
        ready_ = process_.readLine().trimmed() == "1";
    }
    ~OtherCopy() { kill(); }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;

    bool isReady() const { return ready_; }
    // What its journal holds once it has recorded its changes.
    static QStringList lines() { return {Header.at(0), Header.at(1), "NAME: Żaneta", Qso}; }

    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(-1);
    }

private:
    QProcess process_;
    bool ready_ = false;
};
} // namespace

class TestJournalRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The lock belongs to the open file, so a second Journal in this process is another copy of
    // the program as far as the lock goes.
    void journalOfARunningCopyIsNeverOffered()
    {
        QTemporaryDir folder;
        Journal first(folder.path());
        Journal second(folder.path());
        QVERIFY(first.snapshot(Header, Call));
        QVERIFY(second.snapshot({Qso}, QString()));
        QVERIFY(first.fileName() != second.fileName());

        const OrphanScan scan = findOrphans(folder.path());
        QVERIFY(scan.orphans.empty());
        QVERIFY(scan.damagedFiles.isEmpty());
        QCOMPARE(filesIn(folder.path()).size(), 2);
        QVERIFY(first.append(Qso));
        QCOMPARE(readJournal(readWholeFile(first.fileName()).bytes).lines,
                 Header + QStringList{Qso});
    }

    void killedCopyIsOfferedWithWhatItHeld()
    {
        QTemporaryDir folder;
        OtherCopy other(folder.path());
        QVERIFY(other.isReady());
        QVERIFY(findOrphans(folder.path()).orphans.empty());

        other.kill();
        const QStringList left = filesIn(folder.path());
        QCOMPARE(left.size(), 1);
        const QDateTime lastChange(QDate(2026, 12, 16), QTime(4, 31, 22, 250), Qt::UTC);
        QVERIFY(setLastChange(folder.filePath(left.at(0)), lastChange));
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        const OrphanJournal &orphan = scan.orphans.front();
        QVERIFY(orphan.isHeld());
        QCOMPARE(orphan.lines(), OtherCopy::lines());
        QCOMPARE(orphan.call(), Call);
        QCOMPARE(orphan.lineCount(), OtherCopy::lines().size());
        QCOMPARE(orphan.lastChange(), lastChange);
        // While this start asks the user, a second start finds it held.
        QVERIFY(findOrphans(folder.path()).orphans.empty());
    }

    // By the last change, not by the name or by when the journal was started.
    void newestChangeFirst()
    {
        QTemporaryDir folder;
        const QString first = leaveJournalOfEndedCopy(folder.path(), {QStringLiteral("1")}, Call);
        const QString second = leaveJournalOfEndedCopy(folder.path(), {QStringLiteral("2")}, Call);
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(setLastChange(first, now));
        QVERIFY(setLastChange(second, now.addSecs(-3600)));

        const OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(2));
        QCOMPARE(scan.orphans.at(0).fileName(), first);
        QCOMPARE(scan.orphans.at(1).fileName(), second);
    }

    // One log at a time in the window: after No to the newest journal and Yes to the next, the
    // oldest stays exactly as it was, and the next start offers it alone.
    void olderJournalStaysUntouchedAfterAYes()
    {
        QTemporaryDir folder;
        const QString newest = leaveJournalOfEndedCopy(folder.path(), {QStringLiteral("1")}, Call);
        const QString next = leaveJournalOfEndedCopy(folder.path(), {QStringLiteral("2")}, Call);
        const QString oldest = leaveJournalOfEndedCopy(folder.path(), {QStringLiteral("3")}, Call);
        const QDateTime oldestChange(QDate(2026, 12, 14), QTime(20, 0), Qt::UTC);
        QVERIFY(setLastChange(newest, QDateTime(QDate(2026, 12, 16), QTime(20, 0), Qt::UTC)));
        QVERIFY(setLastChange(next, QDateTime(QDate(2026, 12, 15), QTime(20, 0), Qt::UTC)));
        QVERIFY(setLastChange(oldest, oldestChange));
        const QByteArray oldestBytes = readWholeFile(oldest).bytes;

        Journal running(folder.path());
        {
            OrphanScan scan = findOrphans(folder.path());
            QCOMPARE(scan.orphans.size(), size_t(3));
            QCOMPARE(scan.orphans.at(0).fileName(), newest);
            QCOMPARE(scan.orphans.at(1).fileName(), next);
            QVERIFY(scan.orphans.at(0).setAside().ok);
            QVERIFY(scan.orphans.at(1).takeInto(running));
        }
        // The running journal may take a name the others left free.
        QStringList expectedFiles{QFileInfo(running.fileName()).fileName(),
                                  QFileInfo(oldest).fileName()};
        expectedFiles.sort();
        QCOMPARE(filesIn(folder.path()), expectedFiles);
        QCOMPARE(readWholeFile(oldest).bytes, oldestBytes);
        QCOMPARE(QFileInfo(oldest).lastModified(), oldestChange);
        const OrphanScan again = findOrphans(folder.path());
        QCOMPARE(again.orphans.size(), size_t(1));
        QCOMPARE(again.orphans.front().fileName(), oldest);
        QCOMPARE(again.orphans.front().lines(), QStringList{QStringLiteral("3")});
    }

    void takenJournalMovesIntoTheRunningOne()
    {
        QTemporaryDir folder;
        const QString old = leaveJournalOfEndedCopy(folder.path(), Header, Call);
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));

        Journal journal(folder.path());
        QVERIFY(scan.orphans.front().takeInto(journal));
        QVERIFY(!scan.orphans.front().isHeld());
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(!journal.needsSnapshot());
        const JournalContents read = readJournal(readWholeFile(journal.fileName()).bytes);
        QCOMPARE(read.lines, Header);
        QCOMPARE(read.call, Call);
        QVERIFY(findOrphans(folder.path()).orphans.empty());
        QVERIFY(journal.append(Qso));
    }

    // A set-aside log is the file Save would write of the same log, in a folder of its own,
    // under the name the save dialog would propose for the call: Load gives the call back.
    void setAsideJournalIsALogThatLoadReads()
    {
        QTemporaryDir folder;
        const QStringList lines = Header + QStringList{Qso, QString(), Qso};
        const QString old = leaveJournalOfEndedCopy(folder.path(), lines, Call);
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));

        const QDateTime when(QDate(2026, 12, 16), QTime(4, 31, 22));
        const SetAsideResult result = scan.orphans.front().setAside(when);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.windows1250);
        QCOMPARE(result.fileName,
                 folder.filePath(QStringLiteral("set-aside-2026-12-16_04-31-22/sp9-12345.cbr")));
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(!scan.orphans.front().isHeld());

        const QByteArray qso(
            "QSO: 14000 PH 2003-04-05 1500 SP9-12345      59  001    SP9ABC        "
            "59  001   ");
        QCOMPARE(readWholeFile(result.fileName).bytes,
                 "START-OF-LOG: 3.0\r\nCALLSIGN: SP9-12345\r\nNAME: Jan \xa3\xf3\x64\x9f\r\n" +
                     qso + "\r\n\r\n" + qso + "\r\nEND-OF-LOG:\r\n");
        const LoadOutcome loaded = readCabrillo(result.fileName);
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines, lines);
        QCOMPARE(callFromFileName(result.fileName), QStringLiteral("sp9-12345"));
        // Set-aside logs are never taken for journals.
        const OrphanScan again = findOrphans(folder.path());
        QVERIFY(again.orphans.empty());
        QVERIFY(again.damagedFiles.isEmpty());
        QVERIFY(filesIn(folder.path()).isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("set-aside-2026-12-16_04-31-22")});
    }

    // Another log set aside in the same second keeps its folder; the next name is taken.
    void setAsideNeverReplacesAFile()
    {
        QTemporaryDir folder;
        const QDateTime when(QDate(2026, 12, 16), QTime(4, 31, 22));
        const QString taken = folder.filePath(QStringLiteral("set-aside-2026-12-16_04-31-22"));
        QVERIFY(QDir().mkpath(taken));
        QVERIFY(
            testing::writeBytes(taken + QStringLiteral("/sp9-12345.cbr"), "an earlier log\r\n"));
        leaveJournalOfEndedCopy(folder.path(), Header, Call);
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));

        const SetAsideResult result = scan.orphans.front().setAside(when);
        QVERIFY(result.ok);
        QCOMPARE(result.fileName,
                 folder.filePath(QStringLiteral("set-aside-2026-12-16_04-31-22-2/sp9-12345.cbr")));
        QCOMPARE(readWholeFile(taken + QStringLiteral("/sp9-12345.cbr")).bytes,
                 QByteArray("an earlier log\r\n"));
        QCOMPARE(readCabrillo(result.fileName).lines, Header);
    }

    // A line Windows-1250 cannot hold refuses a save; a log set aside keeps it all the same, the
    // whole file in UTF-8.
    void setAsideKeepsLinesWindows1250CannotHold()
    {
        QTemporaryDir folder;
        const QStringList lines = Header + QStringList{QStringLiteral("SOAPBOX: Жук 😀")};
        leaveJournalOfEndedCopy(folder.path(), lines, Call);
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));

        const SetAsideResult result = scan.orphans.front().setAside();
        QVERIFY(result.ok);
        QVERIFY(!result.windows1250);
        QCOMPARE(readWholeFile(result.fileName).bytes,
                 QByteArray("START-OF-LOG: 3.0\r\nCALLSIGN: SP9-12345\r\nNAME: Jan "
                            "\xc5\x81\xc3\xb3\x64\xc5\xba\r\nSOAPBOX: \xd0\x96\xd1\x83\xd0\xba "
                            "\xf0\x9f\x98\x80\r\nEND-OF-LOG:\r\n"));
    }

    // A log set aside and the journals are the user's alone, whatever the umask; a state folder
    // an older version left open to all is closed when it is this user's.
    void journalFilesAreTheUsersAlone()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows files have no mode bits: the journal folder under LOCALAPPDATA inherits "
              "the user's own access list");
#else
        const UmaskGuard mask(022);
        QTemporaryDir top;
        const QString folder = top.filePath(QStringLiteral("zorvcontest-swl"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        const QString old = leaveJournalOfEndedCopy(folder, Header, Call);
        QCOMPARE(modeOf(old), QStringLiteral("600"));
        QCOMPARE(modeOf(folder), QStringLiteral("700"));

        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        OrphanScan scan = findOrphans(folder);
        QCOMPARE(modeOf(folder), QStringLiteral("700"));
        QCOMPARE(scan.orphans.size(), size_t(1));
        const SetAsideResult result = scan.orphans.front().setAside();
        QVERIFY(result.ok);
        QCOMPARE(modeOf(result.fileName), QStringLiteral("600"));
        QCOMPARE(modeOf(QFileInfo(result.fileName).path()), QStringLiteral("700"));
#endif
    }

    // A state folder that belongs to someone else (a shared XDG_STATE_HOME) is left as it is.
    void someoneElsesFolderKeepsItsMode()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows folders have no owner's mode bits to keep or change");
#else
        QTemporaryDir top;
        const QByteArray folder = QFile::encodeName(top.filePath(QStringLiteral("shared")));
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        if (::chown(folder.constData(), 65534, 65534) != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(::chmod(folder.constData(), 0755) == 0);
        findOrphans(QFile::decodeName(folder));
        QCOMPARE(modeOf(QFile::decodeName(folder)), QStringLiteral("755"));
#endif
    }

    // A set-aside that failed names the file it was to write.
    void failedSetAsideNamesTheFileItTried()
    {
        ZORV_SKIP_WITHOUT_REMOVING_A_HELD_FOLDER();
        QTemporaryDir folder;
        leaveJournalOfEndedCopy(folder.path(), Header, Call);
        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        QVERIFY(QDir(folder.path()).removeRecursively());

        const QDateTime when(QDate(2026, 12, 16), QTime(4, 31, 22));
        const SetAsideResult result = scan.orphans.front().setAside(when);
        QVERIFY(!result.ok);
        QCOMPARE(result.fileName,
                 folder.filePath(QStringLiteral("set-aside-2026-12-16_04-31-22/sp9-12345.cbr")));
        QVERIFY(!result.error.isEmpty());
        QVERIFY(scan.orphans.front().isHeld());
    }

    void leftJournalIsOfferedAgain()
    {
        QTemporaryDir folder;
        const QString old = leaveJournalOfEndedCopy(folder.path(), Header, Call);
        {
            OrphanScan scan = findOrphans(folder.path());
            QCOMPARE(scan.orphans.size(), size_t(1));
            scan.orphans.front().leave();
            QVERIFY(!scan.orphans.front().isHeld());
            QCOMPARE(findOrphans(folder.path()).orphans.size(), size_t(1));
        }
        const OrphanScan again = findOrphans(folder.path());
        QCOMPARE(again.orphans.size(), size_t(1));
        QCOMPARE(again.orphans.front().fileName(), old);
        QCOMPARE(again.orphans.front().lines(), Header);
    }

    // A journal torn before its first change completed holds nothing and goes without a word;
    // a file that is none of ours is renamed out of the way and named to the caller.
    void unusableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAside");

        const QByteArray magic = journalMagic().toByteArray();
        QByteArray wholeFirst = magic;
        encodeSnapshot(wholeFirst, Call, Header);
        QByteArray damagedFirst = wholeFirst;
        damagedFirst[damagedFirst.size() - 1] = 'X';
        // The length field follows the magic line; its second byte counts 256s.
        QByteArray longerFirst = wholeFirst;
        longerFirst[magic.size() + 1] = static_cast<char>(longerFirst.at(magic.size() + 1) ^ 1);
        QByteArray hugeFirst = wholeFirst;
        hugeFirst[magic.size() + 3] = static_cast<char>(hugeFirst.at(magic.size() + 3) ^ 0x40);
        QByteArray millionAndOne = magic;
        encodeSnapshot(millionAndOne, Call, QStringList(1000 * 1000 + 1, QString()));

        // clang-format off
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("start of the magic line") << magic.first(7) << false;
        QTest::newRow("magic line only") << magic << false;
        QTest::newRow("first record torn") << wholeFirst.first(wholeFirst.size() - 1) << false;
        QTest::newRow("first record damaged") << damagedFirst << true;
        QTest::newRow("first record's length 256 too long") << longerFirst << true;
        QTest::newRow("first record's length 1 GiB too long") << hugeFirst << true;
        QTest::newRow("a snapshot of a line more than a log holds") << millionAndOne << true;
        QTest::newRow("a Cabrillo log") << QByteArray("START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n") << true;
        QTest::newRow("zero bytes") << QByteArray(64, '\0') << true;
        // clang-format on
    }

    void unusableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAside);
        QTemporaryDir folder;
        const QString name = QStringLiteral("journal-20261216-043122-4711.zjournal");
        QVERIFY(testing::writeBytes(folder.filePath(name), bytes));
        const QString takenName = damagedFileName(name, 0);
        if (setAside)
            QVERIFY(testing::writeBytes(folder.filePath(takenName), "found earlier"));

        const OrphanScan scan = findOrphans(folder.path());
        QVERIFY(scan.orphans.empty());
        if (!setAside) {
            QVERIFY(scan.damagedFiles.isEmpty());
            QVERIFY(filesIn(folder.path()).isEmpty());
            return;
        }
        const QString movedTo = damagedFileName(name, 1);
        QCOMPARE(scan.damagedFiles, QStringList{folder.filePath(movedTo)});
        QCOMPARE(readWholeFile(folder.filePath(movedTo)).bytes, bytes);
        QCOMPARE(readWholeFile(folder.filePath(takenName)).bytes, QByteArray("found earlier"));
        const OrphanScan again = findOrphans(folder.path());
        QVERIFY(again.damagedFiles.isEmpty());
        QCOMPARE(filesIn(folder.path()).size(), 2);
    }

    // The reason a failure gives is the system's own text, the same before and after Qt's Polish
    // texts are installed (the first message box in Polish installs them): a few common reasons
    // used to switch language midway through a run.
    void systemErrorReadsTheSameOnceQtsPolishTextsAreInstalled()
    {
        ZORV_SKIP_WITHOUT_REMOVING_A_HELD_FOLDER();
        const auto failedSetAside = [] {
            QTemporaryDir folder;
            leaveJournalOfEndedCopy(folder.path(), Header, Call);
            OrphanScan scan = findOrphans(folder.path());
            if (scan.orphans.size() != 1)
                return QStringLiteral("<no journal offered>");
            // The folder goes while the journal is held: no log can be set aside in it.
            QDir(folder.path()).removeRecursively();
            return scan.orphans.front().setAside().error;
        };
        const QString before = failedSetAside();
        QTranslator polish;
        QVERIFY(polish.load(QStringLiteral("qtbase_pl"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QVERIFY(QCoreApplication::installTranslator(&polish));
        const QString after = failedSetAside();
        QCoreApplication::removeTranslator(&polish);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
    }

    // A journal of 48 lines: the header in the first record, then 45 reports added one at a time.
    // A bit flipped at byte 300 stops the reading with 10 lines read; the bytes after the damage
    // hold 38 more records, which must not be lost whatever the answer. A record torn at the end
    // is what a crash leaves and goes with the journal.
    void damagedJournalIsKeptWhateverTheAnswer_data()
    {
        QTest::addColumn<bool>("flipAt300");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("linesOffered");

        // The magic line is 19 bytes and the first record 91 (83 of payload: the kind, the call
        // 4 + 9, the count 4, the lines 4 + 17, 4 + 19 and 4 + 17): the reports' records start at
        // byte 110, 25 bytes each (17 of payload: the kind, the count 4, "QSO: 001" 4 + 8). Byte
        // 300 lies in the eighth, after seven reports.
        // clang-format off
        QTest::newRow("bit flipped at byte 300, Yes") << true << true << 10;
        QTest::newRow("bit flipped at byte 300, No") << true << false << 10;
        QTest::newRow("last record torn, Yes") << false << true << 47;
        QTest::newRow("last record torn, No") << false << false << 47;
        // clang-format on
    }

    void damagedJournalIsKeptWhateverTheAnswer()
    {
        QFETCH(bool, flipAt300);
        QFETCH(bool, yes);
        QFETCH(int, linesOffered);
        QTemporaryDir folder;
        QStringList lines = Header;
        QString name;
        {
            Journal journal(folder.path());
            QVERIFY(journal.snapshot(Header, Call));
            for (int report = 1; report <= 45; ++report) {
                lines << QStringLiteral("QSO: %1").arg(report, 3, 10, QLatin1Char('0'));
                QVERIFY(journal.append(lines.constLast()));
            }
            name = journal.fileName();
        }
        QByteArray bytes = readWholeFile(name).bytes;
        QCOMPARE(bytes.size(), 110 + 45 * 25);
        if (flipAt300)
            bytes[300] = static_cast<char>(bytes.at(300) ^ 0x10);
        else
            bytes.chop(1);
        QVERIFY(testing::writeBytes(name, bytes));

        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        OrphanJournal &orphan = scan.orphans.front();
        QCOMPARE(orphan.isDamaged(), flipAt300);
        QCOMPARE(orphan.lines(), lines.first(linesOffered));

        Journal running(folder.path());
        QStringList kept;
        if (yes) {
            QVERIFY(orphan.takeInto(running));
            kept = readJournal(readWholeFile(running.fileName()).bytes).lines;
        } else {
            const SetAsideResult result = orphan.setAside();
            QVERIFY(result.ok);
            kept = readCabrillo(result.fileName).lines;
        }
        QCOMPARE(kept, lines.first(linesOffered));
        QVERIFY(!QFileInfo::exists(name));
        if (flipAt300) {
            QCOMPARE(orphan.keptAs(), name + QStringLiteral(".damaged"));
            QCOMPARE(readWholeFile(orphan.keptAs()).bytes, bytes);
        } else {
            QVERIFY(orphan.keptAs().isEmpty());
        }
        const OrphanScan again = findOrphans(folder.path());
        QVERIFY(again.orphans.empty());
        QVERIFY(again.damagedFiles.isEmpty());
    }

    // A damaged file that cannot be renamed (here its ".damaged" name would be longer than any
    // name may be) is said to be so, by its name, with the system's reason, at every start: not
    // said to be set aside.
    void damagedFileThatCannotBeRenamedIsNamedAsSuch()
    {
        QTemporaryDir folder;
        const QString name =
            folder.filePath(QStringLiteral("journal-") + QString(238, QLatin1Char('x')) +
                            QStringLiteral(".zjournal"));
        QVERIFY(testing::writeBytes(name, "START-OF-LOG: 3.0\r\n"));
        for (int start = 0; start < 2; ++start) {
            const OrphanScan scan = findOrphans(folder.path());
            QVERIFY(scan.orphans.empty());
            QVERIFY(scan.damagedFiles.isEmpty());
            QCOMPARE(scan.notSetAside.size(), 1);
            QCOMPARE(scan.notSetAside.at(0).fileName, name);
            QVERIFY(!scan.notSetAside.at(0).error.isEmpty());
            QVERIFY(QFileInfo::exists(name));
        }
    }

    // A journal whose name is no valid UTF-8 (copied from elsewhere, say) is still offered, and
    // a damaged one still set aside: each is first given a name Qt reads back as it is.
    void journalNamedInNoValidUtf8IsStillFound()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16, never in bytes that are no valid UTF-8");
#else
        QTemporaryDir folder;
        const QString written = leaveJournalOfEndedCopy(folder.path(), Header, Call);
        const QByteArray base = QFile::encodeName(folder.path()) + '/';
        QVERIFY(::rename(QFile::encodeName(written).constData(),
                         (base + "journal-\xff\xfe.zjournal").constData()) == 0);
        QVERIFY(
            testing::writeBytes(folder.filePath(QStringLiteral("x.zjournal")), "START-OF-LOG:"));
        QVERIFY(
            ::rename(QFile::encodeName(folder.filePath(QStringLiteral("x.zjournal"))).constData(),
                     (base + "damaged-\xe9.zjournal").constData()) == 0);

        OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        QCOMPARE(scan.orphans.front().fileName(),
                 folder.filePath(QStringLiteral("journal-\uFFFD\uFFFD.zjournal")));
        QCOMPARE(scan.orphans.front().lines(), Header);
        QCOMPARE(scan.damagedFiles,
                 QStringList{folder.filePath(QStringLiteral("damaged-\uFFFD.zjournal.damaged"))});
        Journal running(folder.path());
        QVERIFY(scan.orphans.front().takeInto(running));
        QCOMPARE(filesIn(folder.path()),
                 (QStringList{QStringLiteral("damaged-\uFFFD.zjournal.damaged"),
                              QFileInfo(running.fileName()).fileName()}));
#endif
    }

    // With no home there is no journal folder: nothing is looked for, in the working folder
    // least of all.
    void noFolderFindsNothing()
    {
        QTemporaryDir working;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        QVERIFY(testing::writeBytes(QStringLiteral("journal-1.zjournal"), "not a journal"));
        const OrphanScan scan = findOrphans(QString());
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(scan.orphans.empty());
        QVERIFY(scan.damagedFiles.isEmpty());
        QCOMPARE(filesIn(working.path()), QStringList{QStringLiteral("journal-1.zjournal")});
    }

    // A journal of thousands of small changes, far more than one read of the file takes in, is
    // read back whole: records that straddle one read are read again from their start.
    void longJournalIsReadBackWhole()
    {
        QTemporaryDir folder;
        QStringList lines = Header;
        {
            Journal journal(folder.path(), Journal::Sync::Off);
            QVERIFY(journal.snapshot(lines, Call));
            for (int report = 0; report < 3000; ++report) {
                lines << Qso.left(report % 80);
                QVERIFY(journal.append(lines.constLast()));
            }
            for (int row = 2000; row > 1000; row -= 2) {
                lines.removeAt(row);
                QVERIFY(journal.remove(row));
            }
        }
        const OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        QVERIFY(!scan.orphans.front().isDamaged());
        QCOMPARE(scan.orphans.front().lines(), lines);
    }

    // Changes after the last whole one are lost with the crash; the rest is offered.
    void journalTornInItsLastRecordOffersThePrefix()
    {
        QTemporaryDir folder;
        QByteArray bytes = journalMagic().toByteArray();
        encodeSnapshot(bytes, Call, Header);
        QByteArray last;
        encodeAppend(last, {Qso});
        bytes += last.first(last.size() / 2);
        QVERIFY(testing::writeBytes(folder.filePath(QStringLiteral("journal-1.zjournal")), bytes));

        const OrphanScan scan = findOrphans(folder.path());
        QCOMPARE(scan.orphans.size(), size_t(1));
        QCOMPARE(scan.orphans.front().lines(), Header);
    }
};

// The test, or another copy of the program for the test to kill (see OtherCopy).
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String(OtherCopyOption))
        return runOtherCopy(arguments.at(2));
    TestJournalRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journalrecovery.moc"
