/*
 * Checks the keyboard and mouse behaviour of the main window's entry fields and the header dialog.
 * This covers the Enter keys and Add button that append a QSO line to the log, and the refusals
 * that block the add. It also covers the Alt shortcuts that step band and mode without typing, the
 * report field's digit filter, PageUp and PageDown time steps, and upper-casing on exit. Each test
 * starts from a fresh, shown Program built in init, with band 20M at index 3, mode SSB and time
 * 15:00. Added lines are read back through mainWindow.log(), and messages and beeps through
 * p->dialogs.
 */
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

    // Alt+M switches to CW, which sets report 599. typeReport is given lower-case calls and
    // number, and the expected line shows them upper-cased and padded to fixed widths. The 12
    // header lines put the new line at index 12.
    void enterChainAddsTheReportAndReturnsToCall1()
    {
        p->giveHeader();
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_M, Qt::AltModifier); // CW: report 599
        p->typeReport(QStringLiteral("q1abc"), QStringLiteral("q2xyz"), QStringLiteral("12a"));

        QCOMPARE(p->mainWindow.log().count(), 13);
        QCOMPARE(p->mainWindow.log().at(12),
                 QStringLiteral("QSO: 14000 CW 2003-04-05 1500 Q1ABC                    "
                                "Q2XYZ         599    12A"));
        // The log's own selection and the view's current index must both follow the new line.
        QCOMPARE(p->mainWindow.log().selectedRow(), 12);
        QCOMPARE(p->mainWindow.logView->currentIndex().row(), 12);
        // The calls and number are cleared for the next contact, while the report keeps 599.
        QCOMPARE(p->mainWindow.call1Edit->text(), QString());
        QCOMPARE(p->mainWindow.call2Edit->text(), QString());
        QCOMPARE(p->mainWindow.numberEdit->text(), QString());
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("599"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
        QVERIFY(p->mainWindow.state.logUnsaved);
    }

    // Adding by mouse takes the same path as Enter. A call 1 of one blank and an empty report are
    // still accepted, unlike the empty call refused in addRefusals.
    void addButtonDoesTheSame()
    {
        p->giveHeader();
        p->mainWindow.call1Edit->setText(QStringLiteral(" "));
        p->mainWindow.call2Edit->setText(QStringLiteral("Q2XYZ"));
        p->mainWindow.reportEdit->clear();
        QTest::mouseClick(p->mainWindow.addButton, Qt::LeftButton);
        QCOMPARE(p->mainWindow.log().count(), 13);
        // In the CW line above, call 1 starts at column 30: "QSO: ", "14000 ", "CW ", the date and
        // "1500 " take 5+6+3+11+5 characters. Here the test expects a blank at that column.
        QCOMPARE(p->mainWindow.log().at(12).mid(30, 1), QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
    }

    // The call rows have a header, so the empty call is the only reason left to refuse.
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

    // The add is tried twice: with Return in Polish, and with keypad Enter after switching to
    // English. Both must be refused with nothing changed, yet the typed number still ends up as
    // 7B.
    void addRefusals()
    {
        QFETCH(bool, header);
        QFETCH(QString, call1);
        QFETCH(QString, call2);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        if (header)
            p->giveHeader();
        const int lines = p->mainWindow.log().count();
        // The flag is cleared first, so a refused add that still marked the log unsaved would
        // show.
        p->mainWindow.state.logUnsaved = false;
        p->mainWindow.call1Edit->setText(call1);
        p->mainWindow.call2Edit->setText(call2);
        p->mainWindow.numberEdit->setFocus();
        QTest::keyClicks(p->mainWindow.numberEdit, QStringLiteral("7b"));
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);
        p->mainWindow.englishButton->setChecked(true);
        // Focus is put back in numberEdit before the second key, so the keypad Enter reaches the
        // same field.
        p->mainWindow.numberEdit->setFocus();
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Enter);

        QCOMPARE(p->dialogs.texts(), QStringList({polish, english}));
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(p->mainWindow.log().count(), lines);
        QVERIFY(!p->mainWindow.state.logUnsaved);
        QCOMPARE(p->mainWindow.call1Edit->text(), call1);
        QCOMPARE(p->mainWindow.call2Edit->text(), call2);
        QCOMPARE(p->mainWindow.numberEdit->text(), QStringLiteral("7B"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.numberEdit);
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
        // The columns are int, so modifier combinations are stored as plain ints and turned back
        // into Qt::KeyboardModifiers in altKeys.
        const int alt = Qt::AltModifier;
        const int altShift = Qt::AltModifier | Qt::ShiftModifier;
        const int ctrlAlt = Qt::AltModifier | Qt::ControlModifier;
        // clang-format off
        QTest::newRow("Call 1: Alt+B 20M to 15M")             << "Edit4" << int(Qt::Key_B) << alt      << 3  << 4 << "SP" << "SP";
        // Index 5 wraps to 0, so 5 is the last band index.
        QTest::newRow("Call 2: Alt+B 10M wraps to 160M")      << "Edit9" << int(Qt::Key_B) << alt      << 5  << 0 << "SP" << "SP";
        QTest::newRow("number: Alt+B none selected, 160M")    << "Edit6" << int(Qt::Key_B) << alt      << -1 << 0 << "SP" << "SP";
        // Alt with Shift, or Alt with Ctrl, is not the band shortcut, so the index stays.
        QTest::newRow("Call 1: Alt+Shift+B does nothing")     << "Edit4" << int(Qt::Key_B) << altShift << 3  << 3 << "SP" << "SP";
        QTest::newRow("Call 1: Ctrl+Alt+B does nothing")      << "Edit4" << int(Qt::Key_B) << ctrlAlt  << 3  << 3 << "SP" << "SP";
        QTest::newRow("report: Alt+B does nothing")           << "Edit5" << int(Qt::Key_B) << alt      << 3  << 3 << "5"  << "5";
        QTest::newRow("Call 1: Alt+X types nothing")          << "Edit4" << int(Qt::Key_X) << alt      << 3  << 3 << "SP" << "SP";
        QTest::newRow("Call 1: Alt+/ types nothing")          << "Edit4" << int(Qt::Key_Slash) << alt  << 3  << 3 << "SP" << "SP";
        QTest::newRow("date: Alt+1 types nothing")            << "Edit2" << int(Qt::Key_1) << alt      << 3  << 3 << "5"  << "5";
        QTest::newRow("listener's call: Alt+A types nothing") << "Edit1" << int(Qt::Key_A) << alt      << 3  << 3 << "SP" << "SP";
        // Control row: without Alt the same field types the letter, which shows that the Alt
        // shortcut, not the field, swallows the key in the other rows.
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
        auto *edit = p->mainWindow.findChild<EntryEdit *>(field);
        QVERIFY(edit);
        // The starting band is set before the field takes focus and text, so only the key can
        // change it.
        p->mainWindow.bandBox->setItemIndex(from);
        edit->setFocus();
        edit->setText(before);
        // The key goes straight to the field. Band and text are both compared, so a step that also
        // typed would fail.
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p->mainWindow.bandBox->itemIndex(), to);
        QCOMPARE(edit->text(), after);
    }

    // AltGr is no Alt to Qt on X11: it shifts the key to its third level, which types the
    // Polish letters.
    void altGrLetterStillTypes()
    {
        // call1Edit upper-cases the letter while headerDialog.nameEdit keeps it as typed; both
        // take the event with no modifier as text.
        p->mainWindow.call1Edit->setFocus();
        p->mainWindow.call1Edit->clear();
        QTest::sendKeyEvent(QTest::Click, p->mainWindow.call1Edit, Qt::Key(0x141),
                            QStringLiteral("ł"), Qt::NoModifier);
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("Ł"));
        p->headerDialog.nameEdit->setFocus();
        QTest::sendKeyEvent(QTest::Click, p->headerDialog.nameEdit, Qt::Key(0x141),
                            QStringLiteral("ł"), Qt::NoModifier);
        QCOMPARE(p->headerDialog.nameEdit->text(), QStringLiteral("ł"));
    }

    // A plain Y after Alt+X types only y into the soapbox, and the band line edit keeps 20M at
    // index 3, so Alt+X neither typed nor stepped.
    void altTypesNothingInTheMemoAndTheBoxes()
    {
        p->headerDialog.soapboxEdit->setFocus();
        QTest::keyClick(p->headerDialog.soapboxEdit, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(p->headerDialog.soapboxEdit, Qt::Key_Y);
        QCOMPARE(p->headerDialog.soapboxEdit->toPlainText(), QStringLiteral("y"));
        QLineEdit *band = p->mainWindow.bandBox->lineEdit();
        band->setFocus();
        QTest::keyClick(band, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
        QCOMPARE(p->mainWindow.bandBox->itemIndex(), 3);
    }

    // A click into a box's text puts the focus where real keys then go; Alt+B and Alt+M there,
    // at the end of the text, type nothing and change nothing.
    void altTypesNothingInTheBandAndModeBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("band box: Alt+B") << "ComboBox1" << int(Qt::Key_B) << "20M";
        QTest::newRow("band box: Alt+X") << "ComboBox1" << int(Qt::Key_X) << "20M";
        QTest::newRow("mode box: Alt+M") << "ComboBox2" << int(Qt::Key_M) << "SSB";
        // clang-format on
    }

    void altTypesNothingInTheBandAndModeBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, text);
        auto *combo = p->mainWindow.findChild<EntryComboBox *>(box);
        QVERIFY(combo);
        // The line edit's geometry is in combo coordinates, so its centre is mapped into the line
        // edit's own coordinates for the click.
        const QPoint inText = combo->lineEdit()->geometry().center();
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {},
                          combo->lineEdit()->mapFrom(combo, inText));
        QWidget *focus = QApplication::focusWidget();
        // Depending on how the combo takes the click, focus lands on the combo or on its line
        // edit. Both are accepted, and the keys go to whichever holds focus.
        QVERIFY(focus == combo || focus == combo->lineEdit());
        // End puts the cursor after the text, so the later Backspace removes its last character,
        // e.g. "20M" becomes "20".
        QTest::keyClick(focus, Qt::Key_End);
        QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(combo->currentText(), text);
        // The index still matches the text, so the Alt key did not change the selection.
        QCOMPARE(combo->itemIndex(), combo->findText(text));
        QTest::keyClick(focus, Qt::Key_Backspace); // the text still takes plain keys
        QCOMPARE(combo->currentText(), text.chopped(1));
    }

    // Six presses from 20M land on 20M again, matching the wrap after index 5 in altKeys.
    void altBSixTimesReturnsToTheStartingBand()
    {
        p->mainWindow.call1Edit->setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
    }

    // The typed "57" is replaced: CW gives report 599 with at most 3 characters, and SSB gives 59
    // with at most 2.
    void altMSwitchesModeAndReport()
    {
        p->mainWindow.reportEdit->setText(QStringLiteral("57"));
        p->mainWindow.call2Edit->setFocus();
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("CW"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("599"));
        QCOMPARE(p->mainWindow.reportEdit->maxLength(), 3);
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("SSB"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("59"));
        QCOMPARE(p->mainWindow.reportEdit->maxLength(), 2);
        // No mode (typed into the box) gives SSB.
        p->mainWindow.modeBox->setFocus();
        // Typing X into the box's text matches no item, so the index becomes -1.
        QTest::keyClick(p->mainWindow.modeBox->lineEdit(), Qt::Key_X);
        QCOMPARE(p->mainWindow.modeBox->itemIndex(), -1);
        QCOMPARE(p->mainWindow.reportEdit->text(),
                 QStringLiteral("599")); // the user's change runs it
        p->mainWindow.call2Edit->setFocus();
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("SSB"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("59"));
        // Alt+Shift+M is not the shortcut, so the mode stays SSB.
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(p->mainWindow.modeBox->currentText(), QStringLiteral("SSB"));
    }

    void choosingAModeSetsTheReport()
    {
        p->mainWindow.modeBox->setFocus();
        // Down in the focused box changes the item the way a user choice does, and the report
        // follows: index 1 gives 599.
        QTest::keyClick(p->mainWindow.modeBox, Qt::Key_Down); // the user's choice: activated
        QCOMPARE(p->mainWindow.modeBox->itemIndex(), 1);
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("599"));
    }

    void reportSwallowsLettersWithABeep()
    {
        p->mainWindow.reportEdit->setFocus();
        p->mainWindow.reportEdit->clear();
        // The a and the Z are each refused with a beep, leaving 5 in the field and a beep count of
        // 2.
        QTest::keyClicks(p->mainWindow.reportEdit, QStringLiteral("5a"));
        QTest::keyClicks(p->mainWindow.reportEdit, QStringLiteral("Z"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("5"));
        QCOMPARE(p->dialogs.beeps, 2);
        // The blank is taken without a beep, and Backspace then removes it, since the result is 59
        // and not 9.
        QTest::keyClicks(p->mainWindow.reportEdit, QStringLiteral(" "));
        QTest::keyClick(p->mainWindow.reportEdit, Qt::Key_Backspace);
        QTest::keyClicks(p->mainWindow.reportEdit, QStringLiteral("9"));
        QCOMPARE(p->mainWindow.reportEdit->text(), QStringLiteral("59"));
        QCOMPARE(p->dialogs.beeps, 2);
    }

    // Shift does not stop PageDown from stepping back. Any other key clears both flags and leaves
    // the time unchanged.
    void pageKeysSetTheStepFlags()
    {
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        QVERIFY(p->mainWindow.state.stepForward);
        QVERIFY(!p->mainWindow.state.stepBackward);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:01"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageDown, Qt::ShiftModifier);
        QVERIFY(!p->mainWindow.state.stepForward);
        QVERIFY(p->mainWindow.state.stepBackward);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_A);
        QVERIFY(!p->mainWindow.state.stepForward);
        QVERIFY(!p->mainWindow.state.stepBackward);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
    }

    // PageUp in the report, date or time field leaves the time and the counter at their fresh
    // values.
    void pageKeysElsewhereLeaveTheTime()
    {
        for (QWidget *w : {static_cast<QWidget *>(p->mainWindow.reportEdit),
                           static_cast<QWidget *>(p->mainWindow.dateEdit),
                           static_cast<QWidget *>(p->mainWindow.timeEdit)}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_PageUp);
        }
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 0);
    }

    // The test expects a and b to become A and B while ł stays lower case.
    void numberIsUpperCasedOnExit()
    {
        p->mainWindow.numberEdit->setFocus();
        p->mainWindow.numberEdit->setText(QStringLiteral("ab12ł"));
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Tab);
        QCOMPARE(p->mainWindow.numberEdit->text(), QStringLiteral("AB12ł"));
    }
};

QTEST_MAIN(TestEntryKeys)
#include "tst_entrykeys.moc"
