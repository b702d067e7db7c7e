#pragma once

#include <QDateTime>
#include <QString>

// Where the recovery journals live and how their files are named. The folder holds the
// journals of running and crashed copies of the program, the folders of the logs set aside from
// them and the files found damaged; only files ending in ".zjournal" are ever read as journals.
namespace zorv {

// The user's state folder, then "zorvcontest-swl": see journalFolderFor, given the environment
// and, only when neither variable helps, the home the password database gives this user. On
// Windows the user's local application data folder: see localAppDataJournalFolderFor.
QString defaultJournalFolder();

// $XDG_STATE_HOME when it is an absolute path (a relative or empty one is to be ignored), else
// $HOME/.local/state when HOME is absolute, else passwordHome/.local/state; then
// "zorvcontest-swl". Empty, for no journal at all, when none of them is absolute: a relative
// folder would follow the working folder, and an empty HOME would put it under "/".
QString journalFolderFor(const QString &stateHome, const QString &home,
                         const QString &passwordHome);

// Windows: $LOCALAPPDATA when it is an absolute path, else shellLocalAppData, the folder the
// shell knows as the user's local application data; then "zorvcontest-swl". Empty, for no
// journal at all, when neither is absolute.
QString localAppDataJournalFolderFor(const QString &localAppData, const QString &shellLocalAppData);

// What every journal's file name ends in.
QLatin1String journalSuffix();

// The journal of the copy with process id pid, started at started: "journal-20261216-043122-
// 4711.zjournal"; attempt 1, 2... add "-2", "-3"... for when that name is taken.
QString journalFileName(const QDateTime &started, qint64 pid, int attempt);

bool isJournalFileName(const QString &fileName);

// The folder a journal is set aside in, one for each: "set-aside-2026-12-16_04-31-22", then
// "set-aside-2026-12-16_04-31-22-2"... for attempt 1, 2...
QString setAsideFolderName(const QDateTime &when, int attempt);

// The Cabrillo file a journal is set aside as, in that folder: the name the save dialog proposes
// for the journal's call ("sp9-12345.cbr", see proposedFileName), so that Load gives the call
// back, with every "/" and "\" left in it turned into "_" (one name, not a path). A call that
// makes no name (empty, or too long for a file name) gives "log.cbr".
QString setAsideLogName(const QString &call);

// What a file that is no journal of ours is renamed to, so that no scan reads it again:
// "x.zjournal.damaged", then "x.zjournal-2.damaged"...
QString damagedFileName(const QString &fileName, int attempt);

} // namespace zorv
