#pragma once

// The main window: the listener types reports into its entry fields and the log grows in its
// list. Its handlers read the controls, call the pure modules (log/ builds QSO lines, entry/
// checks and steps the date and time, cabrillo/ saves and loads the log file) and write the
// results back. It owns the log and the run-state flags; the header dialog (TForm2) and the
// ADIF dialog (TForm3) reach them through it.

#include "log/LogList.h"
#include "log/RunState.h"
#include "ui/LogView.h"
#include "ui/UpDown.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorv {

class Dialogs;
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
    explicit TForm1(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the main window, which opens them.
    void setDialogWindows(TForm2 *headerDialog, TForm3 *adifDialog);

    // The language flag: Polish while "Polski" is checked. Read at every use, never copied.
    bool polish() const;
    LogList &log() { return log_; }
    const LogList &log() const { return log_; }
    Dialogs &dialogs() { return dialogs_; }

    RunState state;

    EntryEdit *Edit1; // the listener's call
    QPushButton *Button1;
    LogView *ListBox1;
    EntryComboBox *ComboBox1;
    EntryEdit *Edit2; // date
    EntryEdit *Edit3; // time
    EntryEdit *Edit4; // Call 1
    EntryEdit *Edit9; // Call 2
    EntryEdit *Edit5; // report
    EntryEdit *Edit6; // number
    QPushButton *Button4;
    EntryComboBox *ComboBox2;
    UpDown *UpDown1; // the minute counter
    QPushButton *Button2;
    QPushButton *Button7;
    QPushButton *Button3;
    QPushButton *Button5;
    QPushButton *Button6;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label11;
    QLabel *Image1;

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

Q_SIGNALS:
    // The program is to end now (Exit, or the main window closed).
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void setTabOrder();
    void step(StepDirection direction, StepSource source);
    void showError(const QString &text);
    void showStandardError(const QString &text);
    // Asks question when the log is unsaved; false when the user said Yes and the save did
    // not complete, so whatever asked must not go on.
    bool offerToSave(const Text &question);

    Dialogs &dialogs_;
    LogList log_;
    TForm2 *headerDialog_ = nullptr;
    TForm3 *adifDialog_ = nullptr;
};

} // namespace zorv
