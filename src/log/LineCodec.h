#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

// How the lines of a log become bytes on disk and back. Files are written in Windows-1250, the
// code page of logs written on Polish systems, each line ended by CR LF. A file is read as
// UTF-8 when its bytes are valid UTF-8 of text Windows-1250 can hold (a byte-order mark is
// dropped), else as Windows-1250.
namespace zorv {

// The text lines of a file's bytes. CR LF, LF and CR alone each end a line; a final line end
// starts no further line, and no bytes at all give one empty line.
QStringList decodeLines(const QByteArray &bytes);

// The streaming pieces below exist for readers that must not hold a whole file at once (the
// command-line converter bench/cbr2adi reads and writes a block at a time); the program itself
// reads with decodeLines and writes with writeLinesAtomically.
//
// The pieces decodeLines is made of, for reading a file a block at a time: a file is UTF-8 when
// isUtf8Text holds for each of its blocks, and then LineDecoder(Utf8) decodes its blocks in
// turn, else LineDecoder(Windows1250). Every block but the last must end at the end of a line,
// as completeLinesLength finds it.
enum class TextEncoding { Utf8, Windows1250 };

// Whether bytes are all ASCII, which both encodings decode alike.
bool isAsciiText(QByteArrayView bytes);

// Whether each line of bytes is valid UTF-8 that decodes to text Windows-1250 can hold (all
// ASCII is). Windows-1250 files can happen to be valid UTF-8 ("ÓŁ" is D3 A3); read as UTF-8
// they would turn into letters no log holds.
bool isUtf8Text(QByteArrayView bytes);

// The length of the start of bytes that ends at the end of a line. A CR as the very last byte
// may be the first half of a CR LF, so it ends a line only when bytes reach the end of the file
// (atEnd); then all of bytes count, a last line with no line end included.
qsizetype completeLinesLength(QByteArrayView bytes, bool atEnd);

class LineDecoder {
public:
    // A decoder for a file's blocks from its start; atFileStart false for one that takes over
    // at a line end inside the file, where a byte-order mark is text like any other.
    explicit LineDecoder(TextEncoding encoding, bool atFileStart = true);

    // Appends the lines of block to lines: each line end ends one line, and bytes after the last
    // line end make one more. The byte-order marks that open a UTF-8 file are dropped from the
    // first block, as decodeLines drops them.
    void decode(QByteArrayView block, QStringList &lines);

private:
    QStringDecoder utf8Decoder_; // for TextEncoding::Utf8 only
    bool utf8_;
    bool first_ = true;
};

// Encodes lines one at a time as writeLinesAtomically does: Windows-1250, each followed by CR LF.
class LineEncoder {
public:
    // Appends line and its CR LF to bytes; false when line holds a character Windows-1250 cannot
    // hold, and then bytes are of no further use.
    bool append(QByteArray &bytes, QStringView line);
};

// How writing a file ended.
struct SaveOutcome {
    enum Kind { Saved, UnencodableLine, WriteFailed } kind = Saved;
    // The 0-based index of the first line holding a character Windows-1250 cannot hold, for
    // UnencodableLine: such a file is never written, since the character would turn into a
    // substitute.
    int line = -1;
    QString error; // why the file could not be written, for WriteFailed
};

// Writes lines to fileName in Windows-1250, CR LF after each, replacing any file of that name,
// completely or not at all: a refused line leaves no trace, and a failing write leaves any old
// file as it was. The file goes out a piece at a time, so the bytes of a big log (tens of
// megabytes) are never held at once.
SaveOutcome writeLinesAtomically(const QString &fileName, const QStringList &lines);

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error;
};

ReadResult readWholeFile(const QString &fileName);

} // namespace zorv
