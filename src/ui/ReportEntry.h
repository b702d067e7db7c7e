#pragma once

// The fields a report is typed into, and the rules of their keys: Enter moves from Call 1 to
// Call 2 to the number and there asks for the Add; Alt+B and Alt+M change the band and the mode;
// Page Up and Page Down move the time by a minute (entry/TimeStep); the report takes no letters
// and follows the mode (entry/EntryRules); the date and the time are checked when the user
// leaves them (entry/FieldCheck). The main window creates the controls at their places and hands
// them in; it learns of an Add through addRequested().

#include "cabrillo/CabrilloFile.h"
#include "entry/EntryRules.h"
#include "log/QsoLine.h"
#include "log/RunState.h"
#include "ui/UpDown.h"

#include <QObject>

class QKeyEvent;

namespace zorv {

class EntryComboBox;
class EntryEdit;
class Messages;
enum class StepDirection;
enum class StepSource;

// What every entry field holds, half-typed calls included, to come back to after a correction.
struct EntryState {
    int bandIndex;
    int modeIndex;
    QString report;
    int reportMaxLength;
    QString date;
    QString time;
    int minuteCounter;
    QString call1;
    QString call2;
    QString number;
};

class ReportEntry : public QObject {
    Q_OBJECT

public:
    struct Fields {
        EntryComboBox *bandBox;
        EntryComboBox *modeBox;
        EntryEdit *dateEdit;
        EntryEdit *timeEdit;
        UpDown *minuteArrows;
        EntryEdit *call1Edit;
        EntryEdit *call2Edit;
        EntryEdit *reportEdit;
        EntryEdit *numberEdit;
    };

    ReportEntry(const Fields &fields, RunState &state, const Messages &messages);
    ~ReportEntry() override;

    // 20M, SSB with its report, 2003-04-05 15:00, empty calls and number.
    void showStartValues();

    // The eight values of a report as the fields hold them.
    QsoEntry values() const;
    // A report taken back from the log into the fields.
    void show(const QsoEntry &entry);
    // Band, mode (with its report), date, time and minute counter from the last line of a log.
    void restoreFrom(const RestoreValues &values);

    EntryState state() const;
    void setState(const EntryState &entry);

    // Call 1, Call 2 and the number emptied for the next report.
    void clearCallsAndNumber();

    // Exit reactions of the date and time fields: false when the text was refused (the message
    // shown, the focus back in the field).
    bool checkDate();
    bool checkTime();
    // Exit reaction of the number: a-z become A-Z.
    bool upperCaseNumber();

    // The mode changed: the report gets the mode's default and room.
    void setReportForMode();

    // The one key-down rule of Call 1, Call 2 and the number field: Alt+B, Alt+M, Page Up and
    // Page Down. Returns true when the key was Alt+B or Alt+M, which the field must not see.
    bool entryKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Page Up or Page Down seen by entryKeyDown: one minute later or earlier.
    void stepTimeByKey();
    // An arrow beside the time moved the minute counter.
    void stepTimeByArrow(UpDown::Button button);

Q_SIGNALS:
    // Enter in the number: the report is to be added (or to replace the one under correction).
    void addRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setReport(const ReportDefault &report);
    void step(StepDirection direction, StepSource source);
    bool reportKeyPress(const QKeyEvent &key);
    // The key-down rule and the Enter chain of Call 1, Call 2 and the number.
    bool chainKeyPress(QObject *field, const QKeyEvent &key);

    Fields fields_;
    RunState &state_;
    const Messages &messages_;
};

} // namespace zorv
