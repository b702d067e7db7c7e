#pragma once

#include "FakeDialogs.h"
#include "journal/Journal.h"
#include "ui/AdifDialog.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/HeaderDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"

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
    zorv::MainWindow mainWindow;
    zorv::HeaderDialog headerDialog{mainWindow};
    zorv::AdifDialog adifDialog{mainWindow, clock};

    explicit Program(const QString &journalFolder = QString())
        : journal(journalFolder.isEmpty() ? nullptr
                                          : std::make_unique<zorv::Journal>(journalFolder)),
          mainWindow(dialogs, journal.get())
    {
        zorv::wireWindows(mainWindow, headerDialog, adifDialog);
    }

    // Shows the main window active, as after start, so keys and clicks move the focus as a
    // user's would.
    bool showMain()
    {
        mainWindow.show();
        mainWindow.activateWindow();
        return QTest::qWaitForWindowActive(&mainWindow);
    }

    // A header given through the header dialog's OK.
    void giveHeader(const QString &call = QStringLiteral("N0CALL"))
    {
        headerDialog.usedCallEdit->setText(call);
        headerDialog.nameEdit->setText(QStringLiteral("Jan Kowalski"));
        headerDialog.streetEdit->setText(QStringLiteral("Polna 1"));
        headerDialog.acceptHeader();
    }

    // Types a report into the three fields of the chain and presses Enter in the number.
    void typeReport(const QString &call1, const QString &call2, const QString &number)
    {
        mainWindow.call1Edit->setFocus();
        QTest::keyClicks(mainWindow.call1Edit, call1);
        QTest::keyClick(mainWindow.call1Edit, Qt::Key_Return);
        QTest::keyClicks(mainWindow.call2Edit, call2);
        QTest::keyClick(mainWindow.call2Edit, Qt::Key_Return);
        QTest::keyClicks(mainWindow.numberEdit, number);
        QTest::keyClick(mainWindow.numberEdit, Qt::Key_Return);
    }
};
