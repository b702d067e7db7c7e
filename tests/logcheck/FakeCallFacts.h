#pragma once

#include "logcheck/CallFacts.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>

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
    // The place is the prefix's row in the table below.
    int placeOf(QStringView call) const override
    {
        if (!withCountries_)
            return -1;
        for (qsizetype length = call.size(); length > 0; --length) {
            const QStringView prefix = call.left(length);
            const auto found = std::find_if(prefixes_.cbegin(), prefixes_.cend(),
                                            [prefix](const Prefix &p) { return p.text == prefix; });
            if (found != prefixes_.cend())
                return static_cast<int>(found - prefixes_.cbegin());
        }
        return -1;
    }
    Country countryOfPlace(int place) const override { return prefixes_.at(place).country; }

    bool hasScp() const override { return withScp_; }
    bool inScp(QStringView call) const override
    {
        return withScp_ && scp_.contains(call.toString());
    }

private:
    bool withCountries_;
    bool withScp_;
    struct Prefix {
        QString text;
        Country country;
    };
    const QList<Prefix> prefixes_{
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
