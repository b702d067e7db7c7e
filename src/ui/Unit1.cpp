/*
 * Main entry window: fixed-position fields for the used call, date, time, band, mode and each
 * heard report, over a list that shows the log. Key presses in the entry fields go through
 * eventFilter, which runs the Alt+B and Alt+M shortcuts, the PgUp and PgDn time steps, and the
 * Enter chain that ends in Add. Adding, loading, saving and accepting a header change log_ and the
 * HeaderSet and LogUnsaved flags, and tell the journal through journalAppended, journalSaved and
 * journalDropped. Every text is fetched anew from polish(); jezyk rewrites the captions after a
 * switch.
 */
#include "ui/Unit1.h"

#include "cabrillo/FileNames.h"
#include "entry/FieldCheck.h"
#include "entry/TimeStep.h"
#include "log/Bands.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/LogView.h"
#include "ui/SaveReport.h"
#include "ui/Texts.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace zorv {

namespace {

// Return and keypad Enter both count. With Ctrl or Alt held they do not, so those combinations
// stay with the field.
bool isEnter(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Alt alone among Shift, Ctrl, Alt and Meta: a right Alt that arrives as Ctrl+Alt, or Alt
// with Shift, is no shortcut.
bool altAlone(Qt::KeyboardModifiers modifiers)
{
    // Bits such as the keypad modifier are masked off first. Alt+Shift leaves Alt|Shift, which is
    // not Alt alone.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::AltModifier;
}

} // namespace

// The controls must exist before connectControls and setTabOrder reach them. FormCreate runs last,
// to put in the start values and the captions.
TForm1::TForm1(Dialogs &dialogs, Journal *journal, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), journal_(journal)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::MainCaption));
    setFont(look::windowFont());
    look::placeWindow(this, 190, 106, 619, 464);
    createControls();
    connectControls();
    setTabOrder();
    FormCreate();
}

// Takes the filter off the same five widgets that connectControls put it on.
TForm1::~TForm1()
{
    for (QWidget *field : {static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit9),
                           static_cast<QWidget *>(Edit6), static_cast<QWidget *>(Edit5),
                           static_cast<QWidget *>(ListBox1)})
        field->removeEventFilter(this);
}

// Button1Click, Edit1Exit and Button7Click call through these pointers, so both are set before the
// window takes input.
void TForm1::setDialogWindows(TForm2 *headerDialog, TForm3 *adifDialog)
{
    headerDialog_ = headerDialog;
    adifDialog_ = adifDialog;
}

// Read from the radio button each time, never stored: with RadioButton2 checked this is false and
// every text is English.
bool TForm1::polish() const
{
    return RadioButton1->isChecked();
}

void TForm1::createControls()
{
    // Group boxes first: they frame the fields that lie over them and must stay beneath.
    // Label6 lies under GroupBox1, which covers it, as the layout was drawn.
    Label6 = makeLabel(this, "Label6", 16, 112);
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(16, 112, 121, 65);
    GroupBox1->setAutoFillBackground(true);
    GroupBox2 = named(new QGroupBox(this), "GroupBox2");
    GroupBox2->setGeometry(144, 112, 276, 65);
    Label8 = makeLabel(GroupBox2, "Label8", 115, 16);
    Label9 = makeLabel(GroupBox2, "Label9", 196, 16);

    // Edit1 holds the used call. acceptHeader makes it read-only and FormCreate makes it editable
    // again.
    Edit1 = makeEdit(this, "Edit1", 16, 24, 121);
    Edit1->setUpperCase(true);
    QFont callFont = font();
    callFont.setBold(true);
    Edit1->setFont(callFont);
    QPalette callPalette = Edit1->palette();
    callPalette.setColor(QPalette::Text, look::navy());
    Edit1->setPalette(callPalette);

    Button1 = makeButton(this, "Button1", 160, 16, 153, 33);

    ListBox1 = named(new LogView(this), "ListBox1");
    ListBox1->setGeometry(16, 200, 577, 177);
    ListBox1->setFont(look::logFont());
    ListBox1->setRowHeight(14);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list shows log_'s own model and selection, so log_.append and log_.select show up here
    // without copying.
    ListBox1->setModel(log_.model());
    ListBox1->setSelectionModel(log_.selectionModel());

    ComboBox1 = named(new EntryComboBox(this), "ComboBox1");
    ComboBox1->setGeometry(152, 80, 73, 21);
    ComboBox1->addItems(bandItems());

    Edit2 = makeEdit(this, "Edit2", 16, 80, 121);
    Edit3 = makeEdit(this, "Edit3", 328, 80, 73);
    Edit4 = makeEdit(this, "Edit4", 24, 144, 105);
    Edit4->setUpperCase(true);
    Edit9 = makeEdit(this, "Edit9", 152, 144, 100);
    Edit9->setUpperCase(true);
    Edit5 = makeEdit(this, "Edit5", 336, 144, 73);
    Edit5->setUpperCase(true);
    Edit6 = makeEdit(this, "Edit6", 258, 144, 73);
    Edit6->setUpperCase(true);

    Button4 = makeButton(this, "Button4", 432, 72, 81, 103);

    ComboBox2 = named(new EntryComboBox(this), "ComboBox2");
    ComboBox2->setGeometry(240, 80, 73, 21);
    ComboBox2->addItems(modeItems());

    UpDown1 = named(new UpDown(this), "UpDown1");
    UpDown1->setGeometry(400, 80, 16, 24);
    UpDown1->setRange(MinuteCounterMin, MinuteCounterMax);

    Button2 = makeButton(this, "Button2", 208, 392, 97, 25);
    Button7 = makeButton(this, "Button7", 320, 392, 97, 25);
    Button3 = makeButton(this, "Button3", 432, 392, 73, 25);
    Button3->setText(QStringLiteral("Info"));
    Button5 = makeButton(this, "Button5", 512, 392, 81, 25);
    Button6 = makeButton(this, "Button6", 96, 392, 89, 25);

    RadioButton1 = named(new QRadioButton(QStringLiteral("Polski"), this), "RadioButton1");
    RadioButton1->setGeometry(24, 384, 57, 17);
    RadioButton2 = named(new QRadioButton(QStringLiteral("English"), this), "RadioButton2");
    RadioButton2->setGeometry(24, 400, 57, 17);

    Label1 = makeLabel(this, "Label1", 16, 8);
    Label2 = makeLabel(this, "Label2", 152, 64);
    Label3 = makeLabel(this, "Label3", 240, 64);
    Label4 = makeLabel(this, "Label4", 16, 64);
    Label5 = makeLabel(this, "Label5", 328, 64);
    Label11 = makeLabel(this, "Label11", 16, 184);

    // Refreshed by updateDupeLabel on each change of Call 1, band or mode, and at each language
    // switch.
    DupeLabel = makeLabel(this, "DupeLabel", 152, 180);
    QPalette dupePalette = DupeLabel->palette();
    dupePalette.setColor(QPalette::WindowText, Qt::red);
    DupeLabel->setPalette(dupePalette);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setGeometry(536, 24, 57, 145);
    Image1->setScaledContents(true);
    Image1->setPixmap(look::emblem());
}

void TForm1::connectControls()
{
    // Each reaction returns whether the focus may leave. Edit2Exit and Edit3Exit return false on a
    // bad date or time and put the focus back.
    Edit1->setExitReaction([this] { return Edit1Exit(); });
    Edit2->setExitReaction([this] { return Edit2Exit(); });
    Edit3->setExitReaction([this] { return Edit3Exit(); });
    Edit6->setExitReaction([this] { return Edit6Exit(); });
    // Key presses in Call 1, Call 2, number, report and the list come to eventFilter. The report
    // field and the list have their own handlers there.
    for (QWidget *field : {static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit9),
                           static_cast<QWidget *>(Edit6), static_cast<QWidget *>(Edit5),
                           static_cast<QWidget *>(ListBox1)})
        field->installEventFilter(this);
    connect(ListBox1, &LogView::doubleClicked, this,
            [this](const QModelIndex &index) { takeBackReport(index.row()); });
    // The dupe mark follows Call 1 as it is typed, and the band and the mode.
    connect(Edit4, &QLineEdit::textChanged, this, &TForm1::updateDupeLabel);
    for (EntryComboBox *box : {ComboBox1, ComboBox2})
        connect(box, &EntryComboBox::valueChanged, this, &TForm1::updateDupeLabel);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    // The Alt+M shortcut sets the index and then calls ComboBox2Change itself.
    connect(ComboBox2, &EntryComboBox::userChanged, this, &TForm1::ComboBox2Change);
    connect(UpDown1, &UpDown::clicked, this, &TForm1::UpDown1Click);
    // Only a click that makes a button the checked one switches the language.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton2Click();
    });
}

void TForm1::setTabOrder()
{
    // Each widget is chained to the next, so Tab runs down this list and Shift+Tab back up it.
    const QList<QWidget *> order{Edit1,   Button1,   ListBox1,     ComboBox1,   Edit2,
                                 Edit3,   Edit4,     Edit9,        Edit5,       Edit6,
                                 Button4, ComboBox2, Button2,      Button7,     Button3,
                                 Button5, Button6,   RadioButton1, RadioButton2};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

// Puts every field to its start value. The jezyk call at the end sets the captions even when
// RadioButton1 was already checked and no toggle fires.
void TForm1::FormCreate()
{
    state.HeaderSet = false;
    Edit1->clear();
    setReport(reportDefaultForMode(PhoneMode));
    ComboBox1->setItemIndex(DefaultBandIndex);
    ComboBox2->setItemIndex(PhoneMode);
    Edit9->clear();
    Edit3->setText(QStringLiteral("15:00"));
    Edit4->clear();
    Edit6->clear();
    Edit2->setText(QStringLiteral("2003-04-05"));
    Edit1->setReadOnly(false);
    UpDown1->setPosition(0);
    RadioButton1->setChecked(true);
    state.LogUnsaved = false;
    jezyk();
}

// Rewrites each caption from polish(); Button4 reads Replace while a correction is open.
// adjustSize lets the labels fit the new text's width, and updateDupeLabel redoes the dupe mark in
// the new language.
void TForm1::jezyk()
{
    const bool pl = polish();
    GroupBox1->setTitle(texts::GroupBox1.in(pl));
    GroupBox2->setTitle(texts::GroupBox2.in(pl));
    Label1->setText(texts::Label1.in(pl));
    Label2->setText(texts::Label2.in(pl));
    Label3->setText(texts::Label3.in(pl));
    Label4->setText(texts::Label4.in(pl));
    Label5->setText(texts::Label5.in(pl));
    Label6->setText(texts::Label6.in(pl));
    Label8->setText(texts::Label8.in(pl));
    Label9->setText(texts::Label9.in(pl));
    Label11->setText(texts::Label11.in(pl));
    Button1->setText(texts::Button1.in(pl));
    Button2->setText(texts::Button2.in(pl));
    Button4->setText((correction_ ? texts::Button4Replace : texts::Button4).in(pl));
    Button5->setText(texts::Button5.in(pl));
    Button6->setText(texts::Button6.in(pl));
    Button6->setToolTip(texts::Button6Hint.in(pl));
    Button7->setText(texts::Button7.in(pl));
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6, Label8, Label9, Label11})
        l->adjustSize();
    updateDupeLabel();
    update();
}

void TForm1::RadioButton1Click()
{
    jezyk();
}

void TForm1::RadioButton2Click()
{
    jezyk();
}

// Error boxes take their caption in the current language; information boxes take one that reads
// the same in both.
void TForm1::showError(const QString &text)
{
    dialogs_.message(this, Dialogs::Icon::Error, texts::ErrorCaption.in(polish()), text);
}

void TForm1::showInformation(const QString &text)
{
    dialogs_.message(this, Dialogs::Icon::Information, QString::fromUtf8(texts::InformationCaption),
                     text);
}

void TForm1::showStandardError(const QString &text)
{
    dialogs_.message(this, Dialogs::Icon::Error, QString::fromUtf8(texts::ApplicationTitle), text);
}

// --- Header -------------------------------------------------------------------------------

void TForm1::Button1Click()
{
    // Once a header is in the log it cannot be changed here; the refusal text sends the user to
    // edit the saved file instead.
    if (state.HeaderSet) {
        dialogs_.message(this, Dialogs::Icon::Error, texts::HeaderRefusalCaption.in(polish()),
                         texts::HeaderRefusal.in(polish()));
        return;
    }
    headerDialog_->jezyk1();
    headerDialog_->showDialog();
}

// Runs when the header dialog accepts. The header lines go into the log and the journal, the flags
// mark the header set and the log unsaved, Edit1 locks, and the focus moves to Call 1 for the
// first report.
void TForm1::acceptHeader(const QString &call, const QStringList &headerLines)
{
    Edit1->setText(call);
    for (const QString &line : headerLines)
        log_.append(line);
    state.HeaderSet = true;
    state.LogUnsaved = true;
    journalAppended(headerLines);
    Edit1->setReadOnly(true);
    activateWindow();
    Edit4->setFocus();
}

bool TForm1::Edit1Exit()
{
    // Leaving a typed call before any header opens the header dialog with that call filled in. The
    // exit is never blocked.
    if (state.HeaderSet || Edit1->text().isEmpty())
        return true;
    headerDialog_->Edit1->setText(Edit1->text());
    headerDialog_->jezyk1();
    headerDialog_->showDialog();
    return true;
}

// --- Date and time ------------------------------------------------------------------------

bool TForm1::Edit2Exit()
{
    // The date is written back without its blanks even when it is then refused. A bad format and
    // bad values get different messages.
    const FieldCheckResult check = checkDate(Edit2->text());
    if (check.blanksRemoved)
        Edit2->setText(check.text);
    if (check.outcome == FieldCheckOutcome::Accepted)
        return true;
    showError(check.outcome == FieldCheckOutcome::FormatRefused ? texts::DateFormat.in(polish())
                                                                : texts::DateData.in(polish()));
    Edit2->setFocus();
    return false;
}

bool TForm1::Edit3Exit()
{
    const FieldCheckResult check = checkTime(Edit3->text());
    if (check.blanksRemoved)
        Edit3->setText(check.text);
    if (check.outcome == FieldCheckOutcome::Accepted) {
        // An accepted time moves the minute counter to its minute, so the next step starts from
        // the typed time.
        UpDown1->setPosition(check.minute);
        return true;
    }
    showError(check.outcome == FieldCheckOutcome::FormatRefused ? texts::TimeFormat.in(polish())
                                                                : texts::TimeData.in(polish()));
    Edit3->setFocus();
    return false;
}

void TForm1::step(StepDirection direction, StepSource source)
{
    // The counter takes its new value even when a text fails to convert. The date field is written
    // only when the step changed the date.
    const StepResult result =
        stepTime({Edit2->text(), Edit3->text(), UpDown1->position()}, direction, source);
    UpDown1->setPosition(result.counter);
    if (result.failure != StepFailure::None) {
        showStandardError(texts::NotANumber.in(polish()).arg(result.failedText));
        return;
    }
    if (result.date != Edit2->text())
        Edit2->setText(result.date);
    Edit3->setText(result.time);
}

void TForm1::klawisze()
{
    // Both flags come from one key in EntryKeyDown, so at most one step runs.
    if (state.StepUp)
        step(StepDirection::Forward, StepSource::Key);
    if (state.StepDown)
        step(StepDirection::Backward, StepSource::Key);
}

void TForm1::UpDown1Click(UpDown::Button button)
{
    if (Edit3->hasFocus())
        return;
    step(button == UpDown::Button::Up ? StepDirection::Forward : StepDirection::Backward,
         StepSource::Spinner);
}

// --- Entry keys and Add -------------------------------------------------------------------

bool TForm1::EntryKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt+B cycles the band; Alt+M cycles the mode and resets the report for it. Only these two
    // count as handled, so every other key still reaches the field.
    bool shortcut = false;
    if (altAlone(modifiers) && key == Qt::Key_B) {
        ComboBox1->setItemIndex(nextBandIndex(ComboBox1->itemIndex()));
        shortcut = true;
    }
    if (altAlone(modifiers) && key == Qt::Key_M) {
        ComboBox2->setItemIndex(nextModeIndex(ComboBox2->itemIndex()));
        ComboBox2Change();
        shortcut = true;
    }
    // Set from every key, so any key other than PgUp or PgDn clears both flags.
    state.StepUp = key == Qt::Key_PageUp;
    state.StepDown = key == Qt::Key_PageDown;
    klawisze();
    return shortcut;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are looked at. The report field and the list have their own handlers; the
    // other watched fields follow the Enter chain.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (watched == Edit5)
        return Edit5KeyPress(key);
    if (watched == ListBox1)
        return ListBox1KeyPress(key);
    return chainFieldKeyPress(watched, key);
}

bool TForm1::Edit5KeyPress(const QKeyEvent &key)
{
    // The report takes no letters; only typed characters are filtered, as with the keys that
    // reach the field.
    const QString text = key.text();
    // A single typed character that the report does not take is beeped and eaten. Ctrl or Alt
    // combinations and multi-character text pass through.
    const bool typed = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && text.size() == 1 && isSwallowedByReport(text.at(0))) {
        dialogs_.beep();
        return true;
    }
    return false;
}

bool TForm1::chainFieldKeyPress(QObject *field, const QKeyEvent &key)
{
    // Shortcuts are checked before Enter, and a handled shortcut is eaten.
    if (EntryKeyDown(key.key(), key.modifiers()))
        return true;
    if (!isEnter(&key))
        return false;
    // Enter moves along the chain Call 1, Call 2, number; in the number it adds the report.
    if (field == Edit6) {
        // Upper-cased here as Edit6Exit does on leaving, because Enter adds the report without
        // leaving the field.
        Edit6->setText(upperAsciiLetters(Edit6->text()));
        Button4Click();
        return true;
    }
    // Call 1 leads to Call 2, and Call 2 to the number. Enter in any of these fields is eaten even
    // where it moves nothing.
    const std::pair<QObject *, EntryEdit *> chain[] = {{Edit4, Edit9}, {Edit9, Edit6}};
    for (const auto &[from, to] : chain) {
        if (field == from)
            to->setFocus();
    }
    return true;
}

bool TForm1::Edit6Exit()
{
    Edit6->setText(upperAsciiLetters(Edit6->text()));
    return true;
}

void TForm1::ComboBox2Change()
{
    setReport(reportDefaultForMode(ComboBox2->itemIndex()));
}

void TForm1::setReport(const ReportDefault &report)
{
    // Qt cuts a text to the field's maximum length: widen it before the text goes in.
    Edit5->setMaxLength(std::numeric_limits<int>::max());
    Edit5->setText(report.text);
    Edit5->setMaxLength(report.maxLength);
}

QsoEntry TForm1::entryFromFields() const
{
    QsoEntry entry;
    entry.bandIndex = ComboBox1->itemIndex();
    entry.modeIndex = ComboBox2->itemIndex();
    entry.date = Edit2->text();
    entry.time = Edit3->text();
    entry.call1 = Edit4->text();
    entry.call2 = Edit9->text();
    entry.report = Edit5->text();
    entry.number = Edit6->text();
    return entry;
}

void TForm1::Button4Click()
{
    // Add needs a header and both calls. While a report is being corrected, its new line replaces
    // the old one instead of being appended.
    if (!state.HeaderSet) {
        showError(texts::NoHeader.in(polish()));
        return;
    }
    if (Edit4->text().isEmpty() || Edit9->text().isEmpty()) {
        showError(texts::NoCall.in(polish()));
        return;
    }
    const QString line = buildQsoLine(entryFromFields());
    if (correction_) {
        replaceCorrectedReport(line);
        return;
    }
    log_.append(line);
    state.LogUnsaved = true;
    journalAppended({line});
    // After an append the calls and the number clear for the next report. Band, mode, date, time
    // and report stay, and the new last line is selected.
    Edit4->clear();
    Edit6->clear();
    Edit9->clear();
    Edit4->setFocus();
    log_.select(log_.count() - 1);
}

// --- Save, Load, Exit, closing ------------------------------------------------------------

bool TForm1::saveLog()
{
    if (!state.HeaderSet) {
        showError(texts::NoHeader.in(polish()));
        return false;
    }
    const std::optional<QString> fileName =
        dialogs_.saveFileName(this, {proposedFileName(Edit1->text(), QStringLiteral(".cbr")),
                                     texts::CabrilloSaveFilter.in(polish()), 1});
    if (!fileName)
        return false;

    // The list changes only after a successful write, so a refused or failed write leaves the log
    // and the unsaved flag as they were.
    const QStringList lines = linesForSave(log_.lines());
    const SaveOutcome outcome = writeLinesAtomically(*fileName, lines);
    if (outcome.kind == SaveOutcome::Saved) {
        // The list now shows what the file holds: one "END-OF-LOG:" line, at its end. Taken
        // out and put back rather than the list set anew, so the selection and the view stay.
        log_.removeAll(EndOfLog);
        log_.append(EndOfLog);
        state.LogUnsaved = false;
        journalSaved(*fileName);
    }
    // Every outcome reaches the user. The return tells offerToSave whether the log is now on disk.
    return reportSave(dialogs_, this, polish(), *fileName, outcome, texts::CabrilloSaved);
}

void TForm1::Button2Click()
{
    // Any correction in progress is dropped before Save, Load, Exit, close and ADIF.
    dropCorrection();
    saveLog();
}

// True means go on: nothing is unsaved, the answer is No, or it is Yes and the save succeeded. Any
// other answer, or a failed save, returns false and stops the action.
bool TForm1::offerToSave(const Text &question)
{
    if (!state.LogUnsaved)
        return true;
    switch (dialogs_.message(this, Dialogs::Icon::Question, texts::AttentionCaption.in(polish()),
                             question.in(polish()))) {
    case Dialogs::Answer::Yes:
        return saveLog();
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void TForm1::Button6Click()
{
    dropCorrection();
    // Unsaved reports are never dropped silently: the same question as Exit comes first.
    if (!offerToSave(texts::ExitQuestion))
        return;
    const std::optional<QString> fileName =
        dialogs_.openFileName(this, {QString(), QString::fromUtf8(texts::CabrilloOpenFilter), 1});
    if (!fileName)
        return;

    const LoadOutcome loaded = readCabrillo(*fileName);
    if (!loaded.ok) {
        showError(texts::CannotRead.in(polish()).arg(*fileName, loaded.error));
        return;
    }
    takeLoadedLog(loaded, *fileName);
}

// A loaded file counts as having its header and as saved, so the journal is dropped. The used call
// comes from the file name.
void TForm1::takeLoadedLog(const LoadOutcome &loaded, const QString &fileName)
{
    log_.replaceAll(loaded.lines);
    state.HeaderSet = true;
    // The list now equals the file.
    state.LogUnsaved = false;
    journalDropped();
    if (log_.count() > 0)
        log_.select(log_.count() - 1);
    // When the file carries restore values, they set band, mode, date, time and counter.
    if (loaded.restore)
        applyRestore(*loaded.restore);
    Edit1->setText(callFromFileName(fileName));
    Edit4->setFocus();
}

void TForm1::applyRestore(const RestoreValues &values)
{
    // A negative band index leaves the band box as it is.
    if (values.bandIndex >= 0)
        ComboBox1->setItemIndex(values.bandIndex);
    ComboBox2->setItemIndex(values.modeIndex);
    ComboBox2Change();
    Edit2->setText(values.date);
    Edit3->setText(values.time);
    UpDown1->setPosition(values.minute);
}

void TForm1::Button5Click()
{
    dropCorrection();
    if (!offerToSave(texts::ExitQuestion))
        return;
    // The journal is dropped only after the save question let the exit go on.
    journalDropped();
    Q_EMIT exitRequested();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    dropCorrection();
    // Ignoring the close event keeps the window open.
    if (!offerToSave(texts::CloseQuestion)) {
        event->ignore();
        return;
    }
    journalDropped();
    event->accept();
    Q_EMIT exitRequested();
}

// --- Help and ADIF ------------------------------------------------------------------------

void TForm1::Button3Click()
{
    dialogs_.message(this, Dialogs::Icon::Information, texts::HelpCaption.in(polish()),
                     texts::Help.in(polish()));
}

void TForm1::Button7Click()
{
    dropCorrection();
    if (!state.HeaderSet) {
        showError(texts::NoHeader.in(polish()));
        return;
    }
    hide();
    adifDialog_->openFor(Edit1->text());
}

} // namespace zorv
