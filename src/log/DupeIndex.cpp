#include "log/DupeIndex.h"

#include "log/QsoColumns.h"
#include "log/QsoLine.h"

namespace zorv {

namespace {
// The band key and mode columns, then Call 1 without blanks; empty for a line never found. Only a
// line with something in Call 1 is keyed, and such a line reaches past the band and mode
// columns, so the first four characters are always those two fields and keys cannot run into
// each other.
QString dupeKey(const QString &line)
{
    if (cut(QStringView(line), qso::Marker) != marker())
        return {};
    QString call = cut(line, qso::Call1);
    call.remove(QLatin1Char(' '));
    if (call.isEmpty())
        return {};
    QString key;
    key.reserve(qso::BandKey.width() + qso::Mode.width() + call.size());
    key += cut(QStringView(line), qso::BandKey);
    key += cut(QStringView(line), qso::Mode);
    key += call;
    return key;
}
} // namespace

void DupeIndex::reset(const QStringList &lines)
{
    const int count = static_cast<int>(lines.size());
    rows_.reset(count);
    keyIds_.clear();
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
    const auto found = keyIds_.constFind(dupeKey(buildQsoLine(report)));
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
    const QString key = dupeKey(line);
    if (key.isEmpty())
        return -1;
    const auto found = keyIds_.constFind(key);
    if (found != keyIds_.constEnd())
        return found.value();
    const int id = static_cast<int>(slotsOfKey_.size());
    keyIds_.insert(key, id);
    slotsOfKey_.emplace_back();
    return id;
}

void DupeIndex::enter(int slot, const QString &line)
{
    const int id = keyIdOf(line);
    keyOfSlot_[static_cast<std::size_t>(slot)] = id;
    if (id >= 0) {
        std::set<int> &held = slotsOfKey_[static_cast<std::size_t>(id)];
        // Appends and resets add slots in rising order, where the hint makes the insert O(1).
        held.insert(held.end(), slot);
    }
}

void DupeIndex::leave(int slot)
{
    int &id = keyOfSlot_[static_cast<std::size_t>(slot)];
    if (id >= 0)
        slotsOfKey_[static_cast<std::size_t>(id)].erase(slot);
    id = -1;
}

} // namespace zorv
