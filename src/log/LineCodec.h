#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// How the lines of a log become bytes on disk and back. Files are written in Windows-1250, the
// code page of logs written on Polish systems, each line ended by CR LF. A file is read as
// UTF-8 when its bytes are valid UTF-8 (a byte-order mark is dropped), else as Windows-1250.
namespace zorv {

struct EncodeResult {
    QByteArray bytes;
    // The 0-based index of the first line holding a character Windows-1250 cannot hold; such
    // a file is never written, since the character would turn into a substitute.
    std::optional<int> unencodableLine;
};

EncodeResult encodeLines(const QStringList &lines);

// The text lines of a file's bytes. CR LF, LF and CR alone each end a line; a final line end
// starts no further line, and no bytes at all give one empty line.
QStringList decodeLines(const QByteArray &bytes);

struct WriteResult {
    bool ok = false;
    QString error; // why the write failed, for the user
};

// Writes bytes to fileName completely or not at all: the old file stays untouched on failure.
WriteResult writeFileAtomically(const QString &fileName, const QByteArray &bytes);

struct LinesWriteResult {
    // As in EncodeResult: the first line Windows-1250 cannot hold; then nothing was written.
    std::optional<int> unencodableLine;
    WriteResult write; // how the write went, when no line was refused
};

// Writes lines to fileName as encodeLines encodes them, completely or not at all, a piece at a
// time: the bytes of the whole file, tens of megabytes for a big log, are never held at once.
LinesWriteResult writeLinesAtomically(const QString &fileName, const QStringList &lines);

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error;
};

ReadResult readWholeFile(const QString &fileName);

} // namespace zorv
