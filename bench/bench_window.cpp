// The main window's own commands on big logs, in the real TForm1 shown offscreen: Add with N
// lines already in the list, and Load of an N-report file until the list shows its last line.

#include "bench/LogGenerator.h"
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/LogView.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

using namespace zorv;

namespace {

// Answers nothing: every box is counted (a benchmark that meets one has gone wrong) and the
// open dialog returns the file the benchmark put there.
class SilentDialogs : public Dialogs {
public:
    int boxes = 0;
    std::optional<QString> openName;

    Answer message(QWidget *, Icon, const QString &, const QString &) override
    {
        ++boxes;
        return Answer::No;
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

// The three windows wired as main wires them, the main window shown.
struct Program {
    SilentDialogs dialogs;
    FixedClock clock;
    TForm1 form1{dialogs};
    TForm2 form2{form1};
    TForm3 form3{form1, clock};

    Program() { form1.setDialogWindows(&form2, &form3); }

    bool show()
    {
        form1.show();
        QElapsedTimer waited;
        waited.start();
        while (!(form1.windowHandle() && form1.windowHandle()->isExposed())) {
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
void runAdds(benchmark::State &state, bool showLine)
{
    Program program;
    TForm1 &form = program.form1;
    const QStringList log = bench::generateLogLines(static_cast<int>(state.range(0)));
    form.log().replaceAll(log);
    form.state.HeaderSet = true;
    if (!program.show()) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    const QList<QsoEntry> typed = bench::generateEntries(AddsPerReset);
    PaintCounter painted;
    form.ListBox1->viewport()->installEventFilter(&painted);

    int added = 0;
    for (auto _ : state) {
        const QsoEntry &entry = typed.at(added);
        const int linesBefore = form.log().count();
        painted.paints = 0;
        form.Edit4->setText(entry.call1);
        form.Edit9->setText(entry.call2);
        form.Edit6->setText(entry.number);
        form.Button4Click();
        if (form.log().count() != linesBefore + 1) {
            state.SkipWithError("Add added no line to the list");
            break;
        }
        if (showLine) {
            QElapsedTimer waited;
            waited.start();
            while (painted.paints == 0 || !lastRowInView(form.ListBox1)) {
                if (waited.elapsed() > 10000)
                    break;
                QCoreApplication::processEvents();
            }
            if (painted.paints == 0 || !lastRowInView(form.ListBox1)) {
                state.SkipWithError("the list never showed the added line");
                break;
            }
        }
        if (++added == AddsPerReset) {
            state.PauseTiming();
            form.log().model()->removeRows(static_cast<int>(log.size()), AddsPerReset);
            QCoreApplication::processEvents();
            added = 0;
            state.ResumeTiming();
        }
    }
    form.ListBox1->viewport()->removeEventFilter(&painted);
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

// Load through the open dialog, until the list has painted with its last line in view.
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
    TForm1 &form = program.form1;
    if (!program.show()) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    program.dialogs.openName = fileName;
    PaintCounter painted;
    form.ListBox1->viewport()->installEventFilter(&painted);

    for (auto _ : state) {
        form.state.LogUnsaved = false;
        painted.paints = 0;
        form.Button6Click();
        QElapsedTimer waited;
        waited.start();
        while (painted.paints == 0 || !lastRowInView(form.ListBox1)) {
            if (waited.elapsed() > 10000)
                break;
            QCoreApplication::processEvents();
        }
        if (painted.paints == 0 || !lastRowInView(form.ListBox1)) {
            state.SkipWithError("the list never showed its last line");
            break;
        }
    }
    form.ListBox1->viewport()->removeEventFilter(&painted);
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
