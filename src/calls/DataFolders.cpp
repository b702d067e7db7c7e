/*
 * Reads where the process keeps its data and turns it into the ordered list of folders that data
 * files are looked for in, with one pair of functions for XDG systems and one for Windows. The
 * current…Environment functions only read the process environment, and callDataFolders only works
 * on the values it is given, so any environment can be passed in. Each folder goes through
 * addFolder, which cleans the path and drops repeats, so a folder keeps the place where it first
 * appears.
 */
#include "calls/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zorv {

XdgDataEnvironment currentXdgDataEnvironment()
{
    XdgDataEnvironment environment;
    environment.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    environment.dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    environment.home = qEnvironmentVariable("HOME");
    // A HOME that is set but empty counts as unset, and Qt's home folder is used instead.
    if (environment.home.isEmpty())
        environment.home = QDir::homePath();
    return environment;
}

namespace {
// Adds base/name to folders, once.
void addFolder(QStringList &folders, const QString &base, const QString &name)
{
    // cleanPath makes "/usr/share/" and "/usr/share" the same text, so the contains check below
    // catches them as one folder.
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!folders.contains(folder))
        folders.append(folder);
}
} // namespace

QStringList callDataFolders(const XdgDataEnvironment &environment)
{
    QStringList folders;

    QString dataHome = environment.dataHome;
    // For example, an empty dataHome with home "/home/op" gives
    // "/home/op/.local/share/zorvcontest-swl". If home is relative too, no user folder is added at
    // all.
    if (!QDir::isAbsolutePath(dataHome) && QDir::isAbsolutePath(environment.home))
        dataHome = environment.home + QLatin1String("/.local/share");
    if (QDir::isAbsolutePath(dataHome))
        addFolder(folders, dataHome, userDataFolderName());

    QString dataDirs = environment.dataDirs;
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // SkipEmptyParts drops the empty entries of "::/usr/share", and each relative entry is
    // skipped.
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            addFolder(folders, dir, sharedDataFolderName());
    }
    return folders;
}

WindowsDataEnvironment currentWindowsDataEnvironment()
{
    WindowsDataEnvironment environment;
    environment.localAppData = qEnvironmentVariable("LOCALAPPDATA");
    // A LOCALAPPDATA that is unset or relative falls back to Qt's generic data location.
    if (!QDir::isAbsolutePath(environment.localAppData))
        environment.localAppData =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    environment.programFolder = QCoreApplication::applicationDirPath();
    return environment;
}

QStringList callDataFolders(const WindowsDataEnvironment &environment)
{
    QStringList folders;
    if (QDir::isAbsolutePath(environment.localAppData))
        addFolder(folders, environment.localAppData, userDataFolderName());
    if (QDir::isAbsolutePath(environment.programFolder))
        addFolder(folders, environment.programFolder, sharedDataFolderName());
    return folders;
}

} // namespace zorv
