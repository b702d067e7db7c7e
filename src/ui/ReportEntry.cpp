/*
 * Binds the report entry's controls to their rules. The constructor sets exit reactions on the
 * date, time and number fields, filters key presses in the two call fields, the number and the
 * report, and follows the mode box and the minute arrows. A key press ends in reportKeyPress or
 * chainKeyPress, and chainKeyPress runs entryKeyDown's shortcuts and Page keys before the Enter
 * chain. Time steps go through step, which hands the date, time and minute counter to stepTime and
 * writes its result back. values, state and their setters move whole entries in and out of the
 * fields, and the report always goes through setReport, which sets its text and its length limit
 * together.
 */
#include "ui/ReportEntry.h"

#include "entry/FieldCheck.h"
#include "entry/TimeStep.h"
#include "log/Bands.h"
#include "log/ColumnRange.h"
#include "log/DateTimeFields.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/Messages.h"
#include "ui/Texts.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace zorv {

namespace {

// Return or the keypad's Enter with Shift or Meta allowed but not Ctrl or Alt, so Ctrl+Enter and
// Alt+Enter go on to the field.
bool isEnter(const QKeyEvent &event)
{
    const int key = event.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Alt alone among Shift, Ctrl, Alt and Meta: a right Alt that arrives as Ctrl+Alt, or Alt
// with Shift, is no shortcut.
bool altAlone(Qt::KeyboardModifiers modifiers)
{
    // Keypad and group-switch flags fall outside the mask, so they do not spoil an Alt shortcut.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::AltModifier;
}

} // namespace

ReportEntry::ReportEntry(const Fields &fields, RunState &state, const Messages &messages)
    : fields_(fields), state_(state), messages_(messages)
{
    // checkDate and checkTime return false for a refused text; upperCaseNumber returns true every
    // time.
    fields_.dateEdit->setExitReaction([this] { return checkDate(); });
    fields_.timeEdit->setExitReaction([this] { return checkTime(); });
    fields_.numberEdit->setExitReaction([this] { return upperCaseNumber(); });
    // The report field is filtered too, but eventFilter sends its keys to reportKeyPress instead
    // of the Enter chain.
    for (QObject *field :
         {fields_.call1Edit, fields_.call2Edit, fields_.numberEdit, fields_.reportEdit})
        field->installEventFilter(this);
    connect(fields_.modeBox, &EntryComboBox::userChanged, this, &ReportEntry::setReportForMode);
    connect(fields_.minuteArrows, &UpDown::clicked, this, &ReportEntry::stepTimeByArrow);
}

ReportEntry::~ReportEntry()
{
    // Each field pointer is used here, so the fields must still exist when this object is
    // destroyed.
    for (QObject *field :
         {fields_.call1Edit, fields_.call2Edit, fields_.numberEdit, fields_.reportEdit})
        field->removeEventFilter(this);
}

void ReportEntry::showStartValues()
{
    // The report gets the phone mode's default text and length, matching the mode box set just
    // below.
    setReport(reportDefaultForMode(PhoneMode));
    fields_.bandBox->setItemIndex(DefaultBandIndex);
    fields_.modeBox->setItemIndex(PhoneMode);
    fields_.call2Edit->clear();
    fields_.timeEdit->setText(QStringLiteral("15:00"));
    fields_.call1Edit->clear();
    fields_.numberEdit->clear();
    fields_.dateEdit->setText(QStringLiteral("2003-04-05"));
    // The minute counter starts at zero, not at the minute the time field shows.
    fields_.minuteArrows->setPosition(0);
}

QsoEntry ReportEntry::values() const
{
    QsoEntry entry;
    entry.bandIndex = fields_.bandBox->itemIndex();
    entry.modeIndex = fields_.modeBox->itemIndex();
    entry.date = fields_.dateEdit->text();
    entry.time = fields_.timeEdit->text();
    entry.call1 = fields_.call1Edit->text();
    entry.call2 = fields_.call2Edit->text();
    entry.report = fields_.reportEdit->text();
    entry.number = fields_.numberEdit->text();
    return entry;
}

void ReportEntry::show(const QsoEntry &entry)
{
    fields_.bandBox->setItemIndex(entry.bandIndex);
    fields_.modeBox->setItemIndex(entry.modeIndex);
    // The report follows the mode's length rule, without cutting a report the line holds.
    const ReportDefault rule = reportDefaultForMode(entry.modeIndex);
    // With a rule of 3 and a stored report of 5 characters the limit becomes 5, so the text stays
    // whole; a 2-character report keeps the limit of 3.
    setReport({entry.report, std::max(rule.maxLength, static_cast<int>(entry.report.size()))});
    fields_.dateEdit->setText(entry.date);
    fields_.timeEdit->setText(entry.time);
    // The counter comes from the minute part of the time text; a minute that is not a number gives
    // 0 through toInt.
    fields_.minuteArrows->setPosition(cut(entry.time, timefield::Minute).toInt());
    fields_.call1Edit->setText(entry.call1);
    fields_.call2Edit->setText(entry.call2);
    fields_.numberEdit->setText(entry.number);
}

void ReportEntry::restoreFrom(const RestoreValues &values)
{
    // A negative band index leaves the band box as it is; the mode is set in every case.
    if (values.bandIndex >= 0)
        fields_.bandBox->setItemIndex(values.bandIndex);
    fields_.modeBox->setItemIndex(values.modeIndex);
    // Unlike show, the report is reset to the new mode's default instead of being taken from the
    // values.
    setReportForMode();
    fields_.dateEdit->setText(values.date);
    fields_.timeEdit->setText(values.time);
    fields_.minuteArrows->setPosition(values.minute);
}

EntryState ReportEntry::state() const
{
    // The report's current limit is kept with its text, so setState gives back the same room, even
    // room that show widened.
    return {fields_.bandBox->itemIndex(),     fields_.modeBox->itemIndex(),
            fields_.reportEdit->text(),       fields_.reportEdit->maxLength(),
            fields_.dateEdit->text(),         fields_.timeEdit->text(),
            fields_.minuteArrows->position(), fields_.call1Edit->text(),
            fields_.call2Edit->text(),        fields_.numberEdit->text()};
}

void ReportEntry::setState(const EntryState &entry)
{
    fields_.bandBox->setItemIndex(entry.bandIndex);
    fields_.modeBox->setItemIndex(entry.modeIndex);
    setReport({entry.report, entry.reportMaxLength});
    fields_.dateEdit->setText(entry.date);
    fields_.timeEdit->setText(entry.time);
    fields_.minuteArrows->setPosition(entry.minuteCounter);
    fields_.call1Edit->setText(entry.call1);
    fields_.call2Edit->setText(entry.call2);
    fields_.numberEdit->setText(entry.number);
}

void ReportEntry::clearCallsAndNumber()
{
    fields_.call1Edit->clear();
    fields_.numberEdit->clear();
    fields_.call2Edit->clear();
}

// --- Date and time ------------------------------------------------------------------------

bool ReportEntry::checkDate()
{
    EntryEdit *field = fields_.dateEdit;
    const FieldCheckResult check = zorv::checkDate(field->text());
    // The field takes the check's text only when blanks were removed, so a refused text otherwise
    // stays as typed.
    if (check.blanksRemoved)
        field->setText(check.text);
    if (check.outcome == FieldCheckOutcome::Accepted)
        return true;
    // FormatRefused picks the format message; any other refusal picks the data message.
    messages_.error(check.outcome == FieldCheckOutcome::FormatRefused ? texts::DateFormat
                                                                      : texts::DateData);
    field->setFocus();
    return false;
}

bool ReportEntry::checkTime()
{
    EntryEdit *field = fields_.timeEdit;
    const FieldCheckResult check = zorv::checkTime(field->text());
    if (check.blanksRemoved)
        field->setText(check.text);
    if (check.outcome == FieldCheckOutcome::Accepted) {
        // An accepted time also moves the counter to the checked minute, which keeps the arrows in
        // step with the field.
        fields_.minuteArrows->setPosition(check.minute);
        return true;
    }
    messages_.error(check.outcome == FieldCheckOutcome::FormatRefused ? texts::TimeFormat
                                                                      : texts::TimeData);
    field->setFocus();
    return false;
}

void ReportEntry::step(StepDirection direction, StepSource source)
{
    const StepResult result = stepTime(
        {fields_.dateEdit->text(), fields_.timeEdit->text(), fields_.minuteArrows->position()},
        direction, source);
    // The counter is written back before the failure test, so it keeps stepTime's position even
    // when the step fails.
    fields_.minuteArrows->setPosition(result.counter);
    if (result.failure != StepFailure::None) {
        messages_.standardError(texts::NotANumber.in(messages_.polish()).arg(result.failedText));
        return;
    }
    // The date field is rewritten only when stepTime changed the date.
    if (result.date != fields_.dateEdit->text())
        fields_.dateEdit->setText(result.date);
    fields_.timeEdit->setText(result.time);
}

void ReportEntry::stepTimeByKey()
{
    // entryKeyDown sets at most one of the flags, so one key press gives at most one step.
    if (state_.stepForward)
        step(StepDirection::Forward, StepSource::Key);
    if (state_.stepBackward)
        step(StepDirection::Backward, StepSource::Key);
}

void ReportEntry::stepTimeByArrow(UpDown::Button button)
{
    // While the time field has the focus, the arrows change nothing.
    if (fields_.timeEdit->hasFocus())
        return;
    step(button == UpDown::Button::Up ? StepDirection::Forward : StepDirection::Backward,
         StepSource::Spinner);
}

// --- Keys ---------------------------------------------------------------------------------

bool ReportEntry::entryKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    bool shortcut = false;
    // Both shortcuts are tested with altAlone; the Page keys below are matched whatever modifiers
    // are held.
    if (altAlone(modifiers) && key == Qt::Key_B) {
        fields_.bandBox->setItemIndex(nextBandIndex(fields_.bandBox->itemIndex()));
        shortcut = true;
    }
    if (altAlone(modifiers) && key == Qt::Key_M) {
        fields_.modeBox->setItemIndex(nextModeIndex(fields_.modeBox->itemIndex()));
        // Alt+M also gives the report the new mode's default and length, as a user change in the
        // mode box does.
        setReportForMode();
        shortcut = true;
    }
    // Every key rewrites both flags, so a flag is set only until the next key press; the Page keys
    // return false and still reach the field.
    state_.stepForward = key == Qt::Key_PageUp;
    state_.stepBackward = key == Qt::Key_PageDown;
    stepTimeByKey();
    return shortcut;
}

bool ReportEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Only KeyPress events get this far, so the event is a QKeyEvent.
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (watched == fields_.reportEdit)
        return reportKeyPress(key);
    return chainKeyPress(watched, key);
}

bool ReportEntry::reportKeyPress(const QKeyEvent &key)
{
    // The report takes no letters; only typed characters are filtered, as with the keys that
    // reach the field.
    const QString text = key.text();
    // With Ctrl or Alt held the key counts as a shortcut, not as a typed character, and it passes
    // to the field unfiltered.
    const bool typed = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Only single-character texts are judged; a swallowed character beeps and returns true, so the
    // field never receives it.
    if (typed && text.size() == 1 && isSwallowedByReport(text.at(0))) {
        messages_.beep();
        return true;
    }
    return false;
}

bool ReportEntry::chainKeyPress(QObject *field, const QKeyEvent &key)
{
    // Alt+B and Alt+M stop here; any other key goes on to the Enter test.
    if (entryKeyDown(key.key(), key.modifiers()))
        return true;
    if (!isEnter(key))
        return false;
    // Enter moves along the chain Call 1, Call 2, number; in the number it adds the report.
    if (field == fields_.numberEdit) {
        // Upper-cased here as its exit reaction would do, because the focus has not left the field
        // when the Add is asked for.
        upperCaseNumber();
        Q_EMIT addRequested();
        return true;
    }
    // Enter in Call 1 moves to Call 2 and in Call 2 to the number; in either case the key is
    // eaten.
    const std::pair<QObject *, EntryEdit *> chain[] = {{fields_.call1Edit, fields_.call2Edit},
                                                       {fields_.call2Edit, fields_.numberEdit}};
    for (const auto &[from, to] : chain) {
        if (field == from)
            to->setFocus();
    }
    return true;
}

bool ReportEntry::upperCaseNumber()
{
    // Returns true as an exit reaction, because the number is never refused.
    fields_.numberEdit->setText(upperAsciiLetters(fields_.numberEdit->text()));
    return true;
}

void ReportEntry::setReportForMode()
{
    setReport(reportDefaultForMode(fields_.modeBox->itemIndex()));
}

void ReportEntry::setReport(const ReportDefault &report)
{
    // Qt cuts a text to the field's maximum length: widen it before the text goes in.
    fields_.reportEdit->setMaxLength(std::numeric_limits<int>::max());
    fields_.reportEdit->setText(report.text);
    // The mode's limit is set only after the text is in place.
    fields_.reportEdit->setMaxLength(report.maxLength);
}

} // namespace zorv
