#pragma once

// The header dialog: collects the Cabrillo header (used call, score, name, addresses,
// operators, soapbox). OK checks the required fields, appends the header block that
// cabrillo/HeaderBlock builds to the main window's log, and marks the log begun. Shown
// non-modally and hidden, never destroyed, so its fields keep what was typed.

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

    EntryEdit *Edit1; // used call
    QGroupBox *GroupBox1;
    EntryEdit *Edit2; // name and surname
    EntryEdit *Edit3; // e-mail
    EntryEdit *Edit4; // street
    EntryEdit *Edit5; // city
    EntryEdit *Edit6; // country
    QPlainTextEdit *Memo1;
    QPushButton *Button1; // Cancel
    QPushButton *Button3; // OK
    EntryEdit *Edit7;     // claimed score
    EntryEdit *Edit8;     // operators
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Image1;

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

    TForm1 &form1_;
};

} // namespace zorv
