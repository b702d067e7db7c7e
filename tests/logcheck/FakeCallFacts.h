#pragma once

#include "logcheck/CallFacts.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Call data for the tests: a few prefixes with their countries, taken by the longest that
// begins the call, and a short SCP list. Either part can be left out, as when its file is
// missing.
class FakeCallFacts : public zorv::CallFacts {
public:
    FakeCallFacts(bool withCountries, bool withScp)
        : withCountries_(withCountries), withScp_(withScp)
    {
    }

    bool hasCountries() const override { return withCountries_; }
    std::optional<Country> countryOf(QStringView call) const override
    {
        if (!withCountries_)
            return std::nullopt;
        for (qsizetype length = call.size(); length > 0; --length) {
            const auto found = prefixes_.constFind(call.left(length).toString());
            if (found != prefixes_.constEnd())
                return *found;
        }
        return std::nullopt;
    }

    bool hasScp() const override { return withScp_; }
    bool inScp(QStringView call) const override
    {
        return withScp_ && scp_.contains(call.toString());
    }

private:
    bool withCountries_;
    bool withScp_;
    const QHash<QString, Country> prefixes_{
        {"SP", {"Poland", "EU"}},
        {"SQ", {"Poland", "EU"}},
        {"DL", {"Germany", "EU"}},
        {"OK", {"Czech Republic", "EU"}},
        {"K", {"United States", "NA"}},
        {"W", {"United States", "NA"}},
        {"JA", {"Japan", "AS"}},
        // One country on two continents, as a country file has Russia.
        {"UA", {"Russia", "EU"}},
        {"UA9", {"Russia", "AS"}},
    };
    const QSet<QString> scp_{"SP9XYZ", "SP5ABC", "SQ2KLM", "DL1ABC",
                             "OK1XX",  "K1AB",   "W2XY",   "JA1ZZ"};
};
