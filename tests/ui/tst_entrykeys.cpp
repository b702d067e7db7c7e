#include "Program.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace zorv;

class TestEntryKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        QVERIFY(p->showMain());
    }
    void cleanup() { p.reset(); }

    void enterChainAddsTheReportAndReturnsToCall1()
    {
        p->giveHeader();
        QTest::keyClick(p->form1.Edit4, Qt::Key_M, Qt::AltModifier); // CW: report 599
        p->typeReport(QStringLiteral("q1abc"), QStringLiteral("q2xyz"), QStringLiteral("12a"));

        QCOMPARE(p->form1.log().count(), 13);
        QCOMPARE(p->form1.log().at(12),
                 QStringLiteral("QSO: 14000 CW 2003-04-05 1500 Q1ABC                    "
                                "Q2XYZ         599    12A"));
        QCOMPARE(p->form1.log().selectedRow(), 12);
        QCOMPARE(p->form1.ListBox1->currentIndex().row(), 12);
        QCOMPARE(p->form1.Edit4->text(), QString());
        QCOMPARE(p->form1.Edit9->text(), QString());
        QCOMPARE(p->form1.Edit6->text(), QString());
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("599"));
        QCOMPARE(QApplication::focusWidget(), p->form1.Edit4);
        QVERIFY(p->form1.state.LogUnsaved);
    }

    void addButtonDoesTheSame()
    {
        p->giveHeader();
        p->form1.Edit4->setText(QStringLiteral(" "));
        p->form1.Edit9->setText(QStringLiteral("Q2XYZ"));
        p->form1.Edit5->clear();
        QTest::mouseClick(p->form1.Button4, Qt::LeftButton);
        QCOMPARE(p->form1.log().count(), 13);
        QCOMPARE(p->form1.log().at(12).mid(30, 1), QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), p->form1.Edit4);
    }

    void addRefusals_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("call1");
        QTest::addColumn<QString>("call2");
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        // clang-format off
        QTest::newRow("no header")    << false << "Q1" << "Q2" << "Należy najpierw uzupełnic nagłówek pliku Cabrillo!" << "Please set the Header of Cabrillo file first!";
        QTest::newRow("call 2 empty") << true  << "Q1" << ""   << "Brak znaku stacji!"                                 << "No Call set!";
        QTest::newRow("call 1 empty") << true  << ""   << "Q2" << "Brak znaku stacji!"                                 << "No Call set!";
        // clang-format on
    }

    void addRefusals()
    {
        QFETCH(bool, header);
        QFETCH(QString, call1);
        QFETCH(QString, call2);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        if (header)
            p->giveHeader();
        const int lines = p->form1.log().count();
        p->form1.state.LogUnsaved = false;
        p->form1.Edit4->setText(call1);
        p->form1.Edit9->setText(call2);
        p->form1.Edit6->setFocus();
        QTest::keyClicks(p->form1.Edit6, QStringLiteral("7b"));
        QTest::keyClick(p->form1.Edit6, Qt::Key_Return);
        p->form1.RadioButton2->setChecked(true);
        p->form1.Edit6->setFocus();
        QTest::keyClick(p->form1.Edit6, Qt::Key_Enter);

        QCOMPARE(p->dialogs.texts(), QStringList({polish, english}));
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(p->form1.log().count(), lines);
        QVERIFY(!p->form1.state.LogUnsaved);
        QCOMPARE(p->form1.Edit4->text(), call1);
        QCOMPARE(p->form1.Edit9->text(), call2);
        QCOMPARE(p->form1.Edit6->text(), QStringLiteral("7B"));
        QCOMPARE(QApplication::focusWidget(), p->form1.Edit6);
    }

    // The band after a key with Alt in each edit field, and the text the field holds after it:
    // a key with Alt types nothing anywhere.
    void altKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const int alt = Qt::AltModifier;
        const int altShift = Qt::AltModifier | Qt::ShiftModifier;
        const int ctrlAlt = Qt::AltModifier | Qt::ControlModifier;
        // clang-format off
        QTest::newRow("Call 1: Alt+B 20M to 15M")             << "Edit4" << int(Qt::Key_B) << alt      << 3  << 4 << "SP" << "SP";
        QTest::newRow("Call 2: Alt+B 10M wraps to 160M")      << "Edit9" << int(Qt::Key_B) << alt      << 5  << 0 << "SP" << "SP";
        QTest::newRow("number: Alt+B none selected, 160M")    << "Edit6" << int(Qt::Key_B) << alt      << -1 << 0 << "SP" << "SP";
        QTest::newRow("Call 1: Alt+Shift+B does nothing")     << "Edit4" << int(Qt::Key_B) << altShift << 3  << 3 << "SP" << "SP";
        QTest::newRow("Call 1: Ctrl+Alt+B does nothing")      << "Edit4" << int(Qt::Key_B) << ctrlAlt  << 3  << 3 << "SP" << "SP";
        QTest::newRow("report: Alt+B does nothing")           << "Edit5" << int(Qt::Key_B) << alt      << 3  << 3 << "5"  << "5";
        QTest::newRow("Call 1: Alt+X types nothing")          << "Edit4" << int(Qt::Key_X) << alt      << 3  << 3 << "SP" << "SP";
        QTest::newRow("date: Alt+1 types nothing")            << "Edit2" << int(Qt::Key_1) << alt      << 3  << 3 << "5"  << "5";
        QTest::newRow("listener's call: Alt+A types nothing") << "Edit1" << int(Qt::Key_A) << alt      << 3  << 3 << "SP" << "SP";
        QTest::newRow("Call 1: X without Alt types X")        << "Edit4" << int(Qt::Key_X) << 0        << 3  << 3 << "SP" << "SPX";
        // clang-format on
    }

    void altKeys()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto *edit = p->form1.findChild<EntryEdit *>(field);
        QVERIFY(edit);
        p->form1.ComboBox1->setItemIndex(from);
        edit->setFocus();
        edit->setText(before);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p->form1.ComboBox1->itemIndex(), to);
        QCOMPARE(edit->text(), after);
    }

    // AltGr is no Alt to Qt on X11: it shifts the key to its third level, which types the
    // Polish letters.
    void altGrLetterStillTypes()
    {
        p->form1.Edit4->setFocus();
        p->form1.Edit4->clear();
        QTest::sendKeyEvent(QTest::Click, p->form1.Edit4, Qt::Key(0x141), QStringLiteral("ł"),
                            Qt::NoModifier);
        QCOMPARE(p->form1.Edit4->text(), QStringLiteral("Ł"));
        p->form2.Edit2->setFocus();
        QTest::sendKeyEvent(QTest::Click, p->form2.Edit2, Qt::Key(0x141), QStringLiteral("ł"),
                            Qt::NoModifier);
        QCOMPARE(p->form2.Edit2->text(), QStringLiteral("ł"));
    }

    void altTypesNothingInTheMemoAndTheBoxes()
    {
        p->form2.Memo1->setFocus();
        QTest::keyClick(p->form2.Memo1, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(p->form2.Memo1, Qt::Key_Y);
        QCOMPARE(p->form2.Memo1->toPlainText(), QStringLiteral("y"));
        QLineEdit *band = p->form1.ComboBox1->lineEdit();
        band->setFocus();
        QTest::keyClick(band, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(p->form1.ComboBox1->currentText(), QStringLiteral("20M"));
        QCOMPARE(p->form1.ComboBox1->itemIndex(), 3);
    }

    void altBSixTimesReturnsToTheStartingBand()
    {
        p->form1.Edit4->setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(p->form1.Edit4, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->form1.ComboBox1->currentText(), QStringLiteral("20M"));
    }

    void altMSwitchesModeAndReport()
    {
        p->form1.Edit5->setText(QStringLiteral("57"));
        p->form1.Edit9->setFocus();
        QTest::keyClick(p->form1.Edit9, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->form1.ComboBox2->currentText(), QStringLiteral("CW"));
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("599"));
        QCOMPARE(p->form1.Edit5->maxLength(), 3);
        QTest::keyClick(p->form1.Edit9, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->form1.ComboBox2->currentText(), QStringLiteral("SSB"));
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("59"));
        QCOMPARE(p->form1.Edit5->maxLength(), 2);
        // No mode (typed into the box) gives SSB.
        p->form1.ComboBox2->setFocus();
        QTest::keyClick(p->form1.ComboBox2->lineEdit(), Qt::Key_X);
        QCOMPARE(p->form1.ComboBox2->itemIndex(), -1);
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("599")); // the user's change runs it
        p->form1.Edit9->setFocus();
        QTest::keyClick(p->form1.Edit9, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->form1.ComboBox2->currentText(), QStringLiteral("SSB"));
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("59"));
        QTest::keyClick(p->form1.Edit9, Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(p->form1.ComboBox2->currentText(), QStringLiteral("SSB"));
    }

    void choosingAModeSetsTheReport()
    {
        p->form1.ComboBox2->setFocus();
        QTest::keyClick(p->form1.ComboBox2, Qt::Key_Down); // the user's choice: activated
        QCOMPARE(p->form1.ComboBox2->itemIndex(), 1);
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("599"));
    }

    void reportSwallowsLettersWithABeep()
    {
        p->form1.Edit5->setFocus();
        p->form1.Edit5->clear();
        QTest::keyClicks(p->form1.Edit5, QStringLiteral("5a"));
        QTest::keyClicks(p->form1.Edit5, QStringLiteral("Z"));
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("5"));
        QCOMPARE(p->dialogs.beeps, 2);
        QTest::keyClicks(p->form1.Edit5, QStringLiteral(" "));
        QTest::keyClick(p->form1.Edit5, Qt::Key_Backspace);
        QTest::keyClicks(p->form1.Edit5, QStringLiteral("9"));
        QCOMPARE(p->form1.Edit5->text(), QStringLiteral("59"));
        QCOMPARE(p->dialogs.beeps, 2);
    }

    void pageKeysSetTheStepFlags()
    {
        p->form1.Edit4->setFocus();
        QTest::keyClick(p->form1.Edit4, Qt::Key_PageUp);
        QVERIFY(p->form1.state.StepUp);
        QVERIFY(!p->form1.state.StepDown);
        QCOMPARE(p->form1.Edit3->text(), QStringLiteral("15:01"));
        QTest::keyClick(p->form1.Edit4, Qt::Key_PageDown, Qt::ShiftModifier);
        QVERIFY(!p->form1.state.StepUp);
        QVERIFY(p->form1.state.StepDown);
        QCOMPARE(p->form1.Edit3->text(), QStringLiteral("15:00"));
        QTest::keyClick(p->form1.Edit4, Qt::Key_A);
        QVERIFY(!p->form1.state.StepUp);
        QVERIFY(!p->form1.state.StepDown);
        QCOMPARE(p->form1.Edit3->text(), QStringLiteral("15:00"));
    }

    void pageKeysElsewhereLeaveTheTime()
    {
        for (QWidget *w :
             {static_cast<QWidget *>(p->form1.Edit5), static_cast<QWidget *>(p->form1.Edit2),
              static_cast<QWidget *>(p->form1.Edit3)}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_PageUp);
        }
        QCOMPARE(p->form1.Edit3->text(), QStringLiteral("15:00"));
        QCOMPARE(p->form1.UpDown1->position(), 0);
    }

    void numberIsUpperCasedOnExit()
    {
        p->form1.Edit6->setFocus();
        p->form1.Edit6->setText(QStringLiteral("ab12ł"));
        QTest::keyClick(p->form1.Edit6, Qt::Key_Tab);
        QCOMPARE(p->form1.Edit6->text(), QStringLiteral("AB12ł"));
    }
};

QTEST_MAIN(TestEntryKeys)
#include "tst_entrykeys.moc"
