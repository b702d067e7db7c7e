#pragma once

#include "log/Bands.h"

#include <QString>
#include <QStringList>
#include <optional>

// The Cabrillo file as the log list becomes it and comes back from it. The file is the log
// list's lines in order, closed by exactly one "END-OF-LOG:" line (written by
// writeLinesAtomically of log/LineCodec.h); the entry values to go on with are restored from the
// last line of a loaded log when, and only when, it is a QSO line.
namespace zorv {

inline const QString EndOfLog = QStringLiteral("END-OF-LOG:");

// The log list as a save leaves it: every exact "END-OF-LOG:" line taken out (an earlier save
// left it there) and one put at the end.
QStringList linesForSave(const QStringList &logLines);

// The lines of a loaded file as they enter the log list: every exact "END-OF-LOG:" line dropped,
// wherever it stands. Taken by value: the lines of a file just read are moved in and lose the
// end line where they stand, where a shared list would first be copied line by line.
QStringList linesFromFile(QStringList fileLines);

struct RestoreValues {
    int bandIndex = -1;        // -1: the line names no band; leave the band as it is
    int modeIndex = PhoneMode; // PhoneMode for "PH", CwMode for anything else
    QString date;              // the date columns as they stand
    QString time;              // "hh:mm"
    int minute = 0;            // the spinner's position
};

// The entry values a QSO line holds, or nothing when line does not begin with "QSO:" or its
// hour and minute columns are not four ASCII digits.
std::optional<RestoreValues> restoreFromLastLine(const QString &line);

struct LoadOutcome {
    bool ok = false;
    QString error; // why the file could not be read, when !ok
    // !ok because the file holds more than a log can (see log/LogLimits.h); error then says
    // so in English.
    bool tooLarge = false;
    QStringList lines; // the log list to show, without "END-OF-LOG:" lines
    // From the last of lines; nothing when lines is empty or its last is no QSO line.
    std::optional<RestoreValues> restore;
};

LoadOutcome readCabrillo(const QString &fileName);

} // namespace zorv
