#include "log/DupeIndex.h"

#include "log/QsoColumns.h"
#include "log/QsoLine.h"

#include <algorithm>

namespace zorv {

// Only a line with something in Call 1 is keyed, and such a line reaches past the band and mode
// columns, so the first four characters are always those two fields and keys cannot run into each
// other.
std::optional<DupeIndex::Key> DupeIndex::keyOf(QStringView line)
{
    if (cut(line, qso::Marker) != marker())
        return std::nullopt;
    Key key;
    const auto take = [&key](QChar c) { key.chars[std::size_t(key.size++)] = c.unicode(); };
    for (const QChar c : cut(line, qso::BandKey))
        take(c);
    for (const QChar c : cut(line, qso::Mode))
        take(c);
    const int callStart = key.size;
    for (const QChar c : cut(line, qso::Call1)) {
        if (c != QLatin1Char(' '))
            take(c);
    }
    if (key.size == callStart)
        return std::nullopt;
    return key;
}

void DupeIndex::reset(const QStringList &lines)
{
    const int count = static_cast<int>(lines.size());
    rows_.reset(count);
    keyIds_.clear();
    keyIds_.reserve(count);
    slotsOfKey_.clear();
    keyOfSlot_.assign(static_cast<std::size_t>(count), -1);
    for (int slot = 0; slot < count; ++slot)
        enter(slot, lines.at(slot));
}

void DupeIndex::append(const QString &line)
{
    const int slot = rows_.append();
    keyOfSlot_.push_back(-1);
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
    const std::optional<Key> key = keyOf(buildQsoLine(report));
    if (!key)
        return -1;
    const auto found = keyIds_.constFind(*key);
    if (found == keyIds_.constEnd())
        return -1;

    const int exceptSlot =
        exceptRow >= 0 && exceptRow < rows_.rowCount() ? rows_.slotAt(exceptRow) : -1;
    // At most two slots are looked at: the excepted line can stand in the way of one other.
    for (const int slot : slotsOfKey_[static_cast<std::size_t>(found.value())]) {
        if (slot != exceptSlot)
            return rows_.rowOf(slot);
    }
    return -1;
}

int DupeIndex::keyIdOf(const QString &line)
{
    const std::optional<Key> key = keyOf(line);
    if (!key)
        return -1;
    const auto found = keyIds_.constFind(*key);
    if (found != keyIds_.constEnd())
        return found.value();
    const int id = static_cast<int>(slotsOfKey_.size());
    keyIds_.insert(*key, id);
    slotsOfKey_.emplace_back();
    return id;
}

void DupeIndex::enter(int slot, const QString &line)
{
    const int id = keyIdOf(line);
    keyOfSlot_[static_cast<std::size_t>(slot)] = id;
    if (id < 0)
        return;
    KeySlots &held = slotsOfKey_[static_cast<std::size_t>(id)];
    // Appends and resets add slots in rising order, to the end.
    if (held.isEmpty() || held.last() < slot)
        held.append(slot);
    else
        held.insert(std::lower_bound(held.cbegin(), held.cend(), slot), slot);
}

void DupeIndex::leave(int slot)
{
    int &id = keyOfSlot_[static_cast<std::size_t>(slot)];
    if (id >= 0) {
        KeySlots &held = slotsOfKey_[static_cast<std::size_t>(id)];
        held.erase(std::lower_bound(held.cbegin(), held.cend(), slot));
    }
    id = -1;
}

} // namespace zorv
