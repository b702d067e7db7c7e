#pragma once

#include "log/LogLimits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The bytes of a recovery journal: what the log list and the listener's call were after each
// completed change, so that a crash, a kill or a power cut loses no typed report.
//
// A journal is the magic line, then records, each written by one write call and synced:
//
//     [u32 payload length][u32 CRC-32 of the payload][payload]
//
// all numbers little-endian. The payload is a kind byte and its fields; a text is a u32 byte
// count and the bytes, UTF-8, or UTF-16LE when the count's top bit is set (a text holding half
// of a surrogate pair, which UTF-8 cannot carry, e.g. a field cut in the middle of an emoji).
//
//     Snapshot  call, u32 line count, the lines   the whole list; always the first record
//     Append    u32 line count, the lines         lines added at the end (the header's OK
//                                                 adds several as one change)
//     Replace   u32 row, line                     a row changed in place
//     Remove    u32 row                           a row deleted
//     Call      call                              the call field changed
//
// A crash while a record is being written leaves its start on disk; it fails its length or its
// CRC, and reading stops in front of it. Pure: the bytes come through a JournalSource.
namespace zorv {

enum class JournalRecord : quint8 { Snapshot = 1, Append = 2, Replace = 3, Remove = 4, Call = 5 };

// The line every journal begins with; its version digit changes with the record layout.
QByteArrayView journalMagic();

// Each appends one whole record to out and returns true; or returns false, out unchanged,
// for what no record can hold: a negative row, a text of 2 GiB or more, a record of 4 GiB
// or more.
bool encodeSnapshot(QByteArray &out, const QString &call, const QStringList &lines);
bool encodeAppend(QByteArray &out, const QStringList &lines);
bool encodeReplace(QByteArray &out, int row, const QString &line);
bool encodeRemove(QByteArray &out, int row);
bool encodeCall(QByteArray &out, const QString &call);

struct JournalContents {
    enum class Status {
        // Not a journal: the bytes do not begin with the magic line.
        Foreign,
        // The magic line or a start of it, then nothing or what a crash leaves of a first record
        // (tail Torn): a journal whose first change never completed. It holds nothing.
        Empty,
        // Our magic line, then in place of a first record bytes no crash leaves (tail Damaged):
        // damage on disk, a first record that is no snapshot or holds more than a log can, or
        // bytes that could not be read. Nothing of it is readable.
        Damaged,
        // At least the first record read: lines and call as after the last record read.
        Ok,
    };
    // What follows the records read.
    enum class Tail {
        None,
        // What a crash leaves while a record is being written: its start, cut by the end of the
        // file, or zero bytes where it was to be. It held no completed change.
        Torn,
        // Bytes no crash leaves: damage on disk, a record of another writer, a change beyond
        // what a log holds, or bytes that could not be read. Whole changes may follow it, so
        // these bytes must not be thrown away.
        Damaged,
    };
    Status status = Status::Empty;
    Tail tail = Tail::None;
    QStringList lines;
    QString call;
    int recordsRead = 0;
    // The magic line and the records read; the tail follows.
    qsizetype bytesValid = 0;
};

// Where readJournal takes a journal's bytes from: a file is read a record at a time, never
// whole.
class JournalSource {
public:
    virtual ~JournalSource() = default;
    virtual qint64 size() const = 0;
    // Reads count bytes at offset into to, all of them, or returns false.
    virtual bool read(qint64 offset, char *to, qsizetype count) = 0;
};

// Replays the records in order and stops in front of the first one that is torn, fails its CRC
// or cannot apply (an unknown kind, a row outside the list, a text that is no valid UTF-8, bytes
// left over in its payload, a list or a call beyond what limits let a log hold). Whatever the
// lengths and counts in the bytes say, it holds at most one record and the list it builds, both
// bounded by limits, and takes time in proportion to the bytes it reads.
JournalContents readJournal(JournalSource &source, const LogLimits &limits = logLimits);
JournalContents readJournal(QByteArrayView bytes, const LogLimits &limits = logLimits);

} // namespace zorv
