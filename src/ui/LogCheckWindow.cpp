/*
 * Checks the log list and shows the outcome in two tabs: problems as a list, and a summary of
 * figures, band and mode counts, countries and a per-hour chart. Every signal that can change the
 * result (the log model, the used call, the SCP switch, new call data) increments changes_, and
 * while the window is visible a zero-interval single-shot timer folds a burst of them into one
 * check. Logs of at least backgroundLines_ lines are checked on a pool thread whose result
 * watcher_ delivers. running_ and shown_ hold the change count that the running check and the
 * shown check started from, so a stale result is dropped.
 */
#include "ui/LogCheckWindow.h"

#include "calls/CallData.h"
#include "log/Bands.h"
#include "logcheck/CallDataFacts.h"
#include "logcheck/SummaryText.h"
#include "ui/EntryEdit.h"
#include "ui/LogCheckTexts.h"
#include "ui/MainWindow.h"
#include "ui/ReportsPerHourChart.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

namespace zorv {

namespace {

// The rows of the figures table.
enum FigureRow { ReportsRow, DistinctCallsRow, CountriesRow, ContinentsRow, TimeSpanRow, Figures };

// The band table: the bands in the order of the band box, then reports with no band, then the
// totals; the two modes, then the totals.
constexpr int NoBandTableRow = LogSummary::NoBandRow;
// The totals row follows the no-band row, so the band table has NoBandTableRow + 2 rows; the
// totals column follows the two mode columns, giving three columns.
constexpr int TotalTableRow = NoBandTableRow + 1;
constexpr int TotalTableColumn = 2;

// Each summary table is read-only with one selectable cell; Tab leaves the table instead of
// stepping through its cells, and rows take the height of their text.
QTableWidget *makeTable(QWidget *parent, const char *name, int columns)
{
    auto *table = new QTableWidget(0, columns, parent);
    table->setObjectName(QLatin1String(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// Reuses the cell's item when there is one, so refilling the tables on every result or language
// change adds no items; new items lack ItemIsEditable.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    item->setText(text);
}

// setCell has made sure the item exists, so item() is not null here.
void setCount(QTableWidget *table, int row, int column, int count)
{
    setCell(table, row, column, QString::number(count));
    table->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void setHeaders(QTableWidget *table, const QStringList &columns, const QStringList &rows = {})
{
    table->setHorizontalHeaderLabels(columns);
    if (!rows.isEmpty())
        table->setVerticalHeaderLabels(rows);
}

} // namespace

// No parent makes this a top-level window. The controls exist before connectControls wires them,
// and applyLanguage fills every caption and the summary before the first status.
LogCheckWindow::LogCheckWindow(MainWindow &mainWindow)
    : QWidget(nullptr), mainWindow_(mainWindow), problems_(this)
{
    setObjectName(QStringLiteral("LogCheckWindow"));
    resize(680, 560);
    createControls();
    connectControls();
    applyLanguage();
    showStatus();
}

LogCheckWindow::~LogCheckWindow()
{
    // problemList is a child, deleted by the QWidget destructor after this body has run; removing
    // the filter first keeps its events from reaching this window's eventFilter then.
    problemList->removeEventFilter(this);
}

bool LogCheckWindow::polish() const
{
    return mainWindow_.polish();
}

void LogCheckWindow::createControls()
{
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("LogCheckTabs"));

    auto *problemsPage = new QWidget(tabs);
    statusLabel = new QLabel(problemsPage);
    statusLabel->setObjectName(QStringLiteral("CheckStatus"));
    statusLabel->setWordWrap(true);
    problemList = new QListView(problemsPage);
    problemList->setObjectName(QStringLiteral("ProblemList"));
    problemList->setModel(&problems_);
    problemList->setUniformItemSizes(true);
    problemList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    problemList->setSelectionMode(QAbstractItemView::SingleSelection);
    scpNotesBox = new QCheckBox(problemsPage);
    scpNotesBox->setObjectName(QStringLiteral("ScpNotesBox"));
    scpNotesBox->setChecked(true);
    auto *problemsLayout = new QVBoxLayout(problemsPage);
    problemsLayout->addWidget(statusLabel);
    problemsLayout->addWidget(problemList, 1);
    problemsLayout->addWidget(scpNotesBox);
    tabs->addTab(problemsPage, QString());

    auto *summaryPage = new QWidget(tabs);
    figuresTable = makeTable(summaryPage, "FiguresTable", 2);
    figuresTable->setRowCount(Figures);
    figuresTable->verticalHeader()->hide();
    figuresTable->horizontalHeader()->setStretchLastSection(true);
    bandTable = makeTable(summaryPage, "BandTable", TotalTableColumn + 1);
    bandTable->setRowCount(TotalTableRow + 1);
    hourChart = new ReportsPerHourChart(summaryPage);
    hourChart->setObjectName(QStringLiteral("HourChart"));
    countryTable = makeTable(summaryPage, "CountryTable", 3);
    countryTable->verticalHeader()->hide();
    countryTable->horizontalHeader()->setStretchLastSection(true);
    auto *summaryLayout = new QGridLayout(summaryPage);
    summaryLayout->addWidget(figuresTable, 0, 0);
    summaryLayout->addWidget(bandTable, 0, 1);
    summaryLayout->addWidget(hourChart, 1, 0, 1, 2);
    summaryLayout->addWidget(countryTable, 2, 0, 1, 2);
    summaryLayout->setRowStretch(0, 3);
    summaryLayout->setRowStretch(1, 2);
    summaryLayout->setRowStretch(2, 2);
    tabs->addTab(summaryPage, QString());

    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(closeButton, 0, Qt::AlignRight);

    // The tab order runs within each page: the list, the SCP switch and Close on the first; the
    // three tables and the chart on the second.
    QWidget::setTabOrder(problemList, scpNotesBox);
    QWidget::setTabOrder(scpNotesBox, closeButton);
    QWidget::setTabOrder(figuresTable, bandTable);
    QWidget::setTabOrder(bandTable, hourChart);
    QWidget::setTabOrder(hourChart, countryTable);
}

void LogCheckWindow::connectControls()
{
    // Every kind of model change, moves, layout changes and resets included, leads to logChanged;
    // which rows changed does not matter, as a check covers the whole list.
    QAbstractItemModel *log = mainWindow_.log().model();
    connect(log, &QAbstractItemModel::rowsInserted, this, &LogCheckWindow::logChanged);
    connect(log, &QAbstractItemModel::rowsRemoved, this, &LogCheckWindow::logChanged);
    connect(log, &QAbstractItemModel::rowsMoved, this, &LogCheckWindow::logChanged);
    connect(log, &QAbstractItemModel::dataChanged, this, &LogCheckWindow::logChanged);
    connect(log, &QAbstractItemModel::modelReset, this, &LogCheckWindow::logChanged);
    connect(log, &QAbstractItemModel::layoutChanged, this, &LogCheckWindow::logChanged);
    // The used call is one of the log's own calls.
    connect(mainWindow_.usedCallEdit, &QLineEdit::textChanged, this, &LogCheckWindow::logChanged);
    // Either language button's change moves the flag; the Polish one is told of both.
    connect(mainWindow_.polishButton, &QRadioButton::toggled, this, &LogCheckWindow::applyLanguage);

    // With interval 0 the timer fires once control is back in the event loop, so the several
    // signals of one edit start a single check.
    checkTimer_.setSingleShot(true);
    checkTimer_.setInterval(0);
    connect(&checkTimer_, &QTimer::timeout, this, &LogCheckWindow::check);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &LogCheckWindow::backgroundCheckDone);

    // The switch changes the check's options, so toggling it counts as a change and leads to a new
    // check.
    connect(scpNotesBox, &QCheckBox::toggled, this, &LogCheckWindow::logChanged);
    problemList->installEventFilter(this);
    connect(problemList, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { goToProblem(index.row()); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Null data leaves facts_ empty, and the status then names both missing files; counting this as a
// change re-checks with the new data.
void LogCheckWindow::setCallData(std::shared_ptr<const CallData> data)
{
    facts_ = data ? std::make_shared<CallDataFacts>(std::move(data)) : nullptr;
    logChanged();
}

// check is called directly because logChanged starts no timer while the window is hidden; when the
// shown result is still current it returns at once.
void LogCheckWindow::showInFront()
{
    show();
    raise();
    activateWindow();
    check();
    problemList->setFocus();
}

// The shown result belongs to the latest change count and no background check is under way.
bool LogCheckWindow::upToDate() const
{
    return shown_ == changes_ && running_ == 0;
}

// --- Checking ----------------------------------------------------------------------------

void LogCheckWindow::logChanged()
{
    ++changes_;
    // A hidden window checks when it is shown again; a running check is seen to be stale
    // when it ends.
    if (isVisible() && running_ == 0)
        checkTimer_.start();
    showStatus();
}

void LogCheckWindow::check()
{
    // A direct call replaces a pending timeout. A running check blocks a new one, since
    // backgroundCheckDone starts the next when it finds its result stale.
    checkTimer_.stop();
    if (running_ != 0 || shown_ == changes_)
        return;
    const QStringList lines = mainWindow_.log().lines();
    const QString usedCall = mainWindow_.usedCallEdit->text();
    LogCheckOptions options;
    options.scpNotes = scpNotesBox->isChecked();
    const quint64 at = changes_;
    // Below backgroundLines_ lines the check runs here, on the window's thread, and its result is
    // shown straight away.
    if (lines.size() < backgroundLines_) {
        showResult(checkLog(lines, usedCall, facts_.get(), options), at);
        return;
    }

    // The task owns all it reads: its copy of the list, and the call data through facts.
    auto promise = std::make_shared<QPromise<LogCheckResult>>();
    promise->start();
    // running_ holds the change count this check started from until the watcher reports its end.
    running_ = at;
    watcher_.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, lines, usedCall, facts = facts_, options] {
        promise->addResult(checkLog(lines, usedCall, facts.get(), options));
        promise->finish();
    });
    showStatus();
}

void LogCheckWindow::backgroundCheckDone()
{
    // Example: a check started at count 7, the user then deletes a line and changes_ becomes 8;
    // the result for 7 is dropped and, if the window is visible, a check for 8 starts. A future
    // that ended without a result is handled the same way.
    const quint64 at = running_;
    running_ = 0;
    if (at == changes_ && watcher_.future().resultCount() > 0) {
        showResult(watcher_.result(), at);
        return;
    }
    // The log changed while it was checked: that result is never shown.
    if (isVisible())
        check();
    else
        showStatus();
}

// Problems go in first, because showStatus reads the problem model's row count for the tab title.
void LogCheckWindow::showResult(LogCheckResult result, quint64 checkedAt)
{
    result_ = std::move(result);
    shown_ = checkedAt;
    showProblems();
    showSummary();
    showStatus();
    Q_EMIT resultShown();
}

// --- Showing -----------------------------------------------------------------------------

void LogCheckWindow::showProblems()
{
    // The cursor stays where it was, as far as the list still reaches, so that a reader who
    // went through the list goes on from there.
    const int current = problemList->currentIndex().row();
    // Example: cursor on row 12, new list of 5 items: the cursor goes to row 4; with no cursor
    // (row -1) it goes to row 0. An empty list sets no cursor.
    problems_.setProblems(result_.problems);
    const int rows = problems_.rowCount();
    if (rows > 0) {
        const QModelIndex index = problems_.index(std::clamp(current, 0, rows - 1));
        problemList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

void LogCheckWindow::showSummary()
{
    const bool pl = polish();
    const LogSummary &summary = result_.summary;
    // Country and continent figures need the country file; without it they read as no data instead
    // of a count.
    const bool countries = facts_ && facts_->hasCountries();

    const QString noData = texts::WithoutCountryData.in(pl);
    const QString figures[Figures][2] = {
        {texts::ReportsFigure.in(pl), QString::number(summary.total())},
        {texts::DistinctCallsFigure.in(pl), QString::number(summary.distinctCalls)},
        {texts::CountriesFigure.in(pl),
         countries ? QString::number(summary.countries.size()) : noData},
        {texts::ContinentsFigure.in(pl), countries ? continentsText(summary) : noData},
        {texts::TimeSpanFigure.in(pl), timeSpanText(summary, pl)},
    };
    for (int row = 0; row < Figures; ++row) {
        setCell(figuresTable, row, 0, figures[row][0]);
        setCell(figuresTable, row, 1, figures[row][1]);
    }
    figuresTable->resizeColumnToContents(0);

    // Table rows follow summary.reports one to one, bands first and the no-band row last, so the
    // loop runs up to NoBandTableRow inclusive.
    for (int band = 0; band <= NoBandTableRow; ++band) {
        const auto &modes = summary.reports.at(static_cast<std::size_t>(band));
        setCount(bandTable, band, PhoneMode, modes[0]);
        setCount(bandTable, band, CwMode, modes[1]);
        setCount(bandTable, band, TotalTableColumn, summary.bandTotal(band));
    }
    setCount(bandTable, TotalTableRow, PhoneMode, summary.modeTotal(PhoneMode));
    setCount(bandTable, TotalTableRow, CwMode, summary.modeTotal(CwMode));
    setCount(bandTable, TotalTableRow, TotalTableColumn, summary.total());
    // Lines without a band are rare: the row shows only when there are some.
    bandTable->setRowHidden(NoBandTableRow, summary.bandTotal(NoBandTableRow) == 0);
    bandTable->resizeColumnsToContents();

    // The country table is resized to the summary's list on each result, so rows of countries no
    // longer heard disappear.
    countryTable->setRowCount(static_cast<int>(summary.countries.size()));
    for (int row = 0; row < countryTable->rowCount(); ++row) {
        const LogSummary::Country &country = summary.countries.at(row);
        setCell(countryTable, row, 0, country.name);
        setCell(countryTable, row, 1, country.continent);
        setCount(countryTable, row, 2, country.reports);
    }
    countryTable->resizeColumnToContents(0);

    // The chart gets the time-span text as its empty text and the per-hour counts as an accessible
    // description.
    hourChart->setCounts(summary.firstHour, summary.reportsPerHour);
    hourChart->setEmptyText(timeSpanText(summary, pl));
    hourChart->setAccessibleDescription(reportsPerHourText(summary, pl));
}

// The first line says whether a check is pending, that nothing was found, or how many problems and
// notes there are; lines for a missing country file or SCP database follow.
void LogCheckWindow::showStatus()
{
    const bool pl = polish();
    QStringList lines;
    if (!upToDate()) {
        lines << texts::Checking.in(pl);
    } else if (result_.problems.isEmpty()) {
        lines << texts::NoProblems.in(pl);
    } else {
        // Notes are the information-only items; for example 10 items with 3 notes read as 7
        // problems and 3 notes.
        const auto notes =
            std::count_if(result_.problems.cbegin(), result_.problems.cend(),
                          [](const LogProblem &problem) { return isInformation(problem.kind); });
        lines << texts::ProblemCount.in(pl).arg(result_.problems.size() - notes).arg(notes);
    }
    if (!facts_ || !facts_->hasCountries())
        lines << texts::NoCountryData.in(pl);
    if (!facts_ || !facts_->hasScp())
        lines << texts::NoScpData.in(pl);
    const QString status = lines.join(QLatin1Char('\n'));
    statusLabel->setText(status);
    problemList->setAccessibleDescription(status);
    // The tab counts the items the list holds now, which while checking are those of the last
    // shown result.
    tabs->setTabText(0, texts::ProblemsTab.in(pl).arg(problems_.rowCount()));
}

// The summary and status hold texts in the old language, so both are written again; the band
// table's row labels are the band box's bands plus the no-band and total rows.
void LogCheckWindow::applyLanguage()
{
    const bool pl = polish();
    setWindowTitle(texts::LogCheckCaption.in(pl));
    tabs->setTabText(1, texts::SummaryTab.in(pl));
    problemList->setAccessibleName(texts::ProblemListName.in(pl));
    problems_.setPolish(pl);
    scpNotesBox->setText(texts::ScpNotesSwitch.in(pl));
    closeButton->setText(texts::CloseButton.in(pl));

    figuresTable->setAccessibleName(texts::FiguresTableName.in(pl));
    setHeaders(figuresTable, {texts::FigureColumn.in(pl), texts::ValueColumn.in(pl)});
    bandTable->setAccessibleName(texts::BandTableName.in(pl));
    QStringList bandRows = bandItems();
    bandRows << texts::NoBandRow.in(pl) << texts::TotalRow.in(pl);
    setHeaders(bandTable, modeItems() << texts::TotalRow.in(pl), bandRows);
    countryTable->setAccessibleName(texts::CountryTableName.in(pl));
    setHeaders(countryTable, {texts::CountryColumn.in(pl), texts::ContinentColumn.in(pl),
                              texts::ReportsColumn.in(pl)});
    hourChart->setAccessibleName(texts::HourChartName.in(pl));

    showSummary();
    showStatus();
}

// --- Going to a line ---------------------------------------------------------------------

bool LogCheckWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter on the list goes to the current problem's line and is consumed there.
    if (watched == problemList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToProblem(problemList->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LogCheckWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LogCheckWindow::goToProblem(int itemRow)
{
    const LogProblem *problem = problems_.problemAt(itemRow);
    // A header problem with no line has nowhere to go; nor has a line gone since the check.
    if (!problem || problem->row < 0 || problem->row >= mainWindow_.log().count())
        return;
    // Selects the line in the main window, gives its log view the focus and brings that window to
    // the front.
    mainWindow_.log().select(problem->row);
    mainWindow_.logView->setFocus(Qt::OtherFocusReason);
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

} // namespace zorv
