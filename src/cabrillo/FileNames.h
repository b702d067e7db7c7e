#pragma once

#include <QString>

// How a file name is proposed from the listener's call, and how the call is read back from
// the name of a loaded file.
namespace zorv {

// The call with A-Z in lower case (no other character changed, Polish capitals included),
// then extension (".cbr" or ".adi"), then the first "/" and the first "\" each turned into
// "_". A second "/" or "\" stays.
QString proposedFileName(const QString &call, const QString &extension);

// The file's base name cut in front of its first ".cbr" (lower case only); empty when the
// base name holds no ".cbr".
QString callFromFileName(const QString &fullFileName);

} // namespace zorv
