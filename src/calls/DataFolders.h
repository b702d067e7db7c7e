#pragma once

#include <QString>
#include <QStringList>

// Where the country file and the call database are looked for, each on its own, the first
// found winning: the user's own folder, where a newer file can be put, then the folders of the
// Debian package hamradio-files that every ham program shares. On Windows the program carries
// its own copies of that package's files, in a folder beside it.
namespace zorv {

// The folder of the user's own data files, under the data home.
inline QString userDataFolderName()
{
    return QStringLiteral("zorvcontest-swl");
}

// The folder of the shared files, under each system data folder; on Windows, the folder of the
// copies shipped with the program, beside its executable.
inline QString sharedDataFolderName()
{
    return QStringLiteral("hamradio-files");
}

// The XDG base directory variables that say where data lives, as the environment holds them.
struct XdgDataEnvironment {
    QString dataHome; // $XDG_DATA_HOME
    QString dataDirs; // $XDG_DATA_DIRS
    QString home;     // $HOME
};

// The environment of this process ($HOME, when unset, as Qt finds the home folder).
XdgDataEnvironment currentXdgDataEnvironment();

// The folders in the order they are searched: dataHome/zorvcontest-swl (with dataHome
// home/.local/share when unset or not absolute), then dir/hamradio-files for each absolute dir
// of dataDirs (/usr/local/share:/usr/share when unset or empty). A relative folder in either
// variable is ignored, as the XDG rules say; a folder is named once.
QStringList callDataFolders(const XdgDataEnvironment &environment);

// Windows: the folders that say where data lives.
struct WindowsDataEnvironment {
    QString localAppData;  // $LOCALAPPDATA, or else the shell's folder of the user's local data
    QString programFolder; // the folder of the program's executable
};

// The environment of this process: LOCALAPPDATA when it is absolute, else the known folder Qt
// gives as the user's local data; the folder of the running program.
WindowsDataEnvironment currentWindowsDataEnvironment();

// The folders in the order they are searched on Windows: localAppData/zorvcontest-swl, then
// programFolder/hamradio-files, the copies installed with the program. A folder that is not
// absolute is left out.
QStringList callDataFolders(const WindowsDataEnvironment &environment);

// The folders of this process's platform and environment.
inline QStringList callDataFoldersFromEnvironment()
{
#ifdef Q_OS_WIN
    return callDataFolders(currentWindowsDataEnvironment());
#else
    return callDataFolders(currentXdgDataEnvironment());
#endif
}

} // namespace zorv
