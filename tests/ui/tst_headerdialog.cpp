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

    void fillRequired()
    {
        p->form2.Edit1->setText(QStringLiteral("N0 CALL"));
        p->form2.Edit2->setText(QStringLiteral("Łukasz Żółć"));
        p->form2.Edit4->setText(QStringLiteral("Polna 1"));
    }

private Q_SLOTS:
    void init() { p = std::make_unique<Program>(); }
    void cleanup() { p.reset(); }

    void leavingTheFilledCallOpensTheDialogWithTheCall()
    {
        QVERIFY(p->showMain());
        p->form1.Edit1->setFocus();
        QTest::keyClicks(p->form1.Edit1, QStringLiteral("sp9 xyz"));
        QTest::keyClick(p->form1.Edit1, Qt::Key_Tab);
        QVERIFY(p->form2.isVisible());
        QCOMPARE(p->form2.Edit1->text(), QStringLiteral("SP9 XYZ"));
    }

    void leavingAnEmptyCallOpensNothing()
    {
        QVERIFY(p->showMain());
        p->form1.Edit1->setFocus();
        QTest::keyClick(p->form1.Edit1, Qt::Key_Tab);
        QVERIFY(!p->form2.isVisible());
    }

    void dialogOpensInTheLanguageChosenNow()
    {
        p->form1.RadioButton2->setChecked(true);
        p->form1.Button1Click();
        QVERIFY(p->form2.isVisible());
        QCOMPARE(p->form2.windowTitle(), QStringLiteral("Cabrillo Header"));
        QCOMPARE(p->form2.Label5->text(), QStringLiteral("Name and Surname"));
    }

    void okAppendsTheHeaderAndBeginsTheLog()
    {
        p->form1.Button1Click();
        fillRequired();
        p->form2.Memo1->setPlainText(QStringLiteral("line one\nline two\n"));
        p->form2.Button3Click();

        const QStringList expected{
            "START-OF-LOG: 2.0", "CONTEST: ZORV CONTEST",
            "CALLSIGN: N0CALL",  "CATEGORY: SWL",
            "CLAIMED-SCORE: 0",  "NAME: Łukasz Żółć",
            "E-MAIL: ",          "ADDRESS: Polna 1",
            "ADDRESS: ",         "ADDRESS: ",
            "OPERATORS: ",       "SOAPBOX: line one",
            "SOAPBOX: line two", "SOAPBOX: Generated for ZORV Contest by TAVRIN's software"};
        QCOMPARE(p->form1.log().lines(), expected);
        QVERIFY(p->form1.state.HeaderSet);
        QVERIFY(p->form1.state.LogUnsaved);
        QCOMPARE(p->form1.Edit1->text(), QStringLiteral("N0CALL"));
        QVERIFY(p->form1.Edit1->isReadOnly());
        QVERIFY(!p->form2.isVisible());
        QCOMPARE(p->form1.focusWidget(), p->form1.Edit4);
    }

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

    void okRefusesTheFirstMissingField()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, street);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        p->form1.Button1Click();
        p->form2.Edit1->setText(call);
        p->form2.Edit2->setText(name);
        p->form2.Edit4->setText(street);
        p->form2.Button3Click();
        p->form1.RadioButton2->setChecked(true);
        p->form2.Button3Click();

        QCOMPARE(p->dialogs.messages.size(), 2);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(0).text, polish);
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(p->dialogs.messages.at(1).text, english);
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->form1.log().count(), 0);
        QVERIFY(!p->form1.state.HeaderSet);
        QVERIFY(p->form2.isVisible());
        QCOMPARE(p->form2.Edit1->text(), call);
    }

    void secondHeaderIsRefused()
    {
        p->giveHeader();
        p->form1.Button1Click();
        p->form1.RadioButton2->setChecked(true);
        p->form1.Button1Click();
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
        QVERIFY(!p->form2.isVisible());
        QCOMPARE(p->form1.log().count(), 12);
    }

    void cancelAndCloseBoxKeepWhatWasTyped()
    {
        QVERIFY(p->showMain());
        p->form1.Button1Click();
        fillRequired();
        p->form2.Edit8->setText(QStringLiteral("SP1 SP2"));
        p->form2.Button1Click();
        QVERIFY(!p->form2.isVisible());
        p->form1.Button1Click();
        QCOMPARE(p->form2.Edit8->text(), QStringLiteral("SP1 SP2"));
        QVERIFY(p->form2.close());
        QVERIFY(!p->form2.isVisible());
        QVERIFY(p->form1.isVisible());
        QCOMPARE(p->form1.log().count(), 0);
        QCOMPARE(p->form2.Edit2->text(), QStringLiteral("Łukasz Żółć"));
    }

    void enterInAFieldPressesNoButton()
    {
        p->form1.Button1Click();
        QVERIFY(QTest::qWaitForWindowExposed(&p->form2));
        fillRequired();
        p->form2.Edit2->setFocus();
        QTest::keyClick(p->form2.Edit2, Qt::Key_Return);
        QVERIFY(p->form2.isVisible());
        QVERIFY(!p->form1.state.HeaderSet);
        QVERIFY(p->dialogs.messages.isEmpty());
    }

    void claimedScoreTakesDigitsOnly()
    {
        p->form1.Button1Click();
        p->form2.Edit7->setFocus();
        QTest::keyClicks(p->form2.Edit7, QStringLiteral("1a2-b3 "));
        QCOMPARE(p->form2.Edit7->text(), QStringLiteral("0123"));
        QTest::keyClick(p->form2.Edit7, Qt::Key_Backspace);
        QCOMPARE(p->form2.Edit7->text(), QStringLiteral("012"));
    }

    // Light blue behind every field the header cannot go without, and behind no other.
    void requiredFieldsAreLightBlue()
    {
        const QColor lightBlue(166, 202, 240);
        QCOMPARE(p->form2.Edit1->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->form2.Edit2->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->form2.Edit4->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->form2.Edit5->palette().color(QPalette::Base), lightBlue);
        QCOMPARE(p->form2.GroupBox1->palette().color(QPalette::Window), lightBlue);
        for (const QWidget *optional :
             {p->form2.Edit3, p->form2.Edit6, p->form2.Edit7, p->form2.Edit8})
            QVERIFY2(optional->palette().color(QPalette::Base) != lightBlue,
                     qPrintable(optional->objectName()));
    }
};

QTEST_MAIN(TestHeaderDialog)
#include "tst_headerdialog.moc"
