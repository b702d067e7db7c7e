#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What the log check asks about calls: their countries and whether a check-partial database knows
// them. The call data files answer through an adapter; without them, nothing is known and the
// checks that need them are left out.
//
// The check may run off the interface's thread, so an implementation answers from data that
// does not change while a check runs, and every question is const and safe to ask from any one
// thread at a time.
namespace zorv {

class CallFacts {
public:
    struct Country {
        QString name;      // "Poland"
        QString continent; // "EU"
    };

    virtual ~CallFacts() = default;

    // Whether country data was read at all: without it, no call lacks a country.
    virtual bool hasCountries() const = 0;
    // Where call is, as a number: calls with the same number are in the same country and on the
    // same continent (calls with different numbers may be too); -1 when no country has it. call
    // holds A-Z, 0-9 and "/" only, with at least one letter and one digit. Asked for every
    // distinct call of a log, so it builds no text.
    virtual int placeOf(QStringView call) const = 0;
    // The country and continent of a number that placeOf gave.
    virtual Country countryOfPlace(int place) const = 0;

    // The country and continent of call, or nothing when no country has it.
    std::optional<Country> countryOf(QStringView call) const
    {
        const int place = placeOf(call);
        if (place < 0)
            return std::nullopt;
        return countryOfPlace(place);
    }

    // Whether a check-partial (SCP) database was read at all.
    virtual bool hasScp() const = 0;
    // Whether call, of the same form as above, is in that database; how a portable form such as
    // "SP9XYZ/P" is looked up is the database's own affair.
    virtual bool inScp(QStringView call) const = 0;
};

} // namespace zorv
