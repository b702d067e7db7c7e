#include "log/LineCodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace zorv {

namespace {
const char *const CodePage = "windows-1250";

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

// Decodes the lines of bytes one by one, straight from the file's bytes: CR LF, LF and CR alone
// each end a line (they are single bytes in both encodings); a final line end starts no further
// line, and no bytes at all give one empty line. ASCII lines, nearly all of a log, are the same
// in both encodings and skip the converter. With stopAtError the decoding stops, returning false,
// at the first line the decoder finds wrong.
bool decodeEachLine(QByteArrayView bytes, QStringDecoder &decoder, bool stopAtError,
                    QStringList &lines)
{
    lines.clear();
    const auto take = [&](QByteArrayView line) {
        if (isAscii(line)) {
            lines << QString::fromLatin1(line);
            return true;
        }
        lines << decoder.decode(line);
        return !(stopAtError && decoder.hasError());
    };
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        if (!take(bytes.sliced(start, i - start)))
            return false;
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size || lines.isEmpty())
        return take(bytes.sliced(start));
    return true;
}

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
// page cannot hold (the bytes are then of no use). The encoder must be stateless: each line is
// encoded on its own, so half a surrogate pair at a line's end is that line's error, not the
// start of a character the next line would complete.
bool appendEncoded(QByteArray &bytes, QStringEncoder &encoder, const QString &line)
{
    if (!appendAscii(bytes, line)) {
        bytes += encoder.encode(line);
        if (encoder.hasError())
            return false;
    }
    bytes += "\r\n";
    return true;
}

// Ends the writing of file: the old file is replaced only when every byte reached the disk.
WriteResult finishWriting(QSaveFile &file, bool written)
{
    // commit() does not report a failure of its own last flush, and would put a short file
    // in place of the old one: flush first and give up while the old file is still there.
    if (!written || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}
} // namespace

EncodeResult encodeLines(const QStringList &lines)
{
    EncodeResult result;
    QStringEncoder encoder(CodePage, QStringEncoder::Flag::Stateless);
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    result.bytes.reserve(size);
    for (int i = 0; i < lines.size(); ++i) {
        if (!appendEncoded(result.bytes, encoder, lines.at(i))) {
            result.unencodableLine = i;
            result.bytes.clear();
            return result;
        }
    }
    return result;
}

QStringList decodeLines(const QByteArray &bytes)
{
    // The file is UTF-8 when every line of it is; the first line that is not makes the whole
    // file Windows-1250. Byte-order marks that open a UTF-8 file are dropped (up to two, as
    // QString::fromUtf8 and the removal of its first character did on the whole file); one
    // inside the text stays.
    QStringList lines;
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    const QByteArrayView all(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (decodeEachLine(all.startsWith(byteOrderMark) ? all.sliced(byteOrderMark.size()) : all, utf8,
                       true, lines)) {
        if (lines.constFirst().startsWith(QChar(0xFEFF)))
            lines.first().remove(0, 1);
        return lines;
    }
    QStringDecoder codePage(CodePage, QStringDecoder::Flag::Stateless);
    decodeEachLine(all, codePage, false, lines);
    return lines;
}

WriteResult writeFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    return finishWriting(file, writeAll(file, bytes));
}

LinesWriteResult writeLinesAtomically(const QString &fileName, const QStringList &lines)
{
    // Every line is tried before the file is opened, so that a refused line leaves no trace.
    QStringEncoder check(CodePage, QStringEncoder::Flag::Stateless);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (isAscii(line))
            continue;
        const QByteArray bytes = check.encode(line); // the encoder runs as the bytes are made
        if (check.hasError())
            return {i, {}};
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {std::nullopt, {false, file.errorString()}};
    constexpr qsizetype PieceSize = 256 * 1024;
    QStringEncoder encoder(CodePage, QStringEncoder::Flag::Stateless);
    QByteArray piece;
    piece.reserve(PieceSize + 4096);
    bool written = true;
    for (const QString &line : lines) {
        appendEncoded(piece, encoder, line);
        if (piece.size() >= PieceSize) {
            written = writeAll(file, piece);
            if (!written)
                break;
            piece.resize(0);
        }
    }
    written = written && writeAll(file, piece);
    return {std::nullopt, finishWriting(file, written)};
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
