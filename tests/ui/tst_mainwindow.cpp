/*
 * Qt Test cases for the main window that a Program builds. Each test function gets a fresh Program
 * from init and loses it in cleanup, so windows, flags and recorded dialog messages never carry
 * over between tests. The tests cover the starting values, where the named controls sit and how
 * they stack, the log list's row metrics, the Tab order, and the switch between Polish and English
 * captions. That switch is immediate in the main window and happens in the two dialogs only when
 * their routines run. They also check the help text recorded by the fake dialogs and the quiet
 * close path. Tests that need focus, mouse clicks or exposed geometry call showMain first.
 */
#include "Program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <memory>

using namespace zorv;

namespace {
// What the user reads on a control: a window's title, a label's or a button's text, a frame's
// title.
QString caption(const QWidget *widget)
{
    // The window itself is checked first because the dialog rows with an empty control name pass
    // the dialog, whose caption is its title.
    if (widget->isWindow())
        return widget->windowTitle();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // QAbstractButton covers push buttons, radio buttons and check boxes alike, so this one branch
    // serves the Button, RadioButton and CheckBox rows.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    // An unknown kind of widget gives a marker naming the object. A failing comparison then shows
    // which control had no readable caption, instead of two empty strings matching.
    return QStringLiteral("<no caption on %1>").arg(widget->objectName());
}
} // namespace

// Holds one Program per test function. QtTest calls init before and cleanup after each private
// slot, so every test starts from a newly built main window and dialogs.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

private Q_SLOTS:
    void init() { p = std::make_unique<Program>(); }
    // The Program and its windows are destroyed here rather than on the next assignment. The old
    // widgets, with the same object names, are gone before the next test builds new ones.
    void cleanup() { p.reset(); }

    void startValuesAndFlags()
    {
        const MainWindow &f = p->mainWindow;
        QCOMPARE(f.log().count(), 0);
        // A new Program has given no header and has nothing unsaved, and both step flags start
        // cleared.
        QVERIFY(!f.state.headerGiven);
        QVERIFY(!f.state.logUnsaved);
        QVERIFY(!f.state.stepForward);
        QVERIFY(!f.state.stepBackward);
        QCOMPARE(f.usedCallEdit->text(), QString());
        QVERIFY(!f.usedCallEdit->isReadOnly());
        QCOMPARE(f.bandBox->currentText(), QStringLiteral("20M"));
        // The band list's current text and its item index must agree: 20M stands at index 3.
        QCOMPARE(f.bandBox->itemIndex(), 3);
        QCOMPARE(f.modeBox->currentText(), QStringLiteral("SSB"));
        QCOMPARE(f.reportEdit->text(), QStringLiteral("59"));
        QCOMPARE(f.reportEdit->maxLength(), 2);
        QCOMPARE(f.dateEdit->text(), QStringLiteral("2003-04-05"));
        QCOMPARE(f.timeEdit->text(), QStringLiteral("15:00"));
        // The arrows' position follows the minutes of the time field: 0 for 15:00 here, and 7
        // after the recovery tests restore a line at 09:07. The range reaches one step beyond each
        // end of 0..59.
        QCOMPARE(f.minuteArrows->position(), 0);
        QCOMPARE(f.minuteArrows->minimum(), -1);
        QCOMPARE(f.minuteArrows->maximum(), 60);
        // Polish is the starting language: polish() is true and the English radio button is
        // unchecked.
        QVERIFY(f.polish());
        QVERIFY(!f.englishButton->isChecked());
        // The title is compared exactly, including the double space.
        QCOMPARE(f.windowTitle(), QStringLiteral("ZORV Contest  for SWL"));
    }

    // Each row gives an object name and its rectangle in the main window's coordinates. QtTest
    // runs controlsStandWhereDesigned once per row.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // clang-format off
        QTest::newRow("Edit1")        << "Edit1"        << QRect(16, 24, 121, 21);
        QTest::newRow("Button1")      << "Button1"      << QRect(160, 16, 153, 33);
        QTest::newRow("ListBox1")     << "ListBox1"     << QRect(16, 200, 577, 177);
        QTest::newRow("ComboBox1")    << "ComboBox1"    << QRect(152, 80, 73, 21);
        QTest::newRow("Edit2")        << "Edit2"        << QRect(16, 80, 121, 21);
        QTest::newRow("Edit3")        << "Edit3"        << QRect(328, 80, 73, 21);
        QTest::newRow("Edit4")        << "Edit4"        << QRect(24, 144, 105, 21);
        QTest::newRow("Edit9")        << "Edit9"        << QRect(152, 144, 100, 21);
        QTest::newRow("Edit5")        << "Edit5"        << QRect(336, 144, 73, 21);
        QTest::newRow("Edit6")        << "Edit6"        << QRect(258, 144, 73, 21);
        QTest::newRow("Button4")      << "Button4"      << QRect(432, 72, 81, 103);
        QTest::newRow("ComboBox2")    << "ComboBox2"    << QRect(240, 80, 73, 21);
        QTest::newRow("UpDown1")      << "UpDown1"      << QRect(400, 80, 16, 24);
        QTest::newRow("Button2")      << "Button2"      << QRect(208, 392, 97, 25);
        QTest::newRow("Button7")      << "Button7"      << QRect(320, 392, 97, 25);
        QTest::newRow("Button3")      << "Button3"      << QRect(432, 392, 73, 25);
        QTest::newRow("Button5")      << "Button5"      << QRect(512, 392, 81, 25);
        QTest::newRow("Button6")      << "Button6"      << QRect(96, 392, 89, 25);
        QTest::newRow("RadioButton1") << "RadioButton1" << QRect(24, 384, 57, 17);
        QTest::newRow("RadioButton2") << "RadioButton2" << QRect(24, 400, 57, 17);
        QTest::newRow("GroupBox1")    << "GroupBox1"    << QRect(16, 112, 121, 65);
        QTest::newRow("GroupBox2")    << "GroupBox2"    << QRect(144, 112, 276, 65);
        QTest::newRow("Image1")       << "Image1"       << QRect(536, 24, 57, 145);
        // clang-format on
    }

    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // findChild searches the whole tree, so the next check also requires the control to be a
        // direct child of the main window, not something inside a group box.
        auto *control = p->mainWindow.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &p->mainWindow);
        // The geometry must match to the pixel, so these controls must be placed at fixed
        // positions rather than moved by a layout.
        QCOMPARE(control->geometry(), place);
    }

    void groupBoxesLieBeneathTheirFields()
    {
        // children() keeps creation order, which is also the stacking order: a later sibling is
        // painted above an earlier one.
        const QList<QObject *> order = p->mainWindow.children();
        // The first frame must come before its edit, so the edit is drawn over the frame that
        // surrounds it.
        QVERIFY(order.indexOf(p->mainWindow.call1Frame) < order.indexOf(p->mainWindow.call1Edit));
        for (QWidget *field :
             {p->mainWindow.call2Edit, p->mainWindow.numberEdit, p->mainWindow.reportEdit})
            QVERIFY(order.indexOf(p->mainWindow.call2Frame) < order.indexOf(field));
        // The number and report labels belong to the frame, while the fields they name are direct
        // children of the window, stacked above the frame.
        QCOMPARE(p->mainWindow.numberLabel->parentWidget(), p->mainWindow.call2Frame);
        QCOMPARE(p->mainWindow.reportLabel->parentWidget(), p->mainWindow.call2Frame);
    }

    void emblemIsDecodedFromItsJpeg()
    {
        // A non-null pixmap shows the image data was decoded. Scaled contents stretch it to the
        // label's fixed rectangle.
        QVERIFY(!p->mainWindow.emblem->pixmap().isNull());
        QVERIFY(p->mainWindow.emblem->hasScaledContents());
        QVERIFY(!p->headerDialog.emblem->pixmap().isNull());
        // The log uses a fixed-pitch font, so the padded columns of the report lines line up.
        QVERIFY(p->mainWindow.logView->font().fixedPitch());
    }

    // Rows of 14 pixels: twelve whole rows show in the list box, and a line wider than the box
    // is cut at its edge, with no ellipsis standing for its last characters.
    void logListShowsTwelveRowsCutAtTheEdge()
    {
        // Thirty lines, each over 200 characters: more rows than fit, and wider than the list box.
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("QSO: line %1 ").arg(i) + QString(200, QLatin1Char('X'));
        p->mainWindow.log().replaceAll(lines);
        p->mainWindow.show();
        // Row geometry depends on the real viewport size, which exists only once the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&p->mainWindow));
        LogView *list = p->mainWindow.logView;
        // With 14-pixel rows, row 11 (the twelfth) ends inside the viewport and row 12 ends at or
        // past its bottom. That leaves exactly twelve whole rows.
        QCOMPARE(list->rowHeight(), 14);
        QCOMPARE(list->visualRect(list->model()->index(11, 0)).bottom() <
                     list->viewport()->height(),
                 true);
        QVERIFY(list->visualRect(list->model()->index(12, 0)).bottom() >=
                list->viewport()->height());
        QCOMPARE(list->textElideMode(), Qt::ElideNone);
    }

    void tabOrderFollowsTheTableAndStartsInTheCall()
    {
        // Focus moves and key clicks need a shown, active main window.
        QVERIFY(p->showMain());
        p->mainWindow.usedCallEdit->setFocus();
        // The designed order, then the panel of the call data right of it.
        const QStringList expected{"Edit1",   "Button1",      "ListBox1",    "ComboBox1",
                                   "Edit2",   "Edit3",        "Edit4",       "Edit9",
                                   "Edit5",   "Edit6",        "Button4",     "ComboBox2",
                                   "Button2", "Button7",      "Button3",     "Button5",
                                   "Button6", "RadioButton1", "PartialList", "CheckLogButton"};
        QStringList seen;
        // The loop makes one Tab press per expected name, recording the focus before each press.
        for (int i = 0; i < expected.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget(); // a combo box's own line edit
            seen << (focused ? focused->objectName() : QString());
            // The key goes to the widget that really holds the focus, such as a combo box's inner
            // line edit, not to the named ancestor used for the record.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The radio buttons are one group: Tab leaves it from the checked one.
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.usedCallEdit);
        QCOMPARE(seen, expected);
    }

    void languageSwitchesEveryCaptionAtOnce()
    {
        MainWindow &f = p->mainWindow;
        // Before any click the captions are Polish, the starting language.
        QCOMPARE(f.call1Frame->title(), QStringLiteral("Znak 1"));
        QCOMPARE(f.bandLabel->text(), QStringLiteral("Pasmo"));
        QCOMPARE(f.addButton->text(), QStringLiteral("Dodaj do pliku"));
        QCOMPARE(f.loadButton->toolTip(), QStringLiteral("Ładuj plik w celu dodania łączności"));
        QCOMPARE(f.adifButton->text(), QStringLiteral("Eksport ADIF"));

        QVERIFY(p->showMain());
        // A real mouse click is used, so the caption change runs through the radio button's own
        // click handling; this needs the shown window.
        QTest::mouseClick(f.englishButton, Qt::LeftButton);
        QVERIFY(!f.polish());
        // The pairs are built after the click, so each first member holds the caption as it reads
        // now.
        const QList<QPair<QString, QString>> english{
            {f.call1Frame->title(), "Call 1"},
            {f.call2Frame->title(), "Call 2"},
            {f.usedCallLabel->text(), "Used call"},
            {f.bandLabel->text(), "Band"},
            {f.modeLabel->text(), "Mode"},
            {f.dateLabel->text(), "Date (yyyy-mm-dd)"},
            {f.timeLabel->text(), "Time UTC (hh:mm)"},
            {f.callLabel->text(), "Call"},
            {f.numberLabel->text(), "Number Rcvd"},
            {f.reportLabel->text(), "Report Rcvd"},
            {f.logLabel->text(), "Output file:"},
            {f.headerButton->text(), "Header of Cabrillo file"},
            {f.saveButton->text(), "Save Cabrillo file"},
            {f.addButton->text(), "Add to file"},
            {f.exitButton->text(), "Exit"},
            {f.loadButton->text(), "Load Cabrillo file"},
            {f.loadButton->toolTip(), "Load file to add QSOs"},
            {f.adifButton->text(), "ADIF export"}};
        for (const auto &[shown, wanted] : english)
            QCOMPARE(shown, wanted);
        // These captions read the same in both languages, and the title does not change with the
        // language.
        QCOMPARE(f.infoButton->text(), QStringLiteral("Info"));
        QCOMPARE(f.polishButton->text(), QStringLiteral("Polski"));
        QCOMPARE(f.windowTitle(), QStringLiteral("ZORV Contest  for SWL"));

        // Going back to Polish restores the texts, tool tips included.
        QTest::mouseClick(f.polishButton, Qt::LeftButton);
        QCOMPARE(f.logLabel->text(), QStringLiteral("Plik wyjściowy:"));
        QCOMPARE(f.loadButton->toolTip(), QStringLiteral("Ładuj plik w celu dodania łączności"));
    }

    // Clicking the already checked Polish button keeps it checked and changes nothing. The marker
    // set by hand survives, which shows captions are rewritten only when the language actually
    // changes.
    void clickOnTheCheckedButtonChangesNothing()
    {
        QVERIFY(p->showMain());
        p->mainWindow.bandLabel->setText(QStringLiteral("marker"));
        QTest::mouseClick(p->mainWindow.polishButton, Qt::LeftButton);
        QCOMPARE(p->mainWindow.bandLabel->text(), QStringLiteral("marker"));
    }

    // Every caption of the two dialogs in both languages. A dialog takes the language chosen in
    // the main window only when its language routine runs again.
    void dialogsFollowTheLanguageWhenTheirRoutinesRun_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control"); // empty for the dialog's title
        QTest::addColumn<QString>("polish");
        QTest::addColumn<QString>("english");
        // clang-format off
        QTest::newRow("Form2 title")     << "Form2" << ""          << "Nagłówek Cabrillo"                                 << "Cabrillo Header";
        QTest::newRow("Form2 Label4")    << "Form2" << "Label4"    << "Używany znak"                                      << "Used call";
        QTest::newRow("Form2 Label5")    << "Form2" << "Label5"    << "Imię i nazwisko"                                   << "Name and Surname";
        QTest::newRow("Form2 Label7")    << "Form2" << "Label7"    << "Adres"                                             << "Address";
        QTest::newRow("Form2 Label8")    << "Form2" << "Label8"    << "Liczba punktów"                                    << "Claimed Score";
        QTest::newRow("Form2 Label9")    << "Form2" << "Label9"    << "Znaki wszystkich operatorów (oddzielone spacjami)" << "Calls of all operators (separated by SPACE)";
        QTest::newRow("Form2 Label10")   << "Form2" << "Label10"   << "Komentarz"                                         << "Soapbox comments";
        QTest::newRow("Form2 Label11")   << "Form2" << "Label11"   << "Ulica"                                             << "Street";
        QTest::newRow("Form2 Label12")   << "Form2" << "Label12"   << "Miasto"                                            << "City";
        QTest::newRow("Form2 Label13")   << "Form2" << "Label13"   << "Kraj"                                              << "Country";
        QTest::newRow("Form2 GroupBox1") << "Form2" << "GroupBox1" << "Kategoria"                                         << "Category";
        QTest::newRow("Form2 Button1")   << "Form2" << "Button1"   << "Anuluj"                                            << "Cancel";
        // These captions are the same in both languages; the rows confirm the language routine
        // leaves them as they are.
        QTest::newRow("Form2 Label6")    << "Form2" << "Label6"    << "E-mail"                                            << "E-mail";
        QTest::newRow("Form2 Button3")   << "Form2" << "Button3"   << "OK"                                                << "OK";
        QTest::newRow("Form2 Label1")    << "Form2" << "Label1"    << "SWL Mixed Mode"                                    << "SWL Mixed Mode";
        QTest::newRow("Form3 title")     << "Form3" << ""          << "Zapis pliku ADIF"                                  << "ADIF file";
        QTest::newRow("Form3 Label1")    << "Form3" << "Label1"    << "Komentarz dla wszystkich rekordów:"                << "Comment for all records:";
        QTest::newRow("Form3 Label2")    << "Form3" << "Label2"    << "Operator"                                          << "Operator";
        QTest::newRow("Form3 CheckBox1") << "Form3" << "CheckBox1" << "Dodaj pole częstotliwości"                         << "Add FREQ to all records";
        QTest::newRow("Form3 Button1")   << "Form3" << "Button1"   << "Zapisz"                                            << "Save";
        QTest::newRow("Form3 Button2")   << "Form3" << "Button2"   << "Powrót"                                            << "Exit";
        // clang-format on
    }

    void dialogsFollowTheLanguageWhenTheirRoutinesRun()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        // Form2 maps to the header dialog and anything else to the ADIF dialog. The next check
        // confirms the mapping by object name, so a wrong pairing fails at once.
        QWidget *window = dialog == QLatin1String("Form2")
                              ? static_cast<QWidget *>(&p->headerDialog)
                              : static_cast<QWidget *>(&p->adifDialog);
        QCOMPARE(window->objectName(), dialog);
        const QWidget *shown = control.isEmpty() ? window : window->findChild<QWidget *>(control);
        QVERIFY(shown);
        // Both routines run whichever dialog the row is about. Each dialog reads the choice from
        // the main window's radio buttons.
        const auto runLanguageRoutines = [this] {
            p->headerDialog.applyLanguage();
            p->adifDialog.applyLanguage();
        };

        QCOMPARE(caption(shown), polish);
        // Checking the button by code, without running the routine, leaves the dialog's caption in
        // Polish.
        p->mainWindow.englishButton->setChecked(true);
        QCOMPARE(caption(shown), polish);
        runLanguageRoutines();
        QCOMPARE(caption(shown), english);
        p->mainWindow.polishButton->setChecked(true);
        runLanguageRoutines();
        QCOMPARE(caption(shown), polish);
    }

    void helpBoxFollowsTheLanguageOfTheMoment()
    {
        // The fake dialogs record each message instead of showing a box, so the two calls leave
        // the Polish text first and the English one second.
        p->mainWindow.showHelp();
        // The language is read at each call, so checking the English button between the calls is
        // enough to switch the help text.
        p->mainWindow.englishButton->setChecked(true);
        p->mainWindow.showHelp();
        QCOMPARE(p->dialogs.messages.size(), 2);
        const auto &pl = p->dialogs.messages.at(0);
        const auto &en = p->dialogs.messages.at(1);
        QCOMPARE(pl.icon, Dialogs::Icon::Information);
        QCOMPARE(pl.caption, QStringLiteral("Pomoc"));
        // The two texts are not line-for-line translations: the English one lacks the power-loss
        // warning. Each is therefore compared whole.
        QCOMPARE(pl.text,
                 QStringLiteral(
                     "Program służący do wprowadzenia nasłuchów przeprowadzonych w czasie ZORVC.\n"
                     "Klawisze skrótów (przy kursorze w jednym z pól: Znak1, Znak2, Numer "
                     "odebrany):\n"
                     "1. PgUp/PgDn - zmiana czasu nasłuchu\n"
                     "2. Alt+B  - zmiana pasma (band)\n"
                     "3. Alt+M  - zmiana emisji\n"
                     "4. ENTER przemieszcza kursor z pola do pola i loguje nasłuch\n"
                     "Program nie nadaje się do wprowadzania nasłuchów 'on-line' - w przypadku "
                     "zaniku zasilania \n"
                     "wszystkie nie zapisane dane zostana utracone.!\n"
                     "\n"
                     "Po skończeniu wprowadzania danych wygenerowany plik Cabrillo należy "
                     "przesłać \n"
                     "do organizatora zawodów.\n"
                     "\n"
                     "Wersja 1.00"));
        QCOMPARE(en.icon, Dialogs::Icon::Information);
        QCOMPARE(en.caption, QStringLiteral("Help"));
        QCOMPARE(en.text,
                 QStringLiteral(
                     "Program is designed to write received QSOs after ZORVContest.\n"
                     "Shortkeys (if cursor is in one of the fields: Call 1, Call 2, Number Rcvd "
                     "):\n"
                     "1. PgUp/PgDn - time changes\n"
                     "2. Alt+B  - band changes\n"
                     "3. Alt+M  - mode changes\n"
                     "4. ENTER - moves cursor between fields and logs QSO\n"
                     "\n"
                     "Program generates Cabrillo file, that must be mailed to official e-mail "
                     "adres of ZORVContest.\n"
                     "\n"
                     "Version 1.00"));
    }

    void closingWithNothingUnsavedEndsTheProgram()
    {
        // The spy is attached before the window is shown, so it cannot miss the signal.
        QSignalSpy exit(&p->mainWindow, &MainWindow::exitRequested);
        QVERIFY(p->showMain());
        // close() returns true only when the close event is accepted. With nothing unsaved that
        // happens without any question, as the empty message list confirms.
        QVERIFY(p->mainWindow.close());
        QCOMPARE(exit.count(), 1);
        QVERIFY(p->dialogs.messages.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
