/*
 * Turns the result of the atomic line write into the ADIF save outcome, so a refused line is
 * reported before any failed write.
 */
#include "adif/AdifFile.h"

#include "log/LineCodec.h"

namespace zorv {

AdifSaveOutcome writeAdif(const QString &fileName, const QStringList &fileLines)
{
    const LinesWriteResult written = writeLinesAtomically(fileName, fileLines);
    if (written.unencodableLine)
        return {AdifSaveOutcome::UnencodableLine, *written.unencodableLine, {}};
    if (!written.write.ok)
        return {AdifSaveOutcome::WriteFailed, -1, written.write.error};
    return {AdifSaveOutcome::Saved, -1, {}};
}

} // namespace zorv
