/*
 * Drives the main window's date and time fields through real focus, key and mouse events. It
 * checks the text left in each field, the minute counter, the date and time steps, and the
 * messages recorded in p->dialogs. Each test gets a fresh, shown Program from init and loses it in
 * cleanup, so nothing carries over between tests. Most tests type with leave, whose Tab makes the
 * field's check run on exit. The table-driven checks test pairs each field with what is typed,
 * what stays shown, and the expected Polish and English message.
 */
#include "Program.h"

#include <QPushButton>
#include <memory>

using namespace zorv;

// Qt Test fixture: each private slot except init, cleanup and the _data tables runs as one test.
class TestDateTime : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

    // Focus comes first so that the Tab really leaves the field; the tests rely on leaving, not on
    // setText, to run the field's check.
    void leave(EntryEdit *field, const QString &text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        QVERIFY(p->showMain());
    }
    void cleanup() { p.reset(); }

    // The shown column is the field's text after leaving, whether or not the value is accepted.
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("polish"); // empty: accepted
        QTest::addColumn<QString>("english");
        // clang-format off
        QTest::newRow("date with other separators")        << "Edit2" << "2003x04y05"   << "2003x04y05" << ""                               << "";
        // Blanks around the date are removed, so the 12 typed characters leave the 10 shown.
        QTest::newRow("date with blanks around")           << "Edit2" << " 2003-04-05 " << "2003-04-05" << ""                               << "";
        // The digits are valid but there are only 8 characters, so the row expects the format
        // message, not the bad-data one.
        QTest::newRow("date of 8 chars")                   << "Edit2" << "2003-4-5"     << "2003-4-5"   << "Błędny format daty!"            << "Incorrect date format!";
        QTest::newRow("empty date")                        << "Edit2" << ""             << ""           << "Błędny format daty!"            << "Incorrect date format!";
        QTest::newRow("letter in the day")                 << "Edit2" << "2003-04-0a"   << "2003-04-0a" << "Niewłaściwe dane w polu daty!"  << "Incorrect data in Date field!";
        // Refused text is still trimmed: the trailing blank goes even though the message appears.
        QTest::newRow("refused date keeps it less blanks") << "Edit2" << "2003-0a-05 "  << "2003-0a-05" << "Niewłaściwe dane w polu daty!"  << "Incorrect data in Date field!";
        // Inner blanks go too, so "1 5:0 7" becomes the accepted 15:07.
        QTest::newRow("time 1 5:0 7")                      << "Edit3" << "1 5:0 7"      << "15:07"      << ""                               << "";
        QTest::newRow("time of 4 chars")                   << "Edit3" << "5:07"         << "5:07"       << "Błędny format czasu!"           << "Incorrect time format!";
        QTest::newRow("letter in the minutes")             << "Edit3" << "15:0a"        << "15:0a"      << "Niewłaściwe dane w polu czasu!" << "Incorrect data in Time field!";
        // clang-format on
    }

    // The value is left twice, first in Polish and then after switching to English, so the
    // recorded messages hold Polish then English in that order.
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        auto *edit = p->mainWindow.findChild<EntryEdit *>(field);
        leave(edit, typed);
        QCOMPARE(edit->text(), shown);
        if (polish.isEmpty()) {
            QVERIFY(p->dialogs.messages.isEmpty());
            QVERIFY(QApplication::focusWidget() != edit);
            return;
        }
        // A refused value keeps focus in its field despite the Tab.
        QCOMPARE(QApplication::focusWidget(), edit);
        p->mainWindow.englishButton->setChecked(true);
        leave(edit, typed);
        QCOMPARE(p->dialogs.texts(), QStringList({polish, english}));
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("Błąd"));
        QCOMPARE(p->dialogs.messages.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // The counter takes the minutes of an accepted time: "15.07" gives 7 even though the separator
    // is a dot, and 75 minutes stop the counter at 60.
    void acceptedTimeSetsTheMinuteCounter_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("counter");
        // clang-format off
        QTest::newRow("15.07")            << "15.07" << 7;
        QTest::newRow("15000")            << "15000" << 0;
        QTest::newRow("25:75 held at 60") << "25:75" << 60;
        // clang-format on
    }

    void acceptedTimeSetsTheMinuteCounter()
    {
        QFETCH(QString, time);
        QFETCH(int, counter);
        leave(p->mainWindow.timeEdit, time);
        QCOMPARE(p->mainWindow.minuteArrows->position(), counter);
    }

    void refusedTimeLeavesTheCounter()
    {
        p->mainWindow.minuteArrows->setPosition(12);
        leave(p->mainWindow.timeEdit, QStringLiteral("ab:07"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 12);
    }

    // The header and both calls are set, so only the date is left to refuse. The date is never
    // left by Tab, so the test expects the click on Add itself to run the date check, in Polish
    // because the language is never switched.
    void refusedDateStopsTheClickOnAdd()
    {
        p->giveHeader();
        p->mainWindow.call1Edit->setText(QStringLiteral("Q1"));
        p->mainWindow.call2Edit->setText(QStringLiteral("Q2"));
        p->mainWindow.dateEdit->setFocus();
        p->mainWindow.dateEdit->setText(QStringLiteral("2003-4-5"));
        QTest::mouseClick(p->mainWindow.addButton, Qt::LeftButton);
        QCOMPARE(p->dialogs.texts(), QStringList({"Błędny format daty!"}));
        QCOMPARE(p->mainWindow.log().count(), 12); // no QSO line with the refused date
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.dateEdit);
    }

    // Activating another window moves activation but not the main window's focus widget. The test
    // expects this to run no check on "bad", and expects focus to be back in timeEdit afterwards.
    void deactivatingTheWindowRunsNoCheck()
    {
        p->mainWindow.timeEdit->setFocus();
        p->mainWindow.timeEdit->setText(QStringLiteral("bad"));
        p->mainWindow.openHeaderDialog(); // the header dialog takes the activation
        QVERIFY(QTest::qWaitForWindowActive(&p->headerDialog));
        QVERIFY(p->dialogs.messages.isEmpty());
        p->headerDialog.hide();
        p->mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->mainWindow));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.timeEdit);
        QVERIFY(p->dialogs.messages.isEmpty());
    }

    // PageUp in call1Edit steps one minute: from 2003-04-30 23:59 it rolls to 00:00 on 2003-05-01,
    // and PageDown steps back across the month end.
    void stepsAcrossMidnightFollowTheCalendar()
    {
        p->mainWindow.dateEdit->setText(QStringLiteral("2003-04-30"));
        leave(p->mainWindow.timeEdit, QStringLiteral("23:59"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 59);
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2003-05-01"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("00:00"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageDown);
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2003-04-30"));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("23:59"));
    }

    // keyPress without a release repeats key-downs as auto-repeat does. Each one steps a minute,
    // so 15:58 plus 3 gives 16:01 and the counter wraps from 59 through 0 to 1.
    void holdingPageUpStepsOncePerKeyDown()
    {
        leave(p->mainWindow.timeEdit, QStringLiteral("15:58"));
        p->mainWindow.numberEdit->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyPress(p->mainWindow.numberEdit,
                            Qt::Key_PageUp); // auto-repeat delivers key-downs
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("16:01"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 1);
    }

    // Starting from the fresh 15:00 with focus outside the time field, Down gives 14:59 (counter
    // 59) and Up comes back to 15:00 (counter 0).
    void spinnerSteps()
    {
        p->mainWindow.call1Edit->setFocus();
        p->mainWindow.minuteArrows->click(UpDown::Button::Down);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("14:59"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 59);
        p->mainWindow.minuteArrows->click(UpDown::Button::Up);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 0);
    }

    // With focus in the time field, the click moves only the counter, to 1; the text stays 15:00.
    void spinnerDoesNothingWhileTheTimeFieldHasTheFocus()
    {
        p->mainWindow.timeEdit->setFocus();
        p->mainWindow.minuteArrows->click(UpDown::Button::Up);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:00"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 1);
        // Leaving the time field mends the counter from the minutes shown.
        QTest::keyClick(p->mainWindow.timeEdit, Qt::Key_Tab);
        QCOMPARE(p->mainWindow.minuteArrows->position(), 0);
    }

    // "5:07" is set without leaving, so no format check runs. The PageUp step then reports that
    // "5:" is no integer, which shows the hour is read from the first two characters. The error
    // uses its own caption rather than the Błąd of the field checks, and the step changes nothing.
    void stepWithAnHourThatIsNoNumberShowsTheConversionError()
    {
        p->mainWindow.timeEdit->setText(QStringLiteral("5:07"));
        p->mainWindow.minuteArrows->setPosition(7);
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        QCOMPARE(p->dialogs.messages.size(), 1);
        QCOMPARE(p->dialogs.messages.at(0).caption, QStringLiteral("ZORV Contest"));
        QCOMPARE(p->dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        QCOMPARE(p->dialogs.messages.at(0).text,
                 QStringLiteral("„5:” nie jest poprawną liczbą całkowitą."));
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("5:07"));
        QCOMPARE(p->mainWindow.minuteArrows->position(), 7); // the key step changed nothing
        p->mainWindow.minuteArrows->click(UpDown::Button::Up);
        QCOMPARE(p->mainWindow.minuteArrows->position(),
                 8); // the spinner step leaves only its move
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("5:07"));
    }
};

QTEST_MAIN(TestDateTime)
#include "tst_datetime.moc"
