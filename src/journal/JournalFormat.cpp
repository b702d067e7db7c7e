#include "journal/JournalFormat.h"

#include "journal/Crc32.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace zorv {

namespace {
constexpr qsizetype RecordHeaderSize = 8; // payload length, CRC-32
constexpr qsizetype CountSize = 4;
constexpr quint32 Utf16Flag = 0x80000000u;
constexpr qsizetype MaxTextBytes = 0x7FFFFFFF;
constexpr qsizetype MaxPayloadBytes = std::numeric_limits<quint32>::max();

void putU32(QByteArray &out, quint32 value)
{
    char bytes[CountSize];
    qToLittleEndian(value, bytes);
    out.append(bytes, CountSize);
}

bool isAscii(QStringView text)
{
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    return all < 0x80;
}

bool isAscii(QByteArrayView bytes)
{
    unsigned char all = 0;
    for (const char c : bytes)
        all |= static_cast<unsigned char>(c);
    return all < 0x80;
}

// The count in front of a text, then its bytes. Nearly every line is ASCII and is copied as it
// is; UTF-8 cannot carry half of a surrogate pair (it would turn into "?"), so a text holding
// one goes as UTF-16 and comes back exactly.
bool putText(QByteArray &out, QStringView text, QStringEncoder &utf8)
{
    const qsizetype countAt = out.size();
    out.resize(countAt + CountSize);
    quint32 count = 0;
    if (isAscii(text)) {
        if (text.size() > MaxTextBytes)
            return false;
        out.resize(countAt + CountSize + text.size());
        std::transform(text.begin(), text.end(), out.data() + countAt + CountSize,
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        count = static_cast<quint32>(text.size());
    } else if (text.isValidUtf16()) {
        out.resize(countAt + CountSize + utf8.requiredSpace(text.size()));
        char *const end = utf8.appendToBuffer(out.data() + countAt + CountSize, text);
        out.resize(end - out.constData());
        const qsizetype size = out.size() - countAt - CountSize;
        if (size > MaxTextBytes)
            return false;
        count = static_cast<quint32>(size);
    } else {
        if (text.size() > MaxTextBytes / 2)
            return false;
        out.resize(countAt + CountSize + 2 * text.size());
        char *unit = out.data() + countAt + CountSize;
        for (const QChar c : text) {
            qToLittleEndian(c.unicode(), unit);
            unit += 2;
        }
        count = static_cast<quint32>(2 * text.size()) | Utf16Flag;
    }
    qToLittleEndian(count, out.data() + countAt);
    return true;
}

bool putLines(QByteArray &out, const QStringList &lines, QStringEncoder &utf8)
{
    if (lines.size() > std::numeric_limits<quint32>::max())
        return false;
    putU32(out, static_cast<quint32>(lines.size()));
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return putText(out, line, utf8); });
}

// Appends the record of kind whose fields putFields appends, with its length and CRC in
// front; on failure out is left as it was.
template <typename PutFields>
bool encodeRecord(QByteArray &out, JournalRecord kind, qsizetype sizeHint, PutFields putFields)
{
    const qsizetype start = out.size();
    out.reserve(start + RecordHeaderSize + 1 + sizeHint);
    out.resize(start + RecordHeaderSize);
    out.append(static_cast<char>(kind));
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const bool put = putFields(utf8);
    const qsizetype payloadSize = out.size() - start - RecordHeaderSize;
    if (!put || payloadSize > MaxPayloadBytes) {
        out.truncate(start);
        return false;
    }
    const QByteArrayView payload(out.constData() + start + RecordHeaderSize, payloadSize);
    qToLittleEndian(static_cast<quint32>(payloadSize), out.data() + start);
    qToLittleEndian(crc32(payload), out.data() + start + CountSize);
    return true;
}

// The room a text takes when it is ASCII, as nearly all are: enough to write the record
// without growing the buffer again and again.
qsizetype asciiSize(const QStringList &lines)
{
    qsizetype size = CountSize;
    for (const QString &line : lines)
        size += CountSize + line.size();
    return size;
}

// The fields of one payload, read front to back; every read fails rather than run past the
// end.
class PayloadReader {
public:
    PayloadReader(QByteArrayView payload, QStringDecoder &utf8) : bytes_(payload), utf8_(utf8) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    qsizetype remaining() const { return bytes_.size() - at_; }

    bool readByte(quint8 &value)
    {
        if (remaining() < 1)
            return false;
        value = static_cast<quint8>(bytes_.at(at_++));
        return true;
    }

    bool readU32(quint32 &value)
    {
        if (remaining() < CountSize)
            return false;
        value = qFromLittleEndian<quint32>(bytes_.data() + at_);
        at_ += CountSize;
        return true;
    }

    bool readText(QString &text)
    {
        quint32 count = 0;
        if (!readU32(count))
            return false;
        const bool utf16 = (count & Utf16Flag) != 0;
        const qsizetype size = count & ~Utf16Flag;
        if (size > remaining() || (utf16 && size % 2 != 0))
            return false;
        const QByteArrayView bytes = bytes_.sliced(at_, size);
        at_ += size;
        if (utf16) {
            text.resize(size / 2);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
            return true;
        }
        if (isAscii(bytes)) {
            text = QString::fromLatin1(bytes);
            return true;
        }
        utf8_.resetState();
        text = utf8_.decode(bytes);
        return !utf8_.hasError();
    }

    // A count of texts, then the texts. Each takes at least its own count, so what the bytes
    // hold bounds the room reserved, not what the count says.
    bool readLines(QStringList &lines)
    {
        quint32 count = 0;
        if (!readU32(count))
            return false;
        lines.reserve(std::min<qsizetype>(count, remaining() / CountSize));
        for (quint32 i = 0; i < count; ++i) {
            QString line;
            if (!readText(line))
                return false;
            lines << line;
        }
        return true;
    }

private:
    QByteArrayView bytes_;
    QStringDecoder &utf8_;
    qsizetype at_ = 0;
};

// Applies one payload to lines and call, or leaves them as they were and returns false.
bool apply(QByteArrayView payload, bool first, QStringList &lines, QString &call,
           QStringDecoder &utf8)
{
    PayloadReader reader(payload, utf8);
    quint8 kind = 0;
    if (!reader.readByte(kind))
        return false;
    // A journal starts from the whole list: changes before it would apply to nothing known.
    if (first && kind != static_cast<quint8>(JournalRecord::Snapshot))
        return false;

    switch (static_cast<JournalRecord>(kind)) {
    case JournalRecord::Snapshot: {
        QString newCall;
        QStringList newLines;
        if (!reader.readText(newCall) || !reader.readLines(newLines) || !reader.atEnd())
            return false;
        call = newCall;
        lines = newLines;
        return true;
    }
    case JournalRecord::Append: {
        QStringList added;
        if (!reader.readLines(added) || !reader.atEnd())
            return false;
        lines += added;
        return true;
    }
    case JournalRecord::Replace: {
        quint32 row = 0;
        QString line;
        if (!reader.readU32(row) || !reader.readText(line) || !reader.atEnd() ||
            row >= static_cast<quint64>(lines.size()))
            return false;
        lines[row] = line;
        return true;
    }
    case JournalRecord::Remove: {
        quint32 row = 0;
        if (!reader.readU32(row) || !reader.atEnd() || row >= static_cast<quint64>(lines.size()))
            return false;
        lines.removeAt(row);
        return true;
    }
    case JournalRecord::Call: {
        QString newCall;
        if (!reader.readText(newCall) || !reader.atEnd())
            return false;
        call = newCall;
        return true;
    }
    }
    return false;
}
} // namespace

QByteArrayView journalMagic()
{
    return QByteArrayView("ZORV-SWL-JOURNAL 1\n");
}

bool encodeSnapshot(QByteArray &out, const QString &call, const QStringList &lines)
{
    return encodeRecord(out, JournalRecord::Snapshot, CountSize + call.size() + asciiSize(lines),
                        [&](QStringEncoder &utf8) {
                            return putText(out, call, utf8) && putLines(out, lines, utf8);
                        });
}

bool encodeAppend(QByteArray &out, const QStringList &lines)
{
    return encodeRecord(out, JournalRecord::Append, asciiSize(lines),
                        [&](QStringEncoder &utf8) { return putLines(out, lines, utf8); });
}

bool encodeReplace(QByteArray &out, int row, const QString &line)
{
    if (row < 0)
        return false;
    return encodeRecord(out, JournalRecord::Replace, 2 * CountSize + line.size(),
                        [&](QStringEncoder &utf8) {
                            putU32(out, static_cast<quint32>(row));
                            return putText(out, line, utf8);
                        });
}

bool encodeRemove(QByteArray &out, int row)
{
    if (row < 0)
        return false;
    return encodeRecord(out, JournalRecord::Remove, CountSize, [&](QStringEncoder &) {
        putU32(out, static_cast<quint32>(row));
        return true;
    });
}

bool encodeCall(QByteArray &out, const QString &call)
{
    return encodeRecord(out, JournalRecord::Call, CountSize + call.size(),
                        [&](QStringEncoder &utf8) { return putText(out, call, utf8); });
}

JournalContents readJournal(QByteArrayView bytes)
{
    JournalContents contents;
    const QByteArrayView magic = journalMagic();
    if (!bytes.startsWith(magic)) {
        // A kill while the file was being started leaves a start of the magic line, or none.
        contents.status = magic.startsWith(bytes) ? JournalContents::Status::Empty
                                                  : JournalContents::Status::Foreign;
        return contents;
    }

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    qsizetype at = magic.size();
    bool torn = false;
    while (at < bytes.size()) {
        if (bytes.size() - at < RecordHeaderSize) {
            torn = true;
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(bytes.data() + at);
        const quint32 crc = qFromLittleEndian<quint32>(bytes.data() + at + CountSize);
        if (length > static_cast<quint64>(bytes.size() - at - RecordHeaderSize)) {
            torn = true;
            break;
        }
        const QByteArrayView payload = bytes.sliced(at + RecordHeaderSize, length);
        if (crc32(payload) != crc ||
            !apply(payload, contents.recordsRead == 0, contents.lines, contents.call, utf8))
            break;
        ++contents.recordsRead;
        at += RecordHeaderSize + length;
    }
    contents.bytesValid = at;
    if (contents.recordsRead > 0)
        contents.status = JournalContents::Status::Ok;
    else if (at == bytes.size() || torn)
        contents.status = JournalContents::Status::Empty;
    else
        contents.status = JournalContents::Status::Damaged;
    return contents;
}

} // namespace zorv
