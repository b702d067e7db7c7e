#include "ui/ProgramWindows.h"

#include "calls/DataFolders.h"
#include "journal/JournalFolder.h"
#include "ui/EntryEdit.h"
#include "ui/Texts.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace zorv {

void setUpApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(texts::ApplicationTitle));
    QApplication::setFont(look::windowFont());
    // The name of the desktop entry, the icon and the AppStream metadata: the desktop matches
    // the running windows to the menu entry by it and shows the entry's icon. The windows carry
    // the built-in 48-pixel icon, not the theme's: its six sizes made the start under X11 some
    // 20 to 40 ms slower.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zorvcontest.swl"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/io.github.zorvcontest.swl.png")));
    // The run ends when the main window closes or Exit is chosen, also while a dialog is open,
    // and never because the main window is hidden behind the ADIF dialog.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own file dialogs read and write their last folder, history and view in
    // QtProject.conf; the program reads no settings and writes nothing but the user's files, so
    // settings are looked for where no file can ever be. The dialogs still remember the folder
    // within a run.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
    }
}

void wireWindows(MainWindow &mainWindow, HeaderDialog &headerDialog, AdifDialog &adifDialog)
{
    QObject::connect(&mainWindow, &MainWindow::headerDialogRequested, &headerDialog,
                     &HeaderDialog::showInFront);
    QObject::connect(&mainWindow, &MainWindow::headerDialogRequestedFor, &headerDialog,
                     &HeaderDialog::showInFrontFor);
    QObject::connect(&mainWindow, &MainWindow::adifExportRequested, &adifDialog,
                     &AdifDialog::openFor);
}

ProgramWindows::ProgramWindows()
    : journal(defaultJournalFolder()), mainWindow(dialogs, &journal), headerDialog(mainWindow),
      adifDialog(mainWindow, clock), callDataLoader(mainWindow, callDataFoldersFromEnvironment())
{
    dialogs.setLanguageSource([this] { return mainWindow.polish(); });
    wireWindows(mainWindow, headerDialog, adifDialog);
    QObject::connect(&callDataLoader, &CallDataLoader::loaded, &mainWindow,
                     &MainWindow::setCallData);
    // exit(), not quit(): quit() would first close the windows, and the main window's closing
    // question would follow the Exit question.
    QObject::connect(
        &mainWindow, &MainWindow::exitRequested, qApp, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
}

void ProgramWindows::show(const QString &fileToOpen)
{
    mainWindow.show();
    mainWindow.usedCallEdit->setFocus();
    mainWindow.offerRecovery();
    if (!fileToOpen.isEmpty())
        mainWindow.openFile(fileToOpen);
}

} // namespace zorv
