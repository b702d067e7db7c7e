// The log's pure work at 1,000, 10,000 and 100,000 reports: one QSO line and one ADIF record,
// and the three whole files (Save's Cabrillo file, Load's read with the restore, the ADIF
// export's file). No window.

#include "adif/AdifRecord.h"
#include "bench/LogGenerator.h"
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

// The ADIF dialog with everything filled in: the most work per record.
AdifOptions fullAdifOptions()
{
    AdifOptions options;
    options.withFrequency = true;
    options.comment = QStringLiteral("ZORV Contest 2024");
    options.operatorCall = QStringLiteral("SP9-12345");
    return options;
}

QStringList qsoLinesOf(const QStringList &logLines)
{
    QStringList lines;
    for (const QString &line : logLines) {
        if (isQsoLine(line))
            lines << line;
    }
    return lines;
}

void reportSizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("reports")->Arg(1000)->Arg(10000)->Arg(100000);
}

void BM_BuildQsoLine(benchmark::State &state)
{
    const QList<QsoEntry> entries = bench::generateEntries(static_cast<int>(state.range(0)));
    qsizetype i = 0;
    for (auto _ : state) {
        QString line = buildQsoLine(entries.at(i));
        benchmark::DoNotOptimize(line);
        if (++i == entries.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildQsoLine)->Apply(reportSizes);

void BM_AdifRecord(benchmark::State &state)
{
    const QStringList lines = qsoLinesOf(bench::generateLogLines(static_cast<int>(state.range(0))));
    const AdifOptions options = fullAdifOptions();
    qsizetype i = 0;
    for (auto _ : state) {
        QString record = adifRecord(lines.at(i), options);
        benchmark::DoNotOptimize(record);
        if (++i == lines.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdifRecord)->Apply(reportSizes);

// Save: the log list closed by "END-OF-LOG:", encoded and written to disk through QSaveFile.
void BM_WriteCabrillo(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("sp9-12345.cbr"));
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const SaveOutcome saved = writeLinesAtomically(fileName, linesForSave(log));
        if (saved.kind != SaveOutcome::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteCabrillo)->Apply(reportSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Load without the window: the file read, decoded, split into the log list and the entry
// values restored from its last line.
void BM_ReadCabrillo(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("sp9-12345.cbr"));
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    if (writeLinesAtomically(fileName, linesForSave(log)).kind != SaveOutcome::Saved) {
        state.SkipWithError("cannot write the file to read");
        return;
    }
    for (auto _ : state) {
        const LoadOutcome loaded = readCabrillo(fileName);
        if (!loaded.ok || loaded.lines.size() != log.size() || !loaded.restore) {
            state.SkipWithError("the file did not read back as written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadCabrillo)->Apply(reportSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ADIF export of a loaded log: a record per QSO line, encoded and written to disk.
void BM_WriteAdif(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("sp9-12345.adi"));
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    const AdifOptions options = fullAdifOptions();
    for (auto _ : state) {
        const SaveOutcome saved = writeLinesAtomically(fileName, adifFileLines(log, options));
        if (saved.kind != SaveOutcome::Saved) {
            state.SkipWithError("the ADIF save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteAdif)->Apply(reportSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
