#pragma once

// The save check two fuzz targets share: lines go through the writer the program saves with,
// and what it does is held against the Windows-1250 repertoire found from the code page itself
// (each of its 256 byte values decoded), not against the writer's own opinion.

#include "FuzzCheck.h"
#include "log/LineCodec.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <optional>

namespace zorv::fuzz {

inline QString fromWindows1250(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

inline const QSet<QChar> &windows1250Repertoire()
{
    static const QSet<QChar> repertoire = [] {
        QSet<QChar> chars;
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = fromWindows1250(QByteArray(1, static_cast<char>(byte)));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                chars.insert(decoded.at(0));
        }
        return chars;
    }();
    return repertoire;
}

inline int firstLineOutsideWindows1250(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        for (const QChar c : lines.at(i)) {
            if (!windows1250Repertoire().contains(c))
                return i;
        }
    }
    return -1;
}

// Writes lines over an old file with writeLinesAtomically. A line outside the repertoire must
// refuse the save at the first such line and leave the old file; otherwise the file must hold
// exactly the lines, each ended by CR LF, never a substitute or a shortened line. Returns the
// file's bytes when it was written.
inline std::optional<QByteArray> checkWrittenOrRefused(const QStringList &lines)
{
    static const QTemporaryDir dir;
    static const QString name = dir.filePath(QStringLiteral("saved"));
    const QByteArray old("old\r\n");
    {
        QFile file(name);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const SaveOutcome saved = writeLinesAtomically(name, lines);
    const int outside = firstLineOutsideWindows1250(lines);
    if (outside >= 0) {
        FUZZ_CHECK(saved.kind == SaveOutcome::UnencodableLine);
        FUZZ_CHECK(saved.line == outside);
        FUZZ_CHECK(readWholeFile(name).bytes == old);
        return std::nullopt;
    }
    FUZZ_CHECK(saved.kind == SaveOutcome::Saved);
    const QByteArray bytes = readWholeFile(name).bytes;
    QString expected;
    for (const QString &line : lines)
        expected += line + QLatin1String("\r\n");
    FUZZ_CHECK(fromWindows1250(bytes) == expected);
    return bytes;
}

} // namespace zorv::fuzz
