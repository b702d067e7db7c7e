// The log's pure work at 1,000, 10,000 and 100,000 reports: one QSO line and one ADIF record,
// the three whole files (Save's Cabrillo file, Load's read with the restore, the ADIF export's
// file), the recovery journal's record of one Add, its snapshot of the whole log and the replay
// of removals at the next start, and the dupe index (its question, the changes that keep it in
// step with the log, and its rebuild). No window.

#include "adif/AdifRecord.h"
#include "bench/LogGenerator.h"
#include "cabrillo/CabrilloFile.h"
#include "journal/Journal.h"
#include "journal/JournalFormat.h"
#include "log/Bands.h"
#include "log/DupeIndex.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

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

// The journal's folder is made in the working folder, on a disk: in /tmp, often a tmpfs, a sync
// would cost nothing and the figures would flatter the journal.
QTemporaryDir journalFolder()
{
    return QTemporaryDir(QDir::current().filePath(QStringLiteral("bench-journal-XXXXXX")));
}

// One Add recorded with the log at N lines: one small record, synced or not. Its cost must not
// grow with N: the journal never rewrites the list.
void journalAppend(benchmark::State &state, Journal::Sync sync)
{
    const QTemporaryDir dir = journalFolder();
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    Journal journal(dir.path(), sync);
    if (!journal.snapshot(log, QStringLiteral("SP9-12345"))) {
        state.SkipWithError("the journal could not be started");
        return;
    }
    const QString line = log.constLast();
    for (auto _ : state) {
        if (!journal.append(line)) {
            state.SkipWithError("the append failed");
            break;
        }
    }
    journal.discard();
    state.SetItemsProcessed(state.iterations());
}

void BM_JournalAppend(benchmark::State &state)
{
    journalAppend(state, Journal::Sync::On);
}
BENCHMARK(BM_JournalAppend)->Apply(reportSizes)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_JournalAppendNoSync(benchmark::State &state)
{
    journalAppend(state, Journal::Sync::Off);
}
BENCHMARK(BM_JournalAppendNoSync)->Apply(reportSizes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first change after a save or a load: the whole log in a new journal file, in one write.
void journalSnapshot(benchmark::State &state, Journal::Sync sync)
{
    const QTemporaryDir dir = journalFolder();
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    Journal journal(dir.path(), sync);
    for (auto _ : state) {
        if (!journal.snapshot(log, QStringLiteral("SP9-12345"))) {
            state.SkipWithError("the snapshot failed");
            break;
        }
        state.PauseTiming();
        journal.discard();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_JournalSnapshot(benchmark::State &state)
{
    journalSnapshot(state, Journal::Sync::On);
}
BENCHMARK(BM_JournalSnapshot)->Apply(reportSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JournalSnapshotNoSync(benchmark::State &state)
{
    journalSnapshot(state, Journal::Sync::Off);
}
BENCHMARK(BM_JournalSnapshotNoSync)
    ->Apply(reportSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The start reading the journal of a run that deleted every report of a log of N, one at a
// time, each from the middle of what was left: N removals replayed. Each must cost O(log N),
// not a move of the rows after it.
void BM_JournalReplayRemovals(benchmark::State &state)
{
    const int reports = static_cast<int>(state.range(0));
    const QStringList log = bench::generateLogLines(reports);
    QByteArray bytes = journalMagic().toByteArray();
    bool encoded = encodeSnapshot(bytes, QStringLiteral("SP9-12345"), log);
    for (qsizetype rows = log.size(); rows > log.size() - reports; --rows)
        encoded = encoded && encodeRemove(bytes, static_cast<int>(rows / 2));
    if (!encoded) {
        state.SkipWithError("the journal could not be made");
        return;
    }
    for (auto _ : state) {
        const JournalContents read = readJournal(bytes);
        if (read.recordsRead != reports + 1) {
            state.SkipWithError("the journal did not read back whole");
            break;
        }
        benchmark::DoNotOptimize(read.lines.size());
    }
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_JournalReplayRemovals)
    ->Apply(reportSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The dupe question asked at a keystroke, for each report of the log in turn: every one is found.
void BM_DupeFirstRow(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QList<QsoEntry> entries = bench::generateEntries(count);
    DupeIndex index;
    index.reset(bench::generateLogLines(count));
    qsizetype i = 0;
    for (auto _ : state) {
        const QsoEntry &e = entries.at(i);
        const int row = index.firstRow(e.call1, e.bandIndex, e.modeIndex);
        if (row < 0) {
            state.SkipWithError("a report of the log was not found");
            break;
        }
        benchmark::DoNotOptimize(row);
        if (++i == entries.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DupeFirstRow)->Apply(reportSizes);

// Changes shrink or grow the log; it is loaded again, untimed, before it is a tenth away from
// its size.
void refillWhenDrifted(benchmark::State &state, DupeIndex &index, const QStringList &log)
{
    const int drift = std::abs(index.count() - static_cast<int>(log.size()));
    if (drift * 10 >= log.size()) {
        state.PauseTiming();
        index.reset(log);
        state.ResumeTiming();
    }
}

// The delete of the first report: every later row moves up.
void BM_DupeRemoveFirst(benchmark::State &state)
{
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    const int firstReport = static_cast<int>(log.size() - state.range(0));
    DupeIndex index;
    index.reset(log);
    for (auto _ : state) {
        index.remove(firstReport);
        refillWhenDrifted(state, index, log);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DupeRemoveFirst)->Apply(reportSizes);

// A correction: a report anywhere in the log becomes another report, its key with it.
void BM_DupeReplace(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QStringList log = bench::generateLogLines(count);
    const int firstReport = static_cast<int>(log.size()) - count;
    const QList<QsoEntry> entries = bench::generateEntries(count);
    QStringList corrections;
    for (const QsoEntry &e : entries) {
        QsoEntry corrected = e;
        corrected.bandIndex = nextBandIndex(e.bandIndex);
        corrections << buildQsoLine(corrected);
    }
    DupeIndex index;
    index.reset(log);
    int i = 0;
    for (auto _ : state) {
        // A stride prime to the count reaches every report, in no order the cache could follow.
        i = (i + 7919) % count;
        index.replace(firstReport + i, corrections.at(i));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DupeReplace)->Apply(reportSizes);

// An Add: a new report at the end of the log.
void BM_DupeAppend(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QStringList log = bench::generateLogLines(count);
    const QStringList added = log.mid(log.size() - count);
    DupeIndex index;
    index.reset(log);
    qsizetype i = 0;
    for (auto _ : state) {
        index.append(added.at(i));
        if (++i == added.size())
            i = 0;
        refillWhenDrifted(state, index, log);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DupeAppend)->Apply(reportSizes);

// The rebuild after a Load, or after Save has moved "END-OF-LOG:" to the end.
void BM_DupeReset(benchmark::State &state)
{
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    DupeIndex index;
    for (auto _ : state)
        index.reset(log);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DupeReset)->Apply(reportSizes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
