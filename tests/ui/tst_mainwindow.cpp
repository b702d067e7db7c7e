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
    if (widget->isWindow())
        return widget->windowTitle();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return QStringLiteral("<no caption on %1>").arg(widget->objectName());
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

private Q_SLOTS:
    void init() { p = std::make_unique<Program>(); }
    void cleanup() { p.reset(); }

    void startValuesAndFlags()
    {
        const TForm1 &f = p->form1;
        QCOMPARE(f.log().count(), 0);
        QVERIFY(!f.state.HeaderSet);
        QVERIFY(!f.state.LogUnsaved);
        QVERIFY(!f.state.StepUp);
        QVERIFY(!f.state.StepDown);
        QCOMPARE(f.Edit1->text(), QString());
        QVERIFY(!f.Edit1->isReadOnly());
        QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("20M"));
        QCOMPARE(f.ComboBox1->itemIndex(), 3);
        QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("SSB"));
        QCOMPARE(f.Edit5->text(), QStringLiteral("59"));
        QCOMPARE(f.Edit5->maxLength(), 2);
        QCOMPARE(f.Edit2->text(), QStringLiteral("2003-04-05"));
        QCOMPARE(f.Edit3->text(), QStringLiteral("15:00"));
        QCOMPARE(f.UpDown1->position(), 0);
        QCOMPARE(f.UpDown1->minimum(), -1);
        QCOMPARE(f.UpDown1->maximum(), 60);
        QVERIFY(f.polish());
        QVERIFY(!f.RadioButton2->isChecked());
        QCOMPARE(f.windowTitle(), QStringLiteral("ZORV Contest  for SWL"));
    }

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
        auto *control = p->form1.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &p->form1);
        QCOMPARE(control->geometry(), place);
    }

    void groupBoxesLieBeneathTheirFields()
    {
        const QList<QObject *> order = p->form1.children();
        QVERIFY(order.indexOf(p->form1.GroupBox1) < order.indexOf(p->form1.Edit4));
        for (QWidget *field : {p->form1.Edit9, p->form1.Edit6, p->form1.Edit5})
            QVERIFY(order.indexOf(p->form1.GroupBox2) < order.indexOf(field));
        QCOMPARE(p->form1.Label8->parentWidget(), p->form1.GroupBox2);
        QCOMPARE(p->form1.Label9->parentWidget(), p->form1.GroupBox2);
    }

    void emblemIsDecodedFromItsJpeg()
    {
        QVERIFY(!p->form1.Image1->pixmap().isNull());
        QVERIFY(p->form1.Image1->hasScaledContents());
        QVERIFY(!p->form2.Image1->pixmap().isNull());
        QVERIFY(p->form1.ListBox1->font().fixedPitch());
    }

    // Rows of 14 pixels: twelve whole rows show in the list box, and a line wider than the box
    // is cut at its edge, with no ellipsis standing for its last characters.
    void logListShowsTwelveRowsCutAtTheEdge()
    {
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("QSO: line %1 ").arg(i) + QString(200, QLatin1Char('X'));
        p->form1.log().replaceAll(lines);
        p->form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p->form1));
        LogView *list = p->form1.ListBox1;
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
        QVERIFY(p->showMain());
        p->form1.Edit1->setFocus();
        const QStringList expected{"Edit1",   "Button1",   "ListBox1",    "ComboBox1", "Edit2",
                                   "Edit3",   "Edit4",     "Edit9",       "Edit5",     "Edit6",
                                   "Button4", "ComboBox2", "Button2",     "Button7",   "Button3",
                                   "Button5", "Button6",   "RadioButton1"};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget(); // a combo box's own line edit
            seen << (focused ? focused->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The radio buttons are one group: Tab leaves it from the checked one.
        QCOMPARE(QApplication::focusWidget(), p->form1.Edit1);
        QCOMPARE(seen, expected);
    }

    void languageSwitchesEveryCaptionAtOnce()
    {
        TForm1 &f = p->form1;
        QCOMPARE(f.GroupBox1->title(), QStringLiteral("Znak 1"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Pasmo"));
        QCOMPARE(f.Button4->text(), QStringLiteral("Dodaj do pliku"));
        QCOMPARE(f.Button6->toolTip(), QStringLiteral("Ładuj plik w celu dodania łączności"));
        QCOMPARE(f.Button7->text(), QStringLiteral("Eksport ADIF"));

        QVERIFY(p->showMain());
        QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
        QVERIFY(!f.polish());
        const QList<QPair<QString, QString>> english{
            {f.GroupBox1->title(), "Call 1"},
            {f.GroupBox2->title(), "Call 2"},
            {f.Label1->text(), "Used call"},
            {f.Label2->text(), "Band"},
            {f.Label3->text(), "Mode"},
            {f.Label4->text(), "Date (yyyy-mm-dd)"},
            {f.Label5->text(), "Time UTC (hh:mm)"},
            {f.Label6->text(), "Call"},
            {f.Label8->text(), "Number Rcvd"},
            {f.Label9->text(), "Report Rcvd"},
            {f.Label11->text(), "Output file:"},
            {f.Button1->text(), "Header of Cabrillo file"},
            {f.Button2->text(), "Save Cabrillo file"},
            {f.Button4->text(), "Add to file"},
            {f.Button5->text(), "Exit"},
            {f.Button6->text(), "Load Cabrillo file"},
            {f.Button6->toolTip(), "Load file to add QSOs"},
            {f.Button7->text(), "ADIF export"}};
        for (const auto &[shown, wanted] : english)
            QCOMPARE(shown, wanted);
        QCOMPARE(f.Button3->text(), QStringLiteral("Info"));
        QCOMPARE(f.RadioButton1->text(), QStringLiteral("Polski"));
        QCOMPARE(f.windowTitle(), QStringLiteral("ZORV Contest  for SWL"));

        QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
        QCOMPARE(f.Label11->text(), QStringLiteral("Plik wyjściowy:"));
        QCOMPARE(f.Button6->toolTip(), QStringLiteral("Ładuj plik w celu dodania łączności"));
    }

    void clickOnTheCheckedButtonChangesNothing()
    {
        QVERIFY(p->showMain());
        p->form1.Label2->setText(QStringLiteral("marker"));
        QTest::mouseClick(p->form1.RadioButton1, Qt::LeftButton);
        QCOMPARE(p->form1.Label2->text(), QStringLiteral("marker"));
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
        QWidget *window = dialog == QLatin1String("Form2") ? static_cast<QWidget *>(&p->form2)
                                                           : static_cast<QWidget *>(&p->form3);
        QCOMPARE(window->objectName(), dialog);
        const QWidget *shown = control.isEmpty() ? window : window->findChild<QWidget *>(control);
        QVERIFY(shown);
        const auto runLanguageRoutines = [this] {
            p->form2.jezyk1();
            p->form3.jezyk3();
        };

        QCOMPARE(caption(shown), polish);
        p->form1.RadioButton2->setChecked(true);
        QCOMPARE(caption(shown), polish);
        runLanguageRoutines();
        QCOMPARE(caption(shown), english);
        p->form1.RadioButton1->setChecked(true);
        runLanguageRoutines();
        QCOMPARE(caption(shown), polish);
    }

    void helpBoxFollowsTheLanguageOfTheMoment()
    {
        p->form1.Button3Click();
        p->form1.RadioButton2->setChecked(true);
        p->form1.Button3Click();
        QCOMPARE(p->dialogs.messages.size(), 2);
        const auto &pl = p->dialogs.messages.at(0);
        const auto &en = p->dialogs.messages.at(1);
        QCOMPARE(pl.icon, Dialogs::Icon::Information);
        QCOMPARE(pl.caption, QStringLiteral("Pomoc"));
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
        QSignalSpy exit(&p->form1, &TForm1::exitRequested);
        QVERIFY(p->showMain());
        QVERIFY(p->form1.close());
        QCOMPARE(exit.count(), 1);
        QVERIFY(p->dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
