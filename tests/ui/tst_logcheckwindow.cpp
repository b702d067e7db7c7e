/*
 * Tests of the log check window over the real main window of a new Program per slot. Logs are a
 * fixed seven-line header plus reports made by buildQsoLine, loaded with replaceAll. The check is
 * opened with F7 or with the call data panel's button. openOn waits for the window to be active
 * and then for upToDate, since a result may come after the window appears. Problems are read as
 * the texts of problemList's model, the summary as cell texts of its tables and the chart's
 * counts. Later slots change the log, language, used call or call data while the window is open
 * and wait for upToDate again.
 */
#include "Program.h"
#include "calls/CallData.h"
#include "calls/CallsFixtures.h"
#include "log/QsoLine.h"
#include "ui/LogCheckWindow.h"
#include "ui/ReportsPerHourChart.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

using namespace zorv;

namespace {

// Values in the order of the band table's rows, 160M first; B20 is 3.
enum Band { B160, B80, B40, B20, B15, B10 };
// SSB is 0 and CW 1, the band table's column order; qsoLine gives "59" for SSB and "599" for any
// other mode.
enum Mode { SSB, CW };

// A report of 2024-03-16 as the Add command builds it.
QString qsoLine(int band, int mode, const QString &time, const QString &call1, const QString &call2)
{
    // Every report has the same date and the number "1". Only band, mode, time and the two calls
    // vary between lines.
    return buildQsoLine(
        QsoEntry{band, mode, "2024-03-16", time, call1, call2, mode == SSB ? "59" : "599", "1"});
}

// Rows 0-6: the first report stands in row 7, line 8.
const QStringList Header{
    "START-OF-LOG: 2.0",  "CONTEST: ZORV CONTEST", "CALLSIGN: SP9-12345", "CATEGORY: SWL",
    "NAME: Jan Kowalski", "ADDRESS: Polna 1",      "ADDRESS: Kraków",
};
// Rows are 0-based and item texts count lines from 1, so row 7 is "linia 8" and row 8 "linia 9".
constexpr int FirstReportRow = 7;

// A QSO line of the usual Cabrillo template, with sent report and number: the program never
// writes one.
const QString TemplateLine =
    "QSO: 14000 PH 2024-03-16 1200 SP9XYZ        59  001    DL1ABC        59  001";

// Poland, Germany and Hawaii, and a call database of three calls.
std::shared_ptr<const CallData> smallCallData()
{
    // Filled as a mutable CallData, then handed out as shared_ptr<const CallData>. Calls absent
    // from the three-call database, such as SP9ABC, OK1XX or Q1ABC, draw SCP notes.
    auto data = std::make_shared<CallData>();
    data->countries = CountryTable(readCty(zorv::testing::threeEntities()));
    data->database = ScpIndex({"SP9XYZ", "DL1ABC", "SP5ABC"});
    return data;
}

// Reports on three bands in both modes over four hours, one of them from no country.
QStringList summaryLog()
{
    // Worked figures: Call 1 has four distinct calls, SP9XYZ three times. By hour: 12:00 two
    // (12:00, 12:30), 13:00 one, 14:00 none, 15:00 three. Modes: SSB 4, CW 2. Bands: 20M 2|1, 40M
    // 2|0, 80M 0|1. Countries by Call 1: Poland 3, Germany 1, Hawaii 1, Q1ABC none; so EU 4, OC 1.
    return Header + QStringList{
                        qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC"),
                        qsoLine(B20, CW, "12:30", "DL1ABC", "SP9XYZ"),
                        qsoLine(B40, SSB, "13:10", "KH6ABC", "SP5ABC"),
                        qsoLine(B40, SSB, "15:45", "SP9XYZ", "KH6ABC"),
                        qsoLine(B80, CW, "15:50", "SP9XYZ", "DL1ABC"),
                        qsoLine(B20, SSB, "15:59", "Q1ABC", "SP9XYZ"),
                        "END-OF-LOG:",
                    };
}

// The report of row 8 is a dupe of row 7; the log has no NAME line, so its header problem
// has no line to go to.
QStringList dupeLogWithoutName()
{
    QStringList lines = Header;
    lines.removeAt(4);
    return lines + QStringList{qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC"),
                               qsoLine(B20, SSB, "12:05", "SP9XYZ", "OK1XX")};
}

// Each row of a table as its cells joined by "|".
QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells << (item ? item->text() : QStringLiteral("<none>"));
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList headerTexts(const QTableWidget *table, Qt::Orientation orientation)
{
    QStringList texts;
    // Section counts come from the table itself and headers are read through the model. The hidden
    // "no band" row of bandTable still appears in the list.
    const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int section = 0; section < count; ++section)
        texts << table->model()->headerData(section, orientation).toString();
    return texts;
}

QString accessibleName(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

// The log check window over the real main window: opened with F7, its items and summary, the
// way back to a line, and how it follows the log, the language and the call data.
class TestLogCheckWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;

    // Null until the check was first opened. After Esc the same window stays and is returned
    // again.
    LogCheckWindow *window() const { return p->mainWindow.logCheckWindow(); }

    QStringList items() const
    {
        QStringList texts;
        // Column 0 of the list's model, row by row, gives the items in the order shown.
        const QAbstractItemModel *model = window()->problemList->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }

    void pressF7(QWidget *control)
    {
        // Focus is set first so the F7 press comes from the control that holds the focus, as from
        // the keyboard.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F7);
    }

    // The log as a load leaves it, with the call data given, and the check opened with F7
    // from Call 1, its result on show.
    void openOn(const QStringList &lines, std::shared_ptr<const CallData> data = nullptr)
    {
        // Call data is given before the log, and a null pointer means none. With none, country and
        // SCP items are not produced and the summary says no data.
        p->mainWindow.setCallData(std::move(data));
        p->mainWindow.log().replaceAll(lines);
        pressF7(p->mainWindow.call1Edit);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // QTRY because the check may still be running after the window is active.
        QTRY_VERIFY(window()->upToDate());
    }

    void chooseLanguage(bool polish)
    {
        (polish ? p->mainWindow.polishButton : p->mainWindow.englishButton)->click();
        QCOMPARE(p->mainWindow.polish(), polish);
    }

    void backToMainWindow()
    {
        // The main window is brought back to the front so the slots can check where its focus
        // returns.
        p->mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->mainWindow));
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<Program>();
        // The main window is shown here because the slots wait for windows to become active.
        QVERIFY(p->showMain());
    }

    void cleanup() { p.reset(); }

    void f7OpensTheCheckFromAnyControl_data()
    {
        // Object names of main window controls, found with findChild.
        QTest::addColumn<QString>("control");

        // clang-format off
        QTest::newRow("used call")  << "Edit1";
        QTest::newRow("log list")   << "ListBox1";
        QTest::newRow("band box")   << "ComboBox1";
        QTest::newRow("date")       << "Edit2";
        QTest::newRow("time")       << "Edit3";
        QTest::newRow("Call 1")     << "Edit4";
        QTest::newRow("Call 2")     << "Edit9";
        QTest::newRow("report")     << "Edit5";
        QTest::newRow("number")     << "Edit6";
        QTest::newRow("Add button") << "Button4";
        QTest::newRow("mode box")   << "ComboBox2";
        // clang-format on
    }

    // The check opens over whatever has the focus and leaves the main window as it was: no
    // exit check, no header dialog, the focus where it was once the main window is back.
    void f7OpensTheCheckFromAnyControl()
    {
        QFETCH(QString, control);

        // Half-typed values ("SP9", "2024-13") are left in fields. F7 must not check or clear
        // them, and no message may appear. The log without NAME gives two items: that header
        // problem and the dupe.
        p->mainWindow.log().replaceAll(dupeLogWithoutName());
        p->mainWindow.call1Edit->setText("SP9");
        p->mainWindow.dateEdit->setText("2024-13");
        auto *widget = p->mainWindow.findChild<QWidget *>(control);
        QVERIFY(widget);
        pressF7(widget);

        QVERIFY(window());
        QVERIFY(window()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QCOMPARE(window()->windowTitle(), QStringLiteral("Sprawdzenie logu"));
        QCOMPARE(QApplication::focusWidget(), window()->problemList);
        QVERIFY(window()->upToDate());
        QCOMPARE(items().size(), 2);
        QVERIFY(p->dialogs.messages.isEmpty());
        QVERIFY(!p->headerDialog.isVisible());
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("SP9"));
        QCOMPARE(p->mainWindow.dateEdit->text(), QStringLiteral("2024-13"));

        backToMainWindow();
        // Back in the main window, the focus is on the control F7 was pressed in.
        QCOMPARE(QApplication::focusWidget(), widget);
    }

    // The call data panel's button opens the same window as F7, checked with the call data the
    // main window was given before the window existed; a second click brings it forward again.
    void thePanelButtonOpensTheCheck()
    {
        p->mainWindow.setCallData(smallCallData());
        p->mainWindow.log().replaceAll(Header +
                                       QStringList{qsoLine(B20, SSB, "12:00", "Q1ABC", "SP9XYZ")});
        QPushButton *button = p->mainWindow.callDataPanel->checkLogButton;
        QVERIFY(!window());
        QTest::mouseClick(button, Qt::LeftButton);

        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList({"linia 8: nieznany kraj znaku Q1ABC",
                                       "linia 8: znaku Q1ABC nie ma w bazie SCP"}));

        LogCheckWindow *const opened = window();
        backToMainWindow();
        QTest::mouseClick(button, Qt::LeftButton);
        // A second click reuses the same window object.
        QCOMPARE(window(), opened);
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // F7 takes nothing from the keys of the entry fields: with the check open, the report is
    // typed on, Page Up and Alt+B still step the time and the band, and the open check follows.
    void theEntryKeysWorkOnBesideTheCheck()
    {
        p->giveHeader("SP9ABC");
        p->typeReport("sp9xyz", "dl1abc", "1");
        QTest::keyClicks(p->mainWindow.call1Edit, "sp9xyz");
        pressF7(p->mainWindow.call1Edit);
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList());

        backToMainWindow();
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
        // Page Up steps the time by one minute.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        QCOMPARE(p->mainWindow.timeEdit->text(), QStringLiteral("15:01"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("15M"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("160M"));
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p->mainWindow.bandBox->currentText(), QStringLiteral("20M"));
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call2Edit);
        QTest::keyClicks(p->mainWindow.call2Edit, "ok1xx");
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClicks(p->mainWindow.numberEdit, "2");
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);

        QCOMPARE(p->mainWindow.log().count(), 14);
        // QTRY because the open window checks again only after the append.
        QTRY_COMPARE(items(), QStringList{"linia 14: duplikat linii 13 (ten sam Znak 1, pasmo i "
                                          "emisja)"});
    }

    void itemsOfSmallLogs_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<QStringList>("expected");

        const QStringList sound = Header + QStringList{
                                               qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC"),
                                               qsoLine(B40, SSB, "12:01", "K1AB", "SP5ABC"),
                                               "END-OF-LOG:",
                                           };
        const QStringList threeProblems =
            Header + QStringList{
                         qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC"),
                         qsoLine(B20, SSB, "12:05", "SP9XYZ", "OK1XX"),
                         qsoLine(B20, CW, "12:03", "DL1ABC", "DL1ABC"),
                     };
        // SP9XYZ/P draws no item with call data. SP9ABC has a country but is not in the database,
        // so only an SCP note.
        const QStringList unknownCalls =
            Header + QStringList{
                         qsoLine(B20, SSB, "12:00", "SP9XYZ/P", "DL1ABC"),
                         qsoLine(B20, SSB, "12:01", "Q1ABC", "SP9ABC"),
                     };
        const QStringList noHeader{TemplateLine, qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC")};

        // clang-format off
        QTest::newRow("sound log: no item")               << sound         << false << true  << QStringList{};
        QTest::newRow("dupe, same calls, earlier, Polish")  << threeProblems << false << true  << QStringList{"linia 9: duplikat linii 8 (ten sam Znak 1, pasmo i emisja)", "linia 10: Znak 1 i Znak 2 są takie same", "linia 10: czas wcześniejszy niż w linii 9"};
        QTest::newRow("dupe, same calls, earlier, English") << threeProblems << false << false << QStringList{"line 9: dupe of line 8 (same Call 1, band and mode)", "line 10: Call 1 and Call 2 are the same", "line 10: earlier than line 9"};
        QTest::newRow("no header, a line not ours")       << noHeader      << false << true  << QStringList{"nagłówek: brak nagłówka w logu", "linia 1: linia spoza programu, nie sprawdzona"};
        QTest::newRow("call data: no country, not in SCP") << unknownCalls << true  << true  << QStringList{"linia 9: nieznany kraj znaku Q1ABC", "linia 9: znaku Q1ABC nie ma w bazie SCP", "linia 9: znaku SP9ABC nie ma w bazie SCP"};
        QTest::newRow("call data, English")               << unknownCalls  << true  << false << QStringList{"line 9: no country for call Q1ABC", "line 9: Q1ABC is not in the SCP database", "line 9: SP9ABC is not in the SCP database"};
        QTest::newRow("no call data: no such items")      << unknownCalls  << false << true  << QStringList{};
        // clang-format on
    }

    void itemsOfSmallLogs()
    {
        QFETCH(QStringList, log);
        QFETCH(bool, withData);
        QFETCH(bool, polish);
        QFETCH(QStringList, expected);

        chooseLanguage(polish);
        openOn(log, withData ? smallCallData() : nullptr);
        QCOMPARE(items(), expected);
        const QString count = QString::number(expected.size());
        // The first tab carries the number of items shown.
        QCOMPARE(window()->tabs->tabText(0),
                 polish ? "Problemy (" + count + ")" : "Problems (" + count + ")");
    }

    void summaryThroughTheWindow_data()
    {
        QTest::addColumn<bool>("polish");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<QString>("hours");

        // Rows are country, continent and Call 1 count, ordered by name. Q1ABC, with no country,
        // has no row.
        const QStringList countries{"Fed. Rep. of Germany|EU|1", "Hawaii|OC|1", "Poland|EU|3"};
        // clang-format off
        QTest::newRow("Polish, with call data")
            << true << true
            << QStringList{"Raporty|6", "Różne Znaki 1|4", "Kraje|3", "Kontynenty|EU 4, OC 1", "Czas (UTC)|2024-03-16 12:00 – 2024-03-16 15:59 UTC (3 godz. 59 min)"}
            << countries
            << "Raporty w kolejnych godzinach UTC: 2024-03-16 12:00: 2; 13:00: 1; 14:00: 0; 15:00: 3.";
        QTest::newRow("English, with call data")
            << false << true
            << QStringList{"Reports|6", "Distinct Call 1|4", "Countries|3", "Continents|EU 4, OC 1", "Time span (UTC)|2024-03-16 12:00 – 2024-03-16 15:59 UTC (3 h 59 min)"}
            << countries
            << "Reports in each UTC hour: 2024-03-16 12:00: 2; 13:00: 1; 14:00: 0; 15:00: 3.";
        QTest::newRow("Polish, without call data")
            << true << false
            << QStringList{"Raporty|6", "Różne Znaki 1|4", "Kraje|brak danych", "Kontynenty|brak danych", "Czas (UTC)|2024-03-16 12:00 – 2024-03-16 15:59 UTC (3 godz. 59 min)"}
            << QStringList{}
            << "Raporty w kolejnych godzinach UTC: 2024-03-16 12:00: 2; 13:00: 1; 14:00: 0; 15:00: 3.";
        // clang-format on
    }

    void summaryThroughTheWindow()
    {
        QFETCH(bool, polish);
        QFETCH(bool, withData);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, countries);
        QFETCH(QString, hours);

        chooseLanguage(polish);
        openOn(summaryLog(), withData ? smallCallData() : nullptr);
        QCOMPARE(tableRows(window()->figuresTable), figures);

        const QString total = polish ? "Razem" : "Total";
        QCOMPARE(headerTexts(window()->bandTable, Qt::Horizontal),
                 QStringList({"SSB", "CW", total}));
        QCOMPARE(headerTexts(window()->bandTable, Qt::Vertical),
                 QStringList({"160M", "80M", "40M", "20M", "15M", "10M",
                              polish ? "bez pasma" : "no band", total}));
        // clang-format off
        QCOMPARE(tableRows(window()->bandTable), QStringList({
            "0|0|0",   // 160M
            "0|1|1",   // 80M
            "2|0|2",   // 40M
            "2|1|3",   // 20M
            "0|0|0",   // 15M
            "0|0|0",   // 10M
            "0|0|0",   // no band: hidden
            "4|2|6",   // total
        }));
        // clang-format on
        QVERIFY(window()->bandTable->isRowHidden(6));
        // An empty band row stays shown; only the empty "no band" row is hidden.
        QVERIFY(!window()->bandTable->isRowHidden(5));

        QCOMPARE(tableRows(window()->countryTable), countries);

        // Hours with no report still get a zero between the first and last hour.
        QCOMPARE(window()->hourChart->counts(), QList<int>({2, 1, 0, 3}));
        QCOMPARE(window()->hourChart->firstHour(),
                 QDateTime(QDate(2024, 3, 16), QTime(12, 0), Qt::UTC));
        QCOMPARE(window()->hourChart->accessibleDescription(), hours);
    }

    // A report of no band, as a frequency outside the bands leaves it, gets its row.
    void reportsWithoutABandShowTheirRow()
    {
        QString noBand = qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC");
        // Blanks the six characters from index 5, leaving the line's length and the places of its
        // other fields as they were.
        noBand.replace(5, 6, "      ");
        openOn(Header + QStringList{noBand, qsoLine(B20, CW, "12:01", "DL1ABC", "SP9XYZ")});
        QVERIFY(!window()->bandTable->isRowHidden(6));
        // mid(3) skips 160M, 80M and 40M. 20M keeps only the CW report.
        QCOMPARE(tableRows(window()->bandTable).mid(3), QStringList({
                                                            "0|1|1", // 20M
                                                            "0|0|0", // 15M
                                                            "0|0|0", // 10M
                                                            "1|0|1", // no band
                                                            "1|1|2", // total
                                                        }));
    }

    void enterOrDoubleClickGoesToTheLine_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("item");
        // In the list, item 0 is the NAME problem and item 1 the dupe.
        QTest::addColumn<int>("selectedRow"); // -1: nowhere to go

        // clang-format off
        QTest::newRow("Enter on a dupe")                          << false << 1 << 7;
        QTest::newRow("double click on a dupe")                   << true  << 1 << 7;
        QTest::newRow("Enter on a header problem with no line")   << false << 0 << -1;
        QTest::newRow("double click, header problem with no line") << true << 0 << -1;
        // clang-format on
    }

    // The line of the problem selected in the main window's list, which has the focus, the
    // main window in front; Enter there takes the report back for correction.
    void enterOrDoubleClickGoesToTheLine()
    {
        QFETCH(bool, doubleClick);
        QFETCH(int, item);
        QFETCH(int, selectedRow);

        openOn(dupeLogWithoutName());
        QCOMPARE(items(), QStringList({"nagłówek: brak imienia i nazwiska (NAME)",
                                       "linia 8: duplikat linii 7 (ten sam Znak 1, pasmo i "
                                       "emisja)"}));
        // Row 2 is selected first, so an item with no line can be seen to leave the selection
        // where it was.
        p->mainWindow.log().select(2);
        QListView *list = window()->problemList;
        const QModelIndex index = list->model()->index(item, 0);
        list->setCurrentIndex(index);
        if (doubleClick) {
            // As a real double click arrives: a click, then the second press as a double click.
            const QPoint point = list->visualRect(index).center();
            // Clicks must land inside the viewport to hit the item.
            QVERIFY(list->viewport()->rect().contains(point));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        } else {
            QTest::keyClick(list, Qt::Key_Return);
        }

        // With no line to go to, the selection stays at 2 and the check window keeps the front.
        if (selectedRow < 0) {
            QCOMPARE(p->mainWindow.log().selectedRow(), 2);
            QVERIFY(window()->isActiveWindow());
            QVERIFY(!p->mainWindow.isActiveWindow());
            return;
        }
        QCOMPARE(p->mainWindow.log().selectedRow(), selectedRow);
        QTRY_VERIFY(p->mainWindow.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.logView);
        // Return in the log view starts correcting the selected report, filling its calls back
        // into the fields.
        QTest::keyClick(p->mainWindow.logView, Qt::Key_Return);
        QVERIFY(p->mainWindow.correcting());
        QCOMPARE(p->mainWindow.call1Edit->text(), QStringLiteral("SP9XYZ"));
        QCOMPARE(p->mainWindow.call2Edit->text(), QStringLiteral("OK1XX"));
    }

    // The switch hides the information that calls are not in the SCP database, and nothing
    // else.
    void theScpSwitch()
    {
        const QStringList log = Header + QStringList{
                                             qsoLine(B20, SSB, "12:00", "Q1ABC", "SP9ABC"),
                                             qsoLine(B20, SSB, "11:00", "SP9XYZ", "DL1ABC"),
                                         };
        const QStringList problems{"linia 8: nieznany kraj znaku Q1ABC",
                                   "linia 9: czas wcześniejszy niż w linii 8"};
        const QStringList notes{"linia 8: znaku Q1ABC nie ma w bazie SCP",
                                "linia 8: znaku SP9ABC nie ma w bazie SCP"};
        openOn(log, smallCallData());
        QVERIFY(window()->scpNotesBox->isChecked());
        QCOMPARE(items(), problems + notes);
        // The status counts problems and notes apart.
        QCOMPARE(window()->statusLabel->text(), QStringLiteral("Problemy: 2, informacje: 2."));

        // Each click flips the box and the check runs again, hence the wait for upToDate.
        window()->scpNotesBox->click();
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), problems);
        QCOMPARE(window()->statusLabel->text(), QStringLiteral("Problemy: 2, informacje: 0."));
        // With notes hidden, the tab counts only the two items shown.
        QCOMPARE(window()->tabs->tabText(0), QStringLiteral("Problemy (2)"));

        window()->scpNotesBox->click();
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), problems + notes);
    }

    // Open, the window follows every change of the log, the language and the call data; hidden,
    // it checks again when it is shown.
    void followsTheLogTheLanguageAndTheCallData()
    {
        const QString dupe = qsoLine(B20, SSB, "12:05", "SP9XYZ", "OK1XX");
        const QString dupeItem = "linia 9: duplikat linii 8 (ten sam Znak 1, pasmo i emisja)";
        openOn(Header + QStringList{qsoLine(B20, SSB, "12:00", "SP9XYZ", "DL1ABC")});
        QCOMPARE(items(), QStringList());
        QCOMPARE(window()->statusLabel->text(),
                 QStringLiteral("Nie znaleziono problemów.\n"
                                "Brak pliku krajów (cty.dat): kraje nie są sprawdzane ani "
                                "liczone.\n"
                                "Brak bazy SCP (MASTER.SCP): znaki nie są w niej szukane."));

        p->mainWindow.log().append(dupe);
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList{dupeItem});

        // Row 8 gets a different Call 1, so the line is no longer a dupe and the list empties.
        p->mainWindow.log().replaceAt(FirstReportRow + 1,
                                      qsoLine(B20, SSB, "12:05", "SP9XYA", "OK1XX"));
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList());

        p->mainWindow.log().removeAt(FirstReportRow + 1);
        p->mainWindow.log().append(qsoLine(B20, SSB, "12:05", "SP9XYZ", "OK1XX"));
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList{dupeItem});

        // The own call in a report, once the used call is that call.
        p->mainWindow.usedCallEdit->setText("OK1XX");
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList({dupeItem, "linia 9: własny znak w raporcie"}));
        p->mainWindow.usedCallEdit->clear();

        chooseLanguage(false);
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Log check"));
        QCOMPARE(items(), QStringList{"line 9: dupe of line 8 (same Call 1, band and mode)"});
        QCOMPARE(window()->tabs->tabText(0), QStringLiteral("Problems (1)"));
        QCOMPARE(window()->tabs->tabText(1), QStringLiteral("Summary"));
        QCOMPARE(window()->closeButton->text(), QStringLiteral("Close"));
        QCOMPARE(tableRows(window()->figuresTable).first(), QStringLiteral("Reports|2"));
        QVERIFY(window()->statusLabel->text().startsWith("Problems: 1, notes: 0."));

        // With call data, OK1XX has no country in the three-entity table (a problem) and no place
        // in the database (a note). So the status reads two problems, one note.
        p->mainWindow.setCallData(smallCallData());
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList({"line 9: dupe of line 8 (same Call 1, band and mode)",
                                       "line 9: no country for call OK1XX",
                                       "line 9: OK1XX is not in the SCP database"}));
        QCOMPARE(window()->statusLabel->text(), QStringLiteral("Problems: 2, notes: 1."));

        // Esc closes it; changed while hidden, it is checked again once F7 shows it.
        QTest::keyClick(window()->problemList, Qt::Key_Escape);
        // Esc hides the window and keeps it. A change while hidden only marks it stale.
        QVERIFY(!window()->isVisible());
        LogCheckWindow *const closed = window();
        p->mainWindow.log().removeAt(FirstReportRow + 1);
        QVERIFY(!window()->upToDate());
        backToMainWindow();
        pressF7(p->mainWindow.logView);
        QCOMPARE(window(), closed);
        QVERIFY(window()->isVisible());
        // Shown again by F7, the window is up to date at once, with no wait.
        QVERIFY(window()->upToDate());
        QCOMPARE(items(), QStringList());
    }

    void accessibleNamesInBothLanguages_data()
    {
        QTest::addColumn<bool>("polish");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("tabNames");

        // clang-format off
        QTest::newRow("Polish")  << true  << QStringList{"Problemy w logu", "Pokaż znaki spoza bazy SCP (tylko informacja)", "Zamknij", "Podsumowanie logu", "Raporty według pasma i emisji", "Usłyszane kraje", "Raporty w godzinach UTC"}
                                 << QStringList{"Problemy (2)", "Podsumowanie"};
        QTest::newRow("English") << false << QStringList{"Problems in the log", "Show calls not in the SCP database (information only)", "Close", "Log summary", "Reports by band and mode", "Countries heard", "Reports per UTC hour"}
                                 << QStringList{"Problems (2)", "Summary"};
        // clang-format on
    }

    // What a screen reader is told of each control: its name in the chosen language, a list
    // of problems with the status as its description, tables, and a chart whose description
    // lists the hours.
    void accessibleNamesInBothLanguages()
    {
        QFETCH(bool, polish);
        QFETCH(QStringList, names);
        QFETCH(QStringList, tabNames);

        // Opened in Polish, the language is changed afterward, so the names must follow a change
        // made while the window is open.
        openOn(dupeLogWithoutName());
        chooseLanguage(polish);
        LogCheckWindow *w = window();
        const QList<QWidget *> controls{w->problemList,  w->scpNotesBox, w->closeButton,
                                        w->figuresTable, w->bandTable,   w->countryTable,
                                        w->hourChart};
        QStringList shown;
        for (QWidget *control : controls)
            shown << accessibleName(control);
        QCOMPARE(shown, names);

        QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(w->tabs->tabBar());
        QStringList tabs;
        for (int child = 0; child < tabBar->childCount(); ++child) {
            if (tabBar->child(child)->role() == QAccessible::PageTab) // not its scroll buttons
                tabs << tabBar->child(child)->text(QAccessible::Name);
        }
        QCOMPARE(tabs, tabNames);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w->problemList);
        QCOMPARE(list->role(), QAccessible::List);
        // The list's description is the status label's text.
        QCOMPARE(list->text(QAccessible::Description), w->statusLabel->text());
        QCOMPARE(list->childCount(), 2);
        for (QTableWidget *table : {w->figuresTable, w->bandTable, w->countryTable})
            QCOMPARE(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Table);
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w->hourChart);
        QCOMPARE(chart->role(), QAccessible::Chart);
        // Both reports fall in the 12:00 hour, so the description lists one hour with 2.
        QCOMPARE(chart->text(QAccessible::Description),
                 polish ? QStringLiteral("Raporty w kolejnych godzinach UTC: 2024-03-16 12:00: 2.")
                        : QStringLiteral("Reports in each UTC hour: 2024-03-16 12:00: 2."));
    }

    // Checked off the interface's thread, the window shows at once and says it is checking; a
    // change made meanwhile makes that result stale, and only the newest log's is ever shown.
    void aCheckOffTheThreadIsSupersededByANewerChange()
    {
        p->mainWindow.log().replaceAll(dupeLogWithoutName());
        p->mainWindow.call1Edit->setFocus();
        // The window is opened once and hidden, so that setBackgroundLines can be set on it before
        // the check under test.
        p->mainWindow.openLogCheck();
        window()->hide();
        // With 0, the check started by the next F7 is not finished when F7 returns: the window
        // shows, not up to date, with "Sprawdzanie…" on the first status line.
        window()->setBackgroundLines(0);
        // Counts each result shown, so a stale result shown before the newest would make it 2.
        QSignalSpy shown(window(), &LogCheckWindow::resultShown);
        // The log changes while hidden, so F7 must start a new check.
        p->mainWindow.log().append("END-OF-LOG:");

        pressF7(p->mainWindow.call1Edit);
        QVERIFY(window()->isVisible());
        QVERIFY(!window()->upToDate());
        QCOMPARE(window()->statusLabel->text().section('\n', 0, 0), QStringLiteral("Sprawdzanie…"));
        // Before the running check can end: its log is gone.
        p->mainWindow.log().replaceAll(Header + QStringList{
                                                    qsoLine(B20, SSB, "12:00", "DL1ABC", "DL1ABC"),
                                                });
        QTRY_VERIFY(window()->upToDate());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(items(), QStringList{"linia 8: Znak 1 i Znak 2 są takie same"});
        QCOMPARE(window()->statusLabel->text().section('\n', 0, 0),
                 QStringLiteral("Problemy: 1, informacje: 0."));
    }
};

QTEST_MAIN(TestLogCheckWindow)
#include "tst_logcheckwindow.moc"
