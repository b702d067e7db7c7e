#include "log/DupeIndex.h"

#include "log/QsoColumns.h"
#include "log/QsoLine.h"

#include <QtAlgorithms>
#include <algorithm>
#include <cstring>

namespace zorv {

namespace {
// Four characters of a line read as one 64-bit word, a character in each 16-bit lane: bit j of the
// result (0..3) is set when the character in lane j is not a blank.
unsigned nonBlanksOf(std::uint64_t fourChars)
{
    constexpr std::uint64_t EveryLane = 0x0001000100010001u;
    constexpr std::uint64_t LowBits = 0x7fff * EveryLane;
    const std::uint64_t x = fourChars ^ (u' ' * EveryLane); // a blank's lane becomes 0
    // A lane's top bit is set when any of its bits is: its low bits added to all ones carry into
    // the top bit (never out of the lane), and its own top bit is or-ed in.
    const std::uint64_t tops = (((x & LowBits) + LowBits) | x) & ~LowBits;
    // One multiplication brings the four top bits (15, 31, 47, 63), shifted down to 0, 16, 32
    // and 48, to bits 48..51; no two of its products fall on the same bit.
    return static_cast<unsigned>(((tops >> 15) * 0x0001000200040008u) >> 48);
}
} // namespace

// Only a line with something in Call 1 is keyed, and such a line reaches past the band and mode
// columns, so the first four characters are always those two fields and keys cannot run into each
// other.
void DupeIndex::keyOf(QStringView line, Key &key)
{
    key.size = 0;
    const QStringView call = cut(line, qso::Call1);
    const QString marker = zorv::marker();
    if (call.isEmpty() || !std::equal(marker.cbegin(), marker.cend(), line.cbegin()))
        return;
    // The line reaches Call 1, so the band key and mode columns are there in full.
    char16_t *end = key.chars.data();
    const auto take = [&end, line](ColumnRange field) {
        std::memcpy(end, line.utf16() + field.first - 1,
                    sizeof(char16_t) * std::size_t(field.width()));
        end += field.width();
    };
    take(qso::BandKey);
    take(qso::Mode);
    const char16_t *const callStart = end;

    // Nearly every line holds its call from the first column of Call 1 with only blanks after it,
    // up to the last column: then the characters that are no blank come first, and the call is
    // taken as it stands. The columns are looked at four at a time.
    constexpr int Width = qso::Call1.width();
    static_assert(Width % 4 == 0 && Width <= 32);
    std::uint32_t nonBlanks = 0;
    if (call.size() == Width) {
        for (int at = 0; at < Width; at += 4) {
            // Put together lane by lane, so that lane j holds character j whatever the byte
            // order; on a little-endian machine this is one load.
            const char16_t *c = call.utf16() + at;
            const std::uint64_t fourChars = std::uint64_t(c[0]) | std::uint64_t(c[1]) << 16 |
                                            std::uint64_t(c[2]) << 32 | std::uint64_t(c[3]) << 48;
            nonBlanks |= nonBlanksOf(fourChars) << at;
        }
    }
    if (call.size() == Width && (nonBlanks & (nonBlanks + 1)) == 0) {
        std::memcpy(end, call.utf16(), sizeof(char16_t) * Width);
        end += qCountTrailingZeroBits(nonBlanks + 1);
    } else {
        // Every character is written and a blank is written over by the next: a branch on each
        // character would be guessed wrong at every line, as calls differ in length.
        for (const char16_t *c = call.utf16(); c != call.utf16() + call.size(); ++c) {
            *end = *c;
            end += *c != u' ';
        }
    }
    if (end != callStart)
        key.size = static_cast<int>(end - key.chars.data());
}

void DupeIndex::reset(const QStringList &lines)
{
    const int count = static_cast<int>(lines.size());
    rows_.reset(count);
    keys_.clear(count);
    firstSlot_.clear();
    firstSlot_.reserve(static_cast<std::size_t>(count));
    links_.assign(static_cast<std::size_t>(count), SlotLinks{});

    // The table of a big log's keys is larger than the cache, and each line's entry would be a
    // wait for memory. Each line's key is made a few lines ahead and its entry asked for, so that
    // the waits overlap the work on the lines in between.
    constexpr int Ahead = 8;
    struct Pending {
        Key key;
        std::uint32_t hash = 0;
    };
    std::array<Pending, Ahead> pending;
    for (int slot = 0; slot < count + Ahead; ++slot) {
        Pending &next = pending[static_cast<std::size_t>(slot % Ahead)];
        if (slot >= Ahead && !next.key.isEmpty()) {
            const int entered = slot - Ahead;
            const int id = keys_.findOrAdd(next.key.view(), next.hash);
            // Most lines are a contact's first: its key is new and the line its only slot.
            if (id == static_cast<int>(firstSlot_.size())) {
                firstSlot_.push_back(entered);
                links(entered) = SlotLinks{id, -1, entered};
            } else {
                link(entered, id);
            }
        }
        if (slot < count) {
            keyOf(lines.at(slot), next.key);
            if (!next.key.isEmpty()) {
                next.hash = keys_.hashOf(next.key.view());
                keys_.prefetch(next.hash);
            }
        }
    }
}

void DupeIndex::append(const QString &line)
{
    const int slot = rows_.append();
    links_.emplace_back();
    enter(slot, line);
}

void DupeIndex::replace(int row, const QString &line)
{
    if (row < 0 || row >= rows_.rowCount())
        return;
    const int slot = rows_.slotAt(row);
    leave(slot);
    enter(slot, line);
}

void DupeIndex::remove(int row)
{
    if (row < 0 || row >= rows_.rowCount())
        return;
    leave(rows_.removeRow(row));
}

int DupeIndex::firstRow(const QString &call1, int bandIndex, int modeIndex, int exceptRow) const
{
    // The key is cut from the line the builder would make of the report, so the columns of each
    // field, the cut of Call 1 and the text of each band and mode are stated in one place. Any
    // date and time of the normal form put Call 1 where it stands in a typed report's line.
    QsoEntry report;
    report.bandIndex = bandIndex;
    report.modeIndex = modeIndex;
    report.date = QStringLiteral("2000-01-01");
    report.time = QStringLiteral("00:00");
    report.call1 = call1;
    Key key;
    keyOf(buildQsoLine(report), key);
    if (key.isEmpty())
        return -1;
    const int id = keys_.find(key.view());
    if (id < 0)
        return -1;

    const int exceptSlot =
        exceptRow >= 0 && exceptRow < rows_.rowCount() ? rows_.slotAt(exceptRow) : -1;
    // At most two slots are looked at: the excepted line can stand in the way of one other.
    int slot = firstSlot_[static_cast<std::size_t>(id)];
    if (slot >= 0 && slot == exceptSlot)
        slot = links_[static_cast<std::size_t>(slot)].next;
    return slot >= 0 ? rows_.rowOf(slot) : -1;
}

void DupeIndex::enter(int slot, const QString &line)
{
    Key key;
    keyOf(line, key);
    if (!key.isEmpty())
        link(slot, keys_.findOrAdd(key.view()));
}

void DupeIndex::link(int slot, int id)
{
    if (id == static_cast<int>(firstSlot_.size()))
        firstSlot_.push_back(-1);
    SlotLinks &entered = links(slot);
    entered.key = id;
    int &first = firstSlotOf(id);
    if (first < 0) {
        first = slot;
        entered.previous = slot;
        entered.next = -1;
        return;
    }
    // Appends and resets add slots in rising order, to the end; a replaced line goes back to
    // where its slot stands among the others.
    int after = links(first).previous;
    if (after > slot) {
        after = -1;
        for (int s = first; s >= 0 && s < slot; s = links(s).next)
            after = s;
    }
    if (after < 0) {
        entered.next = first;
        entered.previous = links(first).previous;
        links(first).previous = slot;
        first = slot;
        return;
    }
    SlotLinks &before = links(after);
    entered.next = before.next;
    entered.previous = after;
    if (before.next >= 0)
        links(before.next).previous = slot;
    else
        links(first).previous = slot;
    before.next = slot;
}

void DupeIndex::leave(int slot)
{
    SlotLinks &left = links(slot);
    if (left.key < 0)
        return;
    int &first = firstSlotOf(left.key);
    if (slot == first) {
        first = left.next;
        if (first >= 0)
            links(first).previous = left.previous;
    } else {
        links(left.previous).next = left.next;
        if (left.next >= 0)
            links(left.next).previous = left.previous;
        else
            links(first).previous = left.previous;
    }
    left = SlotLinks{};
}

} // namespace zorv
