#pragma once

#include "calls/CtyFile.h"
#include "calls/TextLookup.h"

#include <QString>
#include <QStringView>
#include <vector>

// The country of a call as it is being typed, from the country file: an exact call of the file
// first, then the longest prefix of the file that the call begins with, the call's slashes read
// as contest loggers read them (see PortableCall.h). Text still being typed gets what its
// longest prefix gives: "SP" and "SP9" are Poland already, "S" is nothing yet.
namespace zorv {

// Whether the entities that only the WAE list counts (a "*" in the country file: Sicily,
// Shetland...) are countries of their own, or their calls belong to their DXCC entity.
enum class WaeEntities { Skip, Include };

struct CallCountry {
    enum class Match {
        None,            // nothing in the file fits the call
        ExactCall,       // the file names this very call
        Prefix,          // the call begins with a prefix of the file
        AtSeaOrInTheAir, // "/MM" or "/AM": a station in no country
    };
    Match match = Match::None;
    QString matched; // the exact call or the prefix of the file that gave the answer

    QString name; // the entity's, e.g. "Poland"
    QString continent;
    int cqZone = 0;        // the matched entry's own when it has one, else the entity's
    int ituZone = 0;       // the same
    QString primaryPrefix; // the entity's, e.g. "SP"
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east
    double utcOffset = 0;  // hours ahead of UTC

    bool found() const { return match == Match::ExactCall || match == Match::Prefix; }
};

class CountryTable {
public:
    CountryTable() = default;
    // When the file names a call or prefix twice, the first sound entity that names it keeps
    // it; with WaeEntities::Include a WAE entity's claim comes before its DXCC entity's.
    explicit CountryTable(const CtyContents &contents, WaeEntities wae = WaeEntities::Skip);

    // The country of a call as typed (any case, blanks ignored).
    CallCountry countryOf(QStringView typed) const;

    // The same question for the many calls of a whole log, answered with a number and no text
    // built: the file's entry whose values countryOf gives, or -1 where it gives no country (at
    // sea or in the air included). Calls with the same entry have the same country, continent
    // and zones. A call as the data holds it (upper case, no blanks) is looked up where it
    // stands, without a copy.
    int entryOf(QStringView typed) const;
    // The entity's name and the continent that countryOf gives with an entry of entryOf.
    const QString &entityNameOf(int entry) const;
    const QString &continentOf(int entry) const;

    bool isEmpty() const { return entries_.empty(); }

private:
    struct Found {
        int entry = -1;
        CallCountry::Match match = CallCountry::Match::None;
    };
    // What countryOf answers for call, held as the data holds calls.
    Found find(QStringView call) const;
    // The index of the entry for the longest prefix text begins with, or -1.
    int longestPrefixEntry(QStringView text) const;
    int exactEntry(QStringView call) const;
    CallCountry answer(const Found &found) const;

    std::vector<CtyEntity> entities_;
    std::vector<CtyEntry> entries_;
    TextLookup exactCalls_; // call -> entry
    TextLookup prefixes_;   // prefix -> entry
    qsizetype longestPrefix_ = 0;
};

} // namespace zorv
