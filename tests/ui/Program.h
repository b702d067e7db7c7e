#pragma once

#include "FakeDialogs.h"
#include "journal/Journal.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The three windows wired as main wires them, with scripted dialogs and a fixed clock; with a
// recovery journal in journalFolder when one is given, else none.
struct Program {
    FakeDialogs dialogs;
    FixedClock clock;
    std::unique_ptr<zorv::Journal> journal;
    zorv::TForm1 form1;
    zorv::TForm2 form2{form1};
    zorv::TForm3 form3{form1, clock};

    explicit Program(const QString &journalFolder = QString())
        : journal(journalFolder.isEmpty() ? nullptr
                                          : std::make_unique<zorv::Journal>(journalFolder)),
          form1(dialogs, journal.get())
    {
        form1.setDialogWindows(&form2, &form3);
    }

    // Shows the main window active, as after start, so keys and clicks move the focus as a
    // user's would.
    bool showMain()
    {
        form1.show();
        form1.activateWindow();
        return QTest::qWaitForWindowActive(&form1);
    }

    // A header given through the header dialog's OK.
    void giveHeader(const QString &call = QStringLiteral("N0CALL"))
    {
        form2.Edit1->setText(call);
        form2.Edit2->setText(QStringLiteral("Jan Kowalski"));
        form2.Edit4->setText(QStringLiteral("Polna 1"));
        form2.Button3Click();
    }

    // Types a report into the three fields of the chain and presses Enter in the number.
    void typeReport(const QString &call1, const QString &call2, const QString &number)
    {
        form1.Edit4->setFocus();
        QTest::keyClicks(form1.Edit4, call1);
        QTest::keyClick(form1.Edit4, Qt::Key_Return);
        QTest::keyClicks(form1.Edit9, call2);
        QTest::keyClick(form1.Edit9, Qt::Key_Return);
        QTest::keyClicks(form1.Edit6, number);
        QTest::keyClick(form1.Edit6, Qt::Key_Return);
    }
};
