/*
 * Runs the main window of the log editor. It builds the fixed-position controls, ties them to the
 * log list, the report entry, the call data panel and the log check window, and carries out
 * header, add, correct, delete, save, load, recovery and exit. Each change goes through log_, is
 * told to journal_ and sets state.logUnsaved, so an unsaved log is offered for saving before it is
 * replaced or the program ends. While a correction holds a row in correction_, Add replaces that
 * line rather than appending. Dialogs kept outside the window are asked for by signals.
 */
#include "ui/MainWindow.h"

#include "cabrillo/FileNames.h"
#include "entry/TimeStep.h"
#include "log/Bands.h"
#include "log/LogLimits.h"
#include "log/QsoColumns.h"
#include "log/QsoReadBack.h"
#include "ui/AccessibleNames.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/DupeMark.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/LogCheckWindow.h"
#include "ui/LogView.h"
#include "ui/SaveReport.h"
#include "ui/StartRecovery.h"
#include "ui/Texts.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

namespace zorv {

namespace {
// How much wider than designed the window is, for the panel of the call data.
constexpr int CallDataPanelWidth = 240;
} // namespace

// The order of the steps matters. The entry needs the controls createControls makes,
// connectControls needs the entry, and connectLogCheck needs the panel. showStartValues comes
// last, so applyLanguage finds every control. messages_ gets polish() as a function rather than a
// value, so it reads the flag as it stands when a message is shown. journal_ likewise reads the
// used call when it needs it.
MainWindow::MainWindow(Dialogs &dialogs, Journal *journal, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), messages_(dialogs, this, [this] { return polish(); }),
      journal_(
          journal, log_, [this] { return usedCallEdit->text(); }, messages_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::MainCaption));
    setFont(look::windowFont());
    // The designed window, and to its right the panel of the call data.
    look::placeWindow(this, 190, 106, 619 + CallDataPanelWidth, 464);
    createControls();
    entry_ = std::make_unique<ReportEntry>(ReportEntry::Fields{bandBox, modeBox, dateEdit, timeEdit,
                                                               minuteArrows, call1Edit, call2Edit,
                                                               reportEdit, numberEdit},
                                           state, messages_);
    connectControls();
    connectLogCheck();
    setTabOrder();
    showStartValues();
}

MainWindow::~MainWindow()
{
    // The filters set in connectControls are taken off first, so an event reaching these children
    // while the window is torn down no longer comes to eventFilter, which uses the panel and the
    // log list.
    for (QWidget *watched : {static_cast<QWidget *>(logView), static_cast<QWidget *>(call1Edit),
                             static_cast<QWidget *>(call2Edit)})
        watched->removeEventFilter(this);
}

void MainWindow::setCallData(std::shared_ptr<const CallData> data)
{
    // The check window exists only once F7 has opened it. openLogCheck gives a new one the panel's
    // data, so the data reaches it whichever comes first.
    if (logCheck_)
        logCheck_->setCallData(data);
    // The data is moved only after the check window has taken its own copy of the pointer.
    callDataPanel->setCallData(std::move(data));
}

bool MainWindow::polish() const
{
    // The checked Polish button is the one language flag that every text reads; English is simply
    // that button unchecked.
    return polishButton->isChecked();
}

void MainWindow::createControls()
{
    // The frames first: they frame the fields that lie over them and must stay beneath. The
    // "Call" label lies under the Call 1 frame, which covers it, as the layout was drawn.
    callLabel = makeLabel(this, "Label6", 16, 112);
    call1Frame = named(new QGroupBox(this), "GroupBox1");
    call1Frame->setGeometry(16, 112, 121, 65);
    // Filling its background is what lets the frame cover the Call label that lies beneath it.
    call1Frame->setAutoFillBackground(true);
    call2Frame = named(new QGroupBox(this), "GroupBox2");
    call2Frame->setGeometry(144, 112, 276, 65);
    numberLabel = makeLabel(call2Frame, "Label8", 115, 16);
    reportLabel = makeLabel(call2Frame, "Label9", 196, 16);

    usedCallEdit = makeEdit(this, "Edit1", 16, 24, 121);
    usedCallEdit->setUpperCase(true);
    QFont callFont = font();
    callFont.setBold(true);
    usedCallEdit->setFont(callFont);
    QPalette callPalette = usedCallEdit->palette();
    callPalette.setColor(QPalette::Text, look::navy());
    usedCallEdit->setPalette(callPalette);

    headerButton = makeButton(this, "Button1", 160, 16, 153, 33);

    logView = named(new LogView(this), "ListBox1");
    logView->setGeometry(16, 200, 577, 177);
    logView->setFont(look::logFont());
    // A fixed height of 14 pixels, so the view never measures rows from the font.
    logView->setRowHeight(14);
    logView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    logView->setSelectionMode(QAbstractItemView::SingleSelection);
    logView->setModel(log_.model());
    // The view shares the log's own selection model, so log_.select, selectedRow and the list on
    // screen all agree on one selection.
    logView->setSelectionModel(log_.selectionModel());

    bandBox = named(new EntryComboBox(this), "ComboBox1");
    bandBox->setGeometry(152, 80, 73, 21);
    bandBox->addItems(bandItems());

    dateEdit = makeEdit(this, "Edit2", 16, 80, 121);
    timeEdit = makeEdit(this, "Edit3", 328, 80, 73);
    call1Edit = makeEdit(this, "Edit4", 24, 144, 105);
    call1Edit->setUpperCase(true);
    call2Edit = makeEdit(this, "Edit9", 152, 144, 100);
    call2Edit->setUpperCase(true);
    reportEdit = makeEdit(this, "Edit5", 336, 144, 73);
    reportEdit->setUpperCase(true);
    numberEdit = makeEdit(this, "Edit6", 258, 144, 73);
    numberEdit->setUpperCase(true);

    addButton = makeButton(this, "Button4", 432, 72, 81, 103);

    modeBox = named(new EntryComboBox(this), "ComboBox2");
    modeBox->setGeometry(240, 80, 73, 21);
    modeBox->addItems(modeItems());

    minuteArrows = named(new UpDown(this), "UpDown1");
    minuteArrows->setGeometry(400, 80, 16, 24);
    minuteArrows->setRange(MinuteCounterMin, MinuteCounterMax);

    saveButton = makeButton(this, "Button2", 208, 392, 97, 25);
    adifButton = makeButton(this, "Button7", 320, 392, 97, 25);
    infoButton = makeButton(this, "Button3", 432, 392, 73, 25);
    infoButton->setText(QStringLiteral("Info"));
    exitButton = makeButton(this, "Button5", 512, 392, 81, 25);
    loadButton = makeButton(this, "Button6", 96, 392, 89, 25);

    polishButton = named(new QRadioButton(QStringLiteral("Polski"), this), "RadioButton1");
    polishButton->setGeometry(24, 384, 57, 17);
    englishButton = named(new QRadioButton(QStringLiteral("English"), this), "RadioButton2");
    englishButton->setGeometry(24, 400, 57, 17);

    usedCallLabel = makeLabel(this, "Label1", 16, 8);
    bandLabel = makeLabel(this, "Label2", 152, 64);
    modeLabel = makeLabel(this, "Label3", 240, 64);
    dateLabel = makeLabel(this, "Label4", 16, 64);
    timeLabel = makeLabel(this, "Label5", 328, 64);
    logLabel = makeLabel(this, "Label11", 16, 184);

    dupeMark = named(new DupeMark(call1Edit, this), "DupeLabel");
    dupeMark->move(152, 180);

    emblem = named(new QLabel(this), "Image1");
    emblem->setGeometry(536, 24, 57, 145);
    emblem->setScaledContents(true);
    emblem->setPixmap(look::emblem());

    // The panel reads the index of the calls in the log, which is kept up to date as the list
    // changes and announced by logCalls_'s changed signal.
    callDataPanel = new CallDataPanel(logCalls_.index(), this);
    // At x 611 and width 232 the panel ends 16 pixels short of the widened window's 859.
    callDataPanel->setGeometry(611, 8, CallDataPanelWidth - 8, 421);
}

void MainWindow::connectControls()
{
    // Leaving the used call field with a call typed and no header given asks for the header dialog
    // for that call. offerHeaderForUsedCall returns true in every case.
    usedCallEdit->setExitReaction([this] { return offerHeaderForUsedCall(); });
    // The window filters the list's keys, so Delete and Enter are taken in logKeyPress before the
    // view sees them.
    logView->installEventFilter(this);
    connect(logView, &LogView::doubleClicked, this,
            [this](const QModelIndex &index) { takeBackReport(index.row()); });
    // The entry's own request to add and the Add button both end in addReport.
    connect(entry_.get(), &ReportEntry::addRequested, this, &MainWindow::addReport);
    // The dupe mark follows Call 1 as it is typed, and the band and the mode.
    connect(call1Edit, &QLineEdit::textChanged, this, &MainWindow::updateDupeMark);
    for (EntryComboBox *box : {bandBox, modeBox})
        connect(box, &EntryComboBox::valueChanged, this, &MainWindow::updateDupeMark);
    // The panel follows each call as it is typed, and the call field being typed in.
    connect(call1Edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        callDataPanel->showCall(CallDataPanel::Field::Call1, text);
    });
    connect(call2Edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        callDataPanel->showCall(CallDataPanel::Field::Call2, text);
    });
    // These filters pass focus-in on, so the panel follows the call field the user is in.
    call1Edit->installEventFilter(this);
    call2Edit->installEventFilter(this);
    connect(&logCalls_, &LogCallsOfList::changed, callDataPanel, &CallDataPanel::logChanged);

    connect(headerButton, &QPushButton::clicked, this, &MainWindow::openHeaderDialog);
    connect(saveButton, &QPushButton::clicked, this, &MainWindow::saveLog);
    connect(infoButton, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(addButton, &QPushButton::clicked, this, &MainWindow::addReport);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::exitProgram);
    connect(loadButton, &QPushButton::clicked, this, &MainWindow::loadLog);
    connect(adifButton, &QPushButton::clicked, this, &MainWindow::exportAdif);
    // Only a click that makes a button the checked one switches the language.
    for (QRadioButton *language : {polishButton, englishButton}) {
        connect(language, &QRadioButton::toggled, this, [this](bool checked) {
            // A switch emits toggled on both buttons, one false and one true. Acting only on true
            // applies the language once.
            if (checked)
                applyLanguage();
        });
    }
}

void MainWindow::setTabOrder()
{
    // The designed order, then the panel of the call data.
    const QList<QWidget *> order{usedCallEdit, headerButton, logView,      bandBox,      dateEdit,
                                 timeEdit,     call1Edit,    call2Edit,    reportEdit,   numberEdit,
                                 addButton,    modeBox,      saveButton,   adifButton,   infoButton,
                                 exitButton,   loadButton,   polishButton, englishButton};
    // Links each control to the next: 19 controls give 18 links.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
    QWidget::setTabOrder(englishButton, callDataPanel->partialList);
    QWidget::setTabOrder(callDataPanel->partialList, callDataPanel->checkLogButton);
}

void MainWindow::showStartValues()
{
    state.headerGiven = false;
    usedCallEdit->clear();
    entry_->showStartValues();
    usedCallEdit->setReadOnly(false);
    polishButton->setChecked(true);
    state.logUnsaved = false;
    // setChecked emits toggled only when Polish was not already checked. The language is applied
    // here too, so it also happens when it was.
    applyLanguage();
}

void MainWindow::applyLanguage()
{
    const bool pl = polish();
    call1Frame->setTitle(texts::Call1Caption.in(pl));
    call2Frame->setTitle(texts::Call2Caption.in(pl));
    usedCallLabel->setText(texts::UsedCallLabel.in(pl));
    bandLabel->setText(texts::BandLabel.in(pl));
    modeLabel->setText(texts::ModeLabel.in(pl));
    dateLabel->setText(texts::DateLabel.in(pl));
    timeLabel->setText(texts::TimeLabel.in(pl));
    callLabel->setText(texts::CallLabel.in(pl));
    numberLabel->setText(texts::NumberLabel.in(pl));
    reportLabel->setText(texts::ReportLabel.in(pl));
    logLabel->setText(texts::LogLabel.in(pl));
    headerButton->setText(texts::HeaderButton.in(pl));
    saveButton->setText(texts::SaveButton.in(pl));
    // The Add button reads Replace while a correction is under way, so switching language
    // mid-correction keeps the right word.
    addButton->setText((correction_.active() ? texts::ReplaceButton : texts::AddButton).in(pl));
    exitButton->setText(texts::ExitButton.in(pl));
    loadButton->setText(texts::LoadButton.in(pl));
    loadButton->setToolTip(texts::LoadButtonHint.in(pl));
    adifButton->setText(texts::AdifButton.in(pl));
    // The labels are sized again to fit their new text, whose length differs between the two
    // languages.
    for (QLabel *label : {usedCallLabel, bandLabel, modeLabel, dateLabel, timeLabel, callLabel,
                          numberLabel, reportLabel, logLabel})
        label->adjustSize();
    callDataPanel->applyLanguage(pl);
    applyAccessibleNames(pl);
    // The dupe mark's text is in the window's language too, so it is built again.
    updateDupeMark();
    update();
}

void MainWindow::applyAccessibleNames(bool polish)
{
    nameAfterLabels({{usedCallEdit, usedCallLabel},
                     {bandBox, bandLabel},
                     {modeBox, modeLabel},
                     {dateEdit, dateLabel},
                     {timeEdit, timeLabel},
                     {numberEdit, numberLabel},
                     {reportEdit, reportLabel},
                     {logView, logLabel}});
    // The calls are named by the groups that frame them; the "Call" label lies hidden.
    call1Edit->setAccessibleName(nameFromLabel(call1Frame->title()));
    call2Edit->setAccessibleName(nameFromLabel(call2Frame->title()));
    // The arrows take their names from the language passed in, not from labels.
    minuteArrows->setArrowNames(texts::MinuteLater.in(polish), texts::MinuteEarlier.in(polish));
}

// --- Header -------------------------------------------------------------------------------

void MainWindow::openHeaderDialog()
{
    // Once a header is given, whether through the dialog, a load or a recovery, the button refuses
    // to give another.
    if (state.headerGiven) {
        dialogs_.message(this, Dialogs::Icon::Error, texts::HeaderRefusalCaption.in(polish()),
                         texts::HeaderRefusal.in(polish()));
        return;
    }
    // The window only asks for the dialog, by signal, and shows nothing itself.
    Q_EMIT headerDialogRequested();
}

bool MainWindow::offerHeaderForUsedCall()
{
    // With a header already given or no call typed, nothing is asked; true either way.
    if (state.headerGiven || usedCallEdit->text().isEmpty())
        return true;
    Q_EMIT headerDialogRequestedFor(usedCallEdit->text());
    return true;
}

void MainWindow::acceptHeader(const QString &call, const QStringList &headerLines)
{
    usedCallEdit->setText(call);
    // The header lines go into the list before the flags change, and journal_ gets the same lines
    // in one call.
    for (const QString &line : headerLines)
        log_.append(line);
    state.headerGiven = true;
    state.logUnsaved = true;
    journal_.appended(headerLines);
    // The used call is locked once a header names it.
    usedCallEdit->setReadOnly(true);
    activateWindow();
    call1Edit->setFocus();
}

// --- Add ----------------------------------------------------------------------------------

void MainWindow::addReport()
{
    if (!state.headerGiven) {
        messages_.error(texts::NoHeader);
        return;
    }
    // Both calls are required; the other fields are taken as they stand.
    if (call1Edit->text().isEmpty() || call2Edit->text().isEmpty()) {
        messages_.error(texts::NoCall);
        return;
    }
    // The line is built before deciding, so a replacement and a new report come from the same
    // builder.
    const QString line = buildQsoLine(entry_->values());
    if (correction_.active()) {
        replaceCorrectedReport(line);
        return;
    }
    log_.append(line);
    state.logUnsaved = true;
    journal_.appended({line});
    entry_->clearCallsAndNumber();
    call1Edit->setFocus();
    // The new line is the last one, and it becomes the selected line.
    log_.select(log_.count() - 1);
}

// --- Correcting and deleting a report where it stands -------------------------------------
//
// The QSO line builder stays the only maker of QSO lines and the column map the only reader: a
// line is taken back through entryFromQsoLine, which refuses any line it could not build again
// exactly.

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning logKeyPress's answer swallows Delete and Enter; every other key goes on to the
    // list.
    if (watched == logView && event->type() == QEvent::KeyPress)
        return logKeyPress(*static_cast<QKeyEvent *>(event));
    // Focus-in is watched but not swallowed: it falls through to the base filter below.
    if (event->type() == QEvent::FocusIn && (watched == call1Edit || watched == call2Edit))
        callDataPanel->follow(watched == call1Edit ? CallDataPanel::Field::Call1
                                                   : CallDataPanel::Field::Call2);
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::logKeyPress(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Delete:
        deleteSelectedReport();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // takeBackReport beeps for a row below 0 or for a line that is not a QSO line.
        takeBackReport(log_.selectedRow());
        return true;
    default:
        return false;
    }
}

// Esc reaches the window when the field that had it does nothing with it.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc ends a correction and leaves the line as it was; with no correction it goes on to
    // QWidget.
    if (event->key() == Qt::Key_Escape && correction_.active()) {
        dropCorrection();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::takeBackReport(int row)
{
    const QString line = log_.at(row);
    // Only QSO lines are taken back: a header line, or no selected row, only beeps.
    if (row < 0 || !isQsoLine(line)) {
        messages_.beep();
        return;
    }
    const std::optional<QsoEntry> entry = entryFromQsoLine(line);
    // A line that entryFromQsoLine could not build again exactly is refused with a message rather
    // than shown altered.
    if (!entry) {
        messages_.error(texts::CannotCorrect);
        return;
    }
    // The correction keeps the row's model index and the entry's state from before, and
    // endCorrection gives that state back to the fields.
    correction_.begin(log_.model()->index(row), entry_->state());
    entry_->show(*entry);
    addButton->setText(texts::ReplaceButton.in(polish()));
    call1Edit->setFocus();
    // The dupe search now leaves out the line under correction, because its row is passed to
    // firstDupeRow.
    updateDupeMark();
}

void MainWindow::replaceCorrectedReport(const QString &line)
{
    const int row = correction_.row();
    log_.replaceAt(row, line);
    state.logUnsaved = true;
    journal_.replaced(row);
    endCorrection();
    // endCorrection put the focus in Call 1, and the corrected line is selected again in the list.
    log_.select(row);
}

void MainWindow::dropCorrection()
{
    // Does nothing when no correction is under way, so load, exit and close can call it every
    // time.
    if (correction_.active())
        endCorrection();
}

void MainWindow::endCorrection()
{
    // correction_.end hands back the fields' state from before the take-back, so the entry goes on
    // where it was.
    entry_->setState(correction_.end());
    addButton->setText(texts::AddButton.in(polish()));
    call1Edit->setFocus();
    updateDupeMark();
}

void MainWindow::deleteSelectedReport()
{
    const int row = log_.selectedRow();
    const QString line = log_.at(row);
    if (row < 0 || !isQsoLine(line)) {
        messages_.beep();
        return;
    }
    // The question names the line, and any answer but Yes leaves the log alone.
    if (messages_.question(texts::DeleteQuestion.in(polish()).arg(line)) != Dialogs::Answer::Yes)
        return;
    // Deleting the line under correction ends the correction while its row still exists.
    if (correction_.row() == row)
        endCorrection();
    log_.removeAt(row);
    state.logUnsaved = true;
    journal_.removed(row);
    // The selection stays on the same row, now the next line, or moves to the new last line.
    // Deleting row 9 of 10 leaves 9 lines, and min(9, 8) selects row 8.
    if (log_.count() > 0)
        log_.select(std::min(row, log_.count() - 1));
    logView->setFocus();
    // The rows below moved up, so the row number the dupe mark shows can change.
    updateDupeMark();
}

void MainWindow::updateDupeMark()
{
    const QString call = call1Edit->text();
    // No call means no dupe. The row under correction is left out of the search, so a line being
    // corrected is not its own dupe.
    const int row = call.isEmpty() ? -1
                                   : log_.firstDupeRow(call, bandBox->itemIndex(),
                                                       modeBox->itemIndex(), correction_.row());
    // Rows are shown counted from 1: a dupe at row 0 reads as 1.
    dupeMark->setMark(row < 0 ? QString() : texts::Dupe.in(polish()).arg(row + 1));
}

// --- Save, Load, Exit, closing ------------------------------------------------------------

bool MainWindow::saveLogToFile()
{
    if (!state.headerGiven) {
        messages_.error(texts::NoHeader);
        return false;
    }
    const std::optional<QString> fileName =
        dialogs_.saveFileName(this, {proposedFileName(usedCallEdit->text(), QStringLiteral(".cbr")),
                                     texts::CabrilloSaveFilter.in(polish()), 1});
    // A cancelled file dialog saves nothing and returns false, which makes offerToSave stop a
    // load, an exit or a close.
    if (!fileName)
        return false;

    const QStringList lines = linesForSave(log_.lines());
    const SaveOutcome outcome = writeLinesAtomically(*fileName, lines);
    if (outcome.kind == SaveOutcome::Saved) {
        // The list now shows what the file holds: one "END-OF-LOG:" line, at its end. Taken
        // out and put back rather than the list set anew, so the selection and the view stay.
        log_.removeAll(EndOfLog);
        log_.append(EndOfLog);
        state.logUnsaved = false;
        journal_.saved(*fileName);
    }
    // The outcome is reported whether the write worked or not, and the answer is what
    // saveLogToFile returns.
    return reportSave(dialogs_, this, polish(), *fileName, outcome, texts::CabrilloSaved);
}

void MainWindow::saveLog()
{
    saveLogToFile();
}

bool MainWindow::offerToSave(const Text &question)
{
    // A log with nothing unsaved goes on without a question.
    if (!state.logUnsaved)
        return true;
    // Yes saves and goes on only if the save worked, and No goes on without saving. Any other
    // answer stops what asked.
    switch (messages_.question(question.in(polish()))) {
    case Dialogs::Answer::Yes:
        return saveLogToFile();
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::loadLog()
{
    // Unsaved reports are never dropped silently: the same question as Exit comes first.
    if (!offerToSave(texts::ExitQuestion))
        return;
    const std::optional<QString> fileName =
        dialogs_.openFileName(this, {QString(), QString::fromUtf8(texts::CabrilloOpenFilter), 1});
    // A cancelled open dialog leaves the log as it was.
    if (fileName)
        loadFile(*fileName);
}

void MainWindow::openFile(const QString &fileName)
{
    // A file named from outside the window gets the same offer to save first.
    if (offerToSave(texts::ExitQuestion))
        loadFile(fileName);
}

void MainWindow::loadFile(const QString &fileName)
{
    const LoadOutcome loaded = readCabrillo(fileName);
    // A file over the line limit is refused before the list is touched; the message gives the
    // limit as a grouped number.
    if (loaded.tooLarge) {
        messages_.error(texts::TooLargeToLoad.in(polish()).arg(
            fileName, texts::groupedNumber(logLimits.lines, polish())));
        return;
    }
    if (!loaded.ok) {
        messages_.error(texts::CannotRead.in(polish()).arg(fileName, loaded.error));
        return;
    }
    takeLoadedLog(loaded, fileName);
}

void MainWindow::takeLoadedLog(const LoadOutcome &loaded, const QString &fileName)
{
    // The line under correction is gone with the log it stood in.
    dropCorrection();
    log_.replaceAll(loaded.lines);
    // A loaded log counts as having its header, so the header button refuses and leaving the used
    // call field asks nothing.
    state.headerGiven = true;
    // The list now equals the file.
    state.logUnsaved = false;
    // journal_.dropped is called whenever the list is given up or equals a file: after a load, an
    // exit or a close.
    journal_.dropped();
    if (log_.count() > 0)
        log_.select(log_.count() - 1);
    // When the file gives values to go on from, the entry fields are filled from them.
    if (loaded.restore)
        entry_->restoreFrom(*loaded.restore);
    // The used call is taken from the file's name, not from the file's lines.
    usedCallEdit->setText(callFromFileName(fileName));
    call1Edit->setFocus();
}

void MainWindow::exitProgram()
{
    if (!offerToSave(texts::ExitQuestion))
        return;
    // Only once the save offer is accepted are the correction ended and the journal dropped; a
    // refusal keeps everything.
    dropCorrection();
    journal_.dropped();
    Q_EMIT exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the save offer is refused.
    if (!offerToSave(texts::CloseQuestion)) {
        event->ignore();
        return;
    }
    dropCorrection();
    journal_.dropped();
    event->accept();
    Q_EMIT exitRequested();
}

// --- Recovery, help and ADIF --------------------------------------------------------------

void MainWindow::offerRecovery()
{
    offerJournalsOfEarlierRuns(
        journal_, messages_,
        [this](const QStringList &lines, const QString &call) { takeRecoveredLog(lines, call); });
}

void MainWindow::takeRecoveredLog(const QStringList &lines, const QString &call)
{
    // Unlike a load, a recovered log counts as unsaved, so a save is offered before it is replaced
    // or the program ends.
    log_.replaceAll(lines);
    state.headerGiven = true;
    state.logUnsaved = true;
    usedCallEdit->setText(call);
    // The used call is locked, as after the header dialog.
    usedCallEdit->setReadOnly(true);
    if (log_.count() > 0) {
        log_.select(log_.count() - 1);
        // The entry fields go on from the last line, when that line gives values.
        if (const std::optional<RestoreValues> values =
                restoreFromLastLine(log_.lines().constLast()))
            entry_->restoreFrom(*values);
    }
    call1Edit->setFocus();
}

void MainWindow::showHelp()
{
    dialogs_.message(this, Dialogs::Icon::Information, texts::HelpCaption.in(polish()),
                     texts::Help.in(polish()));
}

void MainWindow::exportAdif()
{
    if (!state.headerGiven) {
        messages_.error(texts::NoHeader);
        return;
    }
    // The window hides while the export, asked for with the used call, is carried out elsewhere.
    hide();
    Q_EMIT adifExportRequested(usedCallEdit->text());
}

// --- The log check (F7) ----------------------------------------------------------------------

void MainWindow::connectLogCheck()
{
    // F7 from whichever control has the focus; no control of the window uses the key itself.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F7), this);
    shortcut->setObjectName(QStringLiteral("LogCheckShortcut"));
    connect(shortcut, &QShortcut::activated, this, &MainWindow::openLogCheck);
    // The panel's button opens the same window as F7.
    connect(callDataPanel, &CallDataPanel::logCheckRequested, this, &MainWindow::openLogCheck);
}

void MainWindow::openLogCheck()
{
    // The window is made on first use and kept, so later openings show the same window.
    if (!logCheck_) {
        logCheck_ = std::make_unique<LogCheckWindow>(*this);
        // The panel holds the data once it is read; the window asks the same.
        logCheck_->setCallData(callDataPanel->callData());
    }
    logCheck_->showInFront();
}

} // namespace zorv
