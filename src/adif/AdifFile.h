#pragma once

#include <QString>
#include <QStringList>

// Writes the lines of an ADIF file to disk: Windows-1250, CR LF after each line, complete or
// not at all.
namespace zorv {

struct AdifSaveOutcome {
    enum Kind { Saved, UnencodableLine, WriteFailed } kind = Saved;
    int line = -1; // 0-based index in fileLines of the refused line, for UnencodableLine
    QString error; // why the file could not be written, for WriteFailed
};

// Writes fileLines (from adifFileLines) to fileName, replacing any file of that name. A line
// Windows-1250 cannot hold (a character of the comment, say) refuses the save before anything
// is written; a failing write leaves any old file of that name as it was.
AdifSaveOutcome writeAdif(const QString &fileName, const QStringList &fileLines);

} // namespace zorv
