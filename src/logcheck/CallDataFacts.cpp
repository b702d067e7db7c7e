/*
 * Answers the log check's country and SCP questions from a shared CallData. Each question first
 * checks that its part of the data is present, so null or empty data knows nothing.
 */
#include "logcheck/CallDataFacts.h"

#include "calls/CallData.h"
#include "calls/PortableCall.h"

namespace zorv {

CallDataFacts::CallDataFacts(std::shared_ptr<const CallData> data) : data_(std::move(data)) {}

bool CallDataFacts::hasCountries() const
{
    return data_ && !data_->countries.isEmpty();
}

int CallDataFacts::placeOf(QStringView call) const
{
    return hasCountries() ? data_->countries.entryOf(call) : -1;
}

// No check is made here, so place must be one that placeOf returned.
CallFacts::Country CallDataFacts::countryOfPlace(int place) const
{
    return Country{data_->countries.entityNameOf(place), data_->countries.continentOf(place)};
}

bool CallDataFacts::hasScp() const
{
    return data_ && !data_->database.isEmpty();
}

bool CallDataFacts::inScp(QStringView call) const
{
    if (!hasScp())
        return false;
    if (data_->database.holds(call))
        return true;
    if (!call.contains(QLatin1Char('/')))
        return false;
    // If the call itself is not listed, "SP9XYZ/P" is tried again by its home call; an empty or
    // unchanged home is not looked up twice.
    const QString home = splitPortableCall(call).home;
    return !home.isEmpty() && home != call && data_->database.holds(home);
}

} // namespace zorv
