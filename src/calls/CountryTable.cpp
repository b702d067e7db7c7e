/*
 * Builds and queries the country lookup. The constructor copies the entities, files each entry
 * once under its call text as an exact call or a prefix, and indexes both lists. find tries an
 * exact call, then the longest prefix, reading slashes through splitPortableCall. countryOf turns
 * the result into a full CallCountry, while entryOf returns only the entry number.
 */
#include "calls/CountryTable.h"

#include "calls/CallText.h"
#include "calls/PortableCall.h"

#include <QSet>

namespace zorv {

namespace {
// True when normalizing would change nothing, so entryOf can skip the copy. NUL maps to itself yet
// normalizedCall drops it, hence the second test.
bool isHeldAsItIs(QStringView call)
{
    for (const QChar c : call) {
        if (callCharacter(c) != c.unicode() || c.unicode() == 0)
            return false;
    }
    return true;
}
} // namespace

CountryTable::CountryTable(const CtyContents &contents, WaeEntities wae)
    : entities_(contents.entities)
{
    QSet<QString> exactCallsFiled;
    QSet<QString> prefixesFiled;
    std::vector<int> exactCalls;
    std::vector<int> prefixes;
    const auto file = [&](const CtyEntry &entry) {
        QSet<QString> &filed = entry.exactCall ? exactCallsFiled : prefixesFiled;
        // The first entry filed under a call wins; a later one with the same text in the same list
        // is dropped.
        if (filed.contains(entry.call))
            return;
        filed.insert(entry.call);
        (entry.exactCall ? exactCalls : prefixes).push_back(static_cast<int>(entries_.size()));
        entries_.push_back(entry);
        if (!entry.exactCall)
            longestPrefix_ = std::max(longestPrefix_, entry.call.size());
    };
    const auto isWae = [this](const CtyEntry &entry) {
        return entities_[static_cast<std::size_t>(entry.entity)].waeOnly;
    };
    // A first pass lets WAE claims win. With Skip, WAE entries are never filed, so their calls go
    // to whatever other entries match.
    if (wae == WaeEntities::Include) {
        for (const CtyEntry &entry : contents.entries) {
            if (isWae(entry))
                file(entry);
        }
    }
    for (const CtyEntry &entry : contents.entries) {
        if (!isWae(entry))
            file(entry);
    }
    const auto callOf = [this](int entry) {
        return QStringView(entries_[static_cast<std::size_t>(entry)].call);
    };
    exactCalls_.build(exactCalls, callOf);
    prefixes_.build(prefixes, callOf);
}

int CountryTable::exactEntry(QStringView call) const
{
    return exactCalls_.find(call, [this](int entry) {
        return QStringView(entries_[static_cast<std::size_t>(entry)].call);
    });
}

int CountryTable::longestPrefixEntry(QStringView text) const
{
    const auto prefixOf = [this](int entry) {
        return QStringView(entries_[static_cast<std::size_t>(entry)].call);
    };
    // Lengths are tried from longest to shortest. For "SP9ABC" with longestPrefix_ 4 it asks
    // "SP9A", "SP9", "SP", then "S", returning the first hit.
    for (qsizetype length = std::min(text.size(), longestPrefix_); length > 0; --length) {
        if (const int found = prefixes_.find(text.first(length), prefixOf); found >= 0)
            return found;
    }
    return -1;
}

CallCountry CountryTable::answer(const Found &found) const
{
    CallCountry country;
    // A station at sea or in the air has no country values; only the match is set.
    if (found.match == CallCountry::Match::AtSeaOrInTheAir) {
        country.match = found.match;
        return country;
    }
    if (found.entry < 0)
        return country;
    const CtyEntry &e = entries_[static_cast<std::size_t>(found.entry)];
    const CtyEntity &entity = entities_[static_cast<std::size_t>(e.entity)];
    country.match = found.match;
    country.matched = e.call;
    country.name = entity.name;
    country.continent = e.continent;
    country.cqZone = e.cqZone;
    country.ituZone = e.ituZone;
    country.primaryPrefix = entity.primaryPrefix;
    country.latitude = e.latitude;
    country.longitude = e.longitude;
    country.utcOffset = e.utcOffset;
    return country;
}

CountryTable::Found CountryTable::find(QStringView call) const
{
    using Match = CallCountry::Match;
    // An empty call gives entry -1 and Match None.
    if (call.isEmpty())
        return {};
    if (const int exact = exactEntry(call); exact >= 0)
        return {exact, Match::ExactCall};
    // Most calls of a log have no slash: nothing to split, and no string made.
    if (!call.contains(QLatin1Char('/')))
        return {longestPrefixEntry(call), Match::Prefix};

    const PortableCall split = splitPortableCall(call);
    if (split.atSeaOrInTheAir)
        return {-1, Match::AtSeaOrInTheAir};
    // When a location or moved area finds nothing, control falls through to the home call's
    // longest prefix below.
    if (!split.location.isEmpty()) {
        if (const int located = longestPrefixEntry(split.location); located >= 0)
            return {located, Match::Prefix};
    } else if (!split.areaDigit.isNull()) {
        const int moved = longestPrefixEntry(movedToCallArea(split.home, split.areaDigit));
        if (moved >= 0)
            return {moved, Match::Prefix};
    } else if (split.home != call) {
        // A call of the file with only an operating suffix added: "DX0JP/P".
        if (const int exact = exactEntry(split.home); exact >= 0)
            return {exact, Match::ExactCall};
    }
    return {longestPrefixEntry(split.home), Match::Prefix};
}

CallCountry CountryTable::countryOf(QStringView typed) const
{
    return answer(find(normalizedCall(typed)));
}

int CountryTable::entryOf(QStringView typed) const
{
    // At sea or in the air counts as no country here, so the caller gets -1 like an unknown call.
    const Found found = isHeldAsItIs(typed) ? find(typed) : find(normalizedCall(typed));
    return found.match == CallCountry::Match::AtSeaOrInTheAir ? -1 : found.entry;
}

const QString &CountryTable::entityNameOf(int entry) const
{
    // at throws std::out_of_range for an entry not given by entryOf, such as -1.
    const CtyEntry &e = entries_.at(static_cast<std::size_t>(entry));
    return entities_.at(static_cast<std::size_t>(e.entity)).name;
}

const QString &CountryTable::continentOf(int entry) const
{
    return entries_.at(static_cast<std::size_t>(entry)).continent;
}

} // namespace zorv
