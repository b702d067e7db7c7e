/*
 * Builds the call database's index once. Every call is put in the data's form, then sorted, and
 * repeats are dropped; the calls are then filed in CallTexts, so an owner number is the call's
 * place in alphabetical order. Trigram postings and a text lookup are then built over those
 * owners. holds asks the lookup, and containing walks the postings of the fragment's trigrams and
 * checks each candidate's text.
 */
#include "calls/ScpIndex.h"

#include "calls/CallText.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

namespace zorv {

namespace {

using CallView = std::u16string_view;

CallView viewOf(QStringView text)
{
    return CallView(text.utf16(), static_cast<std::size_t>(text.size()));
}

bool isHeldAsItIs(const QString &call)
{
    for (const QChar c : call) {
        // A NUL character would match a callCharacter result of zero, so it is ruled out on its
        // own.
        if (callCharacter(c) != c.unicode() || c.unicode() == 0)
            return false;
    }
    return !call.isEmpty();
}

// The database comes sorted but for a few calls at its end: what is in order is kept, only the
// rest is sorted and merged in.
void sortMostlySorted(std::vector<CallView> &calls)
{
    // For example, A B D C A is in order up to C. The tail C A is sorted to A C and then merged,
    // which gives A A B C D.
    const auto unsorted = std::is_sorted_until(calls.begin(), calls.end());
    std::sort(unsorted, calls.end());
    std::inplace_merge(calls.begin(), unsorted, calls.end());
}

} // namespace

ScpIndex::ScpIndex(QStringList calls)
{
    std::vector<CallView> sorted;
    sorted.reserve(static_cast<std::size_t>(calls.size()));
    // sorted holds views into these strings, so each call is rewritten in place before its view is
    // taken.
    for (QString &call : calls) {
        if (!isHeldAsItIs(call))
            call = normalizedCall(call);
        if (!call.isEmpty())
            sorted.push_back(viewOf(call));
    }
    sortMostlySorted(sorted);
    // This runs after the sort, so every repeat sits next to its twin and is removed. Each owner
    // is then a distinct call.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    std::size_t characters = 0;
    for (const CallView call : sorted)
        characters += call.size();
    texts_.reserve(static_cast<int>(sorted.size()), static_cast<int>(characters));
    for (const CallView call : sorted)
        texts_.append(QStringView(call.data(), static_cast<qsizetype>(call.size())));
    postings_.build(texts_);
    std::vector<int> owners(sorted.size());
    std::iota(owners.begin(), owners.end(), 0);
    owners_.build(owners, [this](int owner) { return texts_.at(owner); });
}

bool ScpIndex::holds(QStringView call) const
{
    // find gives a negative owner when no call matches.
    return owners_.find(call, [this](int owner) { return texts_.at(owner); }) >= 0;
}

QStringList ScpIndex::containing(QStringView fragment, int limit) const
{
    QStringList found;
    if (limit <= 0)
        return found;
    std::int64_t last = -1; // an owner that comes twice comes one after the other
    postings_.candidatesFor(fragment).forEach([&](std::uint32_t owner) {
        const QStringView call = texts_.at(static_cast<int>(owner));
        // owner != last skips the second of two adjacent entries for one owner. The contains check
        // rejects candidates that share a trigram with the fragment but do not hold the whole of
        // it.
        if (owner != last && call.contains(fragment))
            found.append(call.toString());
        last = owner;
        // Returning false once limit calls are found ends the walk early.
        return found.size() < limit;
    });
    return found;
}

} // namespace zorv
