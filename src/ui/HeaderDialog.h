#pragma once

// The header dialog: collects the Cabrillo header (used call, score, name, addresses,
// operators, soapbox). OK checks the required fields, appends the header block that
// cabrillo/HeaderBlock builds to the main window's log, and marks the log begun. Shown
// non-modally and hidden, never destroyed, so its fields keep what was typed.

#include "cabrillo/HeaderBlock.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zorv {

class EntryEdit;
class MainWindow;

class HeaderDialog : public QWidget {
    Q_OBJECT

public:
    explicit HeaderDialog(MainWindow &mainWindow, QWidget *parent = nullptr);

    EntryEdit *usedCallEdit;
    QGroupBox *categoryFrame; // holds the fixed category
    EntryEdit *nameEdit;      // name and surname
    EntryEdit *emailEdit;
    EntryEdit *streetEdit;
    EntryEdit *cityEdit;
    EntryEdit *countryEdit;
    QPlainTextEdit *soapboxEdit;
    QPushButton *cancelButton;
    QPushButton *okButton;
    EntryEdit *claimedScoreEdit;
    EntryEdit *operatorsEdit;
    QLabel *categoryLabel; // "SWL Mixed Mode", the fixed category
    QLabel *usedCallLabel;
    QLabel *nameLabel;
    QLabel *emailLabel;
    QLabel *addressLabel;
    QLabel *claimedScoreLabel;
    QLabel *operatorsLabel;
    QLabel *soapboxLabel;
    QLabel *streetLabel;
    QLabel *cityLabel;
    QLabel *countryLabel;
    QLabel *emblem;

    // Every field empty but the claimed score, "0".
    void clearFields();
    // Every caption in the language the main window has chosen now.
    void applyLanguage();
    // OK: the header goes to the main window when the required fields are filled.
    void acceptHeader();
    void cancel();
    // Shows the dialog in front, ready for typing, with what its fields hold.
    void showInFront();
    // The same, with usedCall in place of the used call the dialog holds.
    void showInFrontFor(const QString &usedCall);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    HeaderFields fieldsFromControls() const;

    MainWindow &mainWindow_;
};

} // namespace zorv
