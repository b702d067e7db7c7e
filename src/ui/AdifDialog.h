#pragma once

// The ADIF dialog: writes the QSO lines of the main window's log as an ADIF file, through
// adif/AdifRecord. The main window is hidden while it is open; the log and its flags never
// change here.

#include "adif/AdifRecord.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zorv {

class Clock;
class EntryEdit;
class MainWindow;

class AdifDialog : public QWidget {
    Q_OBJECT

public:
    AdifDialog(MainWindow &mainWindow, const Clock &clock, QWidget *parent = nullptr);

    QCheckBox *frequencyCheck; // adds FREQ to every record
    EntryEdit *commentEdit;    // comment for all records
    EntryEdit *operatorEdit;
    QPushButton *saveButton;
    QPushButton *backButton; // back to the main window
    QLabel *commentLabel;
    QLabel *operatorLabel;

    // Every caption in the language the main window has chosen now.
    void applyLanguage();
    // The opening steps of the ADIF export, after the main window has hidden itself.
    void openFor(const QString &listenerCall);
    void saveAdifFile();
    void returnToMainWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AdifOptions optionsFromControls() const;
    void showMainWindow();

    MainWindow &mainWindow_;
    const Clock &clock_;
};

} // namespace zorv
