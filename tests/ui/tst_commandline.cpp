/*
 * Tests how the program starts. One data-driven test launches the built executable with QProcess
 * in a scrubbed environment and compares its exit code and the start of its standard output and
 * error. Three tests call p.mainWindow.openFile directly, as a file named on the command line
 * would be opened, and check the loaded log and fields, the error box for an unreadable file, and
 * the save question asked before an unsaved log is replaced. Every file and the process home sit
 * in one QTemporaryDir member.
 */
#include "Program.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorv;

namespace {
// A saved log with CR LF line ends. Loading drops END-OF-LOG:, takes 15M from 21000 and takes
// 07:07 from the QSO's time.
const QByteArray LoggedFile = "START-OF-LOG: 2.0\r\n"
                              "CALLSIGN: SP9XYZ\r\n"
                              "QSO: 21000 CW 2004-05-06 0707 SP5AA                    DL1ABC  "
                              "      599      7\r\n"
                              "END-OF-LOG:\r\n";
// Printed when no display variable is left; the rows that expect it also expect exit code 1.
const QString NoDisplay = QStringLiteral(
    "ZORVContest_SWL: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
    "set)\n");
} // namespace

// The program as a user starts it from a shell, and a file named on its command line.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private Q_SLOTS:
    // home is one folder for the whole object, made once, and init only checks it. The shell rows
    // see it empty because QtTest runs slots in the order they are declared, and the tests that
    // write sp9xyz.cbr come later.
    void init() { QVERIFY(home.isValid()); }

    // The real program in a process of its own, with a scratch home and only the display
    // variables a row gives.
    void startedFromAShell_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // "": no display and no platform chosen
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // what standard output begins with
        QTest::addColumn<QString>("err"); // what standard error begins with
        // ZORV_VERSION is pasted into the literal, so the expected line is the build's own
        // version.
        const QString version = QStringLiteral("ZORVContest_SWL " ZORV_VERSION "\n");
        const QString offscreen = QStringLiteral("offscreen");
        // clang-format off
        QTest::newRow("no display")                   << QStringList{}                       << ""        << 1 << "" << NoDisplay;
        QTest::newRow("no display, a file named")     << QStringList{"log.cbr"}              << ""        << 1 << "" << NoDisplay;
        // --help and --version answer without needing a window, so they exit 0 with no display.
        QTest::newRow("--help without a display")     << QStringList{"--help"}               << ""        << 0 << "Usage: " << "";
        QTest::newRow("-h without a display")         << QStringList{"-h"}                   << ""        << 0 << "Usage: " << "";
        QTest::newRow("--version without a display")  << QStringList{"--version"}            << ""        << 0 << version << "";
        QTest::newRow("--version with a platform")    << QStringList{"--version"}            << offscreen << 0 << version << "";
        // With offscreen chosen, the start fails on the arguments rather than on the display.
        QTest::newRow("an unknown option")            << QStringList{"--bogus"}              << offscreen << 1 << "" << "ZORVContest_SWL: Unknown option 'bogus'.\n";
        QTest::newRow("two files")                    << QStringList{"a.cbr", "b.cbr"}       << offscreen << 1 << "" << "ZORVContest_SWL: one file at most can be opened\n";
        // clang-format on
    }

    void startedFromAShell()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
#ifdef Q_OS_WIN
        if (err == NoDisplay)
            QSKIP("Windows has no display to lack: its desktop always shows the window");
#endif
        // Display and platform variables are removed so that each row sets its own. HOME and
        // XDG_RUNTIME_DIR point into the scratch folder, and with XDG_STATE_HOME dropped the XDG
        // rule puts state under that HOME, so any file the program wrote would show in the final
        // check.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(ZORV_PROGRAM), arguments);
        // Waits up to thirty seconds, and requires a normal exit before the exit code is compared.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // A Windows console program ends its lines with CR LF.
        const QString standardOut = QString::fromLocal8Bit(program.readAllStandardOutput())
                                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString standardError = QString::fromLocal8Bit(program.readAllStandardError())
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Only prefixes are compared: the first n characters of the output against the n expected.
        // An empty expectation matches any output, which is why the check that nothing was printed
        // follows.
        QCOMPARE(standardOut.left(out.size()), out);
        QCOMPARE(standardError.left(err.size()), err);
        if (out.isEmpty())
            QVERIFY2(standardOut.isEmpty(), qPrintable(standardOut));
        // A successful run must print nothing to standard error.
        if (exitCode == 0)
            QVERIFY2(standardError.isEmpty(), qPrintable(standardError));
        // The usage text must mention the optional file and the --version option.
        if (out == QLatin1String("Usage: ")) {
            QVERIFY(standardOut.contains(QLatin1String("[file]")));
            QVERIFY(standardOut.contains(QLatin1String("--version")));
        }
        // Nothing written: the scratch home holds no file.
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // A file named on the command line opens as Load opens it.
    void aNamedFileOpensAsLoadOpensIt()
    {
        Program p;
        QVERIFY(p.showMain());
        const QString file = QDir(home.path()).filePath(QStringLiteral("sp9xyz.cbr"));
        QVERIFY(testing::writeBytes(file, LoggedFile));
        // The fresh log is not unsaved, so nothing is asked. The list keeps START-OF-LOG, CALLSIGN
        // and the QSO; the used call comes back in lower case, band and time come from the QSO,
        // the header counts as given and focus ends in Call 1.
        p.mainWindow.openFile(file);
        QVERIFY(p.dialogs.messages.isEmpty());
        QCOMPARE(p.mainWindow.log().lines(),
                 QStringList({"START-OF-LOG: 2.0", "CALLSIGN: SP9XYZ",
                              "QSO: 21000 CW 2004-05-06 0707 SP5AA                    DL1ABC  "
                              "      599      7"}));
        QCOMPARE(p.mainWindow.usedCallEdit->text(), QStringLiteral("sp9xyz"));
        QCOMPARE(p.mainWindow.bandBox->currentText(), QStringLiteral("15M"));
        QCOMPARE(p.mainWindow.timeEdit->text(), QStringLiteral("07:07"));
        QVERIFY(p.mainWindow.state.headerGiven);
        QVERIFY(!p.mainWindow.state.logUnsaved);
        QCOMPARE(QApplication::focusWidget(), p.mainWindow.call1Edit);
    }

    void aFileThatCannotBeReadGivesLoadsErrorAndAnEmptyProgram()
    {
        Program p;
        QVERIFY(p.showMain());
        const QString file = QDir(home.path()).filePath(QStringLiteral("missing.cbr"));
        // Nothing exists at this path, so the open fails with one Error box. The log stays empty
        // and no header counts as given.
        p.mainWindow.openFile(file);
        QCOMPARE(p.dialogs.messages.size(), 1);
        QCOMPARE(p.dialogs.messages.at(0).icon, Dialogs::Icon::Error);
        const QString shown = p.dialogs.messages.at(0).text;
        QCOMPARE(shown, testing::expectedBoxText(
                            QStringLiteral("Nie można odczytać pliku „%1”:\n%2"), file, shown));
        QCOMPARE(p.mainWindow.log().count(), 0);
        QVERIFY(!p.mainWindow.state.headerGiven);
    }

    // After the start's questions a log taken back is unsaved: the file asks first, as Load
    // does, and Esc keeps the log taken back.
    void anUnsavedLogIsOfferedToBeSavedFirst()
    {
        Program p;
        QVERIFY(p.showMain());
        p.giveHeader();
        const QStringList before = p.mainWindow.log().lines();
        const QString file = QDir(home.path()).filePath(QStringLiteral("sp9xyz.cbr"));
        QVERIFY(testing::writeBytes(file, LoggedFile));
        // giveHeader leaves the log unsaved, so opening asks to save first. The queued Cancel
        // answers the question, and the header lines stay as they were.
        p.dialogs.answers = {Dialogs::Answer::Cancel};
        p.mainWindow.openFile(file);
        QCOMPARE(p.dialogs.texts(),
                 QStringList({QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?")}));
        QCOMPARE(p.mainWindow.log().lines(), before);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
