// The thin layer over Qt: the exit reaction's focus rules, the spinner, the combo box's item
// index, and the memo's displayed lines.
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/MemoLines.h"
#include "ui/UpDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace zorv;

// Exercises the small widgets one by one. Each test builds its own widgets on the stack, so the
// tests share no state.
class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitRunsOnlyForMovesInsideTheWindow()
    {
        QWidget window;
        // Widgets made without a parent are given to the window when the layout adds them, so the
        // window on the stack deletes them at the end.
        auto *layout = new QVBoxLayout(&window);
        auto *field = new EntryEdit;
        auto *other = new QLineEdit;
        auto *button = new QPushButton(QStringLiteral("go"));
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(button);
        int exits = 0;
        // The reaction counts its calls and returns true, which lets the focus leave.
        field->setExitReaction([&] {
            ++exits;
            return true;
        });
        window.show();
        window.activateWindow();
        // Focus changes only take effect in the active window, so the test waits for activation
        // before setting any focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        field->setFocus();
        // Tab leaving the field counts as an exit, and the focus then lands on the next widget.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(exits, 1);
        QCOMPARE(QApplication::focusWidget(), other);

        field->setFocus();
        // A mouse click that takes the focus to the button is also an exit.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(exits, 2);

        field->setFocus(); // the program moving the focus also leaves the field
        other->setFocus();
        QCOMPARE(exits, 3);

        // Another window taking the activation is no exit.
        field->setFocus();
        QWidget second;
        auto *secondField = new QLineEdit(&second);
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        secondField->setFocus();
        // Moving the focus into another window's field does not run the reaction.
        QCOMPARE(exits, 3);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Re-activating the first window brings the focus back to the field. That is an entry, so
        // the count stays at 3.
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(exits, 3);
    }

    void refusedExitStopsTheClickThatMovedTheFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new EntryEdit;
        auto *button = new QPushButton(QStringLiteral("add"));
        layout->addWidget(field);
        layout->addWidget(button);
        bool refuse = true;
        // A refusing reaction puts the focus back on the field and returns false.
        field->setExitReaction([&] {
            if (refuse)
                field->setFocus();
            return !refuse;
        });
        QSignalSpy clicks(button, &QPushButton::clicked);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        field->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        // The refused exit swallows the click: clicked is not emitted and the button is not left
        // pressed down.
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(!button->isDown());

        refuse = false;
        // The focus is back on the field, so this click leaves it again. This time the reaction
        // allows it and the click goes through.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void upperCaseAsTypedCoversPolishLetters()
    {
        EntryEdit field;
        field.setUpperCase(true);
        field.show();
        QTest::keyClicks(&field, QStringLiteral("sp9a"));
        const QString polish = QStringLiteral("łó");
        // Each key event carries the upper-case key code and the lower-case text, as a keyboard
        // gives it. The field upper-cases the typed text, Polish letters included.
        for (QChar c : polish)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        QCOMPARE(field.text(), QStringLiteral("SP9AŁÓ"));
        // The cursor stays at the end, after all six characters.
        QCOMPARE(field.cursorPosition(), 6);
        // A text the program sets (the call taken from a loaded file's name) stays as it is.
        field.setText(QStringLiteral("n0call"));
        QCOMPARE(field.text(), QStringLiteral("n0call"));
    }

    void spinnerHoldsItsRangeAndSaysWhichArrowMovedIt()
    {
        UpDown spinner;
        spinner.setRange(-1, 60);
        QSignalSpy clicks(&spinner, &UpDown::clicked);
        // setPosition clamps to the range: 75 becomes 60, and later -5 becomes -1.
        spinner.setPosition(75);
        QCOMPARE(spinner.position(), 60);
        spinner.click(UpDown::Button::Up);
        QCOMPARE(clicks.count(), 0); // at its maximum the up arrow does nothing at all
        spinner.click(UpDown::Button::Down);
        QCOMPARE(spinner.position(), 59);
        QCOMPARE(clicks.count(), 1);
        // The signal's single argument says which arrow moved the spinner.
        QCOMPARE(clicks.at(0).at(0).value<UpDown::Button>(), UpDown::Button::Down);
        spinner.setPosition(-5);
        QCOMPARE(spinner.position(), -1);
        // With no focus policy, clicking the arrows never takes the focus from a field.
        QCOMPARE(spinner.focusPolicy(), Qt::NoFocus);

        spinner.resize(16, 24);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        // Point (8, 4) lies in the upper half of the 16x24 spinner, the up arrow. One step up from
        // -1 gives 0.
        QTest::mouseClick(spinner.childAt(8, 4), Qt::LeftButton);
        QCOMPARE(spinner.position(), 0);
        QCOMPARE(clicks.constLast().at(0).value<UpDown::Button>(), UpDown::Button::Up);
    }

    void comboIndexIsLostWhenTheUserTypes()
    {
        EntryComboBox combo;
        combo.addItems({QStringLiteral("SSB"), QStringLiteral("CW")});
        QSignalSpy changes(&combo, &EntryComboBox::userChanged);
        combo.setItemIndex(1);
        QCOMPARE(combo.itemIndex(), 1);
        QCOMPARE(changes.count(), 0); // the program setting the index raises nothing
        combo.show();
        // Editing the text through the line edit drops the item index to -1 and emits userChanged
        // once.
        QTest::keyClick(combo.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(combo.itemIndex(), -1);
        QCOMPARE(changes.count(), 1);
        // Setting the index again brings back both the index and the item's text.
        combo.setItemIndex(0);
        QCOMPARE(combo.itemIndex(), 0);
        QCOMPARE(combo.currentText(), QStringLiteral("SSB"));
    }

    void memoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // clang-format off
        QTest::newRow("empty memo has no line")        << ""        << QStringList();
        QTest::newRow("three lines")                   << "a\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("empty line between two")        << "a\n\nc"  << QStringList{"a", "", "c"};
        // A final line break does not start another displayed line. Two final breaks leave one
        // empty line after the last text.
        QTest::newRow("final line break adds no line") << "a\nb\n"  << QStringList{"a", "b"};
        QTest::newRow("two final line breaks")         << "a\n\n"   << QStringList{"a", ""};
        // clang-format on
    }

    void memoLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QPlainTextEdit memo;
        memo.resize(369, 105);
        memo.setPlainText(text);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        QCOMPARE(displayedLines(&memo), lines);
    }

    // With wrapping at the box width, the long line spreads over several displayed lines. Joining
    // them gives back the original exactly, so no character is dropped or added where a line
    // wraps.
    void memoLineWrappedAtTheBoxWidthGivesOneLinePerDisplayedLine()
    {
        QPlainTextEdit memo;
        memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo.resize(120, 105);
        const QString longLine =
            QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
        memo.setPlainText(longLine);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const QStringList lines = displayedLines(&memo);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), longLine);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
