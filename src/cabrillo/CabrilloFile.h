#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Saving the log list as a Cabrillo file and loading it back. The file is the log list's lines
// in order, closed by exactly one "END-OF-LOG:" line; the entry values to go on with are
// restored from the last line of a loaded log when, and only when, it is a QSO line.
namespace zorv {

inline const QString EndOfLog = QStringLiteral("END-OF-LOG:");

// The log list as a save leaves it: every exact "END-OF-LOG:" line taken out (an earlier save
// left it there) and one put at the end.
QStringList linesForSave(const QStringList &logLines);

// The lines of a loaded file as they enter the log list: every exact "END-OF-LOG:" line dropped,
// wherever it stands.
QStringList linesFromFile(const QStringList &fileLines);

struct RestoreValues {
    int bandIndex = -1; // -1: the line names no band; leave the band as it is
    int modeIndex = 0;  // 0 for "PH", 1 for anything else
    QString date;       // the date columns as they stand
    QString time;       // "hh:mm"
    int minute = 0;     // the spinner's position
};

// The entry values a QSO line holds, or nothing when line does not begin with "QSO:" or its
// hour and minute columns are not four ASCII digits.
std::optional<RestoreValues> restoreFromLastLine(const QString &line);

struct SaveOutcome {
    enum Kind { Saved, UnencodableLine, WriteFailed } kind = Saved;
    int line = -1; // 0-based index of the refused line, for UnencodableLine
    QString error; // why the file could not be written, for WriteFailed
};

// Writes fileLines (already linesForSave) to fileName in Windows-1250, CR LF after each line.
// A line Windows-1250 cannot hold refuses the save before anything is written; a failing write
// leaves any old file of that name as it was.
SaveOutcome writeCabrillo(const QString &fileName, const QStringList &fileLines);

struct LoadOutcome {
    bool ok = false;
    QString error;     // why the file could not be read, when !ok
    QStringList lines; // the log list to show, without "END-OF-LOG:" lines
    // From the last of lines; nothing when lines is empty or its last is no QSO line.
    std::optional<RestoreValues> restore;
};

LoadOutcome readCabrillo(const QString &fileName);

} // namespace zorv
