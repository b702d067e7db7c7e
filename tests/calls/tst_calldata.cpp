/*
 * Tests how call data files are found and loaded. callDataFolders turns an XDG-style environment
 * or a Windows one into an ordered list of folders, the first being the user's own. loadCallData
 * searches that list for the country file and the call database separately. It takes the first
 * usable copy of each and reports its path and state, the copies passed over, and, for a damaged
 * copy, the items read and skipped and the first bad line. EnvironmentGuard sets real variables
 * for the tests that read the environment and puts them back afterwards. contentsOf supplies the
 * bytes for each kind of file.
 */
#include "CallsFixtures.h"
#include "calls/CallData.h"
#include "calls/DataFolders.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace zorv;
using namespace zorv::testing;

// Registers the State enum so it can be a QTest data column.
Q_DECLARE_METATYPE(zorv::DataFileReport::State)

namespace {

// Short names that keep the data tables narrow.
constexpr auto Read = DataFileReport::State::Read;
constexpr auto Damaged = DataFileReport::State::Damaged;
constexpr auto Missing = DataFileReport::State::Missing;

// Sets an environment variable, or unsets it for nothing, until the guard goes.
class EnvironmentGuard {
public:
    // Records whether the variable was set, and its old value, before changing it. qgetenv alone
    // gives an empty array both for unset and for set-to-empty, hence hadValue_.
    EnvironmentGuard(const char *name, const std::optional<QByteArray> &value)
        : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Guards are destroyed in reverse order of declaration. Two guards on the same variable
    // therefore restore it step by step back to its first value.
    ~EnvironmentGuard()
    {
        if (hadValue_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Copying is deleted so the same variable is never restored twice.
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    // Points at the caller's string, which must outlive the guard; the tests pass literals.
    const char *name_;
    bool hadValue_;
    QByteArray old_;
};

// The bytes of a data file of a kind: "sound", "damaged", "foreign" (a picture) or "empty".
QByteArray contentsOf(const QString &kind, const QString &fileName)
{
    // The country file gets the entity table; any other name gets the call list.
    const bool country = fileName == countryFileName();
    if (kind == QLatin1String("sound"))
        return country ? threeEntities() : QByteArray("SP9XYZ\nDL1ABC\n");
    if (kind == QLatin1String("damaged"))
        return country ? threeEntities().replace("14:  28:  EU", "14:  28:  XX")
                       : QByteArray("SP9XYZ\nDL1\x01"
                                    "ABC\n");
    // The length is given because the bytes contain NULs.
    if (kind == QLatin1String("foreign"))
        return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    return QByteArray(); // "empty"
}

} // namespace

class TestCallData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows of XDG-style data home, data folder list and home, with the folders expected in search
    // order.
    void folders_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("folders");

        using L = QStringList;
        const QString home = QStringLiteral("/home/ola");
        const QString user = QStringLiteral("/home/ola/.local/share/zorvcontest-swl");
        const QString local = QStringLiteral("/usr/local/share/hamradio-files");
        const QString shared = QStringLiteral("/usr/share/hamradio-files");
        // clang-format off
        QTest::newRow("nothing set: the defaults")           << ""            << ""                        << home << L{user, local, shared};
        QTest::newRow("data home set")                       << "/data/ola"   << ""                        << home << L{"/data/ola/zorvcontest-swl", local, shared};
        // A trailing slash yields no double slash in the result.
        QTest::newRow("data home with a slash at the end")   << "/data/ola/"  << ""                        << home << L{"/data/ola/zorvcontest-swl", local, shared};
        // A relative data home falls back to the default under HOME.
        QTest::newRow("relative data home is ignored")       << "data/ola"    << ""                        << home << L{user, local, shared};
        // A set data folder list replaces the two defaults entirely.
        QTest::newRow("data folders set, in their order")    << ""            << "/opt/share:/usr/share"   << home << L{user, "/opt/share/hamradio-files", shared};
        // Relative and empty entries are dropped from the list.
        QTest::newRow("relative and empty folders ignored")  << ""            << "share::/opt/share:"      << home << L{user, "/opt/share/hamradio-files"};
        // Folders are compared after trailing slashes are stripped, so a duplicate appears once.
        QTest::newRow("a folder named twice is named once")  << ""            << "/usr/share:/usr/share/"  << home << L{user, shared};
        // A list made only of relative entries gives no shared folders; the defaults are not used
        // instead.
        QTest::newRow("data folders of only relative ones")  << ""            << "share:lib"               << home << L{user};
        // Without an absolute home or data home, the user's folder is left out.
        QTest::newRow("no home and no data home")            << ""            << ""                        << ""   << L{local, shared};
        QTest::newRow("relative home")                       << ""            << ""                        << "ola" << L{local, shared};
        // clang-format on
    }

    void folders()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, dataDirs);
        QFETCH(QString, home);
        QFETCH(QStringList, folders);
        // The three strings are passed as one environment value; the real environment is not read.
        QCOMPARE(callDataFolders({dataHome, dataDirs, home}), folders);
    }

    void windowsFolders_data()
    {
        QTest::addColumn<QString>("localAppData");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QStringList>("folders");

        using L = QStringList;
        const QString user = QStringLiteral("/Users/ola/AppData/Local/zorvcontest-swl");
        const QString shipped = QStringLiteral("/Programs/ZORVContest_SWL/hamradio-files");
        // clang-format off
        QTest::newRow("the user's folder, then the program's") << "/Users/ola/AppData/Local"  << "/Programs/ZORVContest_SWL"  << L{user, shipped};
        QTest::newRow("slashes at the end")                    << "/Users/ola/AppData/Local/" << "/Programs/ZORVContest_SWL/" << L{user, shipped};
        QTest::newRow("no local data folder")                  << ""                          << "/Programs/ZORVContest_SWL"  << L{shipped};
        // A relative local data folder is ignored, leaving only the shipped folder.
        QTest::newRow("relative local data folder is ignored") << "Local"                     << "/Programs/ZORVContest_SWL"  << L{shipped};
        // Without a program folder there is no shipped folder to search.
        QTest::newRow("no program folder")                     << "/Users/ola/AppData/Local"  << ""                           << L{user};
        // clang-format on
    }

    void windowsFolders()
    {
        QFETCH(QString, localAppData);
        QFETCH(QString, programFolder);
        QFETCH(QStringList, folders);
        QCOMPARE(callDataFolders(WindowsDataEnvironment{localAppData, programFolder}), folders);
    }

    // Reads the real environment; the guards put the variables back when the test ends.
    void foldersFromTheEnvironment()
    {
#ifdef Q_OS_WIN
        // QSKIP ends the test here and reports it as skipped.
        QSKIP("Windows looks under LOCALAPPDATA and the program's folder, not the XDG folders");
#endif
        const EnvironmentGuard dataHome("XDG_DATA_HOME", QByteArray("/data/ola"));
        const EnvironmentGuard dataDirs("XDG_DATA_DIRS", QByteArray("/opt/share"));
        // HOME is fixed so the default user folder checked below is predictable.
        const EnvironmentGuard home("HOME", QByteArray("/home/ola"));
        QCOMPARE(callDataFoldersFromEnvironment(),
                 QStringList({"/data/ola/zorvcontest-swl", "/opt/share/hamradio-files"}));

        // These guards unset both variables for the rest of the test and are destroyed first,
        // restoring the values set above.
        const EnvironmentGuard noDataHome("XDG_DATA_HOME", std::nullopt);
        const EnvironmentGuard noDataDirs("XDG_DATA_DIRS", std::nullopt);
        QCOMPARE(callDataFoldersFromEnvironment(),
                 QStringList({"/home/ola/.local/share/zorvcontest-swl",
                              "/usr/local/share/hamradio-files", "/usr/share/hamradio-files"}));
    }

    // The folders the environment names, searched as the program searches them: the user's
    // copy under the data home first, then each data folder's hamradio-files in turn.
    void foundThroughTheEnvironment()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows looks under LOCALAPPDATA and the program's folder, not the XDG folders");
#endif
        // A data home and two data folders, each removed when the test returns.
        QTemporaryDir dataHome;
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(dataHome.isValid() && first.isValid() && second.isValid());
        const QString user = dataHome.filePath(QStringLiteral("zorvcontest-swl"));
        const QString firstShared = first.filePath(QStringLiteral("hamradio-files"));
        const QString secondShared = second.filePath(QStringLiteral("hamradio-files"));
        for (const QString &folder : {user, firstShared, secondShared})
            QVERIFY(QDir().mkpath(folder));
        const QByteArray sound = contentsOf(QStringLiteral("sound"), countryFileName());
        // Both the user's folder and the first shared folder hold a country file, but only the
        // second shared folder holds the call database.
        QVERIFY(writeBytes(user + QLatin1String("/cty.dat"), sound));
        QVERIFY(writeBytes(firstShared + QLatin1String("/cty.dat"), sound));
        QVERIFY(writeBytes(secondShared + QLatin1String("/MASTER.SCP"), "SP9XYZ\n"));

        // Only the XDG variables are set, so the user's folder comes from the data home whatever
        // HOME holds.
        const EnvironmentGuard home("XDG_DATA_HOME", dataHome.path().toUtf8());
        const EnvironmentGuard dirs("XDG_DATA_DIRS",
                                    (first.path() + QLatin1Char(':') + second.path()).toUtf8());
        const std::shared_ptr<const CallData> data = loadCallData(callDataFoldersFromEnvironment());
        QCOMPARE(data->userFolder, user);
        QCOMPARE(data->countryFile.path, user + QLatin1String("/cty.dat"));
        // The call database is found in the second data folder, since neither earlier folder holds
        // one.
        QCOMPARE(data->databaseFile.path, secondShared + QLatin1String("/MASTER.SCP"));

        // Without the user's copy the first data folder's is read.
        QVERIFY(QFile::remove(user + QLatin1String("/cty.dat")));
        // With the user's copy removed, the first data folder's copy is the first one usable.
        QCOMPARE(loadCallData(callDataFoldersFromEnvironment())->countryFile.path,
                 firstShared + QLatin1String("/cty.dat"));
    }

    // Windows: the user's copy under LOCALAPPDATA first, then the copies shipped beside the
    // program.
    void foundThroughLocalAppData()
    {
#ifndef Q_OS_WIN
        QSKIP("only Windows looks under LOCALAPPDATA");
#endif
        QTemporaryDir localAppData;
        QVERIFY(localAppData.isValid());
        const QString user = localAppData.filePath(QStringLiteral("zorvcontest-swl"));
        QVERIFY(QDir().mkpath(user));
        QVERIFY(writeBytes(user + QLatin1String("/cty.dat"),
                           contentsOf(QStringLiteral("sound"), countryFileName())));
        const EnvironmentGuard variable("LOCALAPPDATA", localAppData.path().toUtf8());
        // The shipped folder is the hamradio-files folder beside the running test program.
        QCOMPARE(callDataFoldersFromEnvironment(),
                 QStringList({user, QCoreApplication::applicationDirPath() +
                                        QLatin1String("/hamradio-files")}));
        const std::shared_ptr<const CallData> data = loadCallData(callDataFoldersFromEnvironment());
        QCOMPARE(data->userFolder, user);
        QCOMPARE(data->countryFile.path, user + QLatin1String("/cty.dat"));
        QCOMPARE(data->countryFile.state, Read);
    }

    // Three folders searched in order, a, b and c, each file on its own. A folder's files are
    // "sound", "damaged", "empty", "foreign" (bytes of a picture), "folder" (a folder by the
    // file's name, which cannot be read) or "-" (none).
    void searchOrder_data()
    {
        // Each list names the file kind placed in folders a, b and c, in that order.
        QTest::addColumn<QStringList>("countryFiles"); // in a, b, c
        QTest::addColumn<QStringList>("databaseFiles");
        QTest::addColumn<QString>("countryFrom"); // the folder read, "" for none
        QTest::addColumn<DataFileReport::State>("countryState");
        QTest::addColumn<QStringList>("countryPassedOver");
        QTest::addColumn<QString>("databaseFrom");
        QTest::addColumn<DataFileReport::State>("databaseState");
        QTest::addColumn<QStringList>("databasePassedOver");

        using L = QStringList;
        // clang-format off
        QTest::newRow("both in the shared folder")             << L{"-", "-", "sound"}           << L{"-", "-", "sound"}           << "c" << Read    << L{}         << "c" << Read    << L{};
        QTest::newRow("the user's copies win")                 << L{"sound", "-", "sound"}       << L{"sound", "sound", "-"}       << "a" << Read    << L{}         << "a" << Read    << L{};
        QTest::newRow("each file on its own")                  << L{"sound", "-", "sound"}       << L{"-", "-", "sound"}           << "a" << Read    << L{}         << "c" << Read    << L{};
        QTest::newRow("first shared folder before the second") << L{"-", "sound", "sound"}       << L{"-", "sound", "sound"}       << "b" << Read    << L{}         << "b" << Read    << L{};
        QTest::newRow("missing everywhere")                    << L{"-", "-", "-"}               << L{"-", "-", "-"}               << ""  << Missing << L{}         << ""  << Missing << L{};
        QTest::newRow("one missing, the other there")          << L{"-", "-", "-"}               << L{"-", "sound", "-"}           << ""  << Missing << L{}         << "b" << Read    << L{};
        QTest::newRow("damaged copy read as far as sound")     << L{"damaged", "-", "sound"}     << L{"damaged", "-", "sound"}     << "a" << Damaged << L{}         << "a" << Damaged << L{};
        QTest::newRow("empty copy passed over")                << L{"empty", "-", "sound"}       << L{"empty", "-", "sound"}       << "c" << Read    << L{"a"}      << "c" << Read    << L{"a"};
        QTest::newRow("foreign bytes passed over")             << L{"foreign", "-", "sound"}     << L{"foreign", "-", "sound"}     << "c" << Read    << L{"a"}      << "c" << Read    << L{"a"};
        QTest::newRow("unreadable copy passed over")           << L{"folder", "-", "sound"}      << L{"folder", "-", "sound"}      << "c" << Read    << L{"a"}      << "c" << Read    << L{"a"};
        // Passed-over copies are listed in search order, and a file found nowhere usable is
        // Missing.
        QTest::newRow("nothing usable anywhere")               << L{"empty", "folder", "-"}      << L{"foreign", "-", "empty"}     << ""  << Missing << L{"a", "b"} << ""  << Missing << L{"a", "c"};
        // clang-format on
    }

    void searchOrder()
    {
        QFETCH(QStringList, countryFiles);
        QFETCH(QStringList, databaseFiles);
        QFETCH(QString, countryFrom);
        QFETCH(DataFileReport::State, countryState);
        QFETCH(QStringList, countryPassedOver);
        QFETCH(QString, databaseFrom);
        QFETCH(DataFileReport::State, databaseState);
        QFETCH(QStringList, databasePassedOver);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QStringList letters{"a", "b", "c"};
        QStringList folders;
        // Created in the order a, b, c, which is the search order.
        for (const QString &letter : letters) {
            folders << root.filePath(letter);
            QVERIFY(QDir().mkpath(folders.constLast()));
        }
        // A "folder" entry puts a directory where the file should be, so the file cannot be read;
        // "-" places nothing.
        const auto place = [&](const QStringList &kinds, const QString &fileName) {
            for (int i = 0; i < letters.size(); ++i) {
                const QString path = folders.at(i) + QLatin1Char('/') + fileName;
                if (kinds.at(i) == QLatin1String("folder"))
                    QVERIFY(QDir().mkpath(path));
                else if (kinds.at(i) != QLatin1String("-"))
                    QVERIFY(writeBytes(path, contentsOf(kinds.at(i), fileName)));
            }
        };
        place(countryFiles, countryFileName());
        place(databaseFiles, callDatabaseFileName());
        // An empty letter gives an empty path, which is what the report holds for a file that was
        // not found.
        const auto pathIn = [&](const QString &letter, const QString &fileName) {
            return letter.isEmpty() ? QString()
                                    : root.filePath(letter + QLatin1Char('/') + fileName);
        };
        const auto pathsIn = [&](const QStringList &letters, const QString &fileName) {
            QStringList paths;
            for (const QString &letter : letters)
                paths << pathIn(letter, fileName);
            return paths;
        };

        const std::shared_ptr<const CallData> data = loadCallData(folders);
        // The first folder is the user's folder even when it holds no files.
        QCOMPARE(data->userFolder, folders.constFirst());

        QCOMPARE(data->countryFile.fileName, countryFileName());
        QCOMPARE(data->countryFile.path, pathIn(countryFrom, countryFileName()));
        QCOMPARE(data->countryFile.state, countryState);
        QCOMPARE(data->countryFile.passedOver, pathsIn(countryPassedOver, countryFileName()));
        QCOMPARE(data->databaseFile.fileName, callDatabaseFileName());
        QCOMPARE(data->databaseFile.path, pathIn(databaseFrom, callDatabaseFileName()));
        QCOMPARE(data->databaseFile.state, databaseState);
        QCOMPARE(data->databaseFile.passedOver,
                 pathsIn(databasePassedOver, callDatabaseFileName()));

        // The tables hold what was read, and nothing when nothing was.
        QCOMPARE(data->countries.countryOf(u"SP9XYZ").name,
                 countryState == Missing ? QString() : QStringLiteral("Poland"));
        // The call list's first call is SP9XYZ, so any read copy, damaged ones included, holds it.
        QCOMPARE(data->database.holds(u"SP9XYZ"), databaseState != Missing);
    }

    // What a damaged copy still gives, and where it broke.
    void damagedCounts()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(writeBytes(root.filePath(countryFileName()),
                           contentsOf(QStringLiteral("damaged"), countryFileName())));
        QVERIFY(writeBytes(root.filePath(callDatabaseFileName()),
                           contentsOf(QStringLiteral("damaged"), callDatabaseFileName())));
        // A single folder holds both damaged files.
        const std::shared_ptr<const CallData> data = loadCallData({root.path()});
        QCOMPARE(data->countryFile.itemsRead, 2);
        QCOMPARE(data->countryFile.itemsSkipped, 1);
        QCOMPARE(data->countryFile.firstFaultLine, 3);
        QCOMPARE(data->databaseFile.itemsRead, 1);
        QCOMPARE(data->databaseFile.itemsSkipped, 1);
        QCOMPARE(data->databaseFile.firstFaultLine, 2);
        // DL1ABC finds no country because the entity that held it was skipped.
        QCOMPARE(data->countries.countryOf(u"DL1ABC").match, CallCountry::Match::None);
    }

    void noFolders()
    {
        // An empty folder list gives no user folder, both files Missing and empty tables.
        const std::shared_ptr<const CallData> data = loadCallData({});
        QCOMPARE(data->userFolder, QString());
        QCOMPARE(data->countryFile.state, Missing);
        QCOMPARE(data->databaseFile.state, Missing);
        QVERIFY(data->countries.isEmpty());
        QVERIFY(data->database.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCallData)
#include "tst_calldata.moc"
