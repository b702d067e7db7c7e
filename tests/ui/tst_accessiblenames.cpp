#include "Program.h"
#include "ui/AccessibleNames.h"

#include <QAccessible>
#include <QLineEdit>
#include <memory>

using namespace zorv;

namespace {

QString accessibleText(QWidget *control, QAccessible::Text type)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(type) : QStringLiteral("(no interface)");
}

// The control of that objectName in window; a test fails when there is none or more than one.
QWidget *control(QWidget *window, const QString &objectName)
{
    const QList<QWidget *> found = window->findChildren<QWidget *>(objectName);
    return found.size() == 1 ? found.constFirst() : nullptr;
}

// Counts the times a widget is shown and hidden: QWidget sends its ObjectShow and ObjectHide
// accessibility events at these moments, and a reader announces a notification at its show.
class ShowCounter : public QObject {
public:
    int shows = 0;
    int hides = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        else if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

void addNameColumns()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
}

} // namespace

// What a screen reader calls each control of the three windows, in the language chosen, and how
// it hears the dupe mark: asked through QAccessible as the platform's bridge asks.
class TestAccessibleNames : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

    void setPolish(bool polish)
    {
        (polish ? p->mainWindow.polishButton : p->mainWindow.englishButton)->setChecked(true);
        QCOMPARE(p->mainWindow.polish(), polish);
    }

    // Polish, English, Polish again: each name follows every switch.
    void checkNamesFollowTheLanguage(QWidget *window, const std::function<void()> &applyTexts)
    {
        QFETCH(QString, objectName);
        QFETCH(QString, polish);
        QFETCH(QString, english);
        QWidget *named = control(window, objectName);
        QVERIFY2(named, qPrintable(objectName));
        for (const bool inPolish : {true, false, true}) {
            setPolish(inPolish);
            applyTexts();
            QCOMPARE(accessibleText(named, QAccessible::Name), inPolish ? polish : english);
        }
    }

    // A header and one report of SP5AA on 20M SSB, the 13th line of the log.
    void oneReport()
    {
        p->giveHeader();
        p->typeReport(QStringLiteral("sp5aa"), QStringLiteral("dl1abc"), QStringLiteral("1"));
        QCOMPARE(p->mainWindow.log().count(), 13);
        p->mainWindow.call1Edit->setFocus();
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        QVERIFY(p->showMain());
    }

    void cleanup() { p.reset(); }

    void nameFromLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("plain text")              << "Pasmo"                              << "Pasmo";
        QTest::newRow("ending colon")            << "Plik wyjściowy:"                    << "Plik wyjściowy";
        QTest::newRow("colon and blanks")        << "Operator : "                        << "Operator";
        QTest::newRow("mnemonic")                << "&Komentarz dla rekordów:"           << "Komentarz dla rekordów";
        QTest::newRow("mnemonic inside")         << "Czas &UTC"                          << "Czas UTC";
        QTest::newRow("double ampersand")        << "Znak && numer"                      << "Znak & numer";
        QTest::newRow("ampersand at the end")    << "Data&"                              << "Data";
        QTest::newRow("colon inside stays")      << "Czas UTC (gg:mm)"                   << "Czas UTC (gg:mm)";
        QTest::newRow("empty")                   << ""                                   << "";
        // clang-format on
    }

    void nameFromLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QCOMPARE(zorv::nameFromLabel(label), name);
    }

    void mainWindowNames_data()
    {
        addNameColumns();
        // clang-format off
        QTest::newRow("used call")         << "Edit1"          << "Używany znak"            << "Used call";
        QTest::newRow("header button")     << "Button1"        << "Nagłówek pliku Cabrillo" << "Header of Cabrillo file";
        QTest::newRow("log list")          << "ListBox1"       << "Plik wyjściowy"          << "Output file";
        QTest::newRow("band")              << "ComboBox1"      << "Pasmo"                   << "Band";
        QTest::newRow("date")              << "Edit2"          << "Data (rrrr-mm-dd)"       << "Date (yyyy-mm-dd)";
        QTest::newRow("time")              << "Edit3"          << "Czas UTC (gg:mm)"        << "Time UTC (hh:mm)";
        QTest::newRow("minute up arrow")   << "up"             << "Minuta później"          << "One minute later";
        QTest::newRow("minute down arrow") << "down"           << "Minuta wcześniej"        << "One minute earlier";
        QTest::newRow("call 1")            << "Edit4"          << "Znak 1"                  << "Call 1";
        QTest::newRow("call 2")            << "Edit9"          << "Znak 2"                  << "Call 2";
        QTest::newRow("report")            << "Edit5"          << "Raport odebr."           << "Report Rcvd";
        QTest::newRow("number")            << "Edit6"          << "Numer odebr."            << "Number Rcvd";
        QTest::newRow("add button")        << "Button4"        << "Dodaj do pliku"          << "Add to file";
        QTest::newRow("mode")              << "ComboBox2"      << "Emisja"                  << "Mode";
        QTest::newRow("save button")       << "Button2"        << "Zapisz plik Cabrillo"    << "Save Cabrillo file";
        QTest::newRow("adif button")       << "Button7"        << "Eksport ADIF"            << "ADIF export";
        QTest::newRow("info button")       << "Button3"        << "Info"                    << "Info";
        QTest::newRow("exit button")       << "Button5"        << "Koniec"                  << "Exit";
        QTest::newRow("load button")       << "Button6"        << "Ładuj plik Cabrillo"     << "Load Cabrillo file";
        QTest::newRow("polish choice")     << "RadioButton1"   << "Polski"                  << "Polski";
        QTest::newRow("english choice")    << "RadioButton2"   << "English"                 << "English";
        QTest::newRow("partial list")      << "PartialList"    << "Podobne znaki"           << "Partial matches";
        QTest::newRow("check log button")  << "CheckLogButton" << "Sprawdź log"             << "Check log";
        // clang-format on
    }

    void mainWindowNames()
    {
        checkNamesFollowTheLanguage(&p->mainWindow, [] {});
    }

    // Whatever control a Tab can reach in the main window, a reader can name it: a control added
    // later without a name fails here.
    void everyMainWindowControlThatTakesTheFocusHasAName()
    {
        for (const bool inPolish : {true, false}) {
            setPolish(inPolish);
            int focusable = 0;
            for (QWidget *widget : p->mainWindow.findChildren<QWidget *>()) {
                if (!(widget->focusPolicy() & Qt::TabFocus) ||
                    !widget->isVisibleTo(&p->mainWindow) || widget->focusProxy())
                    continue;
                // A box's text field is reached through its box, which carries the name.
                if (qobject_cast<QComboBox *>(widget->parentWidget()))
                    continue;
                ++focusable;
                QVERIFY2(!accessibleText(widget, QAccessible::Name).isEmpty(),
                         qPrintable(widget->objectName()));
            }
            QCOMPARE(focusable, 21);
        }
    }

    void headerDialogNames_data()
    {
        addNameColumns();
        // clang-format off
        QTest::newRow("used call")     << "Edit1"   << "Używany znak"    << "Used call";
        QTest::newRow("name")          << "Edit2"   << "Imię i nazwisko" << "Name and Surname";
        QTest::newRow("e-mail")        << "Edit3"   << "E-mail"          << "E-mail";
        QTest::newRow("street")        << "Edit4"   << "Ulica"           << "Street";
        QTest::newRow("city")          << "Edit5"   << "Miasto"          << "City";
        QTest::newRow("country")       << "Edit6"   << "Kraj"            << "Country";
        QTest::newRow("soapbox")       << "Memo1"   << "Komentarz"       << "Soapbox comments";
        QTest::newRow("cancel button") << "Button1" << "Anuluj"          << "Cancel";
        QTest::newRow("ok button")     << "Button3" << "OK"              << "OK";
        QTest::newRow("claimed score") << "Edit7"   << "Liczba punktów"  << "Claimed Score";
        QTest::newRow("operators")     << "Edit8"   << "Znaki wszystkich operatorów (oddzielone spacjami)" << "Calls of all operators (separated by SPACE)";
        // clang-format on
    }

    // The dialog takes the language as it is shown.
    void headerDialogNames()
    {
        checkNamesFollowTheLanguage(&p->headerDialog, [this] { p->headerDialog.showInFront(); });
    }

    void adifDialogNames_data()
    {
        addNameColumns();
        // clang-format off
        QTest::newRow("frequency check") << "CheckBox1" << "Dodaj pole częstotliwości"        << "Add FREQ to all records";
        QTest::newRow("comment")         << "Edit1"     << "Komentarz dla wszystkich rekordów" << "Comment for all records";
        QTest::newRow("operator")        << "Edit2"     << "Operator"                          << "Operator";
        QTest::newRow("save button")     << "Button1"   << "Zapisz"                            << "Save";
        QTest::newRow("back button")     << "Button2"   << "Powrót"                            << "Exit";
        // clang-format on
    }

    // The dialog takes the language as the export opens it.
    void adifDialogNames()
    {
        checkNamesFollowTheLanguage(&p->adifDialog,
                                    [this] { p->adifDialog.openFor(QStringLiteral("N0CALL")); });
    }

    // A band or mode box: named by its label, its value the band or mode it holds, typed or
    // chosen; its text field is its child, as in Qt's own box.
    void bandAndModeBoxesHoldTheirValue()
    {
        EntryComboBox *band = p->mainWindow.bandBox;
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(band);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("20M"));
        band->setItemIndex(1);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("80M"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Pasmo"));
        QCOMPARE(box->childCount(), 2);
        QAccessibleInterface *text = box->child(1);
        QCOMPARE(text->object(), band->lineEdit());
        QCOMPARE(box->indexOfChild(text), 1);
        QCOMPARE(box->child(0)->object(), band->view());
        band->lineEdit()->setFocus();
        QTest::keyClick(band->lineEdit(), Qt::Key_End);
        QTest::keyClicks(band->lineEdit(), QStringLiteral("x"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("80Mx"));

        QAccessibleInterface *mode = QAccessible::queryAccessibleInterface(p->mainWindow.modeBox);
        QCOMPARE(mode->text(QAccessible::Value), QStringLiteral("SSB"));
        p->mainWindow.modeBox->setItemIndex(1);
        QCOMPARE(mode->text(QAccessible::Value), QStringLiteral("CW"));
        setPolish(false);
        QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Mode"));
        QCOMPARE(mode->text(QAccessible::Value), QStringLiteral("CW"));
    }

    // The dupe mark is a notification named by its words, shown (which is when a reader
    // announces it) the moment Call 1 repeats a report, shown anew when its words change, and
    // Call 1 carries the same words as its description while it shows.
    void dupeMarkIsAnnouncedAndDescribesCall1()
    {
        oneReport();
        DupeMark *mark = p->mainWindow.dupeMark;
        ShowCounter counter;
        mark->installEventFilter(&counter);
        QAccessibleInterface *markIface = QAccessible::queryAccessibleInterface(mark);
        QAccessibleInterface *call1 =
            QAccessible::queryAccessibleInterface(p->mainWindow.call1Edit);
        QCOMPARE(markIface->role(), QAccessible::Notification);
        QVERIFY(markIface->state().invisible);
        QCOMPARE(call1->text(QAccessible::Description), QString());

        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("sp5a"));
        QCOMPARE(counter.shows, 0);
        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("a"));
        const QString words = QStringLiteral("DUPLIKAT: już w logu, linia 13");
        QCOMPARE(counter.shows, 1);
        QVERIFY(!markIface->state().invisible);
        QCOMPARE(markIface->text(QAccessible::Name), words);
        QCOMPARE(call1->text(QAccessible::Description), words);

        // The same words again (the mode set to what it was) are not announced again.
        p->mainWindow.modeBox->setItemIndex(0);
        QCOMPARE(counter.shows, 1);

        // Other words (here the language's) are shown anew.
        setPolish(false);
        const QString english = QStringLiteral("DUPE: already in the log, line 13");
        QCOMPARE(counter.shows, 2);
        QCOMPARE(markIface->text(QAccessible::Name), english);
        QCOMPARE(call1->text(QAccessible::Description), english);

        // One more letter: no dupe, the mark hides and Call 1 is described no more.
        const int hides = counter.hides;
        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("b"));
        QCOMPARE(counter.hides, hides + 1);
        QCOMPARE(counter.shows, 2);
        QVERIFY(markIface->state().invisible);
        QCOMPARE(call1->text(QAccessible::Description), QString());
        mark->removeEventFilter(&counter);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
