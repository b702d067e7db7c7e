#pragma once

// The ADIF dialog: writes the QSO lines of the main window's log as an ADIF file, through
// adif/AdifRecord and adif/AdifFile. The main window is hidden while it is open; the log and
// its flags never change here.

#include "adif/AdifRecord.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zorv {

class Clock;
class EntryEdit;
class TForm1;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    TForm3(TForm1 &mainWindow, const Clock &clock, QWidget *parent = nullptr);

    // The controls keep their designed names; the comment says what each one is.
    QCheckBox *CheckBox1; // adds FREQ to every record
    EntryEdit *Edit1;     // comment for all records
    EntryEdit *Edit2;     // operator
    QPushButton *Button1; // Save
    QPushButton *Button2; // back to the main window
    QLabel *Label1;       // over the comment
    QLabel *Label2;       // over the operator

    void FormCreate();
    void jezyk3();
    // The opening steps of the ADIF command, after the main window has hidden itself.
    void openFor(const QString &listenerCall);
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery

private:
    AdifOptions optionsFromControls() const;
    void showMainWindow();

    TForm1 &form1_;
    const Clock &clock_;
};

} // namespace zorv
