/*
 * Tests crash recovery through journals kept in a temporary folder. A crashed run is simulated by
 * a Journal that is destroyed without being discarded, with its modification time then forced.
 * offerRecovery at the next start asks about such journals, newest first. Answers queued in the
 * fake dialogs choose Yes (restore into the main window), No (set the log aside as a Cabrillo
 * file) or Cancel (leave it for next time). Other tests cover a damaged journal, a full disk
 * through a file size limit, a missing home folder, and saves and exits that remove the journal.
 */
#include "Program.h"
#include "cabrillo/CabrilloFile.h"
#include "journal/Journal.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>
#include <memory>

using namespace zorv;

namespace {
constexpr time_t LastChange = 1797417416; // 2026-12-16 10:36:56 UTC
// Twelve header lines: with one report the log has 13 lines, the count the question reports.
const QStringList Header{
    "START-OF-LOG: 2.0", "CONTEST: ZORV CONTEST",
    "CALLSIGN: SP9ABC",  "CATEGORY: SWL",
    "CLAIMED-SCORE: 0",  "NAME: Jan Kowalski",
    "E-MAIL: ",          "ADDRESS: Polna 1",
    "ADDRESS: ",         "ADDRESS: ",
    "OPERATORS: ",       "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"};
// Restoring this line sets band 15M, mode CW, report 599, date and time 09:07 in the main window.
const QString Cw15m = QStringLiteral(
    "QSO: 21000 CW 2003-04-06 0907 Q1ABC                    Q2XYZ         599    123");

// Makes when (seconds since the epoch) the file's last change, as a crashed run leaves it.
bool setLastChange(const QString &path, time_t when)
{
    QFile file(path);
    // setFileTime works only on an open file, hence the ReadWrite open first.
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromSecsSinceEpoch(when, Qt::UTC),
                            QFileDevice::FileModificationTime);
}
} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QStringList journals() const
    {
        // Lists only files ending in .zjournal, ignoring the set-aside folders and damaged copies.
        return QDir(folder->path()).entryList({QStringLiteral("*.zjournal")}, QDir::Files);
    }

    // What a copy that crashed leaves: its journal, never discarded, last changed at
    // lastChange (seconds since the epoch; the tests run in UTC).
    void journalOfACrashedRun(const QStringList &lines, const QString &call,
                              time_t lastChange = LastChange)
    {
        // Comparing the list before and after finds the new journal even when others already
        // exist.
        const QStringList before = journals();
        {
            // The Journal is destroyed at the end of the block without being discarded, so its
            // file stays.
            Journal crashed(folder->path());
            QVERIFY(crashed.snapshot(lines, call));
        }
        QStringList now = journals();
        for (const QString &old : before)
            now.removeOne(old);
        QCOMPARE(now.size(), 1);
        QVERIFY(setLastChange(QDir(folder->path()).filePath(now.at(0)), lastChange));
    }

private Q_SLOTS:
    // The question gives the last change in local time: the tests fix it to UTC.
    void initTestCase()
    {
        // Setting TZ and calling tzset makes local-time formatting in the question give UTC times.
        // This runs once, before every test.
        qputenv("TZ", "UTC");
        tzset();
    }

    void init()
    {
        // A new folder per test: cleanup deletes it together with any journals left.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup() { folder.reset(); }

    void yesRestoresTheLogAsAfterAHeader()
    {
        journalOfACrashedRun(Header + QStringList{Cw15m}, QStringLiteral("SP9ABC"));
        Program p(folder->path());
        QVERIFY(p.showMain());
        // Queued answers are consumed in order, one per question.
        p.dialogs.answers = {Dialogs::Answer::Yes};
        p.mainWindow.offerRecovery();

        // With Yes there is only the question and no further message.
        QCOMPARE(p.dialogs.messages.size(), 1);
        QCOMPARE(p.dialogs.messages.at(0).icon, Dialogs::Icon::Question);
        QCOMPARE(p.dialogs.messages.at(0).caption, QStringLiteral("Uwaga"));
        QCOMPARE(p.dialogs.messages.at(0).text,
                 QStringLiteral("Znaleziono raporty niezapisane przy poprzednim uruchomieniu "
                                "programu (znak: SP9ABC, liczba linii: 13, ostatnia zmiana: "
                                "2026-12-16 10:36).\nPrzywrócić je?"));
        QCOMPARE(p.mainWindow.log().lines(), Header + QStringList{Cw15m});
        // Restoring header lines marks the header as given, and the restored log counts as
        // unsaved.
        QVERIFY(p.mainWindow.state.headerGiven);
        QVERIFY(p.mainWindow.state.logUnsaved);
        QCOMPARE(p.mainWindow.usedCallEdit->text(), QStringLiteral("SP9ABC"));
        // With a header given, the used call becomes read-only, unlike at the start.
        QVERIFY(p.mainWindow.usedCallEdit->isReadOnly());
        QCOMPARE(p.mainWindow.bandBox->currentText(), QStringLiteral("15M"));
        QCOMPARE(p.mainWindow.modeBox->currentText(), QStringLiteral("CW"));
        QCOMPARE(p.mainWindow.reportEdit->text(), QStringLiteral("599"));
        QCOMPARE(p.mainWindow.dateEdit->text(), QStringLiteral("2003-04-06"));
        QCOMPARE(p.mainWindow.timeEdit->text(), QStringLiteral("09:07"));
        QCOMPARE(p.mainWindow.minuteArrows->position(), 7);
        // Row 12, the last of the 13 lines, is selected.
        QCOMPARE(p.mainWindow.log().selectedRow(), 12);
        QCOMPARE(QApplication::focusWidget(), p.mainWindow.call1Edit);
        // The log lives on in this run's journal only.
        QCOMPARE(journals().size(), 1);
        // The crashed journal is gone. Only this run's journal remains, holding the restored log.
        QCOMPARE(QFileInfo(p.journal->fileName()).fileName(), journals().at(0));
    }

    void noSetsTheLogAsideAsACabrilloFile()
    {
        journalOfACrashedRun(Header + QStringList{Cw15m}, QStringLiteral("SP9ABC"));
        Program p(folder->path());
        QVERIFY(p.showMain());
        // The question follows the language chosen before it is asked.
        p.mainWindow.englishButton->setChecked(true);
        p.dialogs.answers = {Dialogs::Answer::No};
        p.mainWindow.offerRecovery();

        QCOMPARE(p.dialogs.messages.size(), 2);
        QCOMPARE(p.dialogs.messages.at(0).caption, QStringLiteral("Attention"));
        QCOMPARE(p.dialogs.messages.at(0).text,
                 QStringLiteral("Reports not saved in the previous run were found (call: "
                                "SP9ABC, lines: 13, last change: 2026-12-16 10:36).\nRestore "
                                "them?"));
        const QStringList kept =
            QDir(folder->path()).entryList({QStringLiteral("set-aside-*")}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        const QString keptFile =
            QDir(folder->path()).filePath(kept.at(0) + QStringLiteral("/sp9abc.cbr"));
        QCOMPARE(p.dialogs.messages.at(1).icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.messages.at(1).caption, QStringLiteral("Informacja"));
        QCOMPARE(p.dialogs.messages.at(1).text,
                 QStringLiteral("The unsaved reports were kept in the Cabrillo file:\n") +
                     keptFile);
        const LoadOutcome loaded = readCabrillo(keptFile);
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.lines, Header + QStringList{Cw15m});
        // No journal remains: the crashed one became the Cabrillo file, and this run, with no
        // header given, has none of its own.
        QVERIFY(journals().isEmpty());
        QCOMPARE(p.mainWindow.log().count(), 0);
        QVERIFY(!p.mainWindow.state.headerGiven);
        QVERIFY(!p.mainWindow.state.logUnsaved);

        // Load gives the set-aside log back under its own call.
        p.dialogs.fileNames = {keptFile};
        p.mainWindow.loadLog();
        QCOMPARE(p.mainWindow.log().lines(), Header + QStringList{Cw15m});
        // Loading takes the used call from the file name, so it reads in lower case.
        QCOMPARE(p.mainWindow.usedCallEdit->text(), QStringLiteral("sp9abc"));
    }

    // A journal whose later part cannot be read says so in its question, and is kept as
    // ".damaged" whatever the answer.
    void aDamagedJournalIsSaidAndKept()
    {
        {
            Journal crashed(folder->path());
            QVERIFY(crashed.snapshot(Header, QStringLiteral("SP9ABC")));
            QVERIFY(crashed.append(Cw15m));
            QVERIFY(crashed.append(Cw15m));
        }
        const QString journal = QDir(folder->path()).filePath(journals().at(0));
        // Three records are written: the header snapshot and two appends of the same line.
        QByteArray bytes = testing::fileBytes(journal);
        // A bit flipped in the line of the first append: the second one is whole, but after
        // the damage.
        const qsizetype middle = bytes.lastIndexOf("QSO:", bytes.lastIndexOf("QSO:") - 1) + 10;
        bytes[middle] = char(bytes.at(middle) ^ 0x10);
        QVERIFY(testing::writeBytes(journal, bytes));
        QVERIFY(setLastChange(journal, LastChange));

        Program p(folder->path());
        QVERIFY(p.showMain());
        p.dialogs.answers = {Dialogs::Answer::Yes};
        p.mainWindow.offerRecovery();
        // The question counts only the 12 readable header lines and adds the damage warning. After
        // Yes, a second message names the kept copy.
        QCOMPARE(p.dialogs.texts(),
                 QStringList(
                     {QStringLiteral("Znaleziono raporty niezapisane przy poprzednim uruchomieniu "
                                     "programu (znak: SP9ABC, liczba linii: 12, ostatnia zmiana: "
                                     "2026-12-16 10:36).\nDziennik jest uszkodzony: za tymi "
                                     "liniami stoją dane, których nie można odczytać; plik "
                                     "dziennika zostanie zachowany jako „.damaged”.\nPrzywrócić "
                                     "je?"),
                      QStringLiteral("Uszkodzony plik dziennika odłożono jako:\n") + journal +
                          QStringLiteral(".damaged")}));
        // The second appended line, though whole, is dropped because it stands after the damage.
        QCOMPARE(p.mainWindow.log().lines(), Header); // what stands before the damage
        QVERIFY(QFileInfo::exists(journal + QStringLiteral(".damaged")));
    }

    // After a full disk every change tries again: the warning comes when recording stops, one
    // word when it works again, and a warning again when it stops again.
    void aJournalThatStopsWarnsAndSaysWhenItWorksAgain()
    {
        // The test is skipped where no file size limit can be set.
        ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        Program p(folder->path());
        QVERIFY(p.showMain());
        p.giveHeader();
        const QString firstJournal = p.journal->fileName();
        const auto report = [&p](const QString &number) {
            p.typeReport(QStringLiteral("q1"), QStringLiteral("q2"), number);
        };
        {
            // The limit equals the journal's current size, so any growth fails. It is lifted when
            // the block ends.
            const testing::FileSizeLimit full(QFileInfo(firstJournal).size());
            QVERIFY(full.ok());
            report(QStringLiteral("1"));
            report(QStringLiteral("2"));
        }
        // Two failed writes give a single error message: the warning comes only when recording
        // stops.
        QCOMPARE(p.dialogs.messages.size(), 1);
        QCOMPARE(p.dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QVERIFY(p.dialogs.messages.at(0).text.startsWith(
            QStringLiteral("Nie można zapisać dziennika niezapisanych raportów:\n")));
        QVERIFY(p.dialogs.messages.at(0).text.contains(folder->path()));
        // With the limit gone, the next report is recorded and one information message says so.
        report(QStringLiteral("3"));
        QCOMPARE(p.dialogs.messages.size(), 2);
        QCOMPARE(p.dialogs.messages.at(1).icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.messages.at(1).text,
                 QStringLiteral("Zapis kopii bezpieczeństwa działa ponownie."));
        {
            const testing::FileSizeLimit full(QFileInfo(p.journal->fileName()).size());
            report(QStringLiteral("4"));
        }
        QCOMPARE(p.dialogs.messages.size(), 3);
        QCOMPARE(p.dialogs.messages.at(2).icon, Dialogs::Icon::Error);
        // What the journal holds is the list as it stood after the last change recorded.
        const QStringList expected = p.mainWindow.log().lines().mid(0, 15);
        report(QStringLiteral("5"));
        QCOMPARE(p.dialogs.messages.size(), 4);
        p.journal.reset(); // as a crash leaves it
        Program next(folder->path());
        next.dialogs.answers = {Dialogs::Answer::Yes};
        next.mainWindow.offerRecovery();
        // Seventeen lines: the write after report 5 records the whole list, report 4 included.
        QCOMPARE(next.mainWindow.log().count(), 17);
        QCOMPARE(next.mainWindow.log().lines().mid(0, 15), expected);
    }

    // No home folder: one word at the start, then the program works without a journal.
    void noHomeFolderWarnsOnceAndKeepsNoJournal()
    {
        FakeDialogs dialogs;
        // The Journal is given an empty folder path; offerRecovery then gives only the warning
        // below.
        Journal none{QString()};
        MainWindow window(dialogs, &none);
        window.offerRecovery();
        QCOMPARE(dialogs.texts(),
                 QStringList({QStringLiteral(
                     "Nie ma folderu domowego, w którym można by trzymać dziennik niezapisanych "
                     "raportów.\nPo awarii programu niezapisane raporty nie zostaną odtworzone. "
                     "Zapisuj plik Cabrillo często.")}));
        window.acceptHeader(QStringLiteral("N0CALL"), Header);
        window.call1Edit->setText(QStringLiteral("Q1ABC"));
        window.call2Edit->setText(QStringLiteral("Q2XYZ"));
        window.addReport();
        // Header and report still work: twelve header lines plus one report. No further warning
        // comes from the missing journal.
        QCOMPARE(window.log().count(), 13);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void leftWithoutAnAnswerItIsAskedAgainNextTime()
    {
        journalOfACrashedRun(Header, QStringLiteral("SP9ABC"));
        const QStringList before = journals();
        {
            Program p(folder->path());
            QVERIFY(p.showMain());
            p.dialogs.answers = {Dialogs::Answer::Cancel};
            p.mainWindow.offerRecovery();
            QCOMPARE(p.dialogs.messages.size(), 1);
            QCOMPARE(p.mainWindow.log().count(), 0);
            QVERIFY(!p.mainWindow.state.headerGiven);
        }
        // Cancel neither removes the crashed journal nor creates one for this run.
        QCOMPARE(journals(), before);
        Program next(folder->path());
        next.dialogs.answers = {Dialogs::Answer::Cancel};
        next.mainWindow.offerRecovery();
        QCOMPARE(next.dialogs.messages.size(), 1);
        QCOMPARE(next.dialogs.messages.at(0).icon, Dialogs::Icon::Question);
        QCOMPARE(journals(), before);
    }

    // One log at a time: after a Yes the older journals are not asked about, and stay as they
    // are for the next start.
    void severalJournalsOneQuestionEachNewestFirst()
    {
        // The oldest journal is two hours older and the middle one one hour older than the newest,
        // so the questions come in a known order.
        journalOfACrashedRun(Header, QStringLiteral("OLDEST"), LastChange - 7200);
        const QStringList oldest = journals();
        journalOfACrashedRun(Header, QStringLiteral("OLD"), LastChange - 3600);
        journalOfACrashedRun(Header + QStringList{Cw15m}, QStringLiteral("NEW"));
        QCOMPARE(journals().size(), 3);

        Program p(folder->path());
        QVERIFY(p.showMain());
        // No sets the newest aside, and Yes restores the next one. After the Yes, offerRecovery
        // asks nothing more.
        p.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
        p.mainWindow.offerRecovery();
        // The three messages are the question about the newest, the information about its
        // set-aside file, and the question about the older one.
        QCOMPARE(p.dialogs.messages.size(), 3);
        QCOMPARE(p.dialogs.messages.at(0).text,
                 QStringLiteral("Znaleziono raporty niezapisane przy poprzednim uruchomieniu "
                                "programu (znak: NEW, liczba linii: 13, ostatnia zmiana: "
                                "2026-12-16 10:36).\nPrzywrócić je?"));
        QCOMPARE(p.dialogs.messages.at(1).icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.messages.at(2).text,
                 QStringLiteral("Znaleziono raporty niezapisane przy poprzednim uruchomieniu "
                                "programu (znak: OLD, liczba linii: 12, ostatnia zmiana: "
                                "2026-12-16 09:36).\nPrzywrócić je?"));
        QCOMPARE(p.mainWindow.usedCallEdit->text(), QStringLiteral("OLD"));
        // The oldest one is untouched: this run's journal and it are all that is left.
        const QStringList left = journals();
        QCOMPARE(left.size(), 2);
        QVERIFY(left.contains(oldest.at(0)));
        QVERIFY(left.contains(QFileInfo(p.journal->fileName()).fileName()));
    }

    // Every completed change is in the journal: a run that ends without a save or a No (a
    // crash) leaves exactly its list for the next start.
    void everyChangeReachesTheJournalAndASaveRemovesIt()
    {
        QStringList expected;
        {
            Program p(folder->path());
            QVERIFY(p.showMain());
            // Giving the header creates this run's journal straight away.
            p.giveHeader(QStringLiteral("SP9ABC"));
            QCOMPARE(journals().size(), 1);
            p.typeReport(QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("1"));
            p.typeReport(QStringLiteral("q3"), QStringLiteral("q4"), QStringLiteral("2"));
            p.typeReport(QStringLiteral("q5"), QStringLiteral("q6"), QStringLiteral("3"));
            p.dialogs.answers = {Dialogs::Answer::Yes};
            // Deleting the selected row asks a question, answered Yes. The list then ends with 14
            // lines, the last with number 33.
            p.mainWindow.log().select(12);
            p.mainWindow.deleteSelectedReport();
            p.mainWindow.takeBackReport(13);
            p.mainWindow.numberEdit->setText(QStringLiteral("33"));
            p.mainWindow.addReport();
            expected = p.mainWindow.log().lines();
            QCOMPARE(expected.size(), 14);
            QVERIFY(expected.at(13).endsWith(QStringLiteral("    33")));
        } // the run ends without a save: as a crash leaves it

        Program next(folder->path());
        QVERIFY(next.showMain());
        next.dialogs.answers = {Dialogs::Answer::Yes};
        next.mainWindow.offerRecovery();
        QCOMPARE(next.mainWindow.log().lines(), expected);
        QCOMPARE(next.mainWindow.usedCallEdit->text(), QStringLiteral("SP9ABC"));

        // Saving to a file in the folder clears the unsaved flag and removes the journal.
        next.dialogs.fileNames = {QDir(folder->path()).filePath(QStringLiteral("log.cbr"))};
        next.mainWindow.saveLog();
        QVERIFY(!next.mainWindow.state.logUnsaved);
        QVERIFY(journals().isEmpty());
    }

    // The journal goes only once the saved file is on disk: a save that fails leaves it.
    void aFailedSaveLeavesTheJournal()
    {
        Program p(folder->path());
        QVERIFY(p.showMain());
        p.giveHeader();
        p.typeReport(QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("1"));
        const QStringList before = journals();
        QCOMPARE(before.size(), 1);
        // A path in a folder that does not exist makes the save fail. The error is shown, the log
        // stays unsaved and the journal is kept.
        p.dialogs.fileNames = {
            QDir(folder->path()).filePath(QStringLiteral("no-such-folder/log.cbr"))};
        p.mainWindow.saveLog();
        QCOMPARE(p.dialogs.messages.size(), 1);
        QCOMPARE(p.dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QVERIFY(p.mainWindow.state.logUnsaved);
        QCOMPARE(journals(), before);
    }

    void exitWithNoDropsTheJournal()
    {
        Program p(folder->path());
        QVERIFY(p.showMain());
        p.giveHeader();
        QCOMPARE(journals().size(), 1);
        p.dialogs.answers = {Dialogs::Answer::Cancel, Dialogs::Answer::No};
        p.mainWindow.exitProgram(); // Esc: the program and its journal stay
        QCOMPARE(journals().size(), 1);
        // The second exit is answered No: the program ends without saving and its journal is
        // removed.
        p.mainWindow.exitProgram();
        QVERIFY(journals().isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
