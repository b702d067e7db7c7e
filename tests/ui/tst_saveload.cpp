/*
 * Tests saving, loading and leaving a Cabrillo log through the main window, with a Program whose
 * fake dialogs record each request and message and replay queued file names and answers. Each test
 * starts from a fresh Program and temporary directory, fills in the header, then types reports or
 * writes a file. It runs save, load, exit or close, then checks the bytes on disk, the log rows,
 * the unsaved flag, the entry fields and the dialogs shown. The tests pin the order of events: the
 * unsaved-log question comes first, then the save or open dialog, then the file work, and at most
 * one END-OF-LOG line, always last, in a saved file.
 */
#include "Program.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <optional>

using namespace zorv;
using namespace zorv::testing;

namespace {
// The header as a save writes it: twelve CRLF-ended lines. That is why one report gives a 13-row
// log, and three reports plus the end line give 16.
const QByteArray Header = "START-OF-LOG: 2.0\r\nCONTEST: ZORV CONTEST\r\nCALLSIGN: N0CALL\r\n"
                          "CATEGORY: SWL\r\nCLAIMED-SCORE: 0\r\nNAME: Jan Kowalski\r\nE-MAIL: \r\n"
                          "ADDRESS: Polna 1\r\nADDRESS: \r\nADDRESS: \r\nOPERATORS: \r\n"
                          "SOAPBOX: Generated for ZORV Contest by TAVRIN's software\r\n";
// A finished QSO line with no CRLF: 14000 on CW at 15:07 with report 599. Loading it as the last
// line must set the band to 20M, the mode to CW and the time to 15:07.
const QByteArray Qso20mCw = "QSO: 14000 CW 2003-04-05 1507 Q1ABC                    "
                            "Q2XYZ         599   123";
} // namespace

class TestSaveLoad : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;
    std::unique_ptr<QTemporaryDir> dir;

    // Joins a bare file name onto the current test's temporary directory.
    QString path(const char *name) const { return dir->filePath(QLatin1String(name)); }

    // Fills the header first, since saving refuses to start without one. It then types the given
    // number of reports from Q1ABC to Q2XYZ, the i-th with the number i as its third field. A
    // saved line shows that number after its 59 report, so reports 1..3 end in 1, 2 and 3.
    void headerAndReports(int reports)
    {
        p->giveHeader();
        for (int i = 1; i <= reports; ++i)
            p->typeReport(QStringLiteral("Q1ABC"), QStringLiteral("Q2XYZ"), QString::number(i));
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(p->showMain());
    }
    void cleanup()
    {
        // Destroys the Program before the temporary directory is removed.
        p.reset();
        dir.reset();
    }

    void saveWritesTheListAndOneEndLine()
    {
        headerAndReports(3);
        // The first queued name answers the save dialog. The proposed name is the header call
        // N0CALL in lower case with .cbr added.
        p->dialogs.fileNames = {path("log.cbr")};
        p->mainWindow.saveLog();

        const FakeDialogs::FileRequest &request = p->dialogs.saveRequests.at(0);
        QCOMPARE(request.proposedName, QStringLiteral("n0call.cbr"));
        QCOMPARE(request.filterList, QStringLiteral("Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*"));
        QCOMPARE(request.filterIndex, 1);
        const QByteArray qso = "QSO: 14000 PH 2003-04-05 1500 Q1ABC                    "
                               "Q2XYZ         59       ";
        QCOMPARE(fileBytes(path("log.cbr")),
                 Header + qso + "1\r\n" + qso + "2\r\n" + qso + "3\r\nEND-OF-LOG:\r\n");
        // 12 header rows, 3 reports and the end line that the save appends to the log itself.
        QCOMPARE(p->mainWindow.log().count(), 16);
        QCOMPARE(p->mainWindow.log().at(15), QStringLiteral("END-OF-LOG:"));
        QVERIFY(!p->mainWindow.state.logUnsaved);
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Information);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Informacja"));
        QCOMPARE(p->dialogs.messages.at(0).text, QStringLiteral("Plik Cabrillo został zapisany!"));
    }

    void saveAddSaveKeepsOneEndLineAtTheEnd()
    {
        headerAndReports(1);
        // The second save's filter list is in English while its message caption stays Informacja,
        // and the test pins both.
        p->mainWindow.englishButton->setChecked(true);
        p->dialogs.fileNames = {path("a.cbr"), path("b.cbr")};
        p->mainWindow.saveLog();
        // Typing after a save sets the unsaved flag again. In the log, this report follows the
        // END-OF-LOG row the first save left there.
        p->typeReport(QStringLiteral("Q3"), QStringLiteral("Q4"), QStringLiteral("9"));
        QVERIFY(p->mainWindow.state.logUnsaved);
        p->mainWindow.saveLog();
        const QList<QByteArray> lines = fileBytes(path("b.cbr")).split('\n');
        // b.cbr is the header, the first report, Q3 and a single END-OF-LOG. The old end row moves
        // from the middle of the log to the end, not written twice.
        QCOMPARE(lines.size(), 16); // 15 lines and the empty rest after the last CR LF
        QCOMPARE(lines.at(14), QByteArray("END-OF-LOG:\r"));
        QVERIFY(lines.at(13).startsWith("QSO: 14000 PH 2003-04-05 1500 Q3"));
        QCOMPARE(p->mainWindow.log().lines().count(QStringLiteral("END-OF-LOG:")), 1);
        QCOMPARE(p->dialogs.saveRequests.at(1).filterList,
                 QStringLiteral("Cabrillo files|*.cbr|All files|*.*"));
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Informacja"));
        QCOMPARE(p->dialogs.messages.at(1).text, QStringLiteral("Cabrillo file is saved!"));
    }

    void saveBeforeAHeaderOpensNoDialog()
    {
        // With no header given, saving stops at a message and opens no save dialog.
        p->mainWindow.saveLog();
        QCOMPARE(p->dialogs.texts(),
                 QStringList({"Należy najpierw uzupełnic nagłówek pliku Cabrillo!"}));
        QVERIFY(p->dialogs.saveRequests.isEmpty());
    }

    void cancelledSaveChangesNothing()
    {
        headerAndReports(1);
        // No file name is queued, so the save dialog gives none. No message follows, the flag
        // stays set and no end row is added to the 13 rows.
        p->mainWindow.saveLog();
        QVERIFY(p->dialogs.messages.isEmpty());
        QVERIFY(p->mainWindow.state.logUnsaved);
        QCOMPARE(p->mainWindow.log().count(), 13);
    }

    void failedSaveKeepsTheOldFileAndTheUnsavedFlag_data()
    {
        QTest::addColumn<QString>("call2");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");  // %1 the file's full name, %2 the system's reason
        // Row one writes into log.cbr with a 100-byte limit, which the 12-line header alone
        // exceeds, so the write fails partway.
        QTest::addColumn<qint64>("sizeLimit"); // the largest file the save may write; 0: none
        // clang-format off
        QTest::newRow("the old file itself, disk full partway") << "Q2"  << "log.cbr"         << "Nie można zapisać pliku „%1”:\n%2\nPlik nie został zmieniony." << qint64(100);
        QTest::newRow("unwritable place")                       << "Q2"  << "missing/log.cbr" << "Nie można zapisać pliku „%1”:\n%2\nPlik nie został zmieniony." << qint64(0);
        QTest::newRow("character outside Windows-1250")         << "Жук" << "log.cbr"         << "Wiersz 13 zawiera znak, którego nie można zapisać w pliku (kodowanie Windows-1250).\nPlik „%1” nie został zapisany." << qint64(0);
        // clang-format on
    }

    void failedSaveKeepsTheOldFileAndTheUnsavedFlag()
    {
        QFETCH(QString, call2);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(qint64, sizeLimit);
        // A row that needs a size limit is skipped where the support code cannot set one.
        if (sizeLimit > 0)
            ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        // Seeds the target with known bytes, so the test can show that a failed save leaves the
        // old file whole.
        QVERIFY(writeBytes(path("log.cbr"), "old\r\n"));
        p->giveHeader();
        p->mainWindow.call1Edit->setText(QStringLiteral("Q1"));
        p->mainWindow.call2Edit->setText(call2);
        // addReport is called directly rather than typeReport, so the report field keeps its
        // default.
        p->mainWindow.addReport();
        p->dialogs.fileNames = {dir->filePath(target)};
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                QVERIFY(limit.emplace(sizeLimit).ok());
            p->mainWindow.saveLog();
        }
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        const QString shown = p->dialogs.messages.at(0).text;
        // The reason in %2 comes from the system, so the shown text goes to expectedBoxText with
        // the template and the full file name.
        QCOMPARE(shown, expectedBoxText(message, dir->filePath(target), shown));
        QCOMPARE(fileBytes(path("log.cbr")), QByteArray("old\r\n"));
        QVERIFY(p->mainWindow.state.logUnsaved);
        // Still 13 rows: a failed save appends no END-OF-LOG row to the log.
        QCOMPARE(p->mainWindow.log().count(), 13);
    }

    void loadRestoresTheEntryFromTheLastLine()
    {
        // Two END-OF-LOG lines and a junk QSO line come before the real last line. The entry must
        // be restored from that final line, not from the first QSO line.
        QVERIFY(writeBytes(path("n0call.cbr"), Header + "QSO: 3500 junk\r\nEND-OF-LOG:\r\n" +
                                                   Qso20mCw + "\r\nEND-OF-LOG:\r\n"));
        // Sets the band box to its first item before the load, so the check for 20M depends on the
        // file.
        p->mainWindow.bandBox->setItemIndex(0);
        p->dialogs.fileNames = {path("n0call.cbr")};
        p->mainWindow.loadLog();

        QCOMPARE(p->dialogs.openRequests.at(0).filterList,
                 QStringLiteral("Cabrillo files|*.cbr|All files|*.*"));
        // 12 header rows, the junk line and the last QSO, with both END-OF-LOG lines dropped, so
        // the selection sits on row 13, the final QSO.
        QCOMPARE(p->mainWindow.log().count(), 14);
        QVERIFY(!p->mainWindow.log().lines().contains(QStringLiteral("END-OF-LOG:")));
        QCOMPARE(p->mainWindow.log().selectedRow(), 13);
        QVERIFY(p->mainWindow.state.headerGiven);
        QVERIFY(!p->mainWindow.state.logUnsaved);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("CW"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("599"));
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2003-04-05"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:07"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 7);
        // The call comes from the lower-case file stem n0call.cbr, and the field becomes editable.
        QCOMPARE(p->mainWindow.usedCallEdit->text(), QStringLiteral("n0call"));
        QVERIFY(!p->mainWindow.usedCallEdit->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
        QVERIFY(p->dialogs.messages.isEmpty());

        // Entry goes on, and the header dialog can no longer open.
        p->typeReport(QStringLiteral("Q5"), QStringLiteral("Q6"), QStringLiteral("2"));
        // The new report takes the band, mode, date and time restored from the file and lands on
        // row 14, after the loaded rows.
        QVERIFY(p->mainWindow.log().at(14).startsWith(
            QStringLiteral("QSO: 14000 CW 2003-04-05 1507 Q5")));
        p->mainWindow.openHeaderDialog();
        // A loaded log counts as having a header, so the header dialog is refused with a message
        // under this caption.
        QCOMPARE(p->dialogs.messages.constLast().caption, QStringLiteral("Nagłówek Cabrillo"));
    }

    void loadOfAFileWithoutQsoLinesRestoresNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        // clang-format off
        QTest::newRow("saved right after its header") << Header + "END-OF-LOG:\r\n"                   << 12;
        // An empty file still loads as one row.
        QTest::newRow("empty file")                   << QByteArray()                                 << 1;
        // Only end lines: both are dropped and the log is left empty.
        QTest::newRow("end lines only")               << QByteArray("END-OF-LOG:\r\nEND-OF-LOG:\r\n") << 0;
        // clang-format on
    }

    void loadOfAFileWithoutQsoLinesRestoresNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        QVERIFY(writeBytes(path("LOG.CBR"), bytes));
        p->dialogs.fileNames = {path("LOG.CBR")};
        p->mainWindow.loadLog();
        QVERIFY(p->dialogs.messages.isEmpty());
        QCOMPARE(p->mainWindow.log().count(), lines);
        QVERIFY(p->mainWindow.state.headerGiven);
        // Only a lower-case .cbr suffix yields a call, so LOG.CBR leaves the call field empty.
        QCOMPARE(p->mainWindow.usedCallEdit->text(), QString()); // .CBR in capitals gives no call
        // With no QSO line to restore from, band, time and report keep their defaults.
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("59"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
    }

    void cancelledOrFailedLoadChangesNothing()
    {
        headerAndReports(1);
        // Clearing the flag skips the unsaved question, so each queued file name goes straight to
        // the open dialog.
        p->mainWindow.state.logUnsaved = false;
        // The first load is cancelled in the open dialog. The second fails to read a missing file
        // and gives the only message.
        p->dialogs.fileNames = {std::nullopt, path("missing.cbr")};
        p->mainWindow.loadLog();
        p->mainWindow.loadLog();
        QCOMPARE(p->mainWindow.log().count(), 13);
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        const QString shown = p->dialogs.messages.at(0).text;
        QCOMPARE(shown, expectedBoxText(QStringLiteral("Nie można odczytać pliku „%1”:\n%2"),
                                        path("missing.cbr"), shown));
    }

    // A file with more lines than a log may hold is refused before anything changes, in words
    // that say why.
    void loadOfAFileTooLargeForALogIsRefused()
    {
        headerAndReports(1);
        p->mainWindow.state.logUnsaved = false;
        // 1,000,001 lines is one over the 1,000,000-line limit the message states.
        QVERIFY(writeBytes(path("huge.cbr"), QByteArray("x\r\n").repeated(1'000'001)));
        p->dialogs.fileNames = {path("huge.cbr"), path("huge.cbr")};
        p->mainWindow.loadLog();
        // The second refusal comes after switching to English, so both wordings, each with its own
        // number grouping, are checked against the same file.
        p->mainWindow.englishButton->setChecked(true);
        p->mainWindow.loadLog();
        QCOMPARE(p->mainWindow.log().count(), 13);
        QCOMPARE(p->dialogs.texts(),
                 QStringList({QStringLiteral("Plik „%1” zawiera więcej, niż może pomieścić log "
                                             "(najwyżej 1\u00a0000\u00a0000 linii).")
                                  .arg(path("huge.cbr")),
                              QStringLiteral("File '%1' holds more than a log can (at most "
                                             "1,000,000 lines).")
                                  .arg(path("huge.cbr"))}));
    }

    void loadOverUnsavedReportsAsksFirst()
    {
        QVERIFY(writeBytes(path("other.cbr"), Header + Qso20mCw + "\r\n"));
        headerAndReports(1);
        // No: the load goes on and the unsaved report is dropped, as the user chose.
        p->dialogs.answers = {Dialogs::Answer::No};
        p->dialogs.fileNames = {path("other.cbr")};
        p->mainWindow.loadLog();
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Uwaga"));
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?"));
        // The load replaced the log with other.cbr: 12 header rows and one QSO.
        QCOMPARE(p->mainWindow.log().count(), 13);
        QVERIFY(!p->mainWindow.state.logUnsaved);

        // Yes and a cancelled save: no load, the unsaved report stays.
        p->typeReport(QStringLiteral("Q7"), QStringLiteral("Q8"), QStringLiteral("3"));
        p->dialogs.answers = {Dialogs::Answer::Yes};
        p->dialogs.fileNames = {std::nullopt};
        p->mainWindow.loadLog();
        // The cancelled save stopped the load before its open dialog, so the only open request is
        // the first load's.
        QVERIFY(p->dialogs.openRequests.size() == 1);
        // The 13 loaded rows plus Q7, still unsaved.
        QCOMPARE(p->mainWindow.log().count(), 14);
        QVERIFY(p->mainWindow.state.logUnsaved);

        // Yes and a completed save: then the load.
        p->dialogs.answers = {Dialogs::Answer::Yes};
        // The first name goes to the save dialog, the second to the open dialog that follows.
        p->dialogs.fileNames = {path("saved.cbr"), path("other.cbr")};
        p->mainWindow.loadLog();
        QVERIFY(fileBytes(path("saved.cbr")).contains("Q7"));
        QCOMPARE(p->mainWindow.log().count(), 13);
    }

    void exitAsksOnlyWhenUnsaved()
    {
        // exitRequested fires only when leaving goes ahead, so its count tracks each exit that was
        // allowed.
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        // A fresh log has nothing unsaved, so exit asks nothing.
        p->mainWindow.exitProgram();
        QCOMPARE(exit.count(), 1);
        QVERIFY(p->dialogs.messages.isEmpty());

        headerAndReports(1);
        p->mainWindow.englishButton->setChecked(true);
        // No leaves without saving, so exit fires a second time.
        p->dialogs.answers = {Dialogs::Answer::No};
        p->mainWindow.exitProgram();
        QCOMPARE(exit.count(), 2);
        // Exit's caption follows the English switch, while the load question under Polish is
        // captioned Uwaga.
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Attention"));
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("Cabrillo file is not saved now!\nSave it?"));
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Question);
    }

    void exitOrCloseWithAnUnfinishedSaveStaysOpen()
    {
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        headerAndReports(1);
        // One Yes for exitProgram and one for close. No file names are queued, so both saves are
        // cancelled in the save dialog.
        p->dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        p->mainWindow.exitProgram(); // Yes, then the save dialog cancelled
        QCOMPARE(exit.count(), 0);
        QVERIFY(!p->mainWindow.close()); // Yes, then the save dialog cancelled
        QCOMPARE(exit.count(), 0);
        QVERIFY(p->mainWindow.isVisible());
        // The question that close asks; exit and close use this wording, which differs from
        // load's.
        QCOMPARE(p->dialogs.messages.at(1).text,
                 QStringLiteral("Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?"));
        // The cancelled saves add no END-OF-LOG row.
        QCOMPARE(p->mainWindow.log().count(), 13);

        p->dialogs.answers = {Dialogs::Answer::Yes};
        p->dialogs.fileNames = {path("done.cbr")};
        // Yes with a name queued saves, then lets the close through, and the written file ends
        // with the end line.
        QVERIFY(p->mainWindow.close());
        QCOMPARE(exit.count(), 1);
        QVERIFY(fileBytes(path("done.cbr")).endsWith("END-OF-LOG:\r\n"));
    }

    // Esc or the close box on the question answers neither Yes nor No: the action that asked
    // stops, and nothing is saved, loaded or dropped.
    void questionLeftWithoutAnAnswerCancelsTheAction_data()
    {
        QTest::addColumn<QString>("action");
        // clang-format off
        QTest::newRow("Exit")    << "exit";
        QTest::newRow("closing") << "close";
        QTest::newRow("Load")    << "load";
        // clang-format on
    }

    void questionLeftWithoutAnAnswerCancelsTheAction()
    {
        QFETCH(QString, action);
        QVERIFY(writeBytes(path("other.cbr"), Header + Qso20mCw + "\r\n"));
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        headerAndReports(2);
        const QStringList before = p->mainWindow.log().lines();
        // Cancel stands for Esc or the close box: neither Yes nor No.
        p->dialogs.answers = {Dialogs::Answer::Cancel};
        p->dialogs.fileNames = {path("other.cbr")};
        if (action == QLatin1String("exit"))
            p->mainWindow.exitProgram();
        else if (action == QLatin1String("close"))
            QVERIFY(!p->mainWindow.close());
        else
            p->mainWindow.loadLog();

        // Only the question itself was shown, and no save or open dialog followed it.
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Question);
        QCOMPARE(exit.count(), 0);
        QVERIFY(p->mainWindow.isVisible());
        QVERIFY(p->dialogs.saveRequests.isEmpty());
        QVERIFY(p->dialogs.openRequests.isEmpty());
        QCOMPARE(p->mainWindow.log().lines(), before);
        QVERIFY(p->mainWindow.state.logUnsaved);
    }

    // The selection stays on its line through a save, and the view does not move.
    void saveKeepsTheSelectedLineAndTheView()
    {
        // 20 reports make 32 rows, so the first save leaves END-OF-LOG at row 32.
        headerAndReports(20);
        p->dialogs.fileNames = {path("a.cbr"), path("b.cbr")};
        p->mainWindow.saveLog();
        // Fifteen more reports push the view past the row-32 end line.
        for (int i = 0; i < 15; ++i) // the end line scrolls out of view, above it
            p->typeReport(QStringLiteral("Q1"), QStringLiteral("Q2"), QString::number(i));
        p->typeReport(QStringLiteral("Q3"), QStringLiteral("Q4"), QStringLiteral("9"));
        // The row of the last report, Q3, whose text is checked again after the save.
        const int added = p->mainWindow.log().selectedRow();
        QCOMPARE(p->mainWindow.log().at(added).left(32),
                 QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q3"));
        // Lets the view finish scrolling before its top row is read.
        QCoreApplication::processEvents();
        // The row at the view's top-left pixel is the first visible row.
        const int top = p->mainWindow.logView->indexAt(QPoint(1, 1)).row();
        QVERIFY(top > p->mainWindow.log().lines().indexOf(QStringLiteral("END-OF-LOG:")));
        // The save moves the end row from 32 to the last row, so every row below it shifts up by
        // one.
        p->mainWindow.saveLog();
        QCoreApplication::processEvents();
        QCOMPARE(p->mainWindow.log().at(p->mainWindow.log().selectedRow()).left(32),
                 QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q3"));
        QCOMPARE(p->mainWindow.log().at(p->mainWindow.log().count() - 1),
                 QStringLiteral("END-OF-LOG:"));
        // The end line left the rows above the view's top: the top line is the same line.
        QCOMPARE(p->mainWindow.logView->indexAt(QPoint(1, 1)).row(), top - 1);
    }

    void closeWithNoEndsWithoutSaving()
    {
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        headerAndReports(1);
        p->dialogs.answers = {Dialogs::Answer::No};
        // No accepts the close without saving, so exit fires and no save dialog opens.
        QVERIFY(p->mainWindow.close());
        QCOMPARE(exit.count(), 1);
        QVERIFY(p->dialogs.saveRequests.isEmpty());
    }
};

QTEST_MAIN(TestSaveLoad)
#include "tst_saveload.moc"
