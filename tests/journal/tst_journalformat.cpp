/*
 * Checks the journal's byte format by encoding lists of changes with the encode functions and
 * reading them back with readJournal. Each test builds a QList of Change values, turns it into
 * bytes behind journalMagic() with encodeJournal, and replays the same changes on a plain
 * QStringList with stateAfter to get the lines and call reading must give. The record ends kept by
 * encodeJournal let a test cut or damage the bytes at any offset and know how many whole records
 * come before it. Hand-built records from u32, text, record and kind cover bytes no encoder makes,
 * and crc32 is checked against fixed check values.
 */
#include "journal/Crc32.h"
#include "journal/JournalFormat.h"

#include <QTest>
#include <QtEndian>
#include <algorithm>

using namespace zorv;

namespace {
// One completed change, as the program records it and as a plain QStringList undergoes it.
struct Change {
    // Picks both the encoder in encode and the branch of apply that replays the change; a default
    // Change is a snapshot.
    JournalRecord kind = JournalRecord::Snapshot;
    // Only Replace and Remove use the row; the other helpers leave it at zero.
    int row = 0;
    QStringList lines; // Snapshot, Append; the new line of a Replace
    QString call;      // Snapshot, Call
};

Change snapshot(const QString &call, const QStringList &lines)
{
    // The braces follow the field order of Change: kind, row, lines, call.
    return {JournalRecord::Snapshot, 0, lines, call};
}
Change appended(const QStringList &lines)
{
    return {JournalRecord::Append, 0, lines, {}};
}
Change replaced(int row, const QString &line)
{
    return {JournalRecord::Replace, row, {line}, {}};
}
Change removed(int row)
{
    return {JournalRecord::Remove, row, {}, {}};
}
Change callSet(const QString &call)
{
    return {JournalRecord::Call, 0, {}, call};
}

// Sends a Change to the encoder of its kind, which appends to out, and passes on that encoder's
// refusal. Replace takes only the first of lines, so replaced() always carries exactly one line.
bool encode(QByteArray &out, const Change &change)
{
    switch (change.kind) {
    case JournalRecord::Snapshot:
        return encodeSnapshot(out, change.call, change.lines);
    case JournalRecord::Append:
        return encodeAppend(out, change.lines);
    case JournalRecord::Replace:
        return encodeReplace(out, change.row, change.lines.constFirst());
    case JournalRecord::Remove:
        return encodeRemove(out, change.row);
    case JournalRecord::Call:
        return encodeCall(out, change.call);
    }
    // Reached only by a kind outside the five cases, which none of the helpers builds.
    return false;
}

// The list and call as the log list holds them after the changes: what reading must give.
struct Expected {
    QStringList lines;
    QString call;
};

// Does on a plain list what reading should do: a snapshot sets both lines and call, every other
// kind touches one of them. It checks no rows, so tests give it only rows inside the list; where a
// change's row is past the end, the tests stop replay before that change.
void apply(Expected &state, const Change &change)
{
    switch (change.kind) {
    case JournalRecord::Snapshot:
        state = {change.lines, change.call};
        break;
    case JournalRecord::Append:
        state.lines += change.lines;
        break;
    case JournalRecord::Replace:
        state.lines[change.row] = change.lines.constFirst();
        break;
    case JournalRecord::Remove:
        state.lines.removeAt(change.row);
        break;
    case JournalRecord::Call:
        state.call = change.call;
        break;
    }
}

// A journal of the changes, and where each record ends in it.
struct Encoded {
    // The entry at index i is the offset just after record i + 1, counted from the start of bytes
    // with the magic line included, so a cut there leaves i + 1 whole records.
    QByteArray bytes;
    QList<qsizetype> recordEnds;
};

Encoded encodeJournal(const QList<Change> &changes)
{
    // The magic line comes first, so an empty list of changes gives the magic line alone.
    Encoded encoded{journalMagic().toByteArray(), {}};
    for (const Change &change : changes) {
        // A change the test itself cannot encode would leave a journal short of records, so the
        // run stops instead of comparing against it.
        if (!encode(encoded.bytes, change))
            qFatal("a change of the test could not be encoded");
        encoded.recordEnds << encoded.bytes.size();
    }
    return encoded;
}

// The state after the first count changes.
Expected stateAfter(const QList<Change> &changes, qsizetype count)
{
    // Starts from no lines and an empty call, what a journal with no whole record reads as; a
    // count of zero returns just that.
    Expected state;
    for (qsizetype i = 0; i < count; ++i)
        apply(state, changes.at(i));
    return state;
}

// Least significant byte first, the order the hostile rows below use for lengths, counts, rows and
// CRCs.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Byte length, then the UTF-8 bytes: text("x") is the four bytes of 1 followed by the one byte of
// the letter.
QByteArray text(const QByteArray &utf8)
{
    return u32(static_cast<quint32>(utf8.size())) + utf8;
}

// A record around any payload, with a CRC that matches it: what a hostile writer can make.
QByteArray record(const QByteArray &payload)
{
    // Eight header bytes, payload length then CRC, before the payload. record("") is the length 0
    // and crc32 of nothing, which the first check value gives as 0, so it is eight zero bytes.
    return u32(static_cast<quint32>(payload.size())) + u32(crc32(payload)) + payload;
}

// The first byte of a payload names the kind of record.
QByteArray kind(JournalRecord kind)
{
    return QByteArray(1, static_cast<char>(kind));
}

const QString Polish = QStringLiteral("NAME: Łódź ąęśćżźńó ĄĘŚĆŻŹŃÓŁ");
const QString Qso = QStringLiteral("QSO: 14000 PH 2003-04-05 1500 SP9-12345      59  001    "
                                   "SP9ABC        59  001   ");
// A lone half of a surrogate pair is not valid UTF-16 by itself; the tests require such lines and
// calls to come back unchanged.
const QString HighHalf(QChar(0xD83D));
const QString LowHalf(QChar(0xDE00));

// The richest journal of the tests: every kind of record, several of each.
QList<Change> everyKind()
{
    // Traced through apply this ends as {Qso, Polish} with call "SP9": the second snapshot drops
    // all before it, removed(1) leaves {Qso}, and the last append adds Polish.
    return {snapshot(QStringLiteral("SP9-12345"), {QStringLiteral("START-OF-LOG: 3.0"), Polish}),
            appended({Qso}),
            appended({QStringLiteral("QSO: 2"), QString(), QStringLiteral("QSO: ż")}),
            replaced(1, QStringLiteral("NAME: Żółw")),
            removed(0),
            callSet(QStringLiteral("SQ9ŻÓŁ")),
            snapshot(QStringLiteral("SP9"), {Qso, Qso}),
            removed(1),
            appended({Polish})};
}
} // namespace

// Lets QTest columns and QFETCH carry lists of Change and the two enums.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(JournalContents::Status)
Q_DECLARE_METATYPE(JournalContents::Tail)

class TestJournalFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The published check values, of lengths that end inside and at the end of 8-byte blocks.
    void crcHasTheStandardCheckValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("crc");

        // Ten copies of ten digits make 80 bytes, exactly ten 8-byte blocks, while the other
        // inputs end partway into a block.
        const QByteArray eighty = QByteArray("1234567890").repeated(8);
        // clang-format off
        QTest::newRow("nothing") << QByteArray() << 0x00000000u;
        QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
        QTest::newRow("abc") << QByteArray("abc") << 0x352441C2u;
        QTest::newRow("123456789") << QByteArray("123456789") << 0xCBF43926u;
        QTest::newRow("message digest") << QByteArray("message digest") << 0x20159D7Fu;
        QTest::newRow("a to z") << QByteArray("abcdefghijklmnopqrstuvwxyz") << 0x4C2750BDu;
        QTest::newRow("quick brown fox") << QByteArray("The quick brown fox jumps over the lazy dog") << 0x414FA339u;
        QTest::newRow("eighty digits") << eighty << 0x7CA94A72u;
        // clang-format on
    }

    void crcHasTheStandardCheckValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, crc);
        QCOMPARE(crc32(bytes), crc);
    }

    void everyChangeReadsBack_data()
    {
        QTest::addColumn<QList<Change>>("changes");

        // Giving the length keeps the zero in the middle; without it fromUtf16 would stop at the
        // zero and give "a".
        const QString nul = QString::fromUtf16(u"a\0b", 3);
        // clang-format off
        QTest::newRow("snapshot of Polish and empty lines") << QList<Change>{snapshot(QStringLiteral("SP9-12345"), {Polish, QString(), Qso, QString()})};
        // A snapshot of no lines is still a whole record, so the appends after it start from an
        // empty list.
        QTest::newRow("snapshot of nothing, then appends") << QList<Change>{snapshot(QString(), {}), appended({Qso}), appended({QString(), Polish, Qso})};
        QTest::newRow("replace first and last rows") << QList<Change>{snapshot(QString(), {Qso, Polish, Qso}), replaced(0, Polish), replaced(2, QString())};
        QTest::newRow("remove first, last and only rows") << QList<Change>{snapshot(QString(), {Qso, Polish, QString()}), removed(0), removed(1), removed(0)};
        QTest::newRow("call changed, then emptied") << QList<Change>{snapshot(QStringLiteral("SP9"), {Qso}), callSet(QStringLiteral("SQ9ŻÓŁ")), callSet(QString())};
        QTest::newRow("a later snapshot replaces everything") << QList<Change>{snapshot(QStringLiteral("A"), {Qso, Qso}), appended({Polish}), snapshot(QStringLiteral("B"), {Polish}), appended({Qso})};
        QTest::newRow("halves of surrogate pairs and an emoji") << QList<Change>{snapshot(HighHalf, {QStringLiteral("QSO: 12") + HighHalf, LowHalf + QStringLiteral("x"), QStringLiteral("😀 ł")}), replaced(0, Polish + HighHalf)};
        QTest::newRow("zero bytes, line ends, byte-order mark and U+FFFD in lines") << QList<Change>{snapshot(nul, {nul, QStringLiteral("a\r\nb"), QString(QChar(0xFEFF)) + QStringLiteral("x"), QString(QChar(0xFFFD))})};
        QTest::newRow("every kind of record") << everyKind();
        // clang-format on
    }

    void everyChangeReadsBack()
    {
        QFETCH(QList<Change>, changes);
        const Encoded journal = encodeJournal(changes);
        const Expected expected = stateAfter(changes, changes.size());

        const JournalContents read = readJournal(journal.bytes);
        QCOMPARE(read.status, JournalContents::Status::Ok);
        QCOMPARE(read.lines, expected.lines);
        QCOMPARE(read.call, expected.call);
        // Each change is one record, so the records read equal the changes.
        QCOMPARE(read.recordsRead, int(changes.size()));
        // With no torn or damaged end the valid prefix is the whole file.
        QCOMPARE(read.bytesValid, journal.bytes.size());
    }

    // A kill at any instant of a write leaves the journal cut at any byte: it reads as after
    // the last record that is whole, and a cut inside the first record holds nothing.
    void cutAtEveryByteReadsAsAfterTheLastWholeRecord()
    {
        const QList<Change> changes = everyKind();
        const Encoded journal = encodeJournal(changes);
        for (qsizetype cut = 0; cut < journal.bytes.size(); ++cut) {
            // Whole records are those ending at or before the cut: a cut exactly at the first
            // record's end counts one, a cut one byte earlier counts none.
            const qsizetype whole =
                std::count_if(journal.recordEnds.cbegin(), journal.recordEnds.cend(),
                              [cut](qsizetype end) { return end <= cut; });
            const Expected expected = stateAfter(changes, whole);
            const JournalContents read = readJournal(journal.bytes.first(cut));
            // Empty whenever no record is whole, even once the magic line is all there.
            QCOMPARE(read.status,
                     whole == 0 ? JournalContents::Status::Empty : JournalContents::Status::Ok);
            QCOMPARE(read.recordsRead, int(whole));
            QCOMPARE(read.lines, expected.lines);
            QCOMPARE(read.call, expected.call);
            const qsizetype magicSize = journalMagic().size();
            // With no whole record the valid prefix is the magic line once all of it is present,
            // else nothing; otherwise it ends where the last whole record ends.
            QCOMPARE(read.bytesValid, whole == 0 ? (cut < magicSize ? 0 : magicSize)
                                                 : journal.recordEnds.at(whole - 1));
            // A cut at zero, right after the magic line or at a record's end leaves no part of a
            // record, so the tail is not torn.
            const bool atAnEnd = cut == 0 || cut == magicSize || journal.recordEnds.contains(cut);
            QCOMPARE(read.tail,
                     atAnEnd ? JournalContents::Tail::None : JournalContents::Tail::Torn);
        }
    }

    // A bit damaged on disk anywhere in a record stops the reading in front of that record;
    // nothing after it is read, as it would apply to a list that is not there. No crash leaves
    // such bytes, so they are never taken for a torn end: in the first record the journal is
    // damaged, not empty, also when the bit is in its length.
    void damagedBitStopsInFrontOfItsRecord()
    {
        const QList<Change> changes = everyKind();
        const Encoded journal = encodeJournal(changes);
        const qsizetype magicSize = journalMagic().size();
        for (qsizetype at = 0; at < journal.bytes.size(); ++at) {
            QByteArray damaged = journal.bytes;
            // Flips one bit per byte, the bit position moving with the offset modulo 8, so every
            // bit position gets hit somewhere in the file.
            damaged[at] = static_cast<char>(damaged.at(at) ^ (1 << (at % 8)));
            const JournalContents read = readJournal(damaged);
            // Any change in the magic line makes the file no journal at all.
            if (at < magicSize) {
                QCOMPARE(read.status, JournalContents::Status::Foreign);
                continue;
            }
            // Records ending at or before the damaged byte: this is also the index of the record
            // holding it, e.g. 0 for the first byte after the magic line.
            const qsizetype hit =
                std::count_if(journal.recordEnds.cbegin(), journal.recordEnds.cend(),
                              [at](qsizetype end) { return end <= at; });
            QCOMPARE(read.recordsRead, int(hit));
            QCOMPARE(read.lines, stateAfter(changes, hit).lines);
            // Reading stops in front of the damaged record, so the valid prefix ends with the last
            // record before it.
            QCOMPARE(read.bytesValid, hit == 0 ? magicSize : journal.recordEnds.at(hit - 1));
            // Damage in the first record leaves no snapshot, so the journal reads as Damaged, not
            // Empty; later damage keeps the earlier records and reads as Ok.
            QCOMPARE(read.status,
                     hit == 0 ? JournalContents::Status::Damaged : JournalContents::Status::Ok);
            // Unlike a cut, a flipped bit always counts as damage, even when it lands in a length.
            QCOMPARE(read.tail, JournalContents::Tail::Damaged);
        }
    }

    void replaceAndRemoveApplyAtEveryRowAndStopPastTheEnd()
    {
        const QStringList lines{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        // The loop runs one row past the end: rows 0 to 2 lie in the three lines, row 3 does not.
        for (int row = 0; row <= lines.size(); ++row) {
            const bool legal = row < lines.size();
            for (const Change &change : {replaced(row, Polish), removed(row)}) {
                const QList<Change> changes{snapshot(QString(), lines), change};
                const JournalContents read = readJournal(encodeJournal(changes).bytes);
                // At row 3 only the snapshot counts, and the expected lines are replayed from that
                // one change, so apply never indexes past the list.
                QCOMPARE(read.recordsRead, legal ? 2 : 1);
                QCOMPARE(read.lines, stateAfter(changes, read.recordsRead).lines);
            }
        }
    }

    // A journal never holds more than a log can: a record that would take the list past the
    // limits stops the reading in front of it, like damage. Small limits show each check.
    void changesBeyondTheLimitsAreNotRead_data()
    {
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<int>("recordsRead");

        // Each emoji is two UTF-16 units, so ten of them count 20 characters.
        const QString tenEmoji = QStringLiteral("😀").repeated(10);
        // clang-format off
        QTest::newRow("snapshot at both limits") << QList<Change>{snapshot("AB", {"12345678", "123456", "1234"})} << 1;
        QTest::newRow("snapshot of a line too many") << QList<Change>{snapshot("", {"a", "b", "c", "d"})} << 0;
        QTest::newRow("snapshot a character too long in its call") << QList<Change>{snapshot("ABC", {"12345678", "123456", "1234"})} << 0;
        QTest::newRow("append past the lines") << QList<Change>{snapshot("", {"a", "b"}), appended({"c", "d"})} << 1;
        // 10 + 11 = 21 characters, one past the limit, so only the snapshot is read.
        QTest::newRow("append past the characters") << QList<Change>{snapshot("", {"1234567890"}), appended({"12345678901"})} << 1;
        // The old line's 10 characters are given back before the new 10 are counted, so the total
        // stays at 20.
        QTest::newRow("replace within the characters the old line gives back") << QList<Change>{snapshot("", {"1234567890", "1234567890"}), replaced(0, "abcdefghij")} << 2;
        QTest::newRow("replace a character too long") << QList<Change>{snapshot("", {"1234567890", "1234567890"}), replaced(0, "abcdefghijk")} << 1;
        // "A" and 19 digits make 20; the call "AB" would make 21.
        QTest::newRow("call a character too long") << QList<Change>{snapshot("A", {"1234567890123456789"}), callSet("AB")} << 1;
        // Removing "a" leaves two lines, so appending "d" returns to 3 and all three records read.
        QTest::newRow("a removal makes room for an append") << QList<Change>{snapshot("", {"a", "b", "c"}), removed(0), appended({"d"})} << 3;
        QTest::newRow("ten emoji are twenty characters") << QList<Change>{snapshot("", {tenEmoji})} << 1;
        QTest::newRow("eleven emoji are twenty-two") << QList<Change>{snapshot("", {tenEmoji + QStringLiteral("😀")})} << 0;
        // clang-format on
    }

    void changesBeyondTheLimitsAreNotRead()
    {
        QFETCH(QList<Change>, changes);
        QFETCH(int, recordsRead);
        // At most 3 lines and 20 characters, call and lines together, as the rows count them.
        const LogLimits limits{3, 20};
        const Encoded journal = encodeJournal(changes);

        const JournalContents read = readJournal(journal.bytes, limits);
        QCOMPARE(read.recordsRead, recordsRead);
        // Refusing the first record, the snapshot, leaves nothing and reads as Damaged.
        QCOMPARE(read.status,
                 recordsRead == 0 ? JournalContents::Status::Damaged : JournalContents::Status::Ok);
        QCOMPARE(read.lines, stateAfter(changes, recordsRead).lines);
        // Any record left unread because it broke a limit marks the tail as damage.
        QCOMPARE(read.tail, recordsRead == changes.size() ? JournalContents::Tail::None
                                                          : JournalContents::Tail::Damaged);
    }

    // The same at the limits a log has: a million lines.
    void snapshotOfAMillionLinesAndOneIsNotRead()
    {
        // A million empty lines sit exactly at a log's line limit and must all come back.
        QStringList lines(1000 * 1000, QString());
        QCOMPARE(readJournal(encodeJournal({snapshot(QString(), lines)}).bytes).lines.size(),
                 1000 * 1000);
        // One line more and the only record is refused, so nothing is read.
        lines << QString();
        const JournalContents read = readJournal(encodeJournal({snapshot(QString(), lines)}).bytes);
        QCOMPARE(read.status, JournalContents::Status::Damaged);
        QVERIFY(read.lines.isEmpty());
    }

    // Thousands of removals, replacements and appends in no order: the list that comes back is
    // the one a plain list goes through, also after the reader has dropped the slots of removed
    // lines.
    void longRunOfChangesReadsBack()
    {
        QStringList start;
        for (int i = 0; i < 3000; ++i)
            start << QStringLiteral("S%1").arg(i);
        QList<Change> changes{snapshot(QStringLiteral("SP9"), start)};
        // A fixed seed gives the same run of changes every time the test runs.
        quint32 state = 20261216;
        const auto below = [&state](qsizetype bound) {
            // A linear congruential step, wrapping mod 2^32 through unsigned overflow; shifting
            // out the low 8 bits drops the bits of such a generator that repeat soonest.
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 8) % static_cast<quint32>(bound));
        };
        // Tracks the list's length beside the changes so that every removed or replaced row lies
        // inside the list, which apply needs.
        qsizetype rows = start.size();
        for (int i = 0; i < 8000; ++i) {
            // 0 and 1 remove, 2 replaces and 3 appends, so about half the steps are removals; on
            // an empty list every step appends.
            const int what = below(4);
            if (what <= 1 && rows > 0) {
                changes << removed(below(rows));
                --rows;
            } else if (what == 2 && rows > 0) {
                changes << replaced(below(rows), QStringLiteral("R%1").arg(i));
            } else {
                changes << appended({QStringLiteral("A%1").arg(i)});
                ++rows;
            }
        }
        const Encoded journal = encodeJournal(changes);
        // Prefixes of 1, 251, 501 and so on records, each cut exactly at a record end so every
        // counted record is whole.
        for (qsizetype count = 1; count <= changes.size(); count += 250) {
            const JournalContents read =
                readJournal(journal.bytes.first(journal.recordEnds.at(count - 1)));
            QCOMPARE(read.recordsRead, int(count));
            QCOMPARE(read.lines, stateAfter(changes, count).lines);
        }
        const JournalContents read = readJournal(journal.bytes);
        QCOMPARE(read.recordsRead, int(changes.size()));
        QCOMPARE(read.lines, stateAfter(changes, changes.size()).lines);
        // No change after the first snapshot sets the call, so "SP9" stays.
        QCOMPARE(read.call, QStringLiteral("SP9"));
    }

    void encodingRefusesNegativeRows()
    {
        // A refused encode must leave out as it was, with no part of a record added.
        QByteArray out("kept");
        QVERIFY(!encodeReplace(out, -1, Qso));
        QVERIFY(!encodeRemove(out, -1));
        QCOMPARE(out, QByteArray("kept"));
    }

    // Files no kill can make: whatever their lengths, counts and rows say, reading stops in
    // front of the first record it cannot apply, never reading past the bytes or reserving
    // room for what is not there.
    void hostileBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<JournalContents::Status>("status");
        QTest::addColumn<int>("recordsRead");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<JournalContents::Tail>("tail");
        QTest::addColumn<int>("bytesValid");

        using Status = JournalContents::Status;
        using Tail = JournalContents::Tail;
        const QByteArray magic = journalMagic().toByteArray();
        // A journal of one whole snapshot of two lines; each row that adds bytes after it expects
        // these two lines to survive.
        QByteArray first = magic;
        encodeSnapshot(first, QStringLiteral("SP9"), {QStringLiteral("one"), Polish});
        const QStringList kept{QStringLiteral("one"), Polish};
        const QByteArray append = kind(JournalRecord::Append);
        // The same record behind a different magic line, so only that line decides the Foreign
        // status.
        const QByteArray anotherVersion = "ZORV-SWL-JOURNAL 2\n" + first.mid(magic.size());
        QByteArray goodAppend;
        encodeAppend(goodAppend, {Qso});
        // Where the first record ends: the valid prefix of every row that keeps it.
        const int firstEnd = int(first.size());
        // The first record's payload length: the file less the magic line and the 8 header bytes
        // of length and CRC.
        const quint32 firstLength = quint32(first.size() - magic.size() - 8);
        const quint32 goodAppendLength = quint32(goodAppend.size() - 8);
        // Length and CRC match at first; flipping the low bit of byte 4, the first CRC byte,
        // breaks only the check.
        QByteArray badCrc = record(append + u32(1) + text("x"));
        badCrc[4] = static_cast<char>(badCrc.at(4) ^ 1);
        const QString nul = QString::fromUtf16(u"a\0b", 3);

        // clang-format off
        QTest::newRow("empty file") << QByteArray() << Status::Empty << 0 << QStringList() << Tail::None << 0;
        // A part of the magic line is a torn start, not a foreign file, and nothing of it counts
        // as valid.
        QTest::newRow("start of the magic line") << magic.first(5) << Status::Empty << 0 << QStringList() << Tail::Torn << 0;
        QTest::newRow("magic line only") << magic << Status::Empty << 0 << QStringList() << Tail::None << 19;
        QTest::newRow("another version's magic line") << anotherVersion << Status::Foreign << 0 << QStringList() << Tail::Damaged << 0;
        // A Cabrillo log does not start with the magic line, so it is Foreign and nothing of it is
        // valid.
        QTest::newRow("a Cabrillo file") << QByteArray("START-OF-LOG: 3.0\r\n") << Status::Foreign << 0 << QStringList() << Tail::Damaged << 0;
        // Two bytes after the magic line cannot hold the 8-byte header, so the end is torn, not
        // damaged.
        QTest::newRow("first record torn in its header") << magic + QByteArray("\x05\x00", 2) << Status::Empty << 0 << QStringList() << Tail::Torn << 19;
        QTest::newRow("first record torn after its header") << magic + first.mid(magic.size(), 20) << Status::Empty << 0 << QStringList() << Tail::Torn << 19;
        QTest::newRow("first record torn, zeros after its header") << magic + first.mid(magic.size(), 8) + QByteArray(12, '\0') << Status::Empty << 0 << QStringList() << Tail::Torn << 19;
        // Zeros read like the empty payload whose CRC is zero, so they count as a torn end rather
        // than damage.
        QTest::newRow("first record of zeros") << magic + QByteArray(30, '\0') << Status::Empty << 0 << QStringList() << Tail::Torn << 19;
        // A length beyond any log is damage at once, without reading or reserving that much.
        QTest::newRow("first record longer than any log") << magic + u32(0xFFFFFFFF) + u32(0) + "\x01" << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        QTest::newRow("first record's length 16 too long") << magic + u32(firstLength + 16) + first.mid(magic.size() + 4) << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        QTest::newRow("first record's length 16 too long, more records after it") << magic + u32(firstLength + 16) + first.mid(magic.size() + 4) + goodAppend << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        QTest::newRow("first record's length one short") << magic + u32(firstLength - 1) + first.mid(magic.size() + 4) << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        QTest::newRow("first record fails its CRC") << magic + u32(1) + u32(0) + "\x01" << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        // The first record must be a snapshot; an append has no list to apply to.
        QTest::newRow("first record no snapshot") << magic + record(append + u32(1) + text("x")) << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        // A count of 2^31 lines followed by one text: reading must stop, not reserve room for that
        // many.
        QTest::newRow("snapshot of 2^31 lines in a few bytes") << magic + record(kind(JournalRecord::Snapshot) + text("") + u32(0x80000000) + text("x")) << Status::Damaged << 0 << QStringList() << Tail::Damaged << 19;
        // The same after a good snapshot: the snapshot is kept and the append dropped as damage.
        QTest::newRow("append of 2^32-1 lines in a few bytes") << first + record(append + u32(0xFFFFFFFF) + text("x")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // record("") is eight zero bytes, so it reads as a torn end.
        QTest::newRow("empty payload, the same bytes as zeros") << first + record("") << Status::Ok << 1 << kept << Tail::Torn << firstEnd;
        // A real record after the empty one shows the bytes are no torn end, so they count as
        // damage.
        QTest::newRow("empty payload, then a record") << first + record("") + goodAppend << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // Kind bytes 0, 6 and 255 are records the reader does not apply.
        QTest::newRow("kind 0") << first + record(QByteArray(1, '\0')) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("kind 6") << first + record("\x06") << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("kind 255") << first + record("\xff") << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // A text length far past the payload must stop reading without going past the bytes.
        QTest::newRow("text longer than its payload") << first + record(append + u32(1) + u32(0x7FFFFFFF) + "abc") << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("UTF-16 text of an odd length") << first + record(append + u32(1) + u32(0x80000003) + "abc") << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("overlong UTF-8") << first + record(append + u32(1) + text("\xc0\x80")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("UTF-8 of a surrogate") << first + record(append + u32(1) + text("\xed\xa0\x80")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("UTF-8 cut inside a letter") << first + record(append + u32(1) + text("\xc5")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // One bad line spoils the whole append, "ok" before it included.
        QTest::newRow("bad UTF-8 in the second line of two") << first + record(append + u32(2) + text("ok") + text("\xff")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // A Remove holds only its row; a byte left over makes the record damaged.
        QTest::newRow("bytes left over in the payload") << first + record(kind(JournalRecord::Remove) + u32(0) + "x") << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // Row 2 of two lines is one past the end.
        QTest::newRow("replace past the last row") << first + record(kind(JournalRecord::Replace) + u32(2) + text("x")) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("remove at row 2^32-1") << first + record(kind(JournalRecord::Remove) + u32(0xFFFFFFFF)) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        // The good append after a failed CRC is not applied.
        QTest::newRow("nothing read after a damaged record") << first + badCrc + goodAppend << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("second record torn") << first + goodAppend.first(goodAppend.size() - 1) << Status::Ok << 1 << kept << Tail::Torn << firstEnd;
        QTest::newRow("second record's length 1 too long, nothing after it") << first + u32(goodAppendLength + 1) + goodAppend.mid(4) << Status::Ok << 1 << kept << Tail::Damaged << firstEnd;
        QTest::newRow("zeros after the first record") << first + QByteArray(40, '\0') << Status::Ok << 1 << kept << Tail::Torn << firstEnd;
        // The record is 8 header bytes, 1 kind byte, 4 for the count and 4 + 3 for the text: 20 in
        // all, hence firstEnd + 20.
        QTest::newRow("zero bytes in a line are text") << first + record(append + u32(1) + text(QByteArray("a\0b", 3))) << Status::Ok << 2 << kept + QStringList{nul} << Tail::None << firstEnd + 20;
        // clang-format on
    }

    void hostileBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(JournalContents::Status, status);
        QFETCH(int, recordsRead);
        QFETCH(QStringList, lines);
        QFETCH(JournalContents::Tail, tail);
        QFETCH(int, bytesValid);

        // One read is checked against all five expectations of the row.
        const JournalContents read = readJournal(bytes);
        QCOMPARE(read.status, status);
        QCOMPARE(read.recordsRead, recordsRead);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.tail, tail);
        QCOMPARE(read.bytesValid, bytesValid);
    }
};

QTEST_GUILESS_MAIN(TestJournalFormat)
#include "tst_journalformat.moc"
