#pragma once

#include "logcheck/CallFacts.h"

#include <memory>

// The log check's questions answered from the field's own data files: the country of a call
// from the country file, and whether the call database (MASTER.SCP) knows it. The data is held,
// not borrowed, so a check running on another thread keeps it alive however the window's data
// changes meanwhile; the data itself is never changed once read, and only read here.
namespace zorv {

struct CallData;

class CallDataFacts final : public CallFacts {
public:
    // data may be nullptr: nothing read, nothing known.
    explicit CallDataFacts(std::shared_ptr<const CallData> data);

    bool hasCountries() const override;
    // A station at sea or in the air ("/MM", "/AM") is in no country, and gets none. The
    // number is the country file's entry that gives the call its country.
    int placeOf(QStringView call) const override;
    Country countryOfPlace(int place) const override;

    bool hasScp() const override;
    // The call itself, or else, for a call written with slashes, the station's home call: the
    // database lists most stations once, without the "/P" or the "DL/" of a day's operation.
    bool inScp(QStringView call) const override;

private:
    std::shared_ptr<const CallData> data_;
};

} // namespace zorv
