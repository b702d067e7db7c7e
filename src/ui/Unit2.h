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
class TForm1;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(TForm1 &mainWindow, QWidget *parent = nullptr);

    // The controls keep their designed names; the comment says what each one is.
    EntryEdit *Edit1;      // used call
    QGroupBox *GroupBox1;  // the category frame, holding Label1
    EntryEdit *Edit2;      // name and surname
    EntryEdit *Edit3;      // e-mail
    EntryEdit *Edit4;      // street
    EntryEdit *Edit5;      // city
    EntryEdit *Edit6;      // country
    QPlainTextEdit *Memo1; // soapbox comments
    QPushButton *Button1;  // Cancel
    QPushButton *Button3;  // OK
    EntryEdit *Edit7;      // claimed score
    EntryEdit *Edit8;      // operators
    QLabel *Label1;        // "SWL Mixed Mode", the fixed category
    QLabel *Label4;        // over the used call
    QLabel *Label5;        // over the name
    QLabel *Label6;        // "E-mail"
    QLabel *Label7;        // over the address fields
    QLabel *Label8;        // over the claimed score
    QLabel *Label9;        // over the operators
    QLabel *Label10;       // over the soapbox
    QLabel *Label11;       // beside the street
    QLabel *Label12;       // beside the city
    QLabel *Label13;       // beside the country
    QLabel *Image1;        // the contest emblem

    void FormCreate();
    void jezyk1();
    void Button3Click(); // OK
    void Button1Click(); // Cancel
    // Shows the dialog in front, ready for typing.
    void showDialog();

protected:
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery

private:
    void createControls();
    HeaderFields fieldsFromControls() const;

    TForm1 &form1_;
};

} // namespace zorv
