#include "calls/LogCallIndex.h"

#include "calls/CallText.h"

namespace zorv {

LogCallIndex::LineCalls LogCallIndex::callsOf(QStringView line)
{
    LineCalls calls;
    if (!isQsoLine(line))
        return calls;
    const auto take = [](QStringView field, char16_t *call, qsizetype &size) {
        for (const QChar c : field) {
            if (const char16_t u = callCharacter(c))
                call[size++] = u;
        }
    };
    take(cut(line, qso::Call1), calls.call1.data(), calls.call1Size);
    take(cut(line, qso::Call2), calls.call2.data(), calls.call2Size);
    return calls;
}

void LogCallIndex::reset(const QStringList &lines)
{
    rows_.reset(0);
    held_.clear();
    texts_.clear();
    postings_.clear();
    pending_ = lines;
    built_ = false;
}

void LogCallIndex::ensureBuilt() const
{
    if (built_)
        return;
    const int count = static_cast<int>(pending_.size());
    rows_.reset(count);
    held_.assign(static_cast<std::size_t>(count), 1);
    // About eight characters for the two calls of a line, most of them of a QSO line.
    texts_.reserve(count * FieldsPerLine, count * 8);
    for (const QString &line : std::as_const(pending_)) {
        if (isQsoLine(line)) {
            texts_.appendMapped(cut(QStringView(line), qso::Call1), callCharacter);
            texts_.appendMapped(cut(QStringView(line), qso::Call2), callCharacter);
        } else {
            texts_.append({});
            texts_.append({});
        }
    }
    postings_.build(texts_);
    pending_ = QStringList();
    built_ = true;
}

void LogCallIndex::enter(int slot, const QString &line)
{
    const LineCalls calls = callsOf(line);
    for (int field = 0; field < FieldsPerLine; ++field) {
        const int owner = slot * FieldsPerLine + field;
        const QStringView call = calls.field(field);
        // The same call as before is filed already: a corrected number or time brings nothing.
        if (texts_.at(owner) == call)
            continue;
        texts_.set(owner, call);
        postings_.add(static_cast<std::uint32_t>(owner), call);
    }
}

void LogCallIndex::append(const QString &line)
{
    if (!built_) {
        pending_.append(line);
        return;
    }
    const int slot = rows_.append();
    held_.push_back(1);
    enter(slot, line);
}

void LogCallIndex::replace(int row, const QString &line)
{
    if (row < 0 || row >= count())
        return;
    if (!built_) {
        pending_.replace(row, line);
        return;
    }
    enter(rows_.slotAt(row), line);
}

void LogCallIndex::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    if (!built_) {
        pending_.removeAt(row);
        return;
    }
    held_[static_cast<std::size_t>(rows_.removeRow(row))] = 0;
}

int LogCallIndex::count() const
{
    return built_ ? rows_.rowCount() : static_cast<int>(pending_.size());
}

int LogCallIndex::occurrences(QStringView call) const
{
    ensureBuilt();
    if (call.isEmpty())
        return 0;
    const auto holdsCall = [this, call](std::uint32_t owner) {
        return isHeld(owner) && texts_.at(static_cast<int>(owner)) == call;
    };
    if (call.size() < 3) {
        // Too short for a trigram: such calls are rare enough to be counted one by one.
        int found = 0;
        for (int owner = 0; owner < texts_.size(); ++owner)
            found += holdsCall(static_cast<std::uint32_t>(owner)) ? 1 : 0;
        return found;
    }
    // An owner given a call again after a replacement comes twice in a row: count it once.
    int found = 0;
    std::int64_t last = -1;
    postings_.candidatesFor(call).forEach([&](std::uint32_t owner) {
        if (owner != last && holdsCall(owner))
            ++found;
        last = owner;
        return true;
    });
    return found;
}

QStringList LogCallIndex::containing(QStringView fragment, int limit) const
{
    ensureBuilt();
    QStringList found;
    if (limit <= 0)
        return found;
    postings_.candidatesFor(fragment).forEach([&](std::uint32_t owner) {
        if (!isHeld(owner))
            return true;
        const QStringView call = texts_.at(static_cast<int>(owner));
        if (!call.contains(fragment) || found.contains(call))
            return true;
        found.append(call.toString());
        return found.size() < limit;
    });
    return found;
}

} // namespace zorv
