// Any bytes as a country file: what it holds is within the format's ranges, what follows a
// sound part never changes what that part gave, and every prefix and exact call read leads back
// to a country.
#include "FuzzCheck.h"
#include "calls/CountryTable.h"
#include "calls/CtyFile.h"
#include "calls/PortableCall.h"

#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {

// The seven continent codes accepted for an entity or an entry.
bool isContinent(const QString &code)
{
    static const QStringList continents{"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
    return continents.contains(code);
}

// True for a non-empty string of upper-case A–Z, digits and '/'; lower case or blanks fail.
bool isHeldCall(const QString &call)
{
    if (call.isEmpty())
        return false;
    for (const QChar c : call) {
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !digit && c != QLatin1Char('/'))
            return false;
    }
    return true;
}

// Checks that the fault fields agree with one another: sound exactly when no fault line was set,
// and an early end or a skipped entity only with a fault line. Every entity and entry must also
// hold zones, continent and coordinates within range.
void checkRanges(const CtyContents &read)
{
    FUZZ_CHECK(read.isSound() == (read.firstFaultLine == 0));
    FUZZ_CHECK(!read.endedEarly || read.firstFaultLine > 0);
    FUZZ_CHECK(read.entitiesSkipped == 0 || read.firstFaultLine > 0);
    for (const CtyEntity &entity : read.entities) {
        FUZZ_CHECK(!entity.name.isEmpty() && !entity.primaryPrefix.isEmpty());
        FUZZ_CHECK(entity.cqZone >= 1 && entity.cqZone <= 40);
        FUZZ_CHECK(entity.ituZone >= 1 && entity.ituZone <= 90);
        FUZZ_CHECK(isContinent(entity.continent));
        FUZZ_CHECK(entity.latitude >= -90 && entity.latitude <= 90);
        FUZZ_CHECK(entity.longitude >= -180 && entity.longitude <= 180);
    }
    for (const CtyEntry &entry : read.entries) {
        // An entry must point at an entity that was actually read.
        FUZZ_CHECK(entry.entity >= 0 && std::size_t(entry.entity) < read.entities.size());
        FUZZ_CHECK(isHeldCall(entry.call));
        FUZZ_CHECK(entry.cqZone >= 1 && entry.cqZone <= 40);
        FUZZ_CHECK(entry.ituZone >= 1 && entry.ituZone <= 90);
        FUZZ_CHECK(isContinent(entry.continent));
    }
}

// Latitude and longitude are not compared; only name, zones, continent, primary prefix and the WAE
// flag are.
bool sameEntity(const CtyEntity &a, const CtyEntity &b)
{
    return a.name == b.name && a.cqZone == b.cqZone && a.ituZone == b.ituZone &&
           a.continent == b.continent && a.primaryPrefix == b.primaryPrefix &&
           a.waeOnly == b.waeOnly;
}

bool sameEntry(const CtyEntry &a, const CtyEntry &b)
{
    return a.call == b.call && a.exactCall == b.exactCall && a.entity == b.entity &&
           a.cqZone == b.cqZone && a.ituZone == b.ituZone && a.continent == b.continent;
}

// A well-formed entity whose list ends with an exact call holding a '/' and a zone in parentheses.
const QByteArray SoundEntity =
    "Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n"
    "    3Z,HF,SN,SO,SP,SQ,SR,=SP1NY/MM(34);\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CtyContents read = readCty(bytes);
    checkRanges(read);

    // A sound entity after it: what the bytes gave stands, and the entity is read unless the
    // bytes ended the read.
    const CtyContents more = readCty(bytes + '\n' + SoundEntity);
    checkRanges(more);
    FUZZ_CHECK(more.entities.size() >= read.entities.size());
    for (std::size_t i = 0; i < read.entities.size(); ++i)
        FUZZ_CHECK(sameEntity(read.entities[i], more.entities[i]));
    FUZZ_CHECK(more.entries.size() >= read.entries.size());
    for (std::size_t i = 0; i < read.entries.size(); ++i)
        FUZZ_CHECK(sameEntry(read.entries[i], more.entries[i]));
    // Only when the fuzzed bytes did not end the read must exactly one more entity, Poland,
    // appear.
    if (!read.endedEarly) {
        FUZZ_CHECK(more.entities.size() == read.entities.size() + 1);
        FUZZ_CHECK(more.entities.back().name == QLatin1String("Poland"));
    }

    // Every prefix and exact call read gives a country; any text at all gives an answer.
    const CountryTable table(read, WaeEntities::Include);
    for (const CtyEntry &entry : read.entries) {
        // Exact calls must come back as exact-call matches. Prefixes holding '/' are skipped; any
        // other prefix only has to find some country.
        if (entry.exactCall)
            FUZZ_CHECK(table.countryOf(entry.call).match == CallCountry::Match::ExactCall);
        else if (!entry.call.contains(QLatin1Char('/')))
            FUZZ_CHECK(table.countryOf(entry.call).found());
    }
    // Up to the first 64 bytes of input as a typed call; bytes that are not UTF-8 decode to
    // replacement characters and still get an answer.
    const QString typed = QString::fromUtf8(bytes.left(64));
    const CallCountry country = table.countryOf(typed);
    // A found country always has a name, and a miss never has one.
    FUZZ_CHECK(country.found() == !country.name.isEmpty());
    const PortableCall split = splitPortableCall(typed);
    // Both parts must be cut from the typed text, neither may keep a '/', and the location is
    // never longer than the home call.
    FUZZ_CHECK(typed.contains(split.home) && typed.contains(split.location));
    FUZZ_CHECK(!split.home.contains(QLatin1Char('/')) &&
               !split.location.contains(QLatin1Char('/')));
    FUZZ_CHECK(split.location.size() <= split.home.size());
    return 0;
}
