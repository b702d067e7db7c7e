/*
 * Tests of the Cabrillo header dialog, each slot run against a new Program that init builds and
 * cleanup drops, so no header, typed text or message carries from one slot to the next. The dialog
 * is opened in one of two ways: by leaving the main window's used-call field with Tab, or by
 * calling openHeaderDialog directly. A slot then fills fields and leaves through acceptHeader
 * (OK), cancel or close. Messages the program gives are read back in order from
 * p->dialogs.messages, so a refusal made twice can be checked once per language. Outcomes are read
 * from the main window's log, its state flags, the used-call field and the focus.
 */
#include "Program.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace zorv;

class TestHeaderDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

    // Fills only the three fields whose emptiness OK reports. City, though light blue, stays empty
    // here and OK still accepts, as okAppendsTheHeaderAndBeginsTheLog shows. The call is given
    // with a space, which the written header drops.
    void fillRequired()
    {
        p->headerDialog.usedCallEdit->setText(QStringLiteral("N0 CALL"));
        p->headerDialog.nameEdit->setText(QStringLiteral("Łukasz Żółć"));
        p->headerDialog.streetEdit->setText(QStringLiteral("Polna 1"));
    }

private Q_SLOTS:
    // A fresh Program per slot, because slots leave the dialog open, the header given or messages
    // recorded, and later slots assume none of that.
    void init() { p = std::make_unique<Program>(); }
    void cleanup() { p.reset(); }

    // Tab out of a filled used-call field opens the dialog with the call upper-cased but still
    // spaced: "sp9 xyz" arrives as "SP9 XYZ". The space is removed only when the header is
    // written.
    void leavingTheFilledCallOpensTheDialogWithTheCall()
    {
        QVERIFY(p->showMain());
        p->mainWindow.usedCallEdit->setFocus();
        QTest::keyClicks(p->mainWindow.usedCallEdit, QStringLiteral("sp9 xyz"));
        QTest::keyClick(p->mainWindow.usedCallEdit, Qt::Key_Tab);
        QVERIFY(p->headerDialog.isVisible());
        QCOMPARE(p->headerDialog.usedCallEdit->text(), QStringLiteral("SP9 XYZ"));
    }

    void leavingAnEmptyCallOpensNothing()
    {
        QVERIFY(p->showMain());
        p->mainWindow.usedCallEdit->setFocus();
        QTest::keyClick(p->mainWindow.usedCallEdit, Qt::Key_Tab);
        QVERIFY(!p->headerDialog.isVisible());
    }

    // The language is read when the dialog opens: English is chosen just before openHeaderDialog,
    // and title and labels come out in English without showMain.
    void dialogOpensInTheLanguageChosenNow()
    {
        p->mainWindow.englishButton->setChecked(true);
        p->mainWindow.openHeaderDialog();
        QVERIFY(p->headerDialog.isVisible());
        QCOMPARE(p->headerDialog.windowTitle(), QStringLiteral("Cabrillo Header"));
        QCOMPARE(p->headerDialog.nameLabel->text(), QStringLiteral("Name and Surname"));
    }

    // Trailing newline in the soapbox text gives no empty SOAPBOX line: "line one\nline two\n"
    // becomes two lines, then the fixed closing line.
    void okAppendsTheHeaderAndBeginsTheLog()
    {
        p->mainWindow.openHeaderDialog();
        fillRequired();
        p->headerDialog.soapboxEdit->setPlainText(QStringLiteral("line one\nline two\n"));
        p->headerDialog.acceptHeader();

        // Empty optional fields are still written ("E-MAIL: ", "OPERATORS: "). An empty claimed
        // score is written as 0. The address always takes three ADDRESS lines: the street, then
        // two empty ones here. "N0 CALL" becomes "CALLSIGN: N0CALL".
        const QStringList expected{
            "START-OF-LOG: 2.0", "CONTEST: ZORV CONTEST",
            "CALLSIGN: N0CALL",  "CATEGORY: SWL",
            "CLAIMED-SCORE: 0",  "NAME: Łukasz Żółć",
            "E-MAIL: ",          "ADDRESS: Polna 1",
            "ADDRESS: ",         "ADDRESS: ",
            "OPERATORS: ",       "SOAPBOX: line one",
            "SOAPBOX: line two", "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"};
        QCOMPARE(p->mainWindow.log().lines(), expected);
        // OK marks the header given and the log unsaved, and fixes the used call without its
        // space, read-only, in the main window. The focus is handed to Call 1.
        QVERIFY(p->mainWindow.state.headerGiven);
        QVERIFY(p->mainWindow.state.logUnsaved);
        QCOMPARE(p->mainWindow.usedCallEdit->text(), QStringLiteral("N0CALL"));
        QVERIFY(p->mainWindow.usedCallEdit->isReadOnly());
        QVERIFY(!p->headerDialog.isVisible());
        QCOMPARE(p->mainWindow.focusWidget(), p->mainWindow.call1Edit);
    }

    // Only the first empty field in the order call, name, street is reported. The first row has
    // both call and name empty and gets only the call message. Polish texts take the blue-fields
    // line from blue.
    void okRefusesTheFirstMissingField_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        const QString blue = QStringLiteral("\nWszystkie niebieskie pola muszą być wypełnione!");
        // clang-format off
        QTest::newRow("call and name empty reports the call") << ""  << ""  << "s" << "Proszę wprowadzić znak używany podczas zawodów!" + blue << "Please insert used call!\nAll blue fields must be completed!";
        QTest::newRow("name empty")                           << "X" << ""  << "s" << "Proszę wprowadzić imię i nazwisko!" + blue              << "Please insert your full name!\nAll blue fields must be completed!";
        QTest::newRow("street empty")                         << "X" << "N" << ""  << "Proszę wprowadzić adres!" + blue                        << "Please insert your address!\nAll blue fields must be completed!";
        // clang-format on
    }

    // OK is pressed twice without reopening, first in Polish, then after switching to English, so
    // each press picks the language current at that moment. A refused OK writes nothing, keeps the
    // dialog open and leaves the call as typed.
    void okRefusesTheFirstMissingField()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        p->mainWindow.openHeaderDialog();
        p->headerDialog.usedCallEdit->setText(call);
        p->headerDialog.nameEdit->setText(name);
        p->headerDialog.streetEdit->setText(street);
        p->headerDialog.acceptHeader();
        p->mainWindow.englishButton->setChecked(true);
        p->headerDialog.acceptHeader();

        QCOMPARE(p->dialogs.messages.size(), 2);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(0).text, polish);
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(p->dialogs.messages.at(1).text, english);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->mainWindow.log().count(), 0);
        QVERIFY(!p->mainWindow.state.headerGiven);
        QVERIFY(p->headerDialog.isVisible());
        QCOMPARE(p->headerDialog.usedCallEdit->text(), call);
    }

    // After giveHeader, each further opening is refused with a message and the dialog is never
    // shown. The log keeps its 12 lines, so a refusal appends nothing.
    void secondHeaderIsRefused()
    {
        p->giveHeader();
        p->mainWindow.openHeaderDialog();
        p->mainWindow.englishButton->setChecked(true);
        p->mainWindow.openHeaderDialog();
        QCOMPARE(p->dialogs.messages.size(), 2);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Nagłówek Cabrillo"));
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("Niestety nie można zmienić teraz nagłówka pliku Cabrillo!\n"
                                "W celu wprowadzenia zmian w wyjściowym pliku Cabrillo\n"
                                "należy użyć zewnętrznego edytora (np. Notatnika)\n"
                                "po zakończeniu działania programu."));
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Cabrillo header"));
        QCOMPARE(p->dialogs.messages.at(1).text,
                 QStringLiteral("Sorry, but you cannot change Cabrillo file header now!\n"
                                "Please use external editor like Notepad after end of program\n"
                                "to make changes in Cabrillo output file."));
        QVERIFY(!p->headerDialog.isVisible());
        QCOMPARE(p->mainWindow.log().count(), 12);
    }

    // Cancel and close() both hide the dialog and write nothing. The typed values survive for the
    // next opening. close() returns true, and the main window stays visible.
    void cancelAndCloseBoxKeepWhatWasTyped()
    {
        QVERIFY(p->showMain());
        p->mainWindow.openHeaderDialog();
        fillRequired();
        p->headerDialog.operatorsEdit->setText(QStringLiteral("SP1 SP2"));
        p->headerDialog.cancel();
        QVERIFY(!p->headerDialog.isVisible());
        p->mainWindow.openHeaderDialog();
        QCOMPARE(p->headerDialog.operatorsEdit->text(), QStringLiteral("SP1 SP2"));
        QVERIFY(p->headerDialog.close());
        QVERIFY(!p->headerDialog.isVisible());
        QVERIFY(p->mainWindow.isVisible());
        QCOMPARE(p->mainWindow.log().count(), 0);
        QCOMPARE(p->headerDialog.nameEdit->text(), QStringLiteral("Łukasz Żółć"));
    }

    // Waiting for the window to be exposed lets the key event reach a shown field. Return in a
    // field then neither accepts the header nor shows a message.
    void enterInAFieldPressesNoButton()
    {
        p->mainWindow.openHeaderDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&p->headerDialog));
        fillRequired();
        p->headerDialog.nameEdit->setFocus();
        QTest::keyClick(p->headerDialog.nameEdit, Qt::Key_Return);
        QVERIFY(p->headerDialog.isVisible());
        QVERIFY(!p->mainWindow.state.headerGiven);
        QVERIFY(p->dialogs.messages.isEmpty());
    }

    // Letters, the minus and the space are dropped while typing. The field starts with "0" and the
    // typed digits follow it: "1a2-b3 " gives "0123". Backspace then removes the last digit.
    void claimedScoreTakesDigitsOnly()
    {
        p->mainWindow.openHeaderDialog();
        p->headerDialog.claimedScoreEdit->setFocus();
        QTest::keyClicks(p->headerDialog.claimedScoreEdit, QStringLiteral("1a2-b3 "));
        QCOMPARE(p->headerDialog.claimedScoreEdit->text(), QStringLiteral("0123"));
        QTest::keyClick(p->headerDialog.claimedScoreEdit, Qt::Key_Backspace);
        QCOMPARE(p->headerDialog.claimedScoreEdit->text(), QStringLiteral("012"));
    }

    // Light blue behind every field the header cannot go without, and behind no other.
    void requiredFieldsAreLightBlue()
    {
        // The exact colour is compared. The category frame is read in the Window role, the edits
        // in Base. For an optional field, objectName names the one that failed.
        const QColor lightBlue(166, 202, 240);
        QCOMPARE(p->headerDialog.usedCallEdit->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->headerDialog.nameEdit->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->headerDialog.streetEdit->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->headerDialog.cityEdit->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->headerDialog.categoryFrame->palette().color(QPalette::Window), lightBlue);
        for (const QWidget *optional :
             {p->headerDialog.emailEdit, p->headerDialog.countryEdit,
              p->headerDialog.claimedScoreEdit, p->headerDialog.operatorsEdit})
            QVERIFY2(optional->palette().color(QPalette::Base) != lightBlue,
                     qPrintable(optional->objectName()));
    }
};

QTEST_MAIN(TestHeaderDialog)
#include "tst_headerdialog.moc"
