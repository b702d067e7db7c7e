/*
 * Checks readCty, which turns the bytes of a country data file into CtyContents: its entities, its
 * per-prefix entries, a count of entities left out, the first fault line and whether the read
 * stopped early. Most rows take the three-entity fixture, change one piece of it with
 * threeEntitiesWith, and then check two things: which entities survive, and which countries a
 * CountryTable built from the result finds for three probe calls. Other tests check the fields of
 * an entity line, the values each entry carries, and reading from a QIODevice, including the size
 * cap.
 */
#include "CallsFixtures.h"
#include "calls/CountryTable.h"
#include "calls/CtyFile.h"
#include "calls/TextLines.h"

#include <QBuffer>
#include <QTest>

using namespace zorv;
using namespace zorv::testing;

namespace {

// The three entities with one piece of them changed.
QByteArray threeEntitiesWith(const char *from, const QByteArray &to)
{
    // Only the first occurrence of from is replaced; in debug builds the assert stops a row whose
    // piece is missing from the fixture.
    QByteArray bytes = threeEntities();
    const qsizetype at = bytes.indexOf(from);
    Q_ASSERT(at >= 0);
    return bytes.replace(at, qstrlen(from), to);
}

// Entity names in the order they were read, for comparison with a row's expected list.
QStringList namesOf(const CtyContents &contents)
{
    QStringList names;
    for (const CtyEntity &entity : contents.entities)
        names << entity.name;
    return names;
}

// The entity found for SP9XYZ, DL1ABC and KH6XYZ, "" where none.
QStringList probeCountries(const CtyContents &contents)
{
    // The table is built from the contents as read, so an entity left out shows up as an empty
    // name for its probe call.
    const CountryTable table(contents);
    QStringList found;
    for (const char *call : {"SP9XYZ", "DL1ABC", "KH6XYZ"})
        found << table.countryOf(QString::fromLatin1(call)).name;
    return found;
}

// All lists the three fixture entities in file order, and NoGermany what is read when the middle
// one is left out.
const QStringList All{QStringLiteral("Poland"), QStringLiteral("Fed. Rep. of Germany"),
                      QStringLiteral("Hawaii")};
const QStringList NoGermany{QStringLiteral("Poland"), QStringLiteral("Hawaii")};
// AllFound is the probe answer for a whole read; GermanyLost is the answer when Germany is gone,
// with an empty name for DL1ABC.
const QStringList AllFound = All;
const QStringList GermanyLost{QStringLiteral("Poland"), QString(), QStringLiteral("Hawaii")};

} // namespace

class TestCtyFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entities");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("firstFaultLine");
        QTest::addColumn<bool>("endedEarly");
        QTest::addColumn<QStringList>("countries"); // of SP9XYZ, DL1ABC, KH6XYZ

        // Variants of the sound fixture: every line end as CR LF, every one as a lone CR, the last
        // newline chopped, the text before Germany (Poland alone), and the text cut before NH6,
        // inside Hawaii's prefixes.
        const QByteArray sound = threeEntities();
        QByteArray crLf = sound;
        crLf.replace("\n", "\r\n");
        QByteArray crAlone = sound;
        crAlone.replace("\n", "\r");
        QByteArray lastLineOpen = sound;
        lastLineOpen.chop(1);
        const QByteArray poland = sound.left(sound.indexOf("Fed."));
        const QByteArray cutInHawaii = sound.left(sound.indexOf("NH6"));
        // The comma after SP is missing at the end of a line; the row expects Poland to be read
        // whole with nothing skipped.
        const QByteArray polishOnTwoLines = QByteArrayLiteral(
            "Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n"
            "    3Z,HF,\n"
            "    SN,SO,SP\n"
            "    SQ,SR;\n");
        const QByteArray oneLine =
            QByteArrayLiteral("Poland: 15: 28: EU: 52.28: -18.67: -1.0: SP: SP,SQ;\n");
        const QByteArray lowerCase =
            QByteArrayLiteral("Poland: 15: 28: EU: 52.28: -18.67: -1.0: SP:\n    sp,sq;\n");
        // A Poland entity with a bare semicolon for prefixes, placed ahead of the whole fixture:
        // it is kept, so Poland appears twice, and SP9XYZ still finds the second one.
        const QByteArray noPrefixes =
            QByteArrayLiteral("Poland: 15: 28: EU: 52.28: -18.67: -1.0: SP:\n    ;\n") + sound;
        const QStringList poles{QStringLiteral("Poland")};
        // The probe answer when Poland is the only entity read: DL1ABC and KH6XYZ find nothing.
        const QStringList polesOnly{QStringLiteral("Poland"), QString(), QString()};
        const QStringList twoPoles{QStringLiteral("Poland"), QStringLiteral("Poland"),
                                   QStringLiteral("Fed. Rep. of Germany"),
                                   QStringLiteral("Hawaii")};

        // clang-format off
        QTest::newRow("sound file")                           << sound                                                        << All       << 0 << 0 << false << AllFound;
        QTest::newRow("CR LF line ends")                      << crLf                                                         << All       << 0 << 0 << false << AllFound;
        QTest::newRow("CR alone ends lines")                  << crAlone                                                      << All       << 0 << 0 << false << AllFound;
        QTest::newRow("no line end after the last semicolon") << lastLineOpen                                                 << All       << 0 << 0 << false << AllFound;
        QTest::newRow("blank lines between entities")         << threeEntitiesWith("Fed.", "\n   \n\tFed.")                   << All       << 0 << 0 << false << AllFound;
        QTest::newRow("prefixes over lines, one comma lost")  << polishOnTwoLines                                             << poles     << 0 << 0 << false << polesOnly;
        QTest::newRow("prefixes on the entity line")          << oneLine                                                      << poles     << 0 << 0 << false << polesOnly;
        QTest::newRow("lower-case prefixes")                  << lowerCase                                                    << poles     << 0 << 0 << false << polesOnly;
        QTest::newRow("an entity with no prefixes")           << noPrefixes                                                   << twoPoles  << 0 << 0 << false << AllFound;
        // An empty file is sound: nothing is read, nothing is skipped, and every probe comes back
        // empty.
        QTest::newRow("empty file")                           << QByteArray()                                                 << QStringList() << 0 << 0 << false << QStringList{QString(), QString(), QString()};

        // An entity line that breaks the format: that entity alone is left out.
        QTest::newRow("CQ zone not a number")                 << threeEntitiesWith("14:  28:  EU", "1A:  28:  EU")            << NoGermany << 1 << 3 << false << GermanyLost;
        // The rows show the ranges: CQ zone 41 fails, and so do ITU zones 0 and 91.
        QTest::newRow("CQ zone 41")                           << threeEntitiesWith("14:  28:  EU", "41:  28:  EU")            << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("ITU zone 0")                           << threeEntitiesWith("14:  28:  EU", "14:   0:  EU")            << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("ITU zone 91")                          << threeEntitiesWith("14:  28:  EU", "14:  91:  EU")            << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("unknown continent")                    << threeEntitiesWith("14:  28:  EU", "14:  28:  XX")            << NoGermany << 1 << 3 << false << GermanyLost;
        // Continents must be known and upper case; eu is refused like XX.
        QTest::newRow("lower-case continent")                 << threeEntitiesWith("14:  28:  EU", "14:  28:  eu")            << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("latitude 91")                          << threeEntitiesWith("51.00:", "91.00:")                        << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("longitude no number")                  << threeEntitiesWith("-10.00:", "-1O.00:")                      << NoGermany << 1 << 3 << false << GermanyLost;
        // nan is refused as a longitude like any other text that is no number.
        QTest::newRow("longitude not a number at all")        << threeEntitiesWith("-10.00:", "nan:")                         << NoGermany << 1 << 3 << false << GermanyLost;
        // A UTC offset of 15 hours and a latitude of 91 fall outside the accepted ranges.
        QTest::newRow("UTC offset 15 hours")                  << threeEntitiesWith("-10.00:    -1.0:", "-10.00:    15.0:")    << NoGermany << 1 << 3 << false << GermanyLost;
        // With one colon turned into a blank, the fields no longer line up and the line is
        // refused.
        QTest::newRow("a colon lost")                         << threeEntitiesWith("51.00:", "51.00 ")                        << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("no name")                              << threeEntitiesWith("Fed. Rep. of Germany:", ":")              << NoGermany << 1 << 3 << false << GermanyLost;
        QTest::newRow("no primary prefix")                    << threeEntitiesWith("  DL:", "  :")                            << NoGermany << 1 << 3 << false << GermanyLost;
        // A primary prefix must be present and hold no blank.
        QTest::newRow("blank in the primary prefix")          << threeEntitiesWith("  DL:", "  D L:")                         << NoGermany << 1 << 3 << false << GermanyLost;

        // A prefix that breaks the format: its whole entity is left out.
        QTest::newRow("character no call holds")              << threeEntitiesWith("DK,", "D-K,")                             << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("blank inside a prefix")                << threeEntitiesWith("DK,", "D K,")                             << NoGermany << 1 << 4 << false << GermanyLost;
        // Overrides follow a prefix in brackets: ( ) a CQ zone, [ ] an ITU zone, < > a place with
        // a slash between its numbers, { } a continent. Each may be given once, and any other
        // bracket fails.
        QTest::newRow("override never closed")                << threeEntitiesWith("DK,", "DK(14,")                           << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("override CQ zone 99")                  << threeEntitiesWith("DK,", "DK(99),")                          << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("override ITU zone no number")          << threeEntitiesWith("DK,", "DK[x],")                           << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("override given twice")                 << threeEntitiesWith("DK,", "DK(14)(15),")                      << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("unknown bracket")                      << threeEntitiesWith("DK,", "DK#14#,")                          << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("place without a slash")                << threeEntitiesWith("DK,", "DK<51.0>,")                        << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("unknown continent override")           << threeEntitiesWith("DK,", "DK{XX},")                          << NoGermany << 1 << 4 << false << GermanyLost;
        // The = mark must be followed by a call.
        QTest::newRow("exact-call mark alone")                << threeEntitiesWith("DK,", "=,")                               << NoGermany << 1 << 4 << false << GermanyLost;
        QTest::newRow("colon inside a prefix line")           << threeEntitiesWith("DK,", "DK:,")                             << NoGermany << 1 << 4 << false << GermanyLost;
        // Nothing may follow the closing semicolon on its line.
        QTest::newRow("text after the semicolon")             << threeEntitiesWith("DR;", "DR; DS")                           << NoGermany << 1 << 4 << false << GermanyLost;

        // Where an entity ends is in doubt: it is left out, never given to its neighbour.
        QTest::newRow("semicolon lost before the next entity") << threeEntitiesWith("DR;", "DR,")                             << NoGermany << 1 << 5 << false << GermanyLost;
        // Without their entity line, Germany's prefix lines count as one skipped entity and are
        // not joined to Poland, whose semicolon already closed it.
        QTest::newRow("entity line lost")                     << threeEntitiesWith("Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n", "") << poles + QStringList{QStringLiteral("Hawaii")} << 1 << 3 << false << GermanyLost;
        // Text before the first entity counts as one skipped entity with the fault at 1, though
        // all three entities are read and the read is no longer sound.
        QTest::newRow("stray lines before the first entity")  << QByteArray("Release 2024\nby nobody\n") + sound              << All       << 1 << 1 << false << AllFound;
        // A stray prefix line closed by its own semicolon is skipped the same way, and Germany
        // after it is read.
        QTest::newRow("stray line ended by a semicolon")      << threeEntitiesWith("Fed.", "XX,YY;\nFed.")                    << All       << 1 << 3 << false << AllFound;
        // A file cut inside Hawaii's prefixes loses Hawaii, with the fault at 7; Poland and
        // Germany stand.
        QTest::newRow("file cut inside the last entity")      << cutInHawaii                                                  << All.mid(0, 2) << 1 << 7 << false << QStringList{QStringLiteral("Poland"), QStringLiteral("Fed. Rep. of Germany"), QString()};

        // A line that is no text ends the read; what came before it stands.
        QTest::newRow("NUL inside an entity ends the read")   << threeEntitiesWith("DK,", QByteArray("DK,\0DL,", 7))          << poles     << 1 << 4 << true  << polesOnly;
        QTest::newRow("control character ends the read")      << threeEntitiesWith("DK,", "DK,\x01")                          << poles     << 1 << 4 << true  << polesOnly;
        // Bytes that are not text after a whole file end the read with no entity lost, yet the
        // fault at 7 makes it unsound.
        QTest::newRow("binary bytes after a sound file")      << sound + QByteArray("\x7f\x45\x4c\x46\x02\x01", 6)            << All       << 0 << 7 << true  << AllFound;
        // The same after Poland alone: Poland stands, nothing is skipped and the fault is at 3.
        QTest::newRow("only the first entity, then garbage")  << poland + QByteArray("\x00\x00\xff\xfe", 4)                   << poles     << 0 << 3 << true  << polesOnly;
        // clang-format on
    }

    // isSound() must be true exactly when no fault line was recorded, so a stray line that costs
    // no entity still makes a read unsound.
    void fileRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entities);
        QFETCH(int, skipped);
        QFETCH(int, firstFaultLine);
        QFETCH(bool, endedEarly);
        QFETCH(QStringList, countries);

        const CtyContents read = readCty(bytes);
        QCOMPARE(namesOf(read), entities);
        QCOMPARE(read.entitiesSkipped, skipped);
        QCOMPARE(read.firstFaultLine, firstFaultLine);
        QCOMPARE(read.endedEarly, endedEarly);
        QCOMPARE(read.isSound(), firstFaultLine == 0);
        QCOMPARE(probeCountries(read), countries);
    }

    // Every field of an entity line, west and behind-UTC turned into east and ahead.
    void entityFields()
    {
        // The rules fixture holds 11 entities; index 0 is Poland, 2 the USA and 9 Sicily.
        const CtyContents read = readCty(prefixRulesFile());
        QCOMPARE(read.entities.size(), 11u);
        const CtyEntity &poland = read.entities.at(0);
        QCOMPARE(poland.name, QStringLiteral("Poland"));
        QCOMPARE(poland.cqZone, 15);
        QCOMPARE(poland.ituZone, 28);
        QCOMPARE(poland.continent, QStringLiteral("EU"));
        QCOMPARE(poland.latitude, 52.28);
        QCOMPARE(poland.longitude, 18.67);
        QCOMPARE(poland.utcOffset, 1.0);
        QCOMPARE(poland.primaryPrefix, QStringLiteral("SP"));
        QVERIFY(!poland.waeOnly);

        const CtyEntity &usa = read.entities.at(2);
        // The USA keeps its signs: longitude -91.87 lies west and offset -5.0 behind UTC.
        QCOMPARE(usa.longitude, -91.87);
        QCOMPARE(usa.utcOffset, -5.0);

        const CtyEntity &sicily = read.entities.at(9);
        QCOMPARE(sicily.name, QStringLiteral("Sicily"));
        QCOMPARE(sicily.primaryPrefix, QStringLiteral("IT9"));
        // waeOnly marks the kind of entity that a table built with WaeEntities::Skip leaves out,
        // as Sicily is in the country-table test.
        QVERIFY(sicily.waeOnly);
    }

    // Each row names one entry of the rules fixture and the values it should hold once its
    // overrides are laid over its entity's. A field with no override takes the entity's value, as
    // SP1NY/MM keeps Poland's ITU zone and place while its CQ zone is 34.
    void entryValues_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("exactCall");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("continent");
        QTest::addColumn<int>("cqZone");
        QTest::addColumn<int>("ituZone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("utcOffset");

        // clang-format off
        QTest::newRow("plain prefix takes its entity's values") << "SP"        << false << "Poland"                   << "EU" << 15 << 28 << 52.28  << 18.67  << 1.0;
        QTest::newRow("exact call with its own CQ zone")        << "SP1NY/MM"  << true  << "Poland"                   << "EU" << 34 << 28 << 52.28  << 18.67  << 1.0;
        QTest::newRow("exact call with its own ITU zone")       << "DL0LH/LH"  << true  << "Fed. Rep. of Germany"     << "EU" << 14 << 27 << 51.0   << 10.0   << 1.0;
        QTest::newRow("prefix with both zones")                 << "W0"        << false << "United States of America" << "NA" << 4  << 7  << 37.6   << -91.87 << -5.0;
        QTest::newRow("every kind of value of its own")         << "KC4AAA"    << true  << "Antarctica"               << "AN" << 12 << 67 << -77.85 << 166.67 << 12.0;
        // clang-format on
    }

    // Looks up the first entry whose stored call text equals the row's; exactCall tells an exact
    // call from a prefix.
    void entryValues()
    {
        QFETCH(QString, call);
        QFETCH(bool, exactCall);
        QFETCH(QString, entity);
        QFETCH(QString, continent);
        QFETCH(int, cqZone);
        QFETCH(int, ituZone);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, utcOffset);

        const CtyContents read = readCty(prefixRulesFile());
        const auto found = std::find_if(read.entries.begin(), read.entries.end(),
                                        [&](const CtyEntry &e) { return e.call == call; });
        QVERIFY(found != read.entries.end());
        QCOMPARE(found->exactCall, exactCall);
        // An entry's entity is an index into entities, converted for at().
        QCOMPARE(read.entities.at(std::size_t(found->entity)).name, entity);
        QCOMPARE(found->continent, continent);
        QCOMPARE(found->cqZone, cqZone);
        QCOMPARE(found->ituZone, ituZone);
        QCOMPARE(found->latitude, latitude);
        QCOMPARE(found->longitude, longitude);
        QCOMPARE(found->utcOffset, utcOffset);
    }

    // A device is read from where it stands, and never beyond what a data file can hold: a file
    // too big ends the read at its last whole line, so the entity it cuts is left out.
    void deviceRead()
    {
        // The read starts where the device stands: the buffer is seeked past the first line, so
        // that line is never seen and raises no fault.
        QByteArray bytes = QByteArray("skipped by the caller\n") + threeEntities();
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(buffer.seek(qstrlen("skipped by the caller\n")));
        const CtyContents read = readCty(buffer);
        QCOMPARE(namesOf(read), All);
        QVERIFY(read.isSound());

        // One more entity whose prefix lines of 1000 T each are added until the bytes pass
        // MaximumDataFileSize, so its closing line lies beyond the cap.
        QByteArray huge = threeEntities() + "Too big:  1:  1:  EU:  0.0:  0.0:  0.0:  TB:\n";
        const QByteArray prefixes(1000, 'T');
        while (huge.size() <= MaximumDataFileSize)
            huge += "    " + prefixes + ",\n";
        huge += "    TB;\n";
        QBuffer hugeBuffer(&huge);
        QVERIFY(hugeBuffer.open(QIODevice::ReadOnly));
        // The cap cuts that entity: it counts as skipped and the read ends early, while the three
        // entities before it stand.
        const CtyContents cut = readCty(hugeBuffer);
        QCOMPARE(namesOf(cut), All);
        QCOMPARE(cut.entitiesSkipped, 1);
        QVERIFY(cut.endedEarly);
        QVERIFY(!cut.isSound());
    }
};

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestCtyFile)
#include "tst_ctyfile.moc"
