/*
 * Tests the call-data panel of the main window through a Program fixture. Each test starts with a
 * fresh Program and temporary folder from init, writes small country and call-database files into
 * that folder, loads them with loadCallData and hands the result to the main window with
 * setCallData. Typing goes through the real Call 1 and Call 2 edits as key clicks, and the tests
 * read back the panel's labels, its partial-match list and its notes. The same labels are checked
 * again with no data loaded and after the English button is checked, and one test shows that the
 * entry chain keeps every key while the panel shows matches.
 */
#include "Program.h"
#include "calls/CallData.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace zorv;

namespace {
// Small excerpts in the files' own formats, written for these tests.
const QByteArray CountryFile =
    "Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n"
    "    3Z,HF,SN,SO,SP,SQ,SR;\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
    "    DA,DB,DC,DD,DE,DF,DG,DH,DI,DJ,DK,DL,DM,DN,DO,DP,DQ,DR,=DL0XX(15);\n";
// Three database calls. SP9XYA and SP9XYZ share the fragment 9XY with the log's SP9XYB, so typing
// 9xy lists all three, while DL1ABC is the only match for dl1.
const QByteArray CallDatabase = "# calls active in contests\n"
                                "DL1ABC\n"
                                "SP9XYA\n"
                                "SP9XYZ\n";
// A logged report whose Call 1 is SP9XYB. That call is in the log but not in CallDatabase, which
// lets the tests tell a log match from a database match.
const QString Sp9xyb = QStringLiteral(
    "QSO: 14000 PH 2003-04-05 1500 SP9XYB                   DL1ABC        59       1");
} // namespace

// The panel right of the designed window: the country of each call as typed, the partial
// matches of the call field being typed, a word for a call in neither the log nor the database,
// and what became of the data files.
class TestCallDataPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> p;
    // Replaced in each init, so every test writes its data files into a folder of its own.
    std::unique_ptr<QTemporaryDir> data;

    CallDataPanel &panel() { return *p->mainWindow.callDataPanel; }

    // Writes both data files when asked, then loads whatever the folder holds. With withFiles
    // false the folder stays empty, which gives the missing-data case. A failed write returns
    // nullptr before anything is loaded.
    std::shared_ptr<const CallData> fixtureData(bool withFiles = true)
    {
        if (withFiles) {
            if (!testing::writeBytes(data->filePath(QStringLiteral("cty.dat")), CountryFile) ||
                !testing::writeBytes(data->filePath(QStringLiteral("MASTER.SCP")), CallDatabase))
                return nullptr;
        }
        return loadCallData({data->path()});
    }

    // Reads the list's item texts from top to bottom, including marks such as the check sign.
    QStringList partials()
    {
        QStringList shown;
        for (int i = 0; i < panel().partialList->count(); ++i)
            shown << panel().partialList->item(i)->text();
        return shown;
    }

    // Focus comes first because the partial list follows the field being typed in. The clear makes
    // the typed text replace whatever an earlier call left in the field.
    void type(EntryEdit *field, const QString &text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }

private Q_SLOTS:
    // Each test gets a fresh folder and Program, and showMain must succeed before the panel is
    // read.
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        QVERIFY(data->isValid());
        p = std::make_unique<Program>();
        QVERIFY(p->showMain());
    }
    // The Program is destroyed first, while the folder its call data came from still exists.
    void cleanup()
    {
        p.reset();
        data.reset();
    }

    // The panel lies wholly to the right of the designed 611 by 437 area. The window gains between
    // 1 and 250 pixels of width and no height.
    void theWindowGrowsToTheRightForThePanel()
    {
        const QRect designed(0, 0, 611, 437); // the designed client area
        QVERIFY(p->mainWindow.width() > designed.width());
        QVERIFY(p->mainWindow.width() <= designed.width() + 250);
        QCOMPARE(p->mainWindow.height(), designed.height());
        QVERIFY(panel().geometry().left() > designed.right());
        QVERIFY(p->mainWindow.rect().contains(panel().geometry()));
    }

    void countryOfTheCallAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("a Polish call")              << "sp9xyz"     << "Znak 1: Poland · EU · CQ 15";
        QTest::newRow("the prefix alone")           << "sp"         << "Znak 1: Poland · EU · CQ 15";
        QTest::newRow("a German call")              << "dl1abc"     << "Znak 1: Fed. Rep. of Germany · EU · CQ 14";
        // The =DL0XX(15) entry in CountryFile overrides Germany's zone 14 for this one call, so
        // the line shows CQ 15.
        QTest::newRow("an exact call of the file")  << "dl0xx"      << "Znak 1: Fed. Rep. of Germany · EU · CQ 15";
        // The prefix before the slash decides the country: DL/ makes a Polish call count as
        // German.
        QTest::newRow("from Germany, portable")     << "dl/sp9xyz"  << "Znak 1: Fed. Rep. of Germany · EU · CQ 14";
        QTest::newRow("portable at home")           << "sp9xyz/p"   << "Znak 1: Poland · EU · CQ 15";
        // With /MM the country is unknown, even though SP9XYZ alone is Polish.
        QTest::newRow("maritime mobile")            << "sp9xyz/mm"  << "Znak 1: kraj nieznany";
        QTest::newRow("a prefix of no country")     << "qq1abc"     << "Znak 1: kraj nieznany";
        // An empty field leaves only the label's prefix.
        QTest::newRow("nothing typed")              << ""           << "Znak 1: ";
        // clang-format on
    }

    // The label's text and accessible name must agree, and the untouched Call 2 keeps its empty
    // line.
    void countryOfTheCallAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        p->mainWindow.setCallData(fixtureData());
        type(p->mainWindow.call1Edit, typed);
        QCOMPARE(panel().call1Country->text(), line);
        QCOMPARE(panel().call1Country->accessibleName(), line);
        QCOMPARE(panel().call2Country->text(), QStringLiteral("Znak 2: "));
    }

    void partialMatchesFollowTheFieldBeingTyped()
    {
        p->mainWindow.setCallData(fixtureData());
        p->giveHeader();
        // SP9XYB enters through the log only, so it can head the list as a log match.
        p->mainWindow.log().append(Sp9xyb);
        type(p->mainWindow.call1Edit, QStringLiteral("9xy"));
        // The log's own call first, then the database's.
        QCOMPARE(partials(), QStringList({"SP9XYB", "SP9XYA", "SP9XYZ"}));
        // Each item carries an accessible text, and a log match says so in it.
        QCOMPARE(panel().partialList->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("SP9XYB, w logu"));
        // Typing in Call 2 switches the list to that field, while Call 1's line keeps what 9xy
        // gave: no country.
        type(p->mainWindow.call2Edit, QStringLiteral("dl1"));
        QCOMPARE(partials(), QStringList({"DL1ABC"}));
        QCOMPARE(panel().call1Country->text(), QStringLiteral("Znak 1: kraj nieznany"));
        // Back in Call 1 the list follows it again; an exact match stands first, marked.
        type(p->mainWindow.call1Edit, QStringLiteral("sp9xyz"));
        // An exact match is bold and shows two spaces and a check sign after the call.
        QCOMPARE(partials(), QStringList({"SP9XYZ  ✓"}));
        QVERIFY(panel().partialList->item(0)->font().bold());
        QCOMPARE(panel().partialList->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("SP9XYZ, dokładnie ten znak"));
        // Fewer than three characters match nothing.
        type(p->mainWindow.call1Edit, QStringLiteral("sp"));
        QCOMPARE(partials(), QStringList());
    }

    // Call 2 is typed while SP9XYB is in the log. Only a call of three or more characters that is
    // found in neither source gets the note, with the call upper-cased before the colon.
    void aCallInNeitherTheLogNorTheDatabaseIsMarked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        // clang-format off
        QTest::newRow("in neither")          << "sp9qqq" << "SP9QQQ: poza bazą SCP";
        QTest::newRow("in the database")     << "sp9xyz" << "";
        QTest::newRow("in the log only")     << "sp9xyb" << "";
        QTest::newRow("too short to tell")   << "sp"     << "";
        // clang-format on
    }

    void aCallInNeitherTheLogNorTheDatabaseIsMarked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, note);
        p->mainWindow.setCallData(fixtureData());
        p->mainWindow.log().append(Sp9xyb);
        type(p->mainWindow.call2Edit, typed);
        QCOMPARE(panel().scpNote->text(), note);
        // An empty note is hidden, not just left blank.
        QCOMPARE(panel().scpNote->isVisibleTo(&panel()), !note.isEmpty());
    }

    // Without the data the program works as before; the panel says what is missing and how to
    // get it, and no box opens.
    void missingDataIsSaidInThePanel()
    {
        // Before any setCallData, the note says the data are still loading.
        QCOMPARE(panel().dataNote->text(), QStringLiteral("Wczytywanie danych o znakach…"));
        // The folder is empty, so both files are missing, and each line of the note names one file
        // and the folder in native separators.
        p->mainWindow.setCallData(fixtureData(false));
        const QString folder = QDir::toNativeSeparators(data->path());
        QCOMPARE(panel().dataNote->text(),
                 QStringLiteral("Brak pliku cty.dat: zainstaluj pakiet hamradio-files albo umieść "
                                "nowszy plik w folderze %1.\n"
                                "Brak pliku MASTER.SCP: zainstaluj pakiet hamradio-files albo "
                                "umieść nowszy plik w folderze %1.")
                     .arg(folder));
        // Checking the English button rewrites the note at once.
        p->mainWindow.englishButton->setChecked(true);
        QVERIFY(panel().dataNote->text().startsWith(
            QStringLiteral("cty.dat is missing: install the package hamradio-files or put a "
                           "newer copy into ")));
        // The entry chain still adds a report: the 12 header lines plus one make 13. No box is
        // recorded, and the country line shows only its prefix, now in English.
        p->giveHeader();
        p->typeReport(QStringLiteral("sp9xyz"), QStringLiteral("dl1abc"), QStringLiteral("1"));
        QCOMPARE(p->mainWindow.log().count(), 13);
        QVERIFY(p->dialogs.messages.isEmpty());
        QCOMPARE(panel().call1Country->text(), QStringLiteral("Call 1: "));
    }

    void thePanelFollowsTheLanguage()
    {
        p->mainWindow.setCallData(fixtureData());
        type(p->mainWindow.call2Edit, QStringLiteral("qq1"));
        QCOMPARE(panel().title(), QStringLiteral("Dane o znakach"));
        QCOMPARE(panel().call2Country->text(), QStringLiteral("Znak 2: kraj nieznany"));
        // Only the language changes between the two sets of checks, so every label read here,
        // including the note for QQ1, is rewritten by that change alone.
        p->mainWindow.englishButton->setChecked(true);
        QCOMPARE(panel().title(), QStringLiteral("Call data"));
        QCOMPARE(panel().call2Country->text(), QStringLiteral("Call 2: no country"));
        QCOMPARE(panel().partialList->accessibleName(), QStringLiteral("Partial matches"));
        QCOMPARE(panel().checkLogButton->text(), QStringLiteral("Check log"));
        QCOMPARE(panel().scpNote->text(), QStringLiteral("QQ1: not in the SCP database"));
    }

    // The panel takes no key: the Enter chain, Alt+B, Alt+M and Page Up work while it shows
    // matches, and the report is added as typed.
    void thePanelTakesNoKey()
    {
        p->mainWindow.setCallData(fixtureData());
        p->giveHeader();
        p->mainWindow.call1Edit->setFocus();
        QTest::keyClicks(p->mainWindow.call1Edit, QStringLiteral("sp9xy"));
        // sp9xy gives the two database matches, since the log has no report yet. Alt+B then moves
        // 20M to 15M, Alt+M makes the mode CW with report 599, and Page Up moves the minute from
        // 1500 to 1501.
        QCOMPARE(partials().size(), 2);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_PageUp);
        // Return moves focus to Call 2. Return in the number field adds the line and sends focus
        // back to Call 1.
        QTest::keyClick(p->mainWindow.call1Edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call2Edit);
        QTest::keyClicks(p->mainWindow.call2Edit, QStringLiteral("dl1abc"));
        QTest::keyClick(p->mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClicks(p->mainWindow.numberEdit, QStringLiteral("7"));
        QTest::keyClick(p->mainWindow.numberEdit, Qt::Key_Return);
        // This is the first report after the 12 header lines, carrying every change the keys made.
        QCOMPARE(p->mainWindow.log().at(12),
                 QStringLiteral("QSO: 21000 CW 2003-04-05 1501 SP9XY                    DL1ABC  "
                                "      599      7"));
        QCOMPARE(QApplication::focusWidget(), p->mainWindow.call1Edit);
    }
};

QTEST_MAIN(TestCallDataPanel)
#include "tst_calldatapanel.moc"
