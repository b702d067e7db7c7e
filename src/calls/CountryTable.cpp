#include "calls/CountryTable.h"

#include "calls/CallText.h"
#include "calls/PortableCall.h"

namespace zorv {

CountryTable::CountryTable(const CtyContents &contents, WaeEntities wae)
    : entities_(contents.entities)
{
    const auto file = [this](const CtyEntry &entry) {
        const int index = static_cast<int>(entries_.size());
        QHash<QString, int> &table = entry.exactCall ? exactCalls_ : prefixes_;
        if (table.contains(entry.call))
            return;
        table.insert(entry.call, index);
        entries_.push_back(entry);
        if (!entry.exactCall)
            longestPrefix_ = std::max(longestPrefix_, entry.call.size());
    };
    const auto isWae = [this](const CtyEntry &entry) {
        return entities_[static_cast<std::size_t>(entry.entity)].waeOnly;
    };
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
}

int CountryTable::exactEntry(QStringView call) const
{
    return exactCalls_.value(call.toString(), -1);
}

int CountryTable::longestPrefixEntry(QStringView text) const
{
    for (qsizetype length = std::min(text.size(), longestPrefix_); length > 0; --length) {
        const auto found = prefixes_.constFind(text.first(length).toString());
        if (found != prefixes_.cend())
            return *found;
    }
    return -1;
}

CallCountry CountryTable::answer(int entry, CallCountry::Match match) const
{
    CallCountry country;
    if (entry < 0)
        return country;
    const CtyEntry &e = entries_[static_cast<std::size_t>(entry)];
    const CtyEntity &entity = entities_[static_cast<std::size_t>(e.entity)];
    country.match = match;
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

CallCountry CountryTable::countryOf(QStringView typed) const
{
    using Match = CallCountry::Match;
    const QString call = normalizedCall(typed);
    if (call.isEmpty())
        return {};
    if (const int exact = exactEntry(call); exact >= 0)
        return answer(exact, Match::ExactCall);

    const PortableCall split = splitPortableCall(call);
    if (split.atSeaOrInTheAir) {
        CallCountry nowhere;
        nowhere.match = Match::AtSeaOrInTheAir;
        return nowhere;
    }
    if (!split.location.isEmpty()) {
        if (const int located = longestPrefixEntry(split.location); located >= 0)
            return answer(located, Match::Prefix);
    } else if (!split.areaDigit.isNull()) {
        const int moved = longestPrefixEntry(movedToCallArea(split.home, split.areaDigit));
        if (moved >= 0)
            return answer(moved, Match::Prefix);
    } else if (split.home != call) {
        // A call of the file with only an operating suffix added: "DX0JP/P".
        if (const int exact = exactEntry(split.home); exact >= 0)
            return answer(exact, Match::ExactCall);
    }
    return answer(longestPrefixEntry(split.home), Match::Prefix);
}

} // namespace zorv
