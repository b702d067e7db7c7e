#include "journal/Journal.h"
#include "journal/JournalFolder.h"
#include "journal/JournalFormat.h"
#include "log/LineCodec.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

using namespace zorv;

namespace {
const QString Qso = QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP9-12345      59  001    "
                                   "SP9ABC        59  001   ");
const QStringList Header{QStringLiteral("START-OF-LOG: 3.0"), QStringLiteral("CALLSIGN: SP9-12345"),
                         QStringLiteral("NAME: Jan Łódź")};

JournalContents readBack(const QString &fileName)
{
    const ReadResult read = readWholeFile(fileName);
    if (!read.ok)
        return {};
    return readJournal(read.bytes);
}

QStringList journalsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.zjournal")}, QDir::Files);
}

// The journal's folder does not exist yet, nor does the one above it: the first journal makes
// both, as the first start of the program does.
class Folder {
public:
    Folder() : path_(dir_.filePath(QStringLiteral("state/zorvcontest-swl"))) {}
    const QString &path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Sets or unsets an environment variable for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const std::optional<QByteArray> &value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    const char *name_;
    QByteArray old_;
    bool wasSet_;
};
} // namespace

Q_DECLARE_METATYPE(std::optional<QByteArray>)

// QFile::link makes a symbolic link, except on Windows, where it makes a shortcut file; and
// Windows has no sync of a folder to fail.
#ifdef Q_OS_WIN
constexpr bool SymbolicLinks = false;
constexpr bool FolderSync = false;
#else
constexpr bool SymbolicLinks = true;
constexpr bool FolderSync = true;
#endif

class TestJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After each call returns, the file alone gives back the list and the call as the program
    // holds them: a kill right then loses nothing.
    void everyChangeIsInTheFileWhenTheCallReturns()
    {
        const Folder folder;
        Journal journal(folder.path());
        QStringList lines = Header;
        QString call = QStringLiteral("SP9-12345");
        const auto check = [&] {
            const JournalContents read = readBack(journal.fileName());
            QCOMPARE(read.status, JournalContents::Status::Ok);
            QCOMPARE(read.lines, lines);
            QCOMPARE(read.call, call);
            QCOMPARE(read.bytesValid, QFileInfo(journal.fileName()).size());
        };

        QVERIFY(journal.needsSnapshot());
        QVERIFY(!journal.isOpen());
        QVERIFY(journal.snapshot(lines, call));
        QVERIFY(journal.isOpen());
        QVERIFY(!journal.needsSnapshot());
        QCOMPARE(journalsIn(folder.path()), QStringList{QFileInfo(journal.fileName()).fileName()});
        check();

        lines << Qso;
        QVERIFY(journal.append(Qso));
        check();
        const QStringList block{QStringLiteral("SOAPBOX: ąę"), QString()};
        lines += block;
        QVERIFY(journal.append(block));
        check();
        lines[1] = QStringLiteral("CALLSIGN: SQ9ŻÓŁ");
        QVERIFY(journal.replace(1, lines.at(1)));
        check();
        lines.removeAt(0);
        QVERIFY(journal.remove(0));
        check();
        lines.removeAt(lines.size() - 1);
        QVERIFY(journal.remove(int(lines.size())));
        check();
        call = QStringLiteral("SQ9ŻÓŁ");
        QVERIFY(journal.setCall(call));
        check();
        lines = QStringList{Qso};
        call = QStringLiteral("SP9");
        QVERIFY(journal.snapshot(lines, call));
        check();
    }

    void callIsWrittenOnlyWhenItChanges()
    {
        const Folder folder;
        Journal journal(folder.path());
        QVERIFY(journal.setCall(QStringLiteral("before any journal")));
        QVERIFY(!journal.isOpen());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        const qint64 size = QFileInfo(journal.fileName()).size();
        QVERIFY(journal.setCall(QStringLiteral("SP9")));
        QCOMPARE(QFileInfo(journal.fileName()).size(), size);
        QVERIFY(journal.setCall(QStringLiteral("SP8")));
        QVERIFY(QFileInfo(journal.fileName()).size() > size);
        QCOMPARE(readBack(journal.fileName()).call, QStringLiteral("SP8"));
    }

    // A change the journal cannot place writes nothing: a record it could not apply would hide
    // every record after it. The next change then starts from the whole list again.
    void changeItCannotPlaceIsRefusedUntilTheNextSnapshot()
    {
        const Folder folder;
        Journal journal(folder.path());
        QVERIFY(!journal.append(Qso));
        QVERIFY(!QFileInfo::exists(folder.path()));

        QVERIFY(journal.snapshot(Header, QString()));
        const QString fileName = journal.fileName();
        const qint64 size = QFileInfo(fileName).size();
        QVERIFY(!journal.replace(int(Header.size()), Qso));
        QVERIFY(!journal.errorString().isEmpty());
        QVERIFY(!journal.remove(-1));
        QVERIFY(journal.needsSnapshot());
        QVERIFY(!journal.append(Qso));
        QCOMPARE(QFileInfo(fileName).size(), size);

        const QStringList lines = Header + QStringList{Qso};
        QVERIFY(journal.snapshot(lines, QString()));
        QCOMPARE(journal.fileName(), fileName);
        QCOMPARE(readBack(fileName).lines, lines);
    }

    void discardRemovesTheJournalAndTheNextChangeStartsANewOne()
    {
        const Folder folder;
        Journal journal(folder.path());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        QVERIFY(journal.append(Qso));
        const QString first = journal.fileName();
        QTemporaryDir saved;
        journal.discard(saved.filePath(QStringLiteral("sp9.cbr")));
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(!journal.isOpen());
        QVERIFY(journal.fileName().isEmpty());
        QVERIFY(journal.needsSnapshot());
        QVERIFY(!journal.append(Qso));

        QVERIFY(journal.snapshot({Qso}, QString()));
        QCOMPARE(journalsIn(folder.path()).size(), 1);
        const JournalContents read = readBack(journal.fileName());
        QCOMPARE(read.lines, QStringList{Qso});
        QCOMPARE(read.recordsRead, 1);
    }

    // A save through a symbolic link replaces the file the link leads to, so the new name is in
    // that file's folder: the journal goes only once that folder is synced. A folder that went
    // after the save cannot be synced, which shows which folder the journal tried.
    void discardAfterASaveSyncsTheFolderOfTheFileReplaced_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("savedFolderGone");
        QTest::addColumn<bool>("discarded");

        // clang-format off
        QTest::newRow("saved as a plain file") << false << false << true;
        QTest::newRow("saved through a link") << true << false << true;
        QTest::newRow("saved through a link, the linked folder gone") << true << true << false;
        QTest::newRow("saved as a plain file, its folder gone") << false << true << false;
        // clang-format on
    }

    void discardAfterASaveSyncsTheFolderOfTheFileReplaced()
    {
        QFETCH(bool, throughLink);
        QFETCH(bool, savedFolderGone);
        QFETCH(bool, discarded);
        if (throughLink && !SymbolicLinks)
            QSKIP("QFile::link makes a shortcut here, which a save replaces rather than follows");
        if (savedFolderGone && !FolderSync)
            QSKIP("This system has no sync of a folder: a discard waits on no folder, gone or not");
        const Folder folder;
        QTemporaryDir top;
        QDir dir(top.path());
        QVERIFY(dir.mkpath(QStringLiteral("out")) && dir.mkpath(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/log.cbr"));
        const QString link = dir.filePath(QStringLiteral("out/link.cbr"));
        QVERIFY(testing::writeBytes(real, "old\r\n"));
        if (SymbolicLinks)
            QVERIFY(QFile::link(real, link));
        const QString saved = throughLink ? link : real;

        Journal journal(folder.path());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        const QString journalFile = journal.fileName();
        QCOMPARE(writeLinesAtomically(saved, Header).kind, SaveOutcome::Saved);
        QVERIFY(!SymbolicLinks || QFileInfo(link).isSymLink());
        QCOMPARE(testing::fileBytes(real).left(19), QByteArray("START-OF-LOG: 3.0\r\n"));
        if (savedFolderGone)
            QVERIFY(dir.rename(QStringLiteral("real"), QStringLiteral("moved")));

        QCOMPARE(journal.discard(saved), discarded);
        QCOMPARE(QFileInfo::exists(journalFile), !discarded);
        QCOMPARE(journal.isOpen(), !discarded);
        if (discarded)
            return;
        QVERIFY2(journal.errorString().startsWith(dir.filePath(QStringLiteral("real: "))),
                 qPrintable(journal.errorString()));
        // The journal goes on recording the log, which a power cut could still take back.
        QVERIFY(!journal.needsSnapshot());
        QVERIFY(journal.append(Qso));
        QCOMPARE(readBack(journalFile).lines, Header + QStringList{Qso});
        QVERIFY(journal.discard());
        QVERIFY(!QFileInfo::exists(journalFile));
    }

    // A full disk in the middle of a record: the journal still reads as after the last
    // completed change, and the next snapshot goes to a new file that then replaces it.
    void failedWriteKeepsWhatWasOnDisk()
    {
        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const Folder folder;
        Journal journal(folder.path());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        QVERIFY(journal.append(Qso));
        const QString fileName = journal.fileName();
        const qint64 size = QFileInfo(fileName).size();
        {
            const testing::FileSizeLimit full(qint64(size) + 10);
            QVERIFY(full.ok());
            QVERIFY(!journal.append(Qso));
        }
        QVERIFY(!journal.errorString().isEmpty());
        QCOMPARE(QFileInfo(fileName).size(), size + 10); // the torn start of the record
        QVERIFY(journal.needsSnapshot());
        QVERIFY(journal.isOpen());
        const JournalContents kept = readBack(fileName);
        QCOMPARE(kept.lines, Header + QStringList{Qso});
        QCOMPARE(kept.call, QStringLiteral("SP9"));

        const QStringList lines = Header + QStringList{Qso, Qso};
        QVERIFY(journal.snapshot(lines, QStringLiteral("SP9")));
        QVERIFY(journal.fileName() != fileName);
        QVERIFY(!QFileInfo::exists(fileName));
        QCOMPARE(journalsIn(folder.path()).size(), 1);
        QCOMPARE(readBack(journal.fileName()).lines, lines);
        QVERIFY(journal.append(Qso));
        QCOMPARE(readBack(journal.fileName()).lines, lines + QStringList{Qso});
    }

    // While the disk stays full every change tries again, leaving no half-written file; the
    // first change once there is room is on disk. The window compares isFailing() before and
    // after a change: it must turn on with the first failure and off with the first success.
    void afterAFailedWriteEveryChangeTriesAgain()
    {
        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const Folder folder;
        Journal journal(folder.path());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        QVERIFY(!journal.isFailing());
        const QString first = journal.fileName();
        const qint64 size = QFileInfo(first).size();
        QStringList lines = Header;
        {
            const testing::FileSizeLimit full(size + 10);
            QVERIFY(full.ok());
            lines << Qso;
            QVERIFY(!journal.append(Qso));
            QVERIFY(journal.isFailing());
            for (int change = 0; change < 3; ++change) {
                lines << Qso;
                QVERIFY(journal.needsSnapshot());
                QVERIFY(!journal.snapshot(lines, QStringLiteral("SP9")));
                QVERIFY(journal.isFailing());
                QCOMPARE(journalsIn(folder.path()), QStringList{QFileInfo(first).fileName()});
            }
        }
        // A save while it fails does not make it work again; only a recorded change does.
        QVERIFY(journal.discard());
        QVERIFY(journal.isFailing());
        QVERIFY(journal.snapshot(lines, QStringLiteral("SP9")));
        QVERIFY(!journal.isFailing());
        QCOMPARE(journalsIn(folder.path()).size(), 1);
        QCOMPARE(readBack(journal.fileName()).lines, lines);
        QVERIFY(journal.append(Qso));
        QVERIFY(!journal.isFailing());
        QCOMPARE(readBack(journal.fileName()).lines, lines + QStringList{Qso});
    }

    // A change that would take the log past what a log holds is refused and writes nothing:
    // no start could read it back. Small bounds show each check.
    void changesBeyondTheLimitsAreRefused()
    {
        const Folder folder;
        Journal journal(folder.path(), Journal::Sync::On, JournalBounds{{3, 20}});
        const auto sizeNow = [&] { return QFileInfo(journal.fileName()).size(); };

        QVERIFY(!journal.snapshot({"a", "b", "c", "d"}, QString()));
        QVERIFY(!journal.snapshot({"12345678", "123456", "1234"}, "ABC"));
        QVERIFY(journal.isFailing());
        QVERIFY(!journal.isOpen());
        QStringList lines{"12345678", "123456", "1234"};
        QVERIFY(journal.snapshot(lines, "AB"));
        const qint64 atLimits = sizeNow();
        QVERIFY(!journal.setCall("ABC"));
        QVERIFY(journal.isFailing());
        QVERIFY(journal.snapshot(lines, "AB"));
        QVERIFY(!journal.append(QString()));
        QVERIFY(journal.snapshot(lines, "AB"));
        QVERIFY(!journal.replace(2, "12345"));
        QVERIFY(journal.snapshot(lines, "AB"));
        QCOMPARE(sizeNow(), 4 * atLimits - 3 * 19); // four snapshots behind one magic line
        // What a line gives back makes room.
        lines[0] = "abcdefgh";
        QVERIFY(journal.replace(0, lines.at(0)));
        lines.removeAt(1);
        QVERIFY(journal.remove(1));
        lines << "123456";
        QVERIFY(journal.append(lines.constLast()));
        QVERIFY(journal.setCall("AB"));
        QVERIFY(!journal.isFailing());
        QCOMPARE(readJournal(readWholeFile(journal.fileName()).bytes, LogLimits{3, 20}).lines,
                 lines);
    }

    // However long a run goes without a save, its journal does not grow without end: once the
    // records beside the last snapshot outgrow both the bound and that snapshot, the next change
    // is a snapshot into a new file, and the old file goes.
    void journalStartsANewFileWhenItHasGrown()
    {
        const Folder folder;
        Journal journal(folder.path(), Journal::Sync::On, JournalBounds{logLimits, 1000});
        QStringList lines = Header;
        QVERIFY(journal.snapshot(lines, QStringLiteral("SP9")));
        const QString first = journal.fileName();
        // The snapshot's record is 85 bytes, an append of Qso 8 + 9 + 80 = 97: the eleventh
        // brings the records beside the snapshot to 1,067 bytes.
        for (int report = 1; report <= 11; ++report) {
            QVERIFY(!journal.needsSnapshot());
            lines << Qso;
            QVERIFY(journal.append(Qso));
        }
        QVERIFY(journal.needsSnapshot());
        QCOMPARE(journal.fileName(), first);
        lines << Qso;
        QVERIFY(journal.snapshot(lines, QStringLiteral("SP9")));
        QVERIFY(journal.fileName() != first);
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(journalsIn(folder.path()).size(), 1);
        QCOMPARE(readBack(journal.fileName()).lines, lines);
        QVERIFY(!journal.needsSnapshot());
        QVERIFY(journal.append(Qso));
    }

    void failedFirstSnapshotLeavesNoFile()
    {
        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const Folder folder;
        QVERIFY(QDir().mkpath(folder.path()));
        Journal journal(folder.path());
        {
            const testing::FileSizeLimit full(10);
            QVERIFY(full.ok());
            QVERIFY(!journal.snapshot(Header, QStringLiteral("SP9")));
        }
        QVERIFY(journalsIn(folder.path()).isEmpty());
        QVERIFY(!journal.isOpen());
        QVERIFY(journal.snapshot(Header, QStringLiteral("SP9")));
        QCOMPARE(readBack(journal.fileName()).lines, Header);
    }

    void folderFollowsTheStateHome_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stateHome");
        QTest::addColumn<QString>("folder");

        const std::optional<QByteArray> unset;
        const QString home = QStringLiteral("/home/sp9/.local/state/zorvcontest-swl");
        // clang-format off
        QTest::newRow("unset") << unset << home;
        QTest::newRow("empty") << std::optional<QByteArray>("") << home;
        QTest::newRow("relative, to be ignored") << std::optional<QByteArray>("state") << home;
        QTest::newRow("absolute") << std::optional<QByteArray>("/var/lib/sp9") << QStringLiteral("/var/lib/sp9/zorvcontest-swl");
        QTest::newRow("absolute with a final slash") << std::optional<QByteArray>("/var/lib/sp9/") << QStringLiteral("/var/lib/sp9/zorvcontest-swl");
        // clang-format on
    }

    void folderFollowsTheStateHome()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the journal under LOCALAPPDATA, not the XDG state home");
#endif
        QFETCH(std::optional<QByteArray>, stateHome);
        QFETCH(QString, folder);
        const EnvironmentValue home("HOME", QByteArray("/home/sp9"));
        const EnvironmentValue state("XDG_STATE_HOME", stateHome);
        QCOMPARE(defaultJournalFolder(), folder);
    }

    // Without an absolute HOME the user's home comes from the password database: an unset HOME
    // put the journal under "/", a relative one under the working folder. Without that either
    // there is no journal.
    void folderWithoutAUsableHome_data()
    {
        QTest::addColumn<QString>("stateHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("passwordHome");
        QTest::addColumn<QString>("folder");

        const QString fromPasswords = QStringLiteral("/home/pw/.local/state/zorvcontest-swl");
        // clang-format off
        QTest::newRow("state home wins over all") << "/var/lib/sp9" << "/home/sp9" << "/home/pw" << "/var/lib/sp9/zorvcontest-swl";
        QTest::newRow("HOME when the state home is relative") << "state" << "/home/sp9" << "/home/pw" << "/home/sp9/.local/state/zorvcontest-swl";
        QTest::newRow("HOME empty") << "" << "" << "/home/pw" << fromPasswords;
        QTest::newRow("HOME relative") << "" << "sp9" << "/home/pw" << fromPasswords;
        QTest::newRow("HOME relative, state home relative") << "state" << "." << "/home/pw/" << fromPasswords;
        QTest::newRow("no home anywhere") << "" << "" << "" << "";
        QTest::newRow("only relative homes") << "state" << "sp9" << "pw" << "";
        // clang-format on
    }

    void folderWithoutAUsableHome()
    {
        QFETCH(QString, stateHome);
        QFETCH(QString, home);
        QFETCH(QString, passwordHome);
        QFETCH(QString, folder);
        QCOMPARE(journalFolderFor(stateHome, home, passwordHome), folder);
    }

    // The same through the environment of this process, against the password database's own
    // answer for this user.
    void unsetOrRelativeHomeFollowsThePasswordDatabase_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("home");
        // clang-format off
        QTest::newRow("HOME unset") << std::optional<QByteArray>();
        QTest::newRow("HOME relative") << std::optional<QByteArray>("sp9");
        // clang-format on
    }

    void unsetOrRelativeHomeFollowsThePasswordDatabase()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no password database; its journal folder follows LOCALAPPDATA");
#else
        QFETCH(std::optional<QByteArray>, home);
        const struct passwd *user = ::getpwuid(::getuid());
        QVERIFY(user && user->pw_dir && user->pw_dir[0] == '/');
        const EnvironmentValue homeValue("HOME", home);
        const EnvironmentValue state("XDG_STATE_HOME", std::nullopt);
        QCOMPARE(defaultJournalFolder(), QDir::cleanPath(QFile::decodeName(user->pw_dir) +
                                                         "/.local/state/zorvcontest-swl"));
#endif
    }

    // Windows: LOCALAPPDATA as the environment gives it, else the folder the shell knows; a
    // relative one would follow the working folder.
    void folderUnderLocalAppData_data()
    {
        QTest::addColumn<QString>("localAppData");
        QTest::addColumn<QString>("shellLocalAppData");
        QTest::addColumn<QString>("folder");

        const QString fromShell = QStringLiteral("/Users/ola/AppData/Local/zorvcontest-swl");
        // clang-format off
        QTest::newRow("the variable wins") << "/Data/ola" << "/Users/ola/AppData/Local" << "/Data/ola/zorvcontest-swl";
        QTest::newRow("the variable with a final slash") << "/Data/ola/" << "" << "/Data/ola/zorvcontest-swl";
        QTest::newRow("the variable unset or empty") << "" << "/Users/ola/AppData/Local" << fromShell;
        QTest::newRow("the variable relative") << "Local" << "/Users/ola/AppData/Local" << fromShell;
        QTest::newRow("neither absolute") << "Local" << "AppData" << "";
        QTest::newRow("neither at all") << "" << "" << "";
        // clang-format on
    }

    void folderUnderLocalAppData()
    {
        QFETCH(QString, localAppData);
        QFETCH(QString, shellLocalAppData);
        QFETCH(QString, folder);
        QCOMPARE(localAppDataJournalFolderFor(localAppData, shellLocalAppData), folder);
    }

    // The same through this process's environment, against the folder Qt finds through the
    // shell for the user's local data.
    void folderFollowsLocalAppData_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("localAppData");
        QTest::addColumn<QString>("folder");

        const QString fromShell = QStringLiteral("<shell>");
        // clang-format off
        QTest::newRow("absolute") << std::optional<QByteArray>("C:\\Data\\ola") << QStringLiteral("C:/Data/ola/zorvcontest-swl");
        QTest::newRow("unset") << std::optional<QByteArray>() << fromShell;
        QTest::newRow("relative") << std::optional<QByteArray>("Local") << fromShell;
        // clang-format on
    }

    void folderFollowsLocalAppData()
    {
#ifndef Q_OS_WIN
        QSKIP("only Windows keeps the journal under LOCALAPPDATA");
#endif
        QFETCH(std::optional<QByteArray>, localAppData);
        QFETCH(QString, folder);
        if (folder == QLatin1String("<shell>")) {
            // Qt's own answer for the same known folder.
            const QString shell =
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            QVERIFY(QDir::isAbsolutePath(shell));
            folder = shell + QStringLiteral("/zorvcontest-swl");
        }
        const EnvironmentValue value("LOCALAPPDATA", localAppData);
        QCOMPARE(defaultJournalFolder(), folder);
    }

    // With no home at all nothing is written anywhere, and every change says why.
    void noFolderKeepsNoJournal()
    {
        QTemporaryDir working;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        Journal journal{QString()};
        const bool recorded = journal.snapshot(Header, QStringLiteral("SP9"));
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(!recorded);
        QVERIFY(journal.isFailing());
        QCOMPARE(journal.errorString(),
                 QStringLiteral("There is no home folder to keep the recovery journal in."));
        QVERIFY(
            QDir(working.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void fileNamesSayWhen()
    {
        const QDateTime when(QDate(2026, 12, 6), QTime(4, 3, 2));
        QCOMPARE(journalFileName(when, 4711, 0),
                 QStringLiteral("journal-20261206-040302-4711.zjournal"));
        QCOMPARE(journalFileName(when, 4711, 1),
                 QStringLiteral("journal-20261206-040302-4711-2.zjournal"));
        QCOMPARE(setAsideFolderName(when, 0), QStringLiteral("set-aside-2026-12-06_04-03-02"));
        QCOMPARE(setAsideFolderName(when, 2), QStringLiteral("set-aside-2026-12-06_04-03-02-3"));
        QVERIFY(isJournalFileName(journalFileName(when, 4711, 1)));
        QVERIFY(!isJournalFileName(damagedFileName(journalFileName(when, 1, 0), 0)));
        QVERIFY(!isJournalFileName(damagedFileName(journalFileName(when, 1, 0), 1)));
    }

    // A set-aside log is named as the save dialog would name the log of its call, so that Load
    // takes the call back from the name; but as one name, never a path.
    void setAsideLogIsNamedAfterTheCall_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");

        // clang-format off
        QTest::newRow("a call") << QStringLiteral("SP9-12345") << QStringLiteral("sp9-12345.cbr");
        QTest::newRow("Polish capitals stay") << QStringLiteral("SQ9ŻÓŁ") << QStringLiteral("sq9ŻÓŁ.cbr");
        QTest::newRow("every slash becomes _") << QStringLiteral("SP9/Q1ABC/P") << QStringLiteral("sp9_q1abc_p.cbr");
        QTest::newRow("every backslash becomes _") << QStringLiteral("SP9\\A\\B") << QStringLiteral("sp9_a_b.cbr");
        QTest::newRow("no call") << QString() << QStringLiteral("log.cbr");
        QTest::newRow("a name of 255 bytes") << QString(251, QLatin1Char('A')) << QString(251, QLatin1Char('a')) + QStringLiteral(".cbr");
        QTest::newRow("a name of 256 bytes") << QString(252, QLatin1Char('A')) << QStringLiteral("log.cbr");
#ifdef Q_OS_WIN
        QTest::newRow("Polish letters count once") << QString(251, QChar(0x141)) << QString(251, QChar(0x141)) + QStringLiteral(".cbr");
        QTest::newRow("Polish letters count once, too long") << QString(252, QChar(0x141)) << QStringLiteral("log.cbr");
#else
        QTest::newRow("Polish letters count twice") << QString(126, QChar(0x141)) << QStringLiteral("log.cbr");
#endif
        // clang-format on
    }

    void setAsideLogIsNamedAfterTheCall()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QCOMPARE(setAsideLogName(call), name);
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
