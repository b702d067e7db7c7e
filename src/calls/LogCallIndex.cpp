#include "calls/LogCallIndex.h"

#include "calls/CallText.h"

#include <cstring>

namespace zorv {

namespace {

// An ASCII character that a call holds as it stands: no blank, no other control character and
// no lower-case letter.
inline bool isPlainCallCharacter(char16_t c)
{
    return c > u' ' && c < 0x80 && !(c >= u'a' && c <= u'z');
}

// Writes the call of a call field, as the data holds calls, to out; returns its length. Nearly
// every field of a loaded log holds its call in upper case from its first column, with only
// blanks after it: the call is copied as it stands and the blanks are compared as one block.
// Anything else is mapped character by character.
inline qsizetype writeCallOf(QStringView field, char16_t *out)
{
    static constexpr char16_t Blanks[] = u"                                ";
    static_assert(std::size_t(qso::Call1.width()) < std::size(Blanks) &&
                  std::size_t(qso::Call2.width()) < std::size(Blanks));
    const char16_t *c = field.utf16();
    const char16_t *const end = c + field.size();
    char16_t *written = out;
    while (c != end && isPlainCallCharacter(*c))
        *written++ = *c++;
    // A field cut from a line too short to hold it is empty and may have no characters at all
    // (a null view), which memcmp must never be given.
    const auto rest = std::size_t(end - c);
    if (rest != 0 &&
        (rest >= std::size(Blanks) || std::memcmp(c, Blanks, sizeof(char16_t) * rest) != 0)) {
        for (; c != end; ++c) {
            if (const char16_t u = callCharacter(QChar(*c)))
                *written++ = u;
        }
    }
    return written - out;
}

} // namespace

LogCallIndex::LineCalls LogCallIndex::callsOf(QStringView line)
{
    LineCalls calls;
    if (!isQsoLine(line))
        return calls;
    calls.call1Size = writeCallOf(cut(line, qso::Call1), calls.call1.data());
    calls.call2Size = writeCallOf(cut(line, qso::Call2), calls.call2.data());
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
    ++changes_;
}

LogCallIndex::Built LogCallIndex::buildOf(const QStringList &lines)
{
    Built built;
    const int count = static_cast<int>(lines.size());
    built.rows.reset(count);
    built.held.assign(static_cast<std::size_t>(count), 1);
    // About eight characters for each of the two calls of a line.
    built.texts.reserve(count * FieldsPerLine, count * 16);
    for (const QString &line : lines) {
        if (isQsoLine(line)) {
            const QStringView call1 = cut(QStringView(line), qso::Call1);
            const QStringView call2 = cut(QStringView(line), qso::Call2);
            built.texts.appendWritten<qso::Call1.width()>(
                [call1](char16_t *out) { return writeCallOf(call1, out); });
            built.texts.appendWritten<qso::Call2.width()>(
                [call2](char16_t *out) { return writeCallOf(call2, out); });
        } else {
            built.texts.append({});
            built.texts.append({});
        }
    }
    built.postings.build(built.texts);
    return built;
}

bool LogCallIndex::adopt(Built &&built, std::uint64_t at)
{
    if (built_ || at != changes_)
        return false;
    take(std::move(built));
    return true;
}

void LogCallIndex::ensureBuilt() const
{
    if (!built_)
        take(buildOf(pending_));
}

void LogCallIndex::take(Built &&built) const
{
    rows_ = std::move(built.rows);
    held_ = std::move(built.held);
    texts_ = std::move(built.texts);
    postings_ = std::move(built.postings);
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
    ++changes_;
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
    ++changes_;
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
    ++changes_;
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
