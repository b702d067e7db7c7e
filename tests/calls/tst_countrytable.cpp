/*
 * Checks how a country table built from the prefix-rules fixture resolves typed calls, through two
 * routes that must agree. countryOf builds a full CallCountry answer. entryOf returns only an
 * entry index, whose name and continent are then read back through entityNameOf and continentOf.
 * One data table drives both tests, so every row is checked twice. Further tests check the place
 * and UTC offset an answer carries, and how a default-constructed, empty table behaves.
 */
#include "CallsFixtures.h"
#include "calls/CountryTable.h"

#include <QTest>

using namespace zorv;
using namespace zorv::testing;

// Registers the match kind and the WAE choice with the meta-type system so they can serve as table
// columns and be read back with QFETCH.
Q_DECLARE_METATYPE(zorv::CallCountry::Match)
Q_DECLARE_METATYPE(zorv::WaeEntities)

namespace {
// Short aliases keep each data row on one line.
constexpr auto Exact = CallCountry::Match::ExactCall;
constexpr auto Prefix = CallCountry::Match::Prefix;
constexpr auto None = CallCountry::Match::None;
// AtSea is the answer for a maritime or aeronautical mobile suffix, which names no country.
constexpr auto AtSea = CallCountry::Match::AtSeaOrInTheAir;
// Dxcc builds the table with WAE-only entities skipped, Wae with them included; each row picks
// one.
constexpr auto Dxcc = WaeEntities::Skip;
constexpr auto Wae = WaeEntities::Include;
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same stem.
class TestCountryTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countryOf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<WaeEntities>("wae");
        QTest::addColumn<CallCountry::Match>("match");
        QTest::addColumn<QString>("matched");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("continent");
        QTest::addColumn<int>("cqZone");
        QTest::addColumn<int>("ituZone");
        QTest::addColumn<QString>("primaryPrefix");

        const QString pl = QStringLiteral("Poland");
        const QString dl = QStringLiteral("Fed. Rep. of Germany");
        const QString usa = QStringLiteral("United States of America");
        const QString hi = QStringLiteral("Hawaii");
        const QString ve = QStringLiteral("Canada");
        const QString ua = QStringLiteral("European Russia");
        const QString ua9 = QStringLiteral("Asiatic Russia");
        const QString gm = QStringLiteral("Scotland");
        const QString it = QStringLiteral("Italy");
        const QString sicily = QStringLiteral("Sicily");
        const QString ce9 = QStringLiteral("Antarctica");
        // An empty name is expected wherever nothing is found; such rows also expect an empty
        // matched text, an empty continent, empty primary prefix and zones of 0.
        const QString no;

        // clang-format off
        // The longest prefix, and the exact calls before it.
        QTest::newRow("plain call")                           << "SP9XYZ"       << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        // A leading digit is no obstacle: the row expects 3Z to be matched whole and to lead to
        // Poland.
        QTest::newRow("prefix beginning with a digit")        << "3Z0ABC"       << Dxcc << Prefix << "3Z"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("one-letter prefix")                    << "W1AW"         << Dxcc << Prefix << "W"        << usa    << "NA" << 5  << 8  << "K";
        // W0 is longer than W, so its zones 4 and 7 replace the 5 and 8 of plain W, while the
        // entity stays the USA.
        QTest::newRow("longer prefix wins: call area zone")   << "W0ABC"        << Dxcc << Prefix << "W0"       << usa    << "NA" << 4  << 7  << "K";
        QTest::newRow("longer prefix wins: other entity")     << "KH6ABC"       << Dxcc << Prefix << "KH6"      << hi     << "OC" << 31 << 61 << "KH6";
        QTest::newRow("longer prefix wins: Asiatic Russia")   << "UA9ABC"       << Dxcc << Prefix << "UA9"      << ua9    << "AS" << 17 << 30 << "UA9";
        // UA3ABC has no listed prefix longer than U, so it falls back to European Russia, while
        // UA9ABC above reaches Asiatic Russia through UA9.
        QTest::newRow("shorter prefix of the same letters")   << "UA3ABC"       << Dxcc << Prefix << "U"        << ua     << "EU" << 16 << 29 << "UA";
        // Exact calls are tried before prefixes: W6XYZ belongs to Hawaii even though W6 alone
        // would give the USA.
        QTest::newRow("exact call before its prefix")         << "W6XYZ"        << Dxcc << Exact  << "W6XYZ"    << hi     << "OC" << 31 << 61 << "KH6";
        // One more letter makes a different call, so the exact entry no longer applies and W6
        // gives the USA with zones 3 and 6.
        QTest::newRow("exact call is exact: one more letter") << "W6XYZA"       << Dxcc << Prefix << "W6"       << usa    << "NA" << 3  << 6  << "K";
        // The exact entry carries zones 12 and 67 of its own, and the answer reports those.
        QTest::newRow("exact call with its own zones")        << "KC4AAA"       << Dxcc << Exact  << "KC4AAA"   << ce9    << "AN" << 12 << 67 << "CE9";
        // No listed prefix starts with Q, so None comes back with every text empty and both zones
        // 0.
        QTest::newRow("nothing begins with Q")                << "Q1ABC"        << Dxcc << None   << ""         << no     << ""   << 0  << 0  << "";
        // Empty input and input of blanks alone both give None, so blanks are dropped before any
        // lookup.
        QTest::newRow("nothing typed")                        << ""             << Dxcc << None   << ""         << no     << ""   << 0  << 0  << "";
        QTest::newRow("only blanks typed")                    << "   "          << Dxcc << None   << ""         << no     << ""   << 0  << 0  << "";

        // As it is being typed.
        QTest::newRow("typing: S is no prefix yet")           << "S"            << Dxcc << None   << ""         << no     << ""   << 0  << 0  << "";
        QTest::newRow("typing: SP")                           << "SP"           << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("typing: SP9")                          << "SP9"          << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        // KH is not yet KH6, so the longest match is K and the answer stays the USA until the 6 is
        // typed.
        QTest::newRow("typing: KH is still the USA")          << "KH"           << Dxcc << Prefix << "K"        << usa    << "NA" << 5  << 8  << "K";
        QTest::newRow("typing: DL/")                          << "DL/"          << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        // After the slash, S is no prefix, so DL stands; with DL/SP both halves are prefixes and
        // the first one is kept.
        QTest::newRow("typing: DL/S, S is no prefix")         << "DL/S"         << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        QTest::newRow("typing: DL/SP, the first of two")      << "DL/SP"        << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        // A trailing slash, or a suffix still being typed such as Q on its way to QRP, leaves the
        // home prefix in place.
        QTest::newRow("typing: SP9XYZ/")                      << "SP9XYZ/"      << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("typing: SP9XYZ/Q on its way to QRP")   << "SP9XYZ/Q"     << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        // Lower case and blanks inside the call are accepted, and the matched prefix comes back
        // upper case.
        QTest::newRow("typed lower case with blanks")         << " sp9 xyz "    << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";

        // Where a portable call is worked from.
        QTest::newRow("prefix before the call")               << "DL/SP9XYZ"    << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        QTest::newRow("prefix after the call")                << "SP9XYZ/DL"    << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        QTest::newRow("prefix before, portable after")        << "DL/SP9XYZ/P"  << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";
        // KH6 is taken whole on either side of the slash, so the answer is Hawaii and not K for
        // the USA.
        QTest::newRow("longer prefix with a digit before")    << "KH6/W1AW"     << Dxcc << Prefix << "KH6"      << hi     << "OC" << 31 << 61 << "KH6";
        QTest::newRow("longer prefix with a digit after")     << "W1AW/KH6"     << Dxcc << Prefix << "KH6"      << hi     << "OC" << 31 << 61 << "KH6";
        QTest::newRow("prefix with a call area zone")         << "W0/SP9XYZ"    << Dxcc << Prefix << "W0"       << usa    << "NA" << 4  << 7  << "K";
        QTest::newRow("portable")                             << "SP9XYZ/P"     << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        // M alone could be a prefix, but after a call it is read as an operating suffix and the
        // home country stays.
        QTest::newRow("mobile, though M is a prefix")         << "SP9XYZ/M"     << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("low power")                            << "SP9XYZ/QRP"   << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("alternative address")                  << "SP9XYZ/A"     << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("lighthouse")                           << "SP9XYZ/LH"    << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("two operating suffixes")               << "SP9XYZ/P/QRP" << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        // MM or AM after a call gives AtSea with every field empty, which countryOf below counts
        // as not found.
        QTest::newRow("maritime mobile: no country")          << "SP9XYZ/MM"    << Dxcc << AtSea  << ""         << no     << ""   << 0  << 0  << "";
        QTest::newRow("aeronautical mobile: no country")      << "SP9XYZ/AM"    << Dxcc << AtSea  << ""         << no     << ""   << 0  << 0  << "";
        QTest::newRow("maritime mobile, portable after")      << "DL1ABC/MM/P"  << Dxcc << AtSea  << ""         << no     << ""   << 0  << 0  << "";
        // An exact entry listed with its /MM wins over the at-sea rule, and its own CQ zone 34
        // replaces Poland's 15.
        QTest::newRow("maritime mobile the file names")       << "SP1NY/MM"     << Dxcc << Exact  << "SP1NY/MM" << pl     << "EU" << 34 << 28 << "SP";
        // MM at the start of a call is an ordinary prefix, not the at-sea suffix.
        QTest::newRow("MM as a prefix is Scotland")           << "MM0ABC"       << Dxcc << Prefix << "MM"       << gm     << "EU" << 14 << 27 << "GM";
        // A portable suffix is set aside for the exact-call lookup, so W6XYZ/P finds W6XYZ and
        // reports it without the suffix.
        QTest::newRow("exact call, portable")                 << "W6XYZ/P"      << Dxcc << Exact  << "W6XYZ"    << hi     << "OC" << 31 << 61 << "KH6";
        // Here the suffix belongs to the listed call, so the whole text matches and keeps its own
        // ITU zone 27.
        QTest::newRow("exact call with its suffix in it")     << "DL0LH/LH"     << Dxcc << Exact  << "DL0LH/LH" << dl     << "EU" << 14 << 27 << "DL";
        // An exact call's entity holds for the call alone; worked from DL, the DL prefix decides.
        QTest::newRow("exact call's home elsewhere")          << "DL/W6XYZ"     << Dxcc << Prefix << "DL"       << dl     << "EU" << 14 << 28 << "DL";

        // A call area digit after the call.
        QTest::newRow("area 0 has zones of its own")          << "W1AW/0"       << Dxcc << Prefix << "W0"       << usa    << "NA" << 4  << 7  << "K";
        // W1AW/6 is read as W6, with zones 3 and 6.
        QTest::newRow("area 6 has zones of its own")          << "W1AW/6"       << Dxcc << Prefix << "W6"       << usa    << "NA" << 3  << 6  << "K";
        // W1AW/4 ends at plain W, with zones 5 and 8.
        QTest::newRow("area 4 is the plain prefix")           << "W1AW/4"       << Dxcc << Prefix << "W"        << usa    << "NA" << 5  << 8  << "K";
        // The area digit is found whether it stands before or after a portable suffix.
        QTest::newRow("area moved, then portable")            << "W1AW/0/P"     << Dxcc << Prefix << "W0"       << usa    << "NA" << 4  << 7  << "K";
        QTest::newRow("portable, then area moved")            << "W1AW/P/0"     << Dxcc << Prefix << "W0"       << usa    << "NA" << 4  << 7  << "K";
        // The digit takes the place of the call's own area digit: VE3ABC/7 becomes VE7, and
        // UA3ABC/9 becomes UA9 and so Asiatic Russia.
        QTest::newRow("area 7 of Canada")                     << "VE3ABC/7"     << Dxcc << Prefix << "VE7"      << ve     << "NA" << 3  << 2  << "VE";
        QTest::newRow("area 9 of Russia is Asia")             << "UA3ABC/9"     << Dxcc << Prefix << "UA9"      << ua9    << "AS" << 17 << 30 << "UA9";
        QTest::newRow("area 0 of Russia")                     << "UA3ABC/0"     << Dxcc << Prefix << "UA0"      << ua9    << "AS" << 19 << 33 << "UA9";
        // UA9ABC/1 is read as UA1, which falls back to U and European Russia.
        QTest::newRow("area 1 of Russia is Europe")           << "UA9ABC/1"     << Dxcc << Prefix << "U"        << ua     << "EU" << 16 << 29 << "UA";
        // Where no area prefix leads anywhere new, the digit changes nothing; two digits are not
        // read as a call area at all.
        QTest::newRow("no area prefixes: the country stays")  << "SP9XYZ/1"     << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";
        QTest::newRow("two digits are no call area")          << "SP9XYZ/12"    << Dxcc << Prefix << "SP"       << pl     << "EU" << 15 << 28 << "SP";

        // Entities of the WAE list alone, and calls two entities claim.
        QTest::newRow("WAE entity skipped: its DXCC entity")  << "IT9ABC"       << Dxcc << Prefix << "I"        << it     << "EU" << 15 << 28 << "I";
        QTest::newRow("WAE entity included")                  << "IT9ABC"       << Wae  << Prefix << "IT9"      << sicily << "EU" << 15 << 28 << "IT9";
        // An exact call listed under both entities follows the WAE choice: Italy when it is
        // skipped, Sicily when it is included.
        QTest::newRow("exact call of both, WAE skipped")      << "IW9ABC"       << Dxcc << Exact  << "IW9ABC"   << it     << "EU" << 15 << 28 << "I";
        QTest::newRow("exact call of both, WAE included")     << "IW9ABC"       << Wae  << Exact  << "IW9ABC"   << sicily << "EU" << 15 << 28 << "IT9";
        // A call named for two entities stays with the first one the rules give it.
        QTest::newRow("named twice: the first entity keeps")  << "SP0ABC"       << Dxcc << Exact  << "SP0ABC"   << pl     << "EU" << 15 << 28 << "SP";
        // clang-format on
    }

    // Builds the table for the row's WAE choice and checks every field of the answer. found() must
    // be true exactly for Exact and Prefix, so both AtSea and None count as not found.
    void countryOf()
    {
        QFETCH(QString, typed);
        QFETCH(WaeEntities, wae);
        QFETCH(CallCountry::Match, match);
        QFETCH(QString, matched);
        QFETCH(QString, name);
        QFETCH(QString, continent);
        QFETCH(int, cqZone);
        QFETCH(int, ituZone);
        QFETCH(QString, primaryPrefix);

        const CallCountry country = prefixRulesTable(wae).countryOf(typed);
        QCOMPARE(country.match, match);
        QCOMPARE(country.matched, matched);
        QCOMPARE(country.name, name);
        QCOMPARE(country.continent, continent);
        QCOMPARE(country.cqZone, cqZone);
        QCOMPARE(country.ituZone, ituZone);
        QCOMPARE(country.primaryPrefix, primaryPrefix);
        QCOMPARE(country.found(), match == Exact || match == Prefix);
    }

    // The check of a whole log asks for an entry, with no answer built: the same country and
    // continent as countryOf, for every call of the table above, and none where it has none.
    void entryOf_data() { countryOf_data(); }

    // Reuses countryOf's rows. A negative index means no entry; for a found entry, name and
    // continent must equal what countryOf gave.
    void entryOf()
    {
        QFETCH(QString, typed);
        QFETCH(WaeEntities, wae);
        QFETCH(CallCountry::Match, match);
        QFETCH(QString, name);
        QFETCH(QString, continent);

        // The table is kept in a variable because the entry index only means something when read
        // back through the same table.
        const CountryTable table = prefixRulesTable(wae);
        const int entry = table.entryOf(typed);
        QCOMPARE(entry >= 0, match == Exact || match == Prefix);
        if (entry >= 0) {
            QCOMPARE(table.entityNameOf(entry), name);
            QCOMPARE(table.continentOf(entry), continent);
        }
    }

    // The answer carries the matched entry's place and time, its own where it has them.
    void placeAndTime()
    {
        const CountryTable table = prefixRulesTable();
        // KC4AAA's exact entry has a place and offset of its own, and the answer reports them.
        const CallCountry station = table.countryOf(u"KC4AAA");
        QCOMPARE(station.latitude, -77.85);
        QCOMPARE(station.longitude, 166.67);
        QCOMPARE(station.utcOffset, 12.0);
        // A plain prefix gives its entity's values, and Poland's are positive: east of Greenwich
        // and ahead of UTC.
        const CallCountry poland = table.countryOf(u"SP9XYZ");
        QCOMPARE(poland.latitude, 52.28);
        QCOMPARE(poland.longitude, 18.67);
        QCOMPARE(poland.utcOffset, 1.0);
    }

    void emptyTable()
    {
        // A default table has no entries, so countryOf answers None and entryOf gives -1.
        const CountryTable table;
        QVERIFY(table.isEmpty());
        QCOMPARE(table.countryOf(u"SP9XYZ").match, None);
        QCOMPARE(table.entryOf(u"SP9XYZ"), -1);
        // The fixture table, by contrast, is not empty.
        QVERIFY(!prefixRulesTable().isEmpty());
    }
};

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestCountryTable)
#include "tst_countrytable.moc"
