// The call data at a keystroke and at a load: the country and check-partial of each text typed
// into a call field, with the real country file and call database and a log of 1,000, 10,000
// and 100,000 reports; the log's call index built, and kept in step with an Add, a correction
// and a Delete; and reading both real files with every index built, as the worker thread does
// once. The real files come from where the program finds them; without them the measurements
// that need them are skipped.

#include "bench/LogGenerator.h"
#include "bench/Percentile.h"
#include "calls/CallData.h"
#include "calls/CtyFile.h"
#include "calls/DataFolders.h"
#include "calls/LogCallIndex.h"
#include "calls/PartialSearch.h"
#include "calls/ScpFile.h"
#include "log/QsoColumns.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>

using namespace zorv;

namespace {

// As many calls as a check-partial panel of a few lines shows.
constexpr int PartialLimit = 20;

// The shared folders only: a user's own copies would make the figures the user's.
QStringList sharedFolders()
{
    static const QTemporaryDir noUserFolder;
    return callDataFolders({noUserFolder.path(), QString(), QString()});
}

const CallData &realData()
{
    static const std::shared_ptr<const CallData> data = loadCallData(sharedFolders());
    return *data;
}

bool realDataMissing(benchmark::State &state)
{
    if (realData().countryFile.state != DataFileReport::State::Missing &&
        realData().databaseFile.state != DataFileReport::State::Missing)
        return false;
    state.SkipWithError("the package hamradio-files is not installed");
    return true;
}

QByteArray realFileBytes(const QString &fileName)
{
    for (const QString &folder : sharedFolders()) {
        QFile file(folder + QLatin1Char('/') + fileName);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

void reportSizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("reports")->Arg(1000)->Arg(10000)->Arg(100000);
}

// What a listener types: every call, one character at a time. A third of the calls are the
// log's own, a third the database's, a third in neither; each call is typed whole, from its
// first character on.
QStringList keystrokeTexts(const QStringList &logCalls, const ScpIndex &database)
{
    QStringList databaseCalls;
    for (const QString &fragment :
         {QStringLiteral("SP9"), QStringLiteral("DL1"), QStringLiteral("W1A"),
          QStringLiteral("JA1"), QStringLiteral("UA9"), QStringLiteral("OK1")})
        databaseCalls += database.containing(fragment, 40);
    const QStringList unknown{QStringLiteral("SP9QQQ"), QStringLiteral("DL/SP9XYZ/P"),
                              QStringLiteral("W1AW/4"), QStringLiteral("3Z0ZZZ"),
                              QStringLiteral("QQ9QQ"),  QStringLiteral("VK2/SP9XYZ")};
    QStringList calls;
    for (qsizetype i = 0; i < 240; ++i) {
        switch (i % 3) {
        case 0:
            calls << logCalls.at((i * 7919) % logCalls.size());
            break;
        case 1:
            if (!databaseCalls.isEmpty()) {
                calls << databaseCalls.at(i % databaseCalls.size());
                break;
            }
            Q_FALLTHROUGH();
        default:
            calls << unknown.at(i % unknown.size());
        }
    }
    QStringList texts;
    for (const QString &call : calls) {
        for (qsizetype length = 1; length <= call.size(); ++length)
            texts << call.left(length);
    }
    return texts;
}

// One keystroke in Call 1 or Call 2: the country of the text and its check-partial matches,
// each timed on its own, so the run gives the median and the 99th percentile of a keystroke
// beside the mean.
void BM_CallKeystroke(benchmark::State &state)
{
    if (realDataMissing(state))
        return;
    const int count = static_cast<int>(state.range(0));
    LogCallIndex log;
    log.reset(bench::generateLogLines(count));
    log.build();
    QStringList logCalls;
    for (const QsoEntry &entry : bench::generateEntries(std::min(count, 1000)))
        logCalls << entry.call1 << entry.call2;
    const QStringList texts = keystrokeTexts(logCalls, realData().database);

    std::vector<double> seconds;
    seconds.reserve(1 << 20);
    qsizetype i = 0;
    for (auto _ : state) {
        const QString &typed = texts.at(i);
        const auto start = std::chrono::steady_clock::now();
        const CallCountry country = realData().countries.countryOf(typed);
        const PartialMatches matches =
            findPartialMatches(typed, log, realData().database, PartialLimit);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(country);
        benchmark::DoNotOptimize(matches);
        state.SetIterationTime(took.count());
        if (seconds.size() < seconds.capacity())
            seconds.push_back(took.count());
        if (++i == texts.size())
            i = 0;
    }
    state.counters["p50_us"] = bench::percentile(seconds, 0.50) * 1e6;
    state.counters["p99_us"] = bench::percentile(seconds, 0.99) * 1e6;
    state.counters["max_us"] = bench::percentile(seconds, 1.0) * 1e6;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallKeystroke)->Apply(reportSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// After a Load: the lines taken, which is all a reset does.
void BM_LogCallIndexReset(benchmark::State &state)
{
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LogCallIndex index;
        index.reset(log);
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogCallIndexReset)->Apply(reportSizes)->Unit(benchmark::kMicrosecond);

// The index of a loaded log built: at its first question, or when the window asks for it.
void BM_LogCallIndexBuild(benchmark::State &state)
{
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    LogCallIndex index;
    for (auto _ : state) {
        index.reset(log);
        index.build();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogCallIndexBuild)->Apply(reportSizes)->Unit(benchmark::kMillisecond);

// Changes shrink or grow the log; it is loaded again, untimed, before it is a tenth away from
// its size.
void refillWhenDrifted(benchmark::State &state, LogCallIndex &index, const QStringList &log)
{
    const int drift = std::abs(index.count() - static_cast<int>(log.size()));
    if (drift * 10 >= log.size()) {
        state.PauseTiming();
        index.reset(log);
        index.build();
        state.ResumeTiming();
    }
}

// An Add: a new report at the end of the log.
void BM_LogCallIndexAppend(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QStringList log = bench::generateLogLines(count);
    const QStringList added = log.mid(log.size() - count);
    LogCallIndex index;
    index.reset(log);
    index.build();
    qsizetype i = 0;
    for (auto _ : state) {
        index.append(added.at(i));
        if (++i == added.size())
            i = 0;
        refillWhenDrifted(state, index, log);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogCallIndexAppend)->Apply(reportSizes);

// A correction anywhere in the log, its calls changed.
void BM_LogCallIndexReplace(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QStringList log = bench::generateLogLines(count);
    const int firstReport = static_cast<int>(log.size()) - count;
    QList<QsoEntry> entries = bench::generateEntries(count);
    QStringList corrections;
    for (QsoEntry &entry : entries) {
        std::swap(entry.call1, entry.call2);
        corrections << buildQsoLine(entry);
    }
    LogCallIndex index;
    index.reset(log);
    index.build();
    int i = 0;
    for (auto _ : state) {
        // A stride prime to the count reaches every report, in no order the cache could follow.
        i = (i + 7919) % count;
        index.replace(firstReport + i, corrections.at(i));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogCallIndexReplace)->Apply(reportSizes);

// The delete of the first report: every later row moves up.
void BM_LogCallIndexRemoveFirst(benchmark::State &state)
{
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    const int firstReport = static_cast<int>(log.size() - state.range(0));
    LogCallIndex index;
    index.reset(log);
    index.build();
    for (auto _ : state) {
        index.remove(firstReport);
        refillWhenDrifted(state, index, log);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogCallIndexRemoveFirst)->Apply(reportSizes);

// The worker thread's one task: both real files found, read and indexed.
void BM_LoadCallData(benchmark::State &state)
{
    if (realDataMissing(state))
        return;
    const QStringList folders = sharedFolders();
    for (auto _ : state) {
        const std::shared_ptr<const CallData> data = loadCallData(folders);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_LoadCallData)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of it: each file's bytes read into what they hold, and each index built.
void BM_ReadCountryFile(benchmark::State &state)
{
    const QByteArray bytes = realFileBytes(countryFileName());
    if (bytes.isEmpty() && realDataMissing(state))
        return;
    for (auto _ : state) {
        const CtyContents contents = readCty(bytes);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_ReadCountryFile)->Unit(benchmark::kMillisecond);

void BM_BuildCountryTable(benchmark::State &state)
{
    const CtyContents contents = readCty(realFileBytes(countryFileName()));
    if (contents.entities.empty() && realDataMissing(state))
        return;
    for (auto _ : state) {
        const CountryTable table(contents);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_BuildCountryTable)->Unit(benchmark::kMillisecond);

void BM_ReadCallDatabase(benchmark::State &state)
{
    const QByteArray bytes = realFileBytes(callDatabaseFileName());
    if (bytes.isEmpty() && realDataMissing(state))
        return;
    for (auto _ : state) {
        const ScpContents contents = readScp(bytes);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_ReadCallDatabase)->Unit(benchmark::kMillisecond);

void BM_BuildCallDatabaseIndex(benchmark::State &state)
{
    const ScpContents contents = readScp(realFileBytes(callDatabaseFileName()));
    if (contents.calls.isEmpty() && realDataMissing(state))
        return;
    for (auto _ : state) {
        const ScpIndex index(contents.calls);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_BuildCallDatabaseIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
