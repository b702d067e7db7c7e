#include "adif/AdifFile.h"

#include "log/LineCodec.h"

namespace zorv {

AdifSaveOutcome writeAdif(const QString &fileName, const QStringList &fileLines)
{
    const EncodeResult encoded = encodeLines(fileLines);
    if (encoded.unencodableLine)
        return {AdifSaveOutcome::UnencodableLine, *encoded.unencodableLine, {}};
    const WriteResult written = writeFileAtomically(fileName, encoded.bytes);
    if (!written.ok)
        return {AdifSaveOutcome::WriteFailed, -1, written.error};
    return {AdifSaveOutcome::Saved, -1, {}};
}

} // namespace zorv
