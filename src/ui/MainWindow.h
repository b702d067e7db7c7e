#pragma once

// The main window: the listener types reports into its entry fields and the log grows in its
// list. It owns the log and the run-state flags, and wires its parts: ReportEntry (the entry
// fields and their keys), CorrectionInProgress (a report taken back for correction),
// JournalRecorder and StartRecovery (the recovery journal), cabrillo/ (saving and loading the
// log file). It asks for the header dialog and the ADIF dialog by its signals; they reach the
// log through it.

#include "cabrillo/CabrilloFile.h"
#include "calls/CallData.h"
#include "log/LogList.h"
#include "log/RunState.h"
#include "ui/CallDataPanel.h"
#include "ui/CorrectionInProgress.h"
#include "ui/DupeMark.h"
#include "ui/JournalRecorder.h"
#include "ui/LogCallsOfList.h"
#include "ui/LogView.h"
#include "ui/Messages.h"
#include "ui/ReportEntry.h"
#include "ui/UpDown.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorv {

class Dialogs;
class EntryComboBox;
class EntryEdit;
class Journal;
class LogCheckWindow;
struct Text;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // journal, when given, keeps every completed change of an unsaved log on disk.
    explicit MainWindow(Dialogs &dialogs, Journal *journal = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The language flag: Polish while "Polski" is checked. Read at every use, never copied.
    bool polish() const;
    LogList &log() { return log_; }
    const LogList &log() const { return log_; }
    Dialogs &dialogs() { return dialogs_; }
    ReportEntry &entry() { return *entry_; }

    RunState state;

    EntryEdit *usedCallEdit;
    QPushButton *headerButton;
    LogView *logView;
    EntryComboBox *bandBox;
    EntryEdit *dateEdit;
    EntryEdit *timeEdit;
    EntryEdit *call1Edit;
    EntryEdit *call2Edit;
    EntryEdit *reportEdit;
    EntryEdit *numberEdit;
    QPushButton *addButton;
    EntryComboBox *modeBox;
    UpDown *minuteArrows;
    QPushButton *saveButton;
    QPushButton *adifButton;
    QPushButton *infoButton;
    QPushButton *exitButton;
    QPushButton *loadButton;
    QRadioButton *polishButton; // its checked state is the language flag
    QRadioButton *englishButton;
    QGroupBox *call1Frame;
    QGroupBox *call2Frame; // frames Call 2, the number and the report
    QLabel *usedCallLabel;
    QLabel *bandLabel;
    QLabel *modeLabel;
    QLabel *dateLabel;
    QLabel *timeLabel;
    QLabel *callLabel; // lies hidden under the Call 1 frame, as the layout was drawn
    QLabel *numberLabel;
    QLabel *reportLabel;
    QLabel *logLabel;
    QLabel *emblem;
    DupeMark *dupeMark;           // under the Call 2 frame: Call 1 is already in the log
    CallDataPanel *callDataPanel; // right of the designed window

    // The call data, read off the interface's thread after the start; null until it is. The
    // panel and the log check ask it.
    void setCallData(std::shared_ptr<const CallData> data);
    const LogCallIndex &logCalls() const { return logCalls_.index(); }

    // The start values of the fields and flags, in Polish.
    void showStartValues();
    // Every caption in the language chosen now.
    void applyLanguage();

    void openHeaderDialog();
    // The used call was left: the header dialog opens with it while no header is given.
    bool offerHeaderForUsedCall();
    // A header the header dialog accepted: its lines end the log, the call goes into the used
    // call field for good, and the log counts as begun and unsaved.
    void acceptHeader(const QString &call, const QStringList &headerLines);

    // Add, or Replace while a report is under correction.
    void addReport();
    void saveLog();
    void loadLog();
    // Load of a file chosen before, e.g. on the command line: the same question first when the
    // log is unsaved, the same checks and messages.
    void openFile(const QString &fileName);
    void exitProgram();
    void showHelp();
    void exportAdif();

    // Offers back, one question each (newest first), the unsaved logs that journals of earlier
    // runs hold: run once the main window shows.
    void offerRecovery();

    // Correcting and deleting a report where it stands in the list.
    void takeBackReport(int row); // Enter or a double click on a line of the list
    void deleteSelectedReport();  // Delete in the list
    // Esc, or a Load or Exit (closing) that goes ahead: the fields as before the take-back.
    void dropCorrection();
    bool correcting() const { return correction_.active(); }
    void updateDupeMark();

    // The log check (F7, or the panel's button): made the first time it opens, it follows the
    // log and the call data from then on.
    // nullptr until the log check first opens.
    LogCheckWindow *logCheckWindow() const { return logCheck_.get(); }

public Q_SLOTS:
    // Opens the log check window, or brings it forward, checked against the log as it is now.
    void openLogCheck();

Q_SIGNALS:
    // The header dialog is to show what it holds.
    void headerDialogRequested();
    // The header dialog is to show with the used call in place of the call it holds.
    void headerDialogRequestedFor(const QString &usedCall);
    // The ADIF export is to begin; the main window has hidden itself.
    void adifExportRequested(const QString &usedCall);
    // The program is to end now (Exit, or the main window closed).
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    // What a screen reader calls each field, after the texts of the language chosen now.
    void applyAccessibleNames(bool polish);
    void connectControls();
    void setTabOrder();
    // The whole Save command, as the Save button, Exit, closing and Load run it.
    bool saveLogToFile();
    // Load after the unsaved log was offered to be saved and the file chosen.
    void loadFile(const QString &fileName);
    // The log list, flags and entry values after a completed load of fileName.
    void takeLoadedLog(const LoadOutcome &loaded, const QString &fileName);
    // A log taken back from the journal of an earlier run.
    void takeRecoveredLog(const QStringList &lines, const QString &call);
    bool logKeyPress(const QKeyEvent &key);
    void replaceCorrectedReport(const QString &line);
    void endCorrection();
    // Asks question when the log is unsaved; false when whatever asked must not go on: the
    // user said Yes and the save did not complete, or left the question with Esc or its close
    // box.
    bool offerToSave(const Text &question);

    Dialogs &dialogs_;
    Messages messages_;
    LogList log_;
    LogCallsOfList logCalls_{*log_.model()};
    std::unique_ptr<ReportEntry> entry_;
    JournalRecorder journal_;
    CorrectionInProgress correction_;

    // The log check: after the log, which it watches, so that it goes first.
    void connectLogCheck();
    std::unique_ptr<LogCheckWindow> logCheck_;
};

} // namespace zorv
