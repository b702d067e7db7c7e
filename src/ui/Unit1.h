#pragma once

// The main window: the listener types reports into its entry fields and the log grows in its
// list. Its handlers read the controls, call the pure modules (log/ builds QSO lines, entry/
// checks and steps the date and time, cabrillo/ saves and loads the log file) and write the
// results back. It owns the log and the run-state flags; the header dialog (TForm2) and the
// ADIF dialog (TForm3) reach them through it.

#include "cabrillo/CabrilloFile.h"
#include "entry/EntryRules.h"
#include "log/LogList.h"
#include "log/QsoLine.h"
#include "log/RunState.h"
#include "ui/LogView.h"
#include "ui/UpDown.h"

#include <QPersistentModelIndex>
#include <QWidget>
#include <functional>
#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorv {

class Dialogs;
class Journal;
class OrphanJournal;
class EntryComboBox;
class EntryEdit;
class TForm2;
class TForm3;
struct Text;
enum class StepDirection;
enum class StepSource;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // journal, when given, keeps every completed change of an unsaved log on disk.
    explicit TForm1(Dialogs &dialogs, Journal *journal = nullptr, QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the main window, which opens them.
    void setDialogWindows(TForm2 *headerDialog, TForm3 *adifDialog);

    // The language flag: Polish while "Polski" is checked. Read at every use, never copied.
    bool polish() const;
    LogList &log() { return log_; }
    const LogList &log() const { return log_; }
    Dialogs &dialogs() { return dialogs_; }

    RunState state;

    // The controls keep their designed names; the comment says what each one is.
    EntryEdit *Edit1;           // the listener's own call ("SWL call")
    QPushButton *Button1;       // opens the header dialog
    LogView *ListBox1;          // the log list
    EntryComboBox *ComboBox1;   // band
    EntryEdit *Edit2;           // date, yyyy-mm-dd
    EntryEdit *Edit3;           // time UTC, hh:mm
    EntryEdit *Edit4;           // Call 1, the station heard
    EntryEdit *Edit9;           // Call 2, the station Call 1 was working
    EntryEdit *Edit5;           // report received by Call 2
    EntryEdit *Edit6;           // number received by Call 2
    QPushButton *Button4;       // Add
    EntryComboBox *ComboBox2;   // mode
    UpDown *UpDown1;            // the minute counter beside the time
    QPushButton *Button2;       // Save
    QPushButton *Button7;       // ADIF export
    QPushButton *Button3;       // Info (help)
    QPushButton *Button5;       // Exit
    QPushButton *Button6;       // Load
    QRadioButton *RadioButton1; // Polish; its checked state is the language flag
    QRadioButton *RadioButton2; // English
    QGroupBox *GroupBox1;       // frames Call 1
    QGroupBox *GroupBox2;       // frames Call 2, the number and the report
    QLabel *Label1;             // over the listener's call
    QLabel *Label2;             // over the band
    QLabel *Label3;             // over the mode
    QLabel *Label4;             // over the date
    QLabel *Label5;             // over the time
    QLabel *Label6;             // "Call", hidden under GroupBox1
    QLabel *Label8;             // over the number
    QLabel *Label9;             // over the report
    QLabel *Label11;            // over the log list
    QLabel *Image1;             // the contest emblem
    QLabel *DupeLabel;          // under the Call 2 group: Call 1 is already in the log

    void FormCreate();
    void jezyk();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    bool Edit1Exit();
    bool Edit2Exit();
    bool Edit3Exit();
    bool Edit6Exit();
    void Button4Click();
    void ComboBox2Change();
    // The one key-down rule of Call 1, Call 2 and the number field. Returns true when the key
    // was Alt+B or Alt+M, which the field must not see.
    bool EntryKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void klawisze();
    void UpDown1Click(UpDown::Button button);
    void Button2Click();
    void Button6Click();
    void Button5Click();
    void Button3Click();
    void Button7Click();

    // The whole Save command; true when the file was written.
    bool saveLog();

    // Offers back, one question each (newest first), the unsaved logs that journals of earlier
    // runs hold: run once the main window shows.
    void offerRecovery();

    // Correcting and deleting a report where it stands in the list.
    void takeBackReport(int row); // Enter or a double click on a line of the list
    void deleteSelectedReport();  // Delete in the list
    void dropCorrection();        // Esc, or Save, Load, ADIF export, Exit while correcting
    bool correcting() const { return correction_.has_value(); }
    void updateDupeLabel();

    // A header the header dialog accepted: its lines end the log, the call goes into Edit1 for
    // good, and the log counts as begun and unsaved.
    void acceptHeader(const QString &call, const QStringList &headerLines);

Q_SIGNALS:
    // The program is to end now (Exit, or the main window closed).
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectControls();
    void setTabOrder();
    // The eight values of a report as the fields hold them.
    QsoEntry entryFromFields() const;
    // The log list, flags and entry values after a completed load of fileName.
    void takeLoadedLog(const LoadOutcome &loaded, const QString &fileName);
    // Band, mode (with its report), date, time and minute counter from a loaded line.
    void applyRestore(const RestoreValues &values);
    void setReport(const ReportDefault &report);
    bool Edit5KeyPress(const QKeyEvent &key);
    // The key-down rule and the Enter chain of Call 1, Call 2 and the number.
    bool chainFieldKeyPress(QObject *field, const QKeyEvent &key);
    bool ListBox1KeyPress(const QKeyEvent &key);

    // What the entry fields held before a correction began, to come back to after it.
    struct EntryState {
        int bandIndex;
        int modeIndex;
        QString report;
        int reportMaxLength;
        QString date;
        QString time;
        int counter;
    };
    EntryState entryStateNow() const;
    void restoreEntryState(const EntryState &entry);
    void showEntry(const QsoEntry &entry);
    void replaceCorrectedReport(const QString &line);
    void endCorrection();

    // The journal follows each completed change of the log; a failed write warns once.
    void journalChange(const std::function<bool(Journal &)> &record);
    void journalAppended(const QStringList &lines);
    void journalReplaced(int row);
    void journalRemoved(int row);
    void journalSaved(const QString &fileName);
    void journalDropped();
    void journalWritten(bool ok);
    void restoreFromJournal(const QStringList &lines, const QString &call);
    // Asks about one journal of an earlier run; true when its log was restored.
    bool offerJournal(OrphanJournal &orphan);
    void step(StepDirection direction, StepSource source);
    void showError(const QString &text);
    void showStandardError(const QString &text);
    void showInformation(const QString &text);
    // Asks question when the log is unsaved; false when whatever asked must not go on: the
    // user said Yes and the save did not complete, or left the question with Esc or its close
    // box.
    bool offerToSave(const Text &question);

    Dialogs &dialogs_;
    LogList log_;
    TForm2 *headerDialog_ = nullptr;
    TForm3 *adifDialog_ = nullptr;
    Journal *journal_ = nullptr;
    bool journalWarned_ = false;
    struct Correction {
        QPersistentModelIndex line; // follows its line when rows above it go
        EntryState before;
    };
    std::optional<Correction> correction_;
};

} // namespace zorv
