#include "journal/JournalFormat.h"

#include "journal/Crc32.h"
#include "log/SlotRows.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <vector>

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
// end. Texts are charged to a budget of characters, and a text that cannot fit it is refused
// before it is decoded.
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

    bool readText(QString &text, qsizetype &budget)
    {
        quint32 count = 0;
        if (!readU32(count))
            return false;
        const bool utf16 = (count & Utf16Flag) != 0;
        const qsizetype size = count & ~Utf16Flag;
        if (size > remaining() || (utf16 && size % 2 != 0))
            return false;
        // UTF-8 takes at most three bytes for each UTF-16 unit it decodes to.
        if ((utf16 ? size / 2 : (size + 2) / 3) > budget)
            return false;
        const QByteArrayView bytes = bytes_.sliced(at_, size);
        at_ += size;
        if (utf16) {
            text.resize(size / 2);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
        } else if (isAscii(bytes)) {
            text = QString::fromLatin1(bytes);
        } else {
            utf8_.resetState();
            text = utf8_.decode(bytes);
            if (utf8_.hasError())
                return false;
        }
        budget -= text.size();
        return budget >= 0;
    }

    // A count of texts, at most maxCount, then the texts. Each takes at least its own count, so
    // what the bytes hold bounds the room reserved, not what the count says.
    bool readLines(QStringList &lines, qsizetype maxCount, qsizetype &budget)
    {
        quint32 count = 0;
        if (!readU32(count) || count > static_cast<quint64>(maxCount))
            return false;
        lines.reserve(std::min<qsizetype>(count, remaining() / CountSize));
        for (quint32 i = 0; i < count; ++i) {
            QString line;
            if (!readText(line, budget))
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

// One record's change, read but not yet applied.
struct Change {
    JournalRecord kind = JournalRecord::Snapshot;
    quint32 row = 0;
    QString call;
    QStringList lines; // Snapshot, Append; the new line of a Replace
};

// The list and the call as the records change them. Each line keeps the slot it was added at and
// SlotRows turns a row into its slot, so that a removal costs O(log n) instead of moving every
// row after it: replaying n removals took time in proportion to n squared. The slots of removed
// lines are dropped once they outnumber the rows.
class Replay {
public:
    explicit Replay(const LogLimits &limits) : limits_(limits) {}

    // Reads payload as a change that applies to the list as it stands and keeps it within the
    // limits; false when it is none. Changes nothing.
    bool read(QByteArrayView payload, Change &change, QStringDecoder &utf8) const
    {
        PayloadReader reader(payload, utf8);
        quint8 kind = 0;
        if (!reader.readByte(kind))
            return false;
        change.kind = static_cast<JournalRecord>(kind);
        // A journal starts from the whole list: changes before it would apply to nothing known.
        if (!started_ && change.kind != JournalRecord::Snapshot)
            return false;

        switch (change.kind) {
        case JournalRecord::Snapshot: {
            qsizetype budget = limits_.characters;
            return reader.readText(change.call, budget) &&
                   reader.readLines(change.lines, limits_.lines, budget) && reader.atEnd();
        }
        case JournalRecord::Append: {
            qsizetype budget = limits_.characters - characters_;
            return reader.readLines(change.lines, limits_.lines - rows_.rowCount(), budget) &&
                   reader.atEnd();
        }
        case JournalRecord::Replace: {
            if (!reader.readU32(change.row) || change.row >= quint32(rows_.rowCount()))
                return false;
            qsizetype budget = limits_.characters - characters_ + lineAt(change.row).size();
            QString line;
            if (!reader.readText(line, budget) || !reader.atEnd())
                return false;
            change.lines = QStringList{line};
            return true;
        }
        case JournalRecord::Remove:
            return reader.readU32(change.row) && reader.atEnd() &&
                   change.row < quint32(rows_.rowCount());
        case JournalRecord::Call: {
            qsizetype budget = limits_.characters - characters_ + call_.size();
            return reader.readText(change.call, budget) && reader.atEnd();
        }
        }
        return false;
    }

    // Applies a change that read() accepted.
    void apply(Change &change)
    {
        switch (change.kind) {
        case JournalRecord::Snapshot:
            call_ = std::move(change.call);
            slots_ = std::move(change.lines);
            held_.assign(static_cast<std::size_t>(slots_.size()), true);
            rows_.reset(static_cast<int>(slots_.size()));
            characters_ = call_.size() + characterCount(slots_);
            started_ = true;
            return;
        case JournalRecord::Append:
            for (QString &line : change.lines) {
                characters_ += line.size();
                rows_.append();
                slots_.append(std::move(line));
                held_.push_back(true);
            }
            return;
        case JournalRecord::Replace: {
            QString &line = slots_[rows_.slotAt(static_cast<int>(change.row))];
            characters_ += change.lines.constFirst().size() - line.size();
            line = std::move(change.lines.first());
            return;
        }
        case JournalRecord::Remove: {
            const int slot = rows_.removeRow(static_cast<int>(change.row));
            characters_ -= slots_.at(slot).size();
            slots_[slot] = QString();
            held_[static_cast<std::size_t>(slot)] = false;
            dropRemovedSlotsWhenMany();
            return;
        }
        case JournalRecord::Call:
            characters_ += change.call.size() - call_.size();
            call_ = std::move(change.call);
            return;
        }
    }

    QStringList lines() const
    {
        QStringList lines;
        lines.reserve(rows_.rowCount());
        for (qsizetype slot = 0; slot < slots_.size(); ++slot) {
            if (held_[static_cast<std::size_t>(slot)])
                lines << slots_.at(slot);
        }
        return lines;
    }

    const QString &call() const { return call_; }

private:
    // Enough removals to make the copy worth it, and each one paid for by as many removals.
    static constexpr qsizetype SlackSlots = 1024;

    const QString &lineAt(quint32 row) const
    {
        return slots_.at(rows_.slotAt(static_cast<int>(row)));
    }

    void dropRemovedSlotsWhenMany()
    {
        if (slots_.size() - rows_.rowCount() <= rows_.rowCount() + SlackSlots)
            return;
        slots_ = lines();
        held_.assign(static_cast<std::size_t>(slots_.size()), true);
        rows_.reset(static_cast<int>(slots_.size()));
    }

    LogLimits limits_;
    bool started_ = false;
    QString call_;
    QStringList slots_;      // every line added since the last snapshot, in slot order
    std::vector<bool> held_; // whether a row still holds the slot
    SlotRows rows_;
    qsizetype characters_ = 0; // of the call and the lines held
};

// The largest payload a change within limits makes: a snapshot of the whole list, each text a
// count and at most three bytes for each of its characters.
qint64 largestPayload(const LogLimits &limits)
{
    return 1 + 2 * CountSize + CountSize * qint64(limits.lines) + 3 * qint64(limits.characters);
}

// Reads a file a piece at a time, so that what is read stays small whatever the file's size.
constexpr qsizetype PieceSize = 64 * 1024;

// Whether the bytes from payloadAt to the end of the file begin with a whole payload that fits
// crc and applies: a record whose length field was damaged, which a crash cannot leave; a crash
// leaves only the start of a record. Also true when the bytes cannot be read: then nothing can
// tell a torn record, and the bytes must be kept.
bool beginsWithWholePayload(JournalSource &source, qint64 payloadAt, quint32 crc,
                            const Replay &replay, QStringDecoder &utf8)
{
    QByteArray piece;
    Crc32 running;
    for (qint64 at = payloadAt; at < source.size();) {
        piece.resize(std::min<qint64>(PieceSize, source.size() - at));
        if (!source.read(at, piece.data(), piece.size()))
            return true;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (running.add(piece.sliced(i, 1)).value() != crc)
                continue;
            QByteArray payload(at + i + 1 - payloadAt, Qt::Uninitialized);
            Change change;
            if (!source.read(payloadAt, payload.data(), payload.size()) ||
                replay.read(payload, change, utf8))
                return true;
        }
        at += piece.size();
    }
    return false;
}

// Whether the bytes from from to the end of the file are zero bytes no longer than one record:
// where the size of a file grew before its data reached the disk, a crash leaves zeros.
bool onlyZerosFollow(JournalSource &source, qint64 from, qint64 largestRecord)
{
    if (source.size() - from > largestRecord)
        return false;
    QByteArray piece;
    for (qint64 at = from; at < source.size(); at += piece.size()) {
        piece.resize(std::min<qint64>(PieceSize, source.size() - at));
        if (!source.read(at, piece.data(), piece.size()) ||
            !std::all_of(piece.cbegin(), piece.cend(), [](char c) { return c == 0; }))
            return false;
    }
    return true;
}

class BytesSource final : public JournalSource {
public:
    explicit BytesSource(QByteArrayView bytes) : bytes_(bytes) {}
    qint64 size() const override { return bytes_.size(); }
    bool read(qint64 offset, char *to, qsizetype count) override
    {
        if (offset < 0 || count < 0 || offset > bytes_.size() - count)
            return false;
        std::copy_n(bytes_.data() + offset, count, to);
        return true;
    }

private:
    QByteArrayView bytes_;
};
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

JournalContents readJournal(JournalSource &source, const LogLimits &limits)
{
    using Tail = JournalContents::Tail;
    JournalContents contents;
    const QByteArrayView magic = journalMagic();
    const qint64 size = source.size();
    QByteArray start(std::min<qint64>(size, magic.size()), Qt::Uninitialized);
    if (!source.read(0, start.data(), start.size())) {
        contents.status = JournalContents::Status::Damaged;
        contents.tail = Tail::Damaged;
        return contents;
    }
    if (!magic.startsWith(start)) {
        contents.status = JournalContents::Status::Foreign;
        contents.tail = Tail::Damaged;
        return contents;
    }
    if (start.size() < magic.size()) {
        // A kill while the file was being started leaves a start of the magic line, or none.
        contents.tail = size == 0 ? Tail::None : Tail::Torn;
        return contents;
    }

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const qint64 largest = largestPayload(limits);
    Replay replay(limits);
    QByteArray payload;
    qint64 at = magic.size();
    Tail tail = Tail::None;
    while (at < size) {
        char header[RecordHeaderSize];
        if (size - at < RecordHeaderSize) {
            tail = Tail::Torn;
            break;
        }
        if (!source.read(at, header, RecordHeaderSize)) {
            tail = Tail::Damaged;
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(header);
        const quint32 crc = qFromLittleEndian<quint32>(header + CountSize);
        // No change within the limits makes a longer record: no crash leaves one either.
        if (length > largest) {
            tail = Tail::Damaged;
            break;
        }
        if (length > size - at - RecordHeaderSize) {
            tail = beginsWithWholePayload(source, at + RecordHeaderSize, crc, replay, utf8)
                       ? Tail::Damaged
                       : Tail::Torn;
            break;
        }
        payload.resize(length);
        Change change;
        if (!source.read(at + RecordHeaderSize, payload.data(), payload.size()) ||
            crc32(payload) != crc || !replay.read(payload, change, utf8)) {
            tail = Tail::Damaged;
            break;
        }
        replay.apply(change);
        ++contents.recordsRead;
        at += RecordHeaderSize + length;
    }
    if (tail == Tail::Damaged && onlyZerosFollow(source, at, RecordHeaderSize + largest))
        tail = Tail::Torn;

    contents.tail = tail;
    contents.bytesValid = at;
    if (contents.recordsRead > 0) {
        contents.status = JournalContents::Status::Ok;
        contents.lines = replay.lines();
        contents.call = replay.call();
    } else {
        contents.status = tail == Tail::Damaged ? JournalContents::Status::Damaged
                                                : JournalContents::Status::Empty;
    }
    return contents;
}

JournalContents readJournal(QByteArrayView bytes, const LogLimits &limits)
{
    BytesSource source(bytes);
    return readJournal(source, limits);
}

} // namespace zorv
