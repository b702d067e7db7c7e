#pragma once

// The log check window (F7): what a contest robot would refuse or doubt in the log, one item a
// problem, and a summary of what the log holds (reports by band and mode, the stations,
// countries and continents heard, the time span and the reports of each hour), both following
// the main window's log and language as they change. The check itself is logcheck/checkLog; the
// call data reaches it through CallDataFacts. Enter or a double click on a problem selects its
// line in the main window, where Enter takes it back for correction.
//
// A log under 2,000 lines is checked at once; a bigger one on a thread of the pool, from
// a copy of the list (which costs nothing until the list changes), while the window shows what
// it had and says it is checking. Only one check runs at a time; a change made meanwhile makes
// its result stale, and the check runs again on the newest log.

#include "logcheck/LogCheck.h"
#include "ui/ProblemListModel.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zorv {

struct CallData;
class MainWindow;
class ReportsPerHourChart;

class LogCheckWindow : public QWidget {
    Q_OBJECT

public:
    // Logs of this many lines and more are checked off the interface's thread: with the real
    // call data and the SCP notes, about a frame's time of checking on a busy machine.
    static constexpr int DefaultBackgroundLines = 2000;

    explicit LogCheckWindow(MainWindow &mainWindow);
    ~LogCheckWindow() override;

    // The call data the check asks, once it is read; nullptr for none. The window checks again.
    void setCallData(std::shared_ptr<const CallData> data);

    // Shows the window in front, checked against the log as it is now, the focus in its list.
    void showInFront();
    // Every text in the language the main window's flag chooses now.
    void applyLanguage();

    // Whether what the window shows is the check of the log as it is now: false while a check
    // is due or running.
    bool upToDate() const;
    const LogCheckResult &result() const { return result_; }
    // The smallest log checked off the interface's thread (DefaultBackgroundLines; 0: every one).
    void setBackgroundLines(int lines) { backgroundLines_ = lines; }

    QTabWidget *tabs;
    QLabel *statusLabel;
    QListView *problemList;
    QCheckBox *scpNotesBox;
    QTableWidget *figuresTable;
    QTableWidget *bandTable;
    QTableWidget *countryTable;
    ReportsPerHourChart *hourChart;
    QPushButton *closeButton;

Q_SIGNALS:
    // A check's result is on show.
    void resultShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void connectControls();
    // The log, the used call or the call data changed: the check runs once the events of the
    // change are handled, so that a load or a header of many lines is checked once.
    void logChanged();
    void check();
    void backgroundCheckDone();
    // The result of the check of the log as it was at change checkedAt.
    void showResult(LogCheckResult result, quint64 checkedAt);
    void showProblems();
    void showSummary();
    void showStatus();
    // Selects the line of the problem at itemRow in the main window.
    void goToProblem(int itemRow);
    bool polish() const;

    MainWindow &mainWindow_;
    ProblemListModel problems_;
    std::shared_ptr<const CallFacts> facts_;
    LogCheckResult result_;
    // Each change of what the check reads counts one up; what is shown was checked at shown_.
    quint64 changes_ = 1;
    quint64 shown_ = 0;
    quint64 running_ = 0; // the change a running check began at; 0 when none runs
    int backgroundLines_ = DefaultBackgroundLines;
    QTimer checkTimer_;
    QFutureWatcher<LogCheckResult> watcher_;
};

} // namespace zorv
