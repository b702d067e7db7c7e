// The main window's own commands on big logs, in the real MainWindow shown offscreen: Add with N
// lines already in the list (with and without the recovery journal and its sync), a keystroke
// in Call 1 with the dupe mark, a Delete and a replace in place, and Load of an N-report file
// until the list shows its last line; and the log list alone, paged through with its keys.

#include "bench/LogGenerator.h"
#include "bench/Percentile.h"
#include "cabrillo/CabrilloFile.h"
#include "calls/CallData.h"
#include "calls/DataFolders.h"
#include "journal/Journal.h"
#include "log/LineCodec.h"
#include "log/LogList.h"
#include "log/QsoColumns.h"
#include "ui/AdifDialog.h"
#include "ui/CallDataPanel.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/HeaderDialog.h"
#include "ui/LogView.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/WindowLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <vector>

using namespace zorv;

namespace {

// Answers nothing: every box is counted (a benchmark that meets one has gone wrong) and the
// open dialog returns the file the benchmark put there.
class SilentDialogs : public Dialogs {
public:
    int boxes = 0;
    int questions = 0;
    Answer answer = Answer::No; // to every question
    std::optional<QString> openName;

    Answer message(QWidget *, Icon icon, const QString &, const QString &) override
    {
        if (icon != Icon::Question) {
            ++boxes;
            return Answer::Ok;
        }
        ++questions;
        return answer;
    }
    std::optional<QString> openFileName(QWidget *, const FileRequest &) override
    {
        return openName;
    }
    std::optional<QString> saveFileName(QWidget *, const FileRequest &) override
    {
        return std::nullopt;
    }
    void beep() override {}
};

class FixedClock : public Clock {
public:
    int currentYear() const override { return 2024; }
};

// The three windows wired as main wires them, the main window shown; with a journal when one is
// given.
struct Program {
    SilentDialogs dialogs;
    FixedClock clock;
    MainWindow mainWindow;
    HeaderDialog headerDialog{mainWindow};
    AdifDialog adifDialog{mainWindow, clock};

    explicit Program(Journal *journal = nullptr) : mainWindow(dialogs, journal)
    {
        zorv::wireWindows(mainWindow, headerDialog, adifDialog);
    }

    bool show()
    {
        mainWindow.show();
        QElapsedTimer waited;
        waited.start();
        while (!(mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed())) {
            if (waited.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
        return true;
    }
};

// Counts the paints of the list's viewport: the list has shown a change once one came after it.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

bool lastRowInView(QAbstractItemView *list)
{
    const int rows = list->model()->rowCount();
    if (rows == 0)
        return false;
    const QRect rect = list->visualRect(list->model()->index(rows - 1, 0));
    return list->viewport()->rect().contains(rect.center());
}

// The added lines are taken out again this often, so that at 1,000 the list never grows much
// longer than the size being measured.
constexpr int AddsPerReset = 100;

// One Add as the user makes it: the three fields typed, the command run. With showLine, the
// events that follow run too, until the list has painted with the new line in view, as Load
// waits for its last line. An Add that added no line, or a list that never painted, would be
// timed as a fast Add, so either stops the benchmark with an error.
void runAdds(benchmark::State &state, bool showLine, Journal *journal = nullptr)
{
    Program program(journal);
    MainWindow &form = program.mainWindow;
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    form.log().replaceAll(log);
    form.state.headerGiven = true;
    if (!program.show()) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    const QList<QsoEntry> typed = bench::generateEntries(AddsPerReset);
    PaintCounter painted;
    form.logView->viewport()->installEventFilter(&painted);

    int added = 0;
    for (auto _ : state) {
        const QsoEntry &entry = typed.at(added);
        const int linesBefore = form.log().count();
        painted.paints = 0;
        form.call1Edit->setText(entry.call1);
        form.call2Edit->setText(entry.call2);
        form.numberEdit->setText(entry.number);
        form.addReport();
        if (form.log().count() != linesBefore + 1) {
            state.SkipWithError("Add added no line to the list");
            break;
        }
        if (showLine) {
            QElapsedTimer waited;
            waited.start();
            while (painted.paints == 0 || !lastRowInView(form.logView)) {
                if (waited.elapsed() > 10000)
                    break;
                QCoreApplication::processEvents();
            }
            if (painted.paints == 0 || !lastRowInView(form.logView)) {
                state.SkipWithError("the list never showed the added line");
                break;
            }
        }
        if (++added == AddsPerReset) {
            state.PauseTiming();
            while (form.log().count() > log.size())
                form.log().removeAt(form.log().count() - 1);
            QCoreApplication::processEvents();
            added = 0;
            state.ResumeTiming();
        }
    }
    form.logView->viewport()->removeEventFilter(&painted);
    if (program.dialogs.boxes > 0)
        state.SkipWithError("Add showed a message box");
    state.SetItemsProcessed(state.iterations());
}

void BM_Add(benchmark::State &state)
{
    runAdds(state, true);
}
BENCHMARK(BM_Add)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The handler alone, without the list's layout and paint.
void BM_AddHandler(benchmark::State &state)
{
    runAdds(state, false);
}
BENCHMARK(BM_AddHandler)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Add with the recovery journal: its record written and, with range(1), synced to disk before
// the handler returns. The difference to BM_Add is the journal's cost; with and without the sync
// shows the sync's own. The journal lives in the working folder, on a disk (a tmpfs would make
// the sync free).
void BM_AddWithJournal(benchmark::State &state)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-journal-XXXXXX"));
    Journal journal(dir.path(), state.range(1) ? Journal::Sync::On : Journal::Sync::Off);
    runAdds(state, true, &journal);
    journal.discard();
}
BENCHMARK(BM_AddWithJournal)
    ->ArgNames({"reports", "sync"})
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The log of N reports shown, with the first report's Call 1 typed again on its band and mode.
struct ShownLog {
    Program program;
    QStringList lines;
    bool shown = false;

    explicit ShownLog(int reports) : lines(bench::generateLogLines(reports))
    {
        program.mainWindow.log().replaceAll(lines);
        program.mainWindow.state.headerGiven = true;
        shown = program.show();
    }
    MainWindow &form() { return program.mainWindow; }
    int firstReportRow() const
    {
        for (int row = 0; row < lines.size(); ++row) {
            if (isQsoLine(lines.at(row)))
                return row;
        }
        return -1;
    }
};

void typeKey(QWidget *field, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

// One keystroke in Call 1, the dupe mark updated and painted: a letter, then Backspace, in turn.
void BM_Call1Keystroke(benchmark::State &state)
{
    ShownLog log(static_cast<int>(state.range(0)));
    if (!log.shown) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    const int first = log.firstReportRow();
    MainWindow &form = log.form();
    form.call1Edit->setFocus();
    // A call that is in the log on the band and mode of its line, but for its last letter.
    const QString call = cut(log.lines.at(first), qso::Call1).trimmed();
    form.call1Edit->setText(call.chopped(1));
    QCoreApplication::processEvents();
    const QString last = call.right(1);
    bool letter = true;
    for (auto _ : state) {
        if (letter)
            typeKey(form.call1Edit, last.at(0).toUpper().unicode(), last);
        else
            typeKey(form.call1Edit, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        letter = !letter;
    }
    if (form.call1Edit->text() != call && form.call1Edit->text() != call.chopped(1))
        state.SkipWithError("the keys did not reach Call 1");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Call1Keystroke)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The same keystrokes with the call data panel at work: the installed country file and call
// database given to the window, the log's call index built, a call typed that many calls of
// the database contain, so the country line and a full partial list follow each key and paint.
void BM_Call1KeystrokeWithCallData(benchmark::State &state)
{
    const std::shared_ptr<const CallData> data = loadCallData(callDataFoldersFromEnvironment());
    if (data->countries.isEmpty() || data->database.size() == 0) {
        state.SkipWithError("no cty.dat or MASTER.SCP installed (Debian package hamradio-files)");
        return;
    }
    ShownLog log(static_cast<int>(state.range(0)));
    if (!log.shown) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    MainWindow &form = log.form();
    form.setCallData(data);
    form.call1Edit->setFocus();
    form.call1Edit->setText(QStringLiteral("DL1A"));
    QCoreApplication::processEvents();
    if (!form.logCalls().isBuilt() || form.callDataPanel->partialList->count() < 2) {
        state.SkipWithError("the panel shows no partial matches for DL1A");
        return;
    }
    bool letter = true;
    // Each keystroke timed on its own as well, for the median and the 99th percentile.
    std::vector<double> seconds;
    seconds.reserve(1 << 20);
    QElapsedTimer took;
    for (auto _ : state) {
        took.start();
        if (letter)
            typeKey(form.call1Edit, Qt::Key_B, QStringLiteral("b"));
        else
            typeKey(form.call1Edit, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(static_cast<double>(took.nsecsElapsed()) * 1e-9);
        letter = !letter;
    }
    state.counters["p50_us"] = bench::percentile(seconds, 0.50) * 1e6;
    state.counters["p99_us"] = bench::percentile(seconds, 0.99) * 1e6;
    if (form.callDataPanel->call1Country->text().indexOf(QStringLiteral("Germany")) < 0)
        state.SkipWithError("the panel does not show the country of the call typed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Call1KeystrokeWithCallData)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A Delete in the list answered Yes, the list painted; the line is put back untimed.
void BM_Delete(benchmark::State &state)
{
    ShownLog log(static_cast<int>(state.range(0)));
    if (!log.shown) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    MainWindow &form = log.form();
    log.program.dialogs.answer = Dialogs::Answer::Yes;
    const int row = form.log().count() / 2;
    for (auto _ : state) {
        form.log().select(row);
        form.deleteSelectedReport();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (form.log().count() != log.lines.size() - 1) {
            state.SkipWithError("Delete took out no line");
            break;
        }
        form.log().replaceAll(log.lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Delete)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A replace in place: the line taken back into the fields, its number changed, Add.
void BM_Replace(benchmark::State &state)
{
    ShownLog log(static_cast<int>(state.range(0)));
    if (!log.shown) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    MainWindow &form = log.form();
    const int row = form.log().count() / 2;
    int number = 0;
    for (auto _ : state) {
        form.takeBackReport(row);
        form.numberEdit->setText(QString::number(++number % 1000));
        form.addReport();
        QCoreApplication::processEvents();
    }
    if (form.correcting() || log.program.dialogs.boxes > 0 ||
        form.log().at(row) == log.lines.at(row))
        state.SkipWithError("the line was not replaced");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Replace)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The log list alone, set up as the main window sets it up, with N lines, shown and focused:
// Page Down and Page Up in turn from the middle, each moving the cursor and scrolling a page,
// until the list has painted. Under X with the accessibility bus (as a screen reader runs),
// each key also tells the reader the line under the cursor.
void BM_ListPage(benchmark::State &state)
{
    LogList log;
    log.replaceAll(bench::generateLogLines(static_cast<int>(state.range(0))));
    LogView view;
    view.setFont(look::logFont());
    view.setRowHeight(14);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setModel(log.model());
    view.setSelectionModel(log.selectionModel());
    view.resize(577, 177);
    view.show();
    view.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.setFocus();
    log.select(log.count() / 2);
    QCoreApplication::processEvents();
    if (!view.hasFocus()) {
        state.SkipWithError("the list never had the focus");
        return;
    }
    PaintCounter painted;
    view.viewport()->installEventFilter(&painted);

    bool down = true;
    for (auto _ : state) {
        const int before = log.selectedRow();
        painted.paints = 0;
        typeKey(&view, down ? Qt::Key_PageDown : Qt::Key_PageUp, QString());
        waited.restart();
        while (painted.paints == 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        if (painted.paints == 0 || log.selectedRow() == before) {
            state.SkipWithError("the page key moved or painted nothing");
            break;
        }
        down = !down;
    }
    view.viewport()->removeEventFilter(&painted);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListPage)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Load through the open dialog, until the list has painted with its last line in view and the
// log's call index, which the window builds once the event loop is free, is built too: the dupe
// index is built within the Load itself.
void BM_Load(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("sp9-12345.cbr"));
    const int reports = static_cast<int>(state.range(0));
    if (writeLinesAtomically(fileName, linesForSave(bench::generateLogLines(reports))).kind !=
        SaveOutcome::Saved) {
        state.SkipWithError("cannot write the file to load");
        return;
    }

    Program program;
    MainWindow &form = program.mainWindow;
    if (!program.show()) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    program.dialogs.openName = fileName;
    PaintCounter painted;
    form.logView->viewport()->installEventFilter(&painted);

    for (auto _ : state) {
        form.state.logUnsaved = false;
        painted.paints = 0;
        form.loadLog();
        QElapsedTimer waited;
        waited.start();
        while (painted.paints == 0 || !lastRowInView(form.logView) || !form.logCalls().isBuilt()) {
            if (waited.elapsed() > 10000)
                break;
            QCoreApplication::processEvents();
        }
        if (painted.paints == 0 || !lastRowInView(form.logView)) {
            state.SkipWithError("the list never showed its last line");
            break;
        }
        if (!form.logCalls().isBuilt()) {
            state.SkipWithError("the log's call index was never built");
            break;
        }
    }
    form.logView->viewport()->removeEventFilter(&painted);
    if (program.dialogs.boxes > 0)
        state.SkipWithError("Load showed a message box");
    if (form.log().count() <= reports)
        state.SkipWithError("the log does not hold the loaded file");
    state.SetItemsProcessed(state.iterations() * reports);
}
BENCHMARK(BM_Load)
    ->ArgName("reports")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(look::windowFont());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
