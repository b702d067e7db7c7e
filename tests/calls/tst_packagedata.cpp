// The files of the Debian package hamradio-files, where it is installed: a few answers every
// ham knows, and check-partial over the whole database.
#include "calls/CallData.h"
#include "calls/DataFolders.h"
#include "calls/PartialSearch.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zorv;

class TestPackageData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QSKIP here skips every test of the class, so machines without the package pass without
    // checking its data.
    void initTestCase()
    {
        // The shared folders alone: an empty data home of our own, the default system folders.
        QVERIFY(emptyHome_.isValid());
        data_ = loadCallData(callDataFolders({emptyHome_.path(), QString(), QString()}));
        if (data_->countryFile.state == DataFileReport::State::Missing ||
            data_->databaseFile.state == DataFileReport::State::Missing)
            QSKIP("the package hamradio-files is not installed");
    }

    void filesSound()
    {
        QCOMPARE(data_->countryFile.state, DataFileReport::State::Read);
        QCOMPARE(data_->databaseFile.state, DataFileReport::State::Read);
        // Only lower bounds are checked, since the package's exact files are not fixed here.
        QVERIFY(data_->countryFile.itemsRead > 300); // DXCC counts about 340 entities
        QVERIFY(data_->databaseFile.itemsRead > 10000);
    }

    void wellKnownCountries_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("continent");
        QTest::addColumn<int>("cqZone");
        QTest::addColumn<QString>("primaryPrefix");

        // clang-format off
        QTest::newRow("Poland")                 << "SP9XYZ"    << "Poland"                   << "EU" << 15 << "SP";
        QTest::newRow("Germany")                << "DL1ABC"    << "Fed. Rep. of Germany"     << "EU" << 14 << "DL";
        QTest::newRow("Germany, portable")      << "DL1ABC/P"  << "Fed. Rep. of Germany"     << "EU" << 14 << "DL";
        // The prefix before the slash decides: DL/SP9XYZ is worked from Germany, so it takes
        // Germany's entity and zone.
        QTest::newRow("Poland worked from Germany") << "DL/SP9XYZ" << "Fed. Rep. of Germany" << "EU" << 14 << "DL";
        QTest::newRow("Asiatic Russia")         << "UA9ABC"    << "Asiatic Russia"           << "AS" << 17 << "UA9";
        // W1AW/0 stays the United States with primary prefix K, but the trailing /0 gives the CQ
        // zone expected here, 4.
        QTest::newRow("United States, area 0")  << "W1AW/0"    << "United States of America" << "NA" << 4  << "K";
        QTest::newRow("Japan")                  << "JA1ABC"    << "Japan"                    << "AS" << 25 << "JA";
        // clang-format on
    }

    void wellKnownCountries()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, continent);
        QFETCH(int, cqZone);
        QFETCH(QString, primaryPrefix);

        const CallCountry country = data_->countries.countryOf(call);
        QCOMPARE(country.name, name);
        QCOMPARE(country.continent, continent);
        QCOMPARE(country.cqZone, cqZone);
        QCOMPARE(country.primaryPrefix, primaryPrefix);
    }

    void maritimeMobileHasNoCountry()
    {
        // A /MM suffix yields no country; match reports it as at sea or in the air.
        QCOMPARE(data_->countries.countryOf(u"SP9XYZ/MM").match,
                 CallCountry::Match::AtSeaOrInTheAir);
    }

    // What the database is not known here; what any answer must be is.
    void partialMatchesOfTheWholeDatabase()
    {
        // With an empty log, every match must come from the database.
        const LogCallIndex emptyLog;
        const PartialMatches found = findPartialMatches(u"SP9", emptyLog, data_->database, 20);
        QVERIFY(!found.matches.isEmpty());
        QVERIFY(found.matches.size() <= 20);
        QString before;
        for (const PartialMatch &match : found.matches) {
            QVERIFY(match.call.contains(QLatin1String("SP9")));
            QCOMPARE(match.source, CallSource::Database);
            QVERIFY(data_->database.holds(match.call));
            // Each call must sort strictly after the one before, so the answer is ascending and
            // holds no call twice.
            QVERIFY(before < match.call);
            before = match.call;
        }
    }

private:
    // Kept as a member so the temporary folder lasts through all tests and is removed with the
    // test object.
    QTemporaryDir emptyHome_;
    // Loaded once in initTestCase and read by every test.
    std::shared_ptr<const CallData> data_;
};

QTEST_GUILESS_MAIN(TestPackageData)
#include "tst_packagedata.moc"
