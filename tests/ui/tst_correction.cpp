/*
 * Tests deleting and correcting reports in the main window's log list. Each test builds a fresh
 * Program in init, usually types three reports with threeReports, and then acts on a row through
 * pressInList: Delete asks and removes a line, while Return or a double click takes a report back
 * into the entry fields. Add, or Return in the number field, puts the corrected line back at its
 * own row. The fields held before a take-back are kept and restored when the correction ends by
 * Replace, Esc, deleting the line, or a Load or Exit that goes ahead; other actions leave the
 * correction open. The dupe-mark tests check the line number shown while Call 1 is typed.
 */
#include "Program.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace zorv;

namespace {
// The lines threeReports must produce from the starting fields: 14000, PH, report 59 and 15:00,
// with the typed calls upper-cased.
const QString Report1 = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 Q1ABC                    Q2XYZ         59       1");
const QString Report2 = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 SP5AA                    DL1ABC        59       2");
const QString Report3 = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 OK1XY                    G3ZZZ         59       3");
constexpr int FirstReportRow = 12; // after the 12 header lines
} // namespace

class TestCorrection : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

    // A header and the three reports above, typed with the keys.
    void threeReports()
    {
        p->giveHeader();
        p->typeReport(QStringLiteral("q1abc"), QStringLiteral("q2xyz"), QStringLiteral("1"));
        p->typeReport(QStringLiteral("sp5aa"), QStringLiteral("dl1abc"), QStringLiteral("2"));
        p->typeReport(QStringLiteral("ok1xy"), QStringLiteral("g3zzz"), QStringLiteral("3"));
        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow),
                 QStringList({Report1, Report2, Report3}));
    }

    void pressInList(int row, Qt::Key key)
    {
        // Selecting the row and giving the list focus makes the key act on that line, as a user
        // pressing it in the list would.
        p->mainWindow.log().select(row);
        p->mainWindow.logView->setFocus();
        QTest::keyClick(p->mainWindow.logView, key);
    }

    // A half-typed report, then Report1 taken back and its Call 2 changed.
    void halfTypedReportThenACorrection()
    {
        // Sets the time to 16:20 with the minute arrows at 20, then types SP9, DL and number 12
        // without adding them, since the number gets no Return. Return on row 12 then takes
        // Report1 back, its 15:00 and Q2XYZ replace those values, and an appended x makes Call 2
        // read Q2XYZX.
        threeReports();
        p->mainWindow.timeEdit->setText(QStringLiteral("16:20"));
        p->mainWindow.minuteArrows->setPosition(20);
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("sp9"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        QTest::keyClicks(p->mainWindow.call2Edit, QStringLiteral("dl"));
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClicks(p->mainWindow.numberEdit, QStringLiteral("12"));
        pressInList(FirstReportRow, Qt::Key_Return);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.call2Edit->text(), QStringLiteral("Q2XYZ"));
        p->mainWindow.call2Edit->setFocus();
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_End);
        QTest::keyClicks(p->mainWindow.call2Edit, QStringLiteral("x"));
    }

    void fieldsAreAsBeforeTheTakeBack()
    {
        // Checks for the half-typed state from before the take-back, the button back to its add
        // caption, and no correction open.
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("16:20"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 20);
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("SP9"));
        QCOMPARE(p->mainWindow.call2Edit->text(), QStringLiteral("DL"));
        QCOMPARE(p->mainWindow.numberEdit->text(), QStringLiteral("12"));
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Dodaj do pliku"));
        QVERIFY(!p->mainWindow.correcting());
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        QVERIFY(p->showMain());
    }
    void cleanup() { p.reset(); }

    void deleteAsksAndTakesTheLineOut()
    {
        threeReports();
        // Cleared so the test shows that the delete itself marks the log unsaved.
        p->mainWindow.state.logUnsaved = false;
        p->dialogs.answers = {Dialogs::Answer::Yes};
        // Delete on Report2 at row 13 asks a question whose text carries the line; the queued Yes
        // removes it.
        pressInList(FirstReportRow + 1, Qt::Key_Delete);

        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Question);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Uwaga"));
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("Usunąć ten raport?\n\n") + Report2);
        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow), QStringList({Report1, Report3}));
        QVERIFY(p->mainWindow.state.logUnsaved);
        QCOMPARE(p->mainWindow.log().selectedRow(),
                 FirstReportRow + 1); // the line now at its place
        // Focus stays in the list after the box closes.
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.logView);

        // The last line: the new last row is selected.
        p->dialogs.answers = {Dialogs::Answer::Yes};
        p->mainWindow.englishButton->setChecked(true);
        // Row 13 now holds Report3, the last line. After it is removed the selection falls back to
        // row 12, the new last row, and the box wording follows the English set just before.
        pressInList(FirstReportRow + 1, Qt::Key_Delete);
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Attention"));
        QCOMPARE(p->dialogs.messages.at(1).text,
                 QStringLiteral("Delete this report?\n\n") + Report3);
        QCOMPARE(p->mainWindow.log().selectedRow(), FirstReportRow);
    }

    void deleteAnsweredNoOrLeftChangesNothing_data()
    {
        QTest::addColumn<Dialogs::Answer>("answer");
        // clang-format off
        QTest::newRow("No")                    << Dialogs::Answer::No;
        QTest::newRow("Esc or the close box") << Dialogs::Answer::Cancel;
        // clang-format on
    }

    void deleteAnsweredNoOrLeftChangesNothing()
    {
        QFETCH(Dialogs::Answer, answer);
        threeReports();
        p->mainWindow.state.logUnsaved = false;
        const QStringList before = p->mainWindow.log().lines();
        p->dialogs.answers = {answer};
        pressInList(FirstReportRow, Qt::Key_Delete);
        QCOMPARE(p->dialogs.messages.size(), 1);
        // No and Cancel both leave the lines and the unsaved flag as they were, although the
        // question was asked.
        QCOMPARE(p->mainWindow.log().lines(), before);
        QVERIFY(!p->mainWindow.state.logUnsaved);
    }

    void deleteOnALineThatIsNoReportBeeps()
    {
        threeReports();
        const QStringList before = p->mainWindow.log().lines();
        pressInList(2, Qt::Key_Delete); // CALLSIGN:
        // A header line only beeps: no question is asked and nothing is removed.
        QCOMPARE(p->dialogs.beeps, 1);
        QVERIFY(p->dialogs.messages.isEmpty());
        QCOMPARE(p->mainWindow.log().lines(), before);
    }

    void enterTakesTheReportBackAndAddReplacesItInPlace()
    {
        threeReports();
        // The fields as they stand before: 15M, CW (599), another date and time.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_M, Qt::AltModifier);
        p->mainWindow.dateEdit->setText(QStringLiteral("2003-04-06"));
        p->mainWindow.timeEdit->setText(QStringLiteral("09:41"));
        p->mainWindow.minuteArrows->setPosition(41);
        // Cleared so the final check shows that the Replace itself marks the log unsaved.
        p->mainWindow.state.logUnsaved = false;

        // Return on row 13 takes Report2 back. Band, mode, report (two characters long in SSB),
        // date, time and minute arrows come from the line, the button shows its replace caption,
        // and focus goes to Call 1.
        pressInList(FirstReportRow + 1, Qt::Key_Return);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("SSB"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("59"));
        QCOMPARE(p->mainWindow.reportEdit->maxLength(), 2);
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2003-04-05"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 0);
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("SP5AA"));
        QCOMPARE(p->mainWindow.call2Edit->text(), QStringLiteral("DL1ABC"));
        QCOMPARE(p->mainWindow.numberEdit->text(), QStringLiteral("2"));
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Popraw"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
        p->mainWindow.englishButton->setChecked(true);
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Replace"));

        // The keys work as always: Alt+M, a minute on, a new Call 2, and Enter in the number.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_M, Qt::AltModifier);
        // Page Up moves the minute from 1500 to 1501. With Alt+M having turned SSB into CW, the
        // report becomes 599.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        p->mainWindow.call2Edit->selectAll();
        QTest::keyClicks(p->mainWindow.call2Edit, QStringLiteral("dl2xyz"));
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        // The selection moves away from the line taken back: Replace still finds its line.
        p->mainWindow.log().select(FirstReportRow + 2);
        p->mainWindow.numberEdit->setFocus();
        // Return in the number field triggers the replace.
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);

        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow),
                 QStringList({Report1,
                              QStringLiteral("QSO: 14000 CW 2003-04-05 1501 SP5AA                "
                                             "    DL2XYZ        599      2"),
                              Report3}));
        // The selection returns to row 13, the line replaced.
        QCOMPARE(p->mainWindow.log().selectedRow(), FirstReportRow + 1);
        QVERIFY(p->mainWindow.state.logUnsaved);
        // Back to where the fields stood before the correction.
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("15M"));
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("CW"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("599"));
        QCOMPARE(p->mainWindow.reportEdit->maxLength(), 3);
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2003-04-06"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("09:41"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 41);
        // The calls and the number come back empty, as they were before this test's take-back.
        QCOMPARE(p->mainWindow.call1Edit->text(), QString());
        QCOMPARE(p->mainWindow.call2Edit->text(), QString());
        QCOMPARE(p->mainWindow.numberEdit->text(), QString());
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Add to file"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
    }

    void doubleClickTakesBackAndAddChecksTheCalls()
    {
        threeReports();
        QCoreApplication::processEvents(); // the list laid out and scrolled to its last line
        const QRect row = p->mainWindow.logView->visualRect(
            p->mainWindow.log().model()->index(FirstReportRow + 2));
        // The row's centre must be inside the viewport so the clicks land on row 14.
        QVERIFY(p->mainWindow.logView->viewport()->rect().contains(row.center()));
        // As a real double click arrives: a click, then the second press as a double click.
        QTest::mouseClick(p->mainWindow.logView->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(p->mainWindow.logView->viewport(), Qt::LeftButton, {}, row.center());
        // The double click has taken Report3 back.
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("OK1XY"));
        p->mainWindow.call2Edit->clear();
        // With Call 2 empty, Add refuses with one message; row 14 keeps Report3 and the correction
        // stays open.
        QTest::mouseClick(p->mainWindow.addButton, Qt::LeftButton);
        QCOMPARE(p->dialogs.texts(), QStringList({"Brak znaku stacji!"}));
        QCOMPARE(p->mainWindow.log().at(FirstReportRow + 2), Report3);
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Popraw"));
    }

    // Esc ends a correction and gives back every field as it was before the take-back, the
    // half-typed calls and number included; the list stays as it was.
    void escGivesBackEveryField_data()
    {
        QTest::addColumn<int>("secondTakeBack"); // -1: none
        // clang-format off
        QTest::newRow("Esc in Call 2")                  << -1;
        QTest::newRow("Esc after a second take-back")   << FirstReportRow + 2;
        // clang-format on
    }

    void escGivesBackEveryField()
    {
        QFETCH(int, secondTakeBack);
        halfTypedReportThenACorrection();
        const QStringList before = p->mainWindow.log().lines();
        // A second take-back, of Report3, does not replace the saved fields, so Esc still restores
        // the half-typed SP9, DL and 12 from before the first one.
        if (secondTakeBack >= 0) {
            pressInList(secondTakeBack, Qt::Key_Return);
            QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("OK1XY"));
            p->mainWindow.call2Edit->setFocus();
        }
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Escape);
        QCOMPARE(p->mainWindow.log().lines(), before);
        fieldsAreAsBeforeTheTakeBack();
    }

    // Actions that did not happen, and those that change nothing in the list, leave the
    // correction open with the fields as they were: the next Replace still puts the corrected
    // line in place of the one taken back.
    void correctionSurvives_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Save")                         << "save";
        QTest::newRow("Save cancelled")               << "save cancelled";
        QTest::newRow("Load, Esc on its question")    << "load esc";
        QTest::newRow("Load, open dialog cancelled")  << "load cancelled";
        QTest::newRow("ADIF export")                  << "adif";
        QTest::newRow("Exit, Esc on its question")    << "exit";
        QTest::newRow("closing, Esc on its question") << "close";
        // clang-format on
    }

    void correctionSurvives()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        halfTypedReportThenACorrection();
        // Cancel answers any question, so each action that asks stops there.
        p->dialogs.answers = {Dialogs::Answer::Cancel};
        if (how == QLatin1String("save")) {
            // A queued file name lets the save go through. The list then ends with END-OF-LOG:,
            // which is why the final check takes only three rows from row 12.
            p->dialogs.fileNames = {dir.filePath(QStringLiteral("n0call.cbr"))};
            p->mainWindow.saveLog();
            QCOMPARE(p->mainWindow.log().lines().constLast(), QStringLiteral("END-OF-LOG:"));
        } else if (how == QLatin1String("save cancelled")) {
            // No file name is queued, so the save goes no further.
            p->mainWindow.saveLog();
        } else if (how == QLatin1String("load esc")) {
            // The typed reports leave the log unsaved, so Load asks first, and Cancel ends it
            // before any open request.
            p->mainWindow.loadLog();
            QVERIFY(p->dialogs.openRequests.isEmpty());
        } else if (how == QLatin1String("load cancelled")) {
            p->mainWindow.state.logUnsaved = false;
            // With the flag cleared, Load asks nothing and requests one file, but none is queued.
            p->mainWindow.loadLog();
            QCOMPARE(p->dialogs.openRequests.size(), 1);
        } else if (how == QLatin1String("adif")) {
            // The export dialog opens and hands back to the main window without ending the
            // correction.
            p->mainWindow.exportAdif();
            QVERIFY(p->adifDialog.isVisible());
            p->adifDialog.returnToMainWindow();
        } else if (how == QLatin1String("exit")) {
            p->mainWindow.exitProgram();
        } else {
            // close returns false when closing is refused.
            QVERIFY(!p->mainWindow.close());
        }

        QVERIFY(p->mainWindow.correcting());
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Popraw"));
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("Q1ABC"));
        QCOMPARE(p->mainWindow.call2Edit->text(), QStringLiteral("Q2XYZX"));
        QCOMPARE(p->mainWindow.numberEdit->text(), QStringLiteral("1"));
        p->mainWindow.log().select(FirstReportRow + 2); // the selection is not the line corrected
        // Replace still writes to row 12, the line taken back, whatever row is selected.
        QTest::mouseClick(p->mainWindow.addButton, Qt::LeftButton);
        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow, 3),
                 QStringList({QStringLiteral("QSO: 14000 PH 2003-04-05 1500 Q1ABC                "
                                             "    Q2XYZX        59       1"),
                              Report2, Report3}));
        fieldsAreAsBeforeTheTakeBack();
    }

    // A Load that goes ahead replaces the list the line stood in: the correction ends, and the
    // loaded file's last line gives the band, mode, date and time.
    void loadThatGoesAheadEndsTheCorrection()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sp9xyz.cbr"));
        QVERIFY(testing::writeBytes(
            file, "START-OF-LOG: 2.0\r\nQSO: 21000 CW 2004-05-06 0707 SP9XYZ                   "
                  "DL1ABC        599      7\r\nEND-OF-LOG:\r\n"));
        halfTypedReportThenACorrection();
        // Cleared so that Load asks nothing and opens the queued file.
        p->mainWindow.state.logUnsaved = false;
        p->dialogs.fileNames = {file};
        p->mainWindow.loadLog();
        QVERIFY(!p->mainWindow.correcting());
        QCOMPARE(p->mainWindow.addButton->text(), QStringLiteral("Dodaj do pliku"));
        // START-OF-LOG and the QSO make 2 lines. Band and time come from that QSO, while Call 1
        // shows the half-typed SP9 restored when the correction ended.
        QCOMPARE(p->mainWindow.log().count(), 2);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("15M"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("07:07"));
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("SP9"));
    }

    // Exit or closing that goes ahead ends the correction with the program.
    void exitThatGoesAheadEndsTheCorrection_data()
    {
        QTest::addColumn<bool>("closing");
        // clang-format off
        QTest::newRow("Exit, No on its question")    << false;
        QTest::newRow("closing, No on its question") << true;
        // clang-format on
    }

    void exitThatGoesAheadEndsTheCorrection()
    {
        QFETCH(bool, closing);
        halfTypedReportThenACorrection();
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        // No on the save question lets the exit go ahead, and close then returns true.
        p->dialogs.answers = {Dialogs::Answer::No};
        if (closing)
            QVERIFY(p->mainWindow.close());
        else
            p->mainWindow.exitProgram();
        // exitRequested is emitted once, and the correction no longer stands.
        QCOMPARE(exit.size(), 1);
        QVERIFY(!p->mainWindow.correcting());
    }

    // Deleting the line under correction ends the correction; the next Add adds a report.
    void deletingTheCorrectedLineEndsTheCorrection()
    {
        halfTypedReportThenACorrection();
        p->dialogs.answers = {Dialogs::Answer::Yes};
        // Row 12 is Report1, the line under correction.
        pressInList(FirstReportRow, Qt::Key_Delete);
        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow), QStringList({Report2, Report3}));
        fieldsAreAsBeforeTheTakeBack();
        p->mainWindow.call1Edit->setFocus();
        // Return through the three fields adds the half-typed report, with its 1620 time and
        // number 12, at the end.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);
        QCOMPARE(p->mainWindow.log().lines().mid(FirstReportRow),
                 QStringList({Report2, Report3,
                              QStringLiteral("QSO: 14000 PH 2003-04-05 1620 SP9                  "
                                             "    DL            59      12")}));
    }

    void aLineTheColumnMapCannotRebuildIsNotTakenBack()
    {
        // A single QSO line with single spaces instead of the fixed columns used above; taking it
        // back must fail.
        p->mainWindow.log().replaceAll(
            {QStringLiteral("QSO: 14000 PH 2003-04-05 1500 N0CALL 59 001 "
                            "Q1ABC 59 123")});
        // The list holds only this line at row 0, with headerGiven set by hand.
        p->mainWindow.state.headerGiven = true;
        pressInList(0, Qt::Key_Return);
        // One Error box appears, no correction opens, and the fields stay empty.
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("Tej linii nie można poprawić w programie."));
        QVERIFY(!p->mainWindow.correcting());
        QCOMPARE(p->mainWindow.call1Edit->text(), QString());
    }

    // The mark under the Call 2 group as Call 1 is typed: only the same call on the same band
    // and mode is a dupe; the line under correction is none of itself.
    void dupeMark_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("altB"); // Alt+B presses before typing
        QTest::addColumn<bool>("altM");
        QTest::addColumn<int>("correctRow"); // -1: no correction
        QTest::addColumn<int>("deleteRow");  // -1: none deleted
        QTest::addColumn<QString>("mark");
        // clang-format off
        QTest::newRow("same call, band and mode")      << "sp5aa" << 0 << false << -1 << -1 << "DUPLIKAT: już w logu, linia 14";
        // One Alt+B moves 20M to 15M, so the same call no longer counts.
        QTest::newRow("same call on another band")     << "sp5aa" << 1 << false << -1 << -1 << "";
        QTest::newRow("same call in another mode")     << "sp5aa" << 0 << true  << -1 << -1 << "";
        QTest::newRow("another call")                  << "sp5ab" << 0 << false << -1 << -1 << "";
        QTest::newRow("a call only begun")             << "sp5"   << 0 << false << -1 << -1 << "";
        QTest::newRow("after a delete above it")       << "sp5aa" << 0 << false << -1 << 12 << "DUPLIKAT: już w logu, linia 13";
        // Taking back row 13 fills Call 1 with SP5AA, and its own line is not a dupe.
        QTest::newRow("under correction, itself")      << ""      << 0 << false << 13 << -1 << "";
        // Q1ABC at row 12 appears once, as the line under correction, so there is no mark.
        QTest::newRow("under correction, another one") << ""      << 0 << false << 12 << -1 << "";
        // clang-format on
    }

    void dupeMark()
    {
        QFETCH(QString, call);
        QFETCH(int, altB);
        QFETCH(bool, altM);
        QFETCH(int, correctRow);
        QFETCH(int, deleteRow);
        QFETCH(QString, mark);
        threeReports();
        // The delete runs before the take-back, so the row numbers in the data hold at each step.
        if (deleteRow >= 0) {
            p->dialogs.answers = {Dialogs::Answer::Yes};
            pressInList(deleteRow, Qt::Key_Delete);
        }
        if (correctRow >= 0)
            pressInList(correctRow, Qt::Key_Return);
        p->mainWindow.call1Edit->setFocus();
        // Band and mode keys come before typing, so the mark is computed against the changed band
        // or mode.
        for (int i = 0; i < altB; ++i)
            QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        if (altM)
            QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_M, Qt::AltModifier);
        QTest::keyClicks(p->mainWindow.call1Edit, call);
        QCOMPARE(p->mainWindow.dupeMark->text(), mark);
    }

    void dupeMarkFollowsTheBandAndNeverRefusesAnAdd()
    {
        threeReports();
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("ok1xy"));
        QCOMPARE(p->mainWindow.dupeMark->text(), QStringLiteral("DUPLIKAT: już w logu, linia 15"));
        QCOMPARE(p->mainWindow.dupeMark->pos(), QPoint(152, 180));
        // Any other band clears the mark.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->mainWindow.dupeMark->text(), QString());
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier); // round to 20M again
        p->mainWindow.englishButton->setChecked(true);
        QCOMPARE(p->mainWindow.dupeMark->text(),
                 QStringLiteral("DUPE: already in the log, line 15"));
        // A band typed into the box is none of the table's: no dupe on it.
        QLineEdit *band = p->mainWindow.bandBox->lineEdit();
        band->setFocus();
        QTest::keyClick(band, Qt::Key_End);
        QTest::keyClicks(band, QStringLiteral("x"));
        // Typed text that matches no item gives itemIndex -1 and no mark.
        QCOMPARE(p->mainWindow.bandBox->itemIndex(), -1);
        QCOMPARE(p->mainWindow.dupeMark->text(), QString());
        QTest::keyClick(band, Qt::Key_Backspace);
        // Index 3 brings back 20M, and the mark with it.
        p->mainWindow.bandBox->setItemIndex(3);
        QCOMPARE(p->mainWindow.dupeMark->text(),
                 QStringLiteral("DUPE: already in the log, line 15"));
        p->mainWindow.call1Edit->setFocus();
        // The user decides: the dupe is added all the same, and the mark goes with the call.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        QTest::keyClicks(p->mainWindow.call2Edit, QStringLiteral("g4aaa"));
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);
        // The 12 header lines, three reports and the dupe make 16 lines, and the mark clears along
        // with the call.
        QCOMPARE(p->mainWindow.log().count(), FirstReportRow + 4);
        QCOMPARE(p->mainWindow.dupeMark->text(), QString());
    }
};

QTEST_MAIN(TestCorrection)
#include "tst_correction.moc"
