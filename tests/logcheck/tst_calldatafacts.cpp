/*
 * Tests CallDataFacts, which answers the log check's CallFacts questions from a shared CallData.
 * The tests cover the country and continent of a call from the country table, membership in the
 * call database, the answers when the whole data or either part is absent, and the answers
 * checkLog draws from it on a small log. smallCallData builds the data every test uses, and
 * qsoLine builds report lines through buildQsoLine.
 */
#include "calls/CallData.h"
#include "calls/CallsFixtures.h"
#include "log/QsoLine.h"
#include "logcheck/CallDataFacts.h"
#include "logcheck/LogCheck.h"

#include <QTest>

using namespace zorv;

namespace {

// Poland, Germany and Hawaii from the country file of the call data tests, and a database of
// home calls and one call that it holds only in its portable form.
std::shared_ptr<const CallData> smallCallData(bool countries = true, bool database = true)
{
    // A part left default-constructed stands for a file that was not read, which
    // whatIsMissingIsNotKnown relies on.
    auto data = std::make_shared<CallData>();
    if (countries)
        data->countries = CountryTable(readCty(zorv::testing::threeEntities()));
    if (database)
        data->database = ScpIndex({"SP9XYZ", "DL1ABC", "SP5ABC", "G4ABC/P"});
    return data;
}

QString qsoLine(const QString &call1, const QString &call2, const QString &time)
{
    // Every report gets the same band, mode, date and reports, so only the calls and the time
    // differ between lines.
    return buildQsoLine(QsoEntry{3, 0, "2024-03-16", time, call1, call2, "59", "1"});
}

} // namespace

// The log check's questions answered from the country file and the call database.
class TestCallDataFacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countryOfACall_data()
    {
        QTest::addColumn<QString>("call");
        // An empty country means countryOf must return no value, and the continent is then not
        // compared.
        QTest::addColumn<QString>("country"); // empty: none
        QTest::addColumn<QString>("continent");

        // clang-format off
        QTest::newRow("prefix of Poland")                 << "SP9XYZ"    << "Poland"               << "EU";
        QTest::newRow("prefix of Germany")                << "DL1ABC"    << "Fed. Rep. of Germany" << "EU";
        QTest::newRow("Hawaii, on another continent")     << "KH6ABC"    << "Hawaii"               << "OC";
        // The next rows show the rules: a /P suffix keeps the home call's country, a prefix before
        // the slash decides it, a call listed whole in the file is taken as listed, and any other
        // /MM call is in no country.
        QTest::newRow("portable: the home's country")     << "SP9XYZ/P"  << "Poland"               << "EU";
        QTest::newRow("worked from Germany")              << "DL/SP9XYZ" << "Fed. Rep. of Germany" << "EU";
        QTest::newRow("an exact call of the file")        << "SP1NY/MM"  << "Poland"               << "EU";
        QTest::newRow("maritime mobile: in no country")   << "SP9XYZ/MM" << ""                     << "";
        QTest::newRow("a prefix the file does not have")  << "Q1ABC"     << ""                     << "";
        // clang-format on
    }

    void countryOfACall()
    {
        QFETCH(QString, call);
        QFETCH(QString, country);
        QFETCH(QString, continent);

        const CallDataFacts facts(smallCallData());
        QVERIFY(facts.hasCountries());
        const std::optional<CallFacts::Country> found = facts.countryOf(call);
        // The lookup must succeed exactly when the row names a country.
        QCOMPARE(found.has_value(), !country.isEmpty());
        if (found) {
            QCOMPARE(found->name, country);
            QCOMPARE(found->continent, continent);
        }
    }

    void callInTheDatabase_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("held");

        // clang-format off
        QTest::newRow("a home call it holds")                    << "SP9XYZ"     << true;
        QTest::newRow("portable, found by its home call")        << "SP9XYZ/P"   << true;
        QTest::newRow("worked from abroad, by its home call")    << "DL/SP9XYZ"  << true;
        // A /QRP suffix is stripped like /P, so DL1ABC is found.
        QTest::newRow("low power, by its home call")             << "DL1ABC/QRP" << true;
        QTest::newRow("a portable call it holds as it is")       << "G4ABC/P"    << true;
        QTest::newRow("home call of one it holds portable only") << "G4ABC"      << false;
        QTest::newRow("a call one letter short")                 << "SP9XY"      << false;
        // SP5ABD differs from the held SP5ABC in one letter, so stripping /P must not lead to a
        // near match.
        QTest::newRow("portable, home call not held")            << "SP5ABD/P"   << false;
        QTest::newRow("a call it does not hold")                 << "K1AB"       << false;
        // clang-format on
    }

    void callInTheDatabase()
    {
        QFETCH(QString, call);
        QFETCH(bool, held);

        const CallDataFacts facts(smallCallData());
        QVERIFY(facts.hasScp());
        QCOMPARE(facts.inScp(call), held);
    }

    void whatIsMissingIsNotKnown_data()
    {
        QTest::addColumn<bool>("noData");
        QTest::addColumn<bool>("countries");
        QTest::addColumn<bool>("database");

        // clang-format off
        QTest::newRow("no data at all")      << true  << false << false;
        // "no data at all" passes a null pointer, while this row passes data with neither part
        // read; both must report nothing known.
        QTest::newRow("neither file read")   << false << false << false;
        QTest::newRow("country file only")   << false << true  << false;
        QTest::newRow("call database only")  << false << false << true;
        // clang-format on
    }

    void whatIsMissingIsNotKnown()
    {
        QFETCH(bool, noData);
        QFETCH(bool, countries);
        QFETCH(bool, database);

        const CallDataFacts facts(noData ? nullptr : smallCallData(countries, database));
        QCOMPARE(facts.hasCountries(), countries);
        QCOMPARE(facts.hasScp(), database);
        // The same call that smallCallData holds in both parts is found only through the parts
        // that were actually read.
        QCOMPARE(facts.countryOf(u"SP9XYZ").has_value(), countries);
        QCOMPARE(facts.inScp(u"SP9XYZ"), database);
    }

    // The adapter as the check uses it: the countries heard, a call of no country, and the
    // notes of calls the database lacks, a portable one found by its home call.
    void theCheckAsksIt()
    {
        const QStringList lines{
            "START-OF-LOG: 2.0",
            "CALLSIGN: SP9-12345",
            "NAME: Jan Kowalski",
            "ADDRESS: Polna 1",
            qsoLine("SP9XYZ/P", "DL1ABC", "12:00"),
            qsoLine("Q1ABC", "KH6XX", "12:01"),
            qsoLine("KH6XX", "SP5ABC", "12:02"),
            "END-OF-LOG:",
        };
        const CallDataFacts facts(smallCallData());
        // The rows of the problems are indices into lines: the four header lines are rows 0 to 3,
        // so the reports stand in rows 4, 5 and 6.
        const LogCheckResult result = checkLog(lines, "SP9-12345", &facts);

        using K = LogProblemKind;
        // Q1ABC has no country and is not held. KH6XX is in Hawaii but not in the database, so it
        // is noted on both rows where it appears. SP9XYZ/P is found by its home call. In row 5 the
        // NoCountry note comes before the NotInScp notes.
        const QList<LogProblem> expected{
            {K::NoCountry, 5, -1, "Q1ABC"},
            {K::NotInScp, 5, -1, "Q1ABC"},
            {K::NotInScp, 5, -1, "KH6XX"},
            {K::NotInScp, 6, -1, "KH6XX"},
        };
        QCOMPARE(result.problems, expected);
        // The counts match Call 1 of each report: SP9XYZ/P gives Poland, KH6XX gives Hawaii, Q1ABC
        // gives none, and Germany does not appear although DL1ABC stands in Call 2.
        QCOMPARE(result.summary.countries.size(), 2);
        QCOMPARE(result.summary.countries.at(0).name, QStringLiteral("Hawaii"));
        QCOMPARE(result.summary.countries.at(0).reports, 1);
        QCOMPARE(result.summary.countries.at(1).name, QStringLiteral("Poland"));
        QCOMPARE(result.summary.countries.at(1).reports, 1);
    }
};

QTEST_GUILESS_MAIN(TestCallDataFacts)
#include "tst_calldatafacts.moc"
