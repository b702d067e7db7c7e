#include "log/LineCodec.h"

#include "log/SideBySide.h"
#include "log/Windows1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace zorv {

namespace {
// Both look at every character, with no early exit, so that the compiler can vectorise them:
// lines are short, and almost all of them are ASCII.
bool isAscii(QByteArrayView bytes)
{
    unsigned char all = 0;
    for (const char c : bytes)
        all |= static_cast<unsigned char>(c);
    return all < 0x80;
}

bool isAscii(QStringView text)
{
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    return all < 0x80;
}

// Calls take with each line of bytes, straight from the file's bytes: CR LF, LF and CR alone
// each end a line (they are single bytes in both encodings), and bytes after the last line end
// make one more line. Stops, returning false, as soon as take returns false. The next CR and the
// next LF are each looked for with memchr, which reads many bytes at a time, and kept until the
// lines pass them, so that every byte is read once for each of the two.
template <typename Take> bool forEachLine(QByteArrayView bytes, Take take)
{
    const char *start = bytes.data();
    const char *const end = start + bytes.size();
    const auto next = [end](const char *from, char c) {
        const void *found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char *>(found) : end;
    };
    if (start == end)
        return true;
    const char *cr = next(start, '\r');
    const char *lf = next(start, '\n');
    while (true) {
        const char *const lineEnd = std::min(cr, lf);
        if (lineEnd == end)
            break;
        if (!take(QByteArrayView(start, lineEnd - start)))
            return false;
        start = lineEnd + 1;
        if (lineEnd == cr && lf == start && lf != end)
            ++start;
        if (cr < start)
            cr = next(start, '\r');
        if (lf < start)
            lf = next(start, '\n');
    }
    if (start < end)
        return take(QByteArrayView(start, end - start));
    return true;
}

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Appends line as bytes when it is all ASCII, which Windows-1250 holds unchanged; returns false,
// leaving bytes as they were, for any other line. Nearly every line of a log is ASCII, and the
// converter costs several times more per character than this copy.
bool appendAscii(QByteArray &bytes, QStringView line)
{
    if (!isAscii(line))
        return false;
    const qsizetype start = bytes.size();
    bytes.resize(start + line.size());
    std::transform(line.begin(), line.end(), bytes.data() + start,
                   [](QChar c) { return static_cast<char>(c.unicode()); });
    return true;
}

// Appends line in Windows-1250 and its CR LF; false when the line holds a character the code
// page cannot hold (the bytes are then of no use). Each line is encoded on its own, so half a
// surrogate pair at a line's end is that line's error, not the start of a character the next
// line would complete.
bool appendEncoded(QByteArray &bytes, QStringView line)
{
    if (!appendAscii(bytes, line) && !windows1250::encode(line, bytes))
        return false;
    bytes += "\r\n";
    return true;
}

// Ends the writing of file: the old file is replaced only when every byte reached the disk.
SaveOutcome finishWriting(QSaveFile &file, bool written)
{
    // commit() does not report a failure of its own last flush, and would put a short file
    // in place of the old one: flush first and give up while the old file is still there.
    if (!written || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {SaveOutcome::WriteFailed, -1, error};
    }
    if (!file.commit())
        return {SaveOutcome::WriteFailed, -1, file.errorString()};
    return {};
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}
} // namespace

QStringList decodeLines(const QByteArray &bytes)
{
    // The file is UTF-8 when every line of it is UTF-8 of text Windows-1250 can hold; the first
    // line that is not makes the whole file Windows-1250. Byte-order marks that open a UTF-8 file
    // are dropped (see LineDecoder).
    const TextEncoding encoding =
        isUtf8Text(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1250;
    QStringList lines;
    // A big log (a few thousand lines and more) is decoded in two halves at once, split at a line
    // end: each line is decoded on its own, so the halves give the lines the whole would.
    constexpr qsizetype SplitFrom = 256 * 1024;
    const QByteArrayView whole(bytes);
    const qsizetype split =
        whole.size() >= SplitFrom ? completeLinesLength(whole.first(whole.size() / 2), false) : 0;
    if (split > 0) {
        QStringList secondLines;
        runSideBySide(
            [&] { LineDecoder(encoding).decode(whole.first(split), lines); },
            [&] { LineDecoder(encoding, false).decode(whole.sliced(split), secondLines); });
        lines.append(std::move(secondLines));
    } else {
        LineDecoder(encoding).decode(whole, lines);
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

bool isAsciiText(QByteArrayView bytes)
{
    return isAscii(bytes);
}

bool isUtf8Text(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QVarLengthArray<QChar, 256> text;
    return forEachLine(bytes, [&](QByteArrayView line) {
        if (isAscii(line))
            return true;
        // The text goes to a scratch buffer: only whether it decodes, and to what, matters.
        text.resize(utf8.requiredSpace(line.size()));
        QChar *const end = utf8.appendToBuffer(text.data(), line);
        if (utf8.hasError())
            return false;
        // Windows-1250 bytes can happen to form valid UTF-8: "ÓŁ" is D3 A3, which UTF-8 reads
        // as a Cyrillic letter. A log only ever holds what Windows-1250 can hold, so UTF-8 that
        // decodes to anything else is read as Windows-1250. A byte-order mark says nothing
        // either way.
        std::replace(text.data(), end, QChar(0xFEFF), QChar(QLatin1Char(' ')));
        return windows1250::canEncode(QStringView(text.data(), end - text.data()));
    });
}

qsizetype completeLinesLength(QByteArrayView bytes, bool atEnd)
{
    if (atEnd)
        return bytes.size();
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && i + 1 < bytes.size()))
            return i + 1;
    }
    return 0;
}

LineDecoder::LineDecoder(TextEncoding encoding, bool atFileStart)
    // A stateless decoder decodes each line on its own: a line's broken character is that
    // line's, not the start of one the next line would complete.
    : utf8Decoder_(QStringDecoder::Utf8,
                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom),
      utf8_(encoding == TextEncoding::Utf8), first_(atFileStart)
{
}

void LineDecoder::decode(QByteArrayView block, QStringList &lines)
{
    if (block.isEmpty())
        return;
    // Up to two byte-order marks open a UTF-8 file and are dropped, as QString::fromUtf8 and
    // the removal of its first character did on the whole file; one inside the text stays.
    const bool opening = utf8_ && first_;
    first_ = false;
    if (opening && block.startsWith(ByteOrderMark))
        block = block.sliced(ByteOrderMark.size());
    const qsizetype firstLine = lines.size();
    // ASCII lines, nearly all of a log, are the same in both encodings and skip the converter.
    forEachLine(block, [this, &lines](QByteArrayView line) {
        if (isAscii(line))
            lines << QString::fromLatin1(line);
        else
            lines << (utf8_ ? utf8Decoder_.decode(line) : windows1250::decode(line));
        return true;
    });
    if (opening && lines.size() > firstLine && lines.at(firstLine).startsWith(QChar(0xFEFF)))
        lines[firstLine].remove(0, 1);
}

bool LineEncoder::append(QByteArray &bytes, QStringView line)
{
    return appendEncoded(bytes, line);
}

SaveOutcome writeLinesAtomically(const QString &fileName, const QStringList &lines)
{
    // Every line is tried before the file is opened, so that a refused line leaves no trace.
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!isAscii(line) && !windows1250::canEncode(line))
            return {SaveOutcome::UnencodableLine, i, {}};
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {SaveOutcome::WriteFailed, -1, file.errorString()};
    constexpr qsizetype PieceSize = 256 * 1024;
    QByteArray piece;
    piece.reserve(PieceSize + 4096);
    bool written = true;
    for (const QString &line : lines) {
        appendEncoded(piece, line);
        if (piece.size() >= PieceSize) {
            written = writeAll(file, piece);
            if (!written)
                break;
            piece.resize(0);
        }
    }
    written = written && writeAll(file, piece);
    return finishWriting(file, written);
}

ReadResult readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    ReadResult result{true, file.readAll(), {}};
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return result;
}

} // namespace zorv
