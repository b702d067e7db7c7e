/*
 * Works out the folder that holds the journals and names every file and folder in it. The folder
 * comes from the environment first, and from a system lookup only when the environment gives no
 * absolute path. Journal, set-aside and damaged names share one attempt suffix so that a taken
 * name can be retried. Set-aside log names are cut down to one file-name component that fits the
 * file system.
 */
#include "journal/JournalFolder.h"

#include "cabrillo/FileNames.h"
#include "journal/LockedFile.h"

#include <QDir>
#include <QFile>

namespace zorv {

namespace {
const QLatin1String JournalSuffix(".zjournal");

// The longest name a file system takes: NAME_MAX on Linux counts bytes, Windows counts UTF-16
// units (where QFile::encodeName would give the ANSI code page's bytes, which may not even hold
// the name).
constexpr qsizetype MaxNameLength = 255;

// Measured the way the file system counts a name, so that it can be compared with MaxNameLength.
qsizetype nameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

QString attemptSuffix(int attempt)
{
    // Attempt 0 adds nothing and attempt 1 adds "-2", so the first retry's name reads as the
    // second of its kind.
    return attempt == 0 ? QString() : QLatin1Char('-') + QString::number(attempt + 1);
}

const QLatin1String FolderName("zorvcontest-swl");
} // namespace

QString defaultJournalFolder()
{
#ifdef Q_OS_WIN
    const QString localAppData = qEnvironmentVariable("LOCALAPPDATA");
    // The shell is asked only when LOCALAPPDATA is not an absolute path.
    return localAppDataJournalFolderFor(
        localAppData, QDir::isAbsolutePath(localAppData) ? QString() : localAppDataFromShell());
#else
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString home = qEnvironmentVariable("HOME");
    // The password database is consulted only when neither variable is absolute, so a usable
    // environment never needs that lookup.
    const bool variablesHelp = QDir::isAbsolutePath(state) || QDir::isAbsolutePath(home);
    return journalFolderFor(state, home, variablesHelp ? QString() : homeFromPasswordDatabase());
#endif
}

QString journalFolderFor(const QString &stateHome, const QString &home, const QString &passwordHome)
{
    QString state;
    if (QDir::isAbsolutePath(stateHome))
        state = stateHome;
    else if (QDir::isAbsolutePath(home))
        state = home + QLatin1String("/.local/state");
    else if (QDir::isAbsolutePath(passwordHome))
        state = passwordHome + QLatin1String("/.local/state");
    else
        return QString();
    // cleanPath folds a doubled slash: HOME "/home/a/" gives
    // "/home/a//.local/state/zorvcontest-swl", which becomes
    // "/home/a/.local/state/zorvcontest-swl".
    return QDir::cleanPath(state + QLatin1Char('/') + FolderName);
}

QString localAppDataJournalFolderFor(const QString &localAppData, const QString &shellLocalAppData)
{
    // The environment variable is tried first, and the shell's folder only when it is not
    // absolute.
    for (const QString &base : {localAppData, shellLocalAppData}) {
        if (QDir::isAbsolutePath(base))
            return QDir::cleanPath(base + QLatin1Char('/') + FolderName);
    }
    return QString();
}

QLatin1String journalSuffix()
{
    return JournalSuffix;
}

QString journalFileName(const QDateTime &started, qint64 pid, int attempt)
{
    return QLatin1String("journal-") + started.toString(QStringLiteral("yyyyMMdd-hhmmss")) +
           QLatin1Char('-') + QString::number(pid) + attemptSuffix(attempt) + JournalSuffix;
}

bool isJournalFileName(const QString &fileName)
{
    // Only the end of the name is checked, so a damaged file such as "x.zjournal.damaged" never
    // counts as a journal.
    return fileName.endsWith(JournalSuffix);
}

QString setAsideFolderName(const QDateTime &when, int attempt)
{
    return QLatin1String("set-aside-") + when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
           attemptSuffix(attempt);
}

QString setAsideLogName(const QString &call)
{
    QString name = proposedFileName(call, QStringLiteral(".cbr"));
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0))
            c = QLatin1Char('_');
    }
    // The length is checked after the replacement and in the file system's units.
    if (call.isEmpty() || nameLength(name) > MaxNameLength)
        return QStringLiteral("log.cbr");
    return name;
}

QString damagedFileName(const QString &fileName, int attempt)
{
    // The attempt suffix goes before ".damaged", so every such name still ends in ".damaged".
    return fileName + attemptSuffix(attempt) + QLatin1String(".damaged");
}

} // namespace zorv
