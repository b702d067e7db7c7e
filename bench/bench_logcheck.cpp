// The check of a whole log before sending (checkLog), at 1,000, 10,000 and 100,000 reports:
// without call data, and with call data that answers as the real files would, by the longest
// prefix of a call and from a set of SCP calls. The call data's own share is measured apart:
// the same questions, asked alone. Then the check as the window runs it: the real country file
// and call database (the package hamradio-files) asked through CallDataFacts; without them that
// measurement is skipped. No window.

#include "bench/LogGenerator.h"
#include "calls/CallData.h"
#include "calls/DataFolders.h"
#include "log/QsoReadBack.h"
#include "logcheck/CallDataFacts.h"
#include "logcheck/LogCheck.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

// Countries by the longest prefix that begins the call, as a country file is read, and an SCP
// set that holds the calls of nine reports in ten of the log, as the SCP database holds most
// calls of a real contest. Looked up by views into texts it keeps, without a copy of the call.
class BenchCallFacts : public CallFacts {
public:
    explicit BenchCallFacts(int reports)
    {
        struct Prefix {
            const char *prefix, *country, *continent;
        };
        // clang-format off
        const Prefix prefixes[] = {
            {"SP", "Poland", "EU"},       {"SQ", "Poland", "EU"},         {"SO", "Poland", "EU"},
            {"SN", "Poland", "EU"},       {"3Z", "Poland", "EU"},         {"HF", "Poland", "EU"},
            {"DL", "Germany", "EU"},      {"OK", "Czech Republic", "EU"}, {"OM", "Slovakia", "EU"},
            {"HA", "Hungary", "EU"},      {"UR", "Ukraine", "EU"},        {"LY", "Lithuania", "EU"},
            {"YL", "Latvia", "EU"},       {"ES", "Estonia", "EU"},        {"OH", "Finland", "EU"},
            {"SM", "Sweden", "EU"},       {"LA", "Norway", "EU"},         {"OZ", "Denmark", "EU"},
            {"G", "England", "EU"},       {"F", "France", "EU"},          {"I", "Italy", "EU"},
            {"EA", "Spain", "EU"},        {"CT", "Portugal", "EU"},       {"ON", "Belgium", "EU"},
            {"PA", "Netherlands", "EU"},  {"9A", "Croatia", "EU"},        {"S5", "Slovenia", "EU"},
            {"YU", "Serbia", "EU"},       {"LZ", "Bulgaria", "EU"},       {"YO", "Romania", "EU"},
            {"W", "United States", "NA"}, {"K", "United States", "NA"},   {"VE", "Canada", "NA"},
            {"JA", "Japan", "AS"},        {"VK", "Australia", "OC"},      {"ZL", "New Zealand", "OC"},
        };
        // clang-format on
        for (const Prefix &p : prefixes) {
            texts_ << QString::fromLatin1(p.prefix);
            prefixes_.insert(texts_.last(), static_cast<int>(places_.size()));
            places_.append(
                Country{QString::fromLatin1(p.country), QString::fromLatin1(p.continent)});
        }
        const QList<QsoEntry> entries = bench::generateEntries(reports);
        texts_.reserve(texts_.size() + 2 * entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (i % 10 == 9)
                continue;
            texts_ << entries.at(i).call1 << entries.at(i).call2;
            scp_.insert(texts_.at(texts_.size() - 2));
            scp_.insert(texts_.last());
        }
    }

    bool hasCountries() const override { return true; }
    int placeOf(QStringView call) const override
    {
        for (qsizetype length = std::min<qsizetype>(call.size(), 4); length > 0; --length) {
            const auto found = prefixes_.constFind(call.left(length));
            if (found != prefixes_.constEnd())
                return *found;
        }
        return -1;
    }
    Country countryOfPlace(int place) const override { return places_.at(place); }
    bool hasScp() const override { return true; }
    bool inScp(QStringView call) const override { return scp_.contains(call); }

private:
    QStringList texts_;                // what the views below look at
    QHash<QStringView, int> prefixes_; // -> places_
    QList<Country> places_;
    QSet<QStringView> scp_;
};

void reportsAndData(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"reports", "data"})->ArgsProduct({{1000, 10000, 100000}, {0, 1}});
}

void BM_CheckLog(benchmark::State &state)
{
    const int reports = static_cast<int>(state.range(0));
    const QStringList lines = bench::generateLogLines(reports);
    const BenchCallFacts calls(reports);
    const CallFacts *data = state.range(1) != 0 ? &calls : nullptr;
    const QString usedCall = bench::sampleHeader().usedCall;
    for (auto _ : state) {
        LogCheckResult result = checkLog(lines, usedCall, data);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_CheckLog)->Apply(reportsAndData)->Unit(benchmark::kMillisecond)->UseRealTime();

// The questions the check asks the call data of such a log, asked alone: a country and the SCP
// for each call of each report. The check's own time is the difference.
void BM_CallDataAlone(benchmark::State &state)
{
    const int reports = static_cast<int>(state.range(0));
    const BenchCallFacts calls(reports);
    QList<QStringView> asked;
    const QStringList lines = bench::generateLogLines(reports);
    for (const QString &line : lines) {
        if (const std::optional<QsoLineValues> values = qsoLineValues(line))
            asked << values->call1 << values->call2;
    }
    for (auto _ : state) {
        int known = 0;
        for (const QStringView call : asked)
            known += int(calls.countryOf(call).has_value()) + int(calls.inScp(call));
        benchmark::DoNotOptimize(known);
    }
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_CallDataAlone)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The shared folders only: a user's own copies would make the figures the user's.
std::shared_ptr<const CallData> realCallData()
{
    static const std::shared_ptr<const CallData> data = [] {
        const QTemporaryDir noUserFolder;
        return loadCallData(callDataFolders({noUserFolder.path(), QString(), QString()}));
    }();
    return data;
}

// The check as the log check window runs it, over the real files; notes:0 is the window's
// switch of the SCP notes turned off, which leaves the SCP lookups out too.
void BM_CheckLogRealData(benchmark::State &state)
{
    const std::shared_ptr<const CallData> data = realCallData();
    if (data->countries.isEmpty() || data->database.isEmpty()) {
        state.SkipWithError("the package hamradio-files is not installed");
        return;
    }
    const int reports = static_cast<int>(state.range(0));
    const QStringList lines = bench::generateLogLines(reports);
    const CallDataFacts calls(data);
    LogCheckOptions options;
    options.scpNotes = state.range(1) != 0;
    const QString usedCall = bench::sampleHeader().usedCall;
    std::size_t problems = 0;
    for (auto _ : state) {
        LogCheckResult result = checkLog(lines, usedCall, &calls, options);
        problems = static_cast<std::size_t>(result.problems.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_CheckLogRealData)
    ->ArgNames({"reports", "notes"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A contest log as a real one is: a few thousand stations heard again and again, nine in ten of
// them in the call database, one in ten a call it does not know (a rare or a mistaken one). The
// same check over the same real files, SCP notes on.
QStringList heardStations(const CallData &data)
{
    QStringList stations;
    // Three characters, as the database's search takes fragments.
    const char *const fragments[] = {"SP9", "SP5", "SQ2", "SO3", "DL1", "DJ5", "OK1", "OM3",
                                     "HA5", "UA3", "UR5", "LY2", "YL2", "ES5", "OH2", "SM5",
                                     "LA9", "OZ1", "G3A", "G4B", "F5A", "I2A", "EA3", "CT1",
                                     "ON4", "PA3", "9A1", "S51", "LZ1", "YO3", "K1A", "W2A",
                                     "VE3", "JA1", "VK2", "YU1", "UT5", "R3A", "RA3", "EW1"};
    for (const char *fragment : fragments)
        stations << data.database.containing(QString::fromLatin1(fragment), 70);
    const QList<QsoEntry> madeUp = bench::generateEntries(stations.size() / 18);
    for (const QsoEntry &entry : madeUp)
        stations << entry.call1 << entry.call2;
    return stations;
}

void BM_CheckLogHeardStations(benchmark::State &state)
{
    const std::shared_ptr<const CallData> data = realCallData();
    if (data->countries.isEmpty() || data->database.isEmpty()) {
        state.SkipWithError("the package hamradio-files is not installed");
        return;
    }
    const int reports = static_cast<int>(state.range(0));
    const QStringList stations = heardStations(*data);
    const QStringList lines = bench::generateLogLines(reports, stations);
    const CallDataFacts calls(data);
    const QString usedCall = bench::sampleHeader().usedCall;
    std::size_t problems = 0;
    for (auto _ : state) {
        LogCheckResult result = checkLog(lines, usedCall, &calls);
        problems = static_cast<std::size_t>(result.problems.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["stations"] = static_cast<double>(stations.size());
    state.counters["problems"] = static_cast<double>(problems);
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_CheckLogHeardStations)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
