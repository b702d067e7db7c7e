#include "ui/Clock.h"
#include "ui/EntryEdit.h"
#include "ui/QtDialogs.h"
#include "ui/Texts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowLook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zorv::texts::ApplicationTitle));
    QApplication::setFont(zorv::look::windowFont());
    // The run ends when the main window closes or Exit is chosen, also while a dialog is open,
    // and never because the main window is hidden behind the ADIF dialog.
    QApplication::setQuitOnLastWindowClosed(false);

    zorv::QtDialogs dialogs;
    zorv::SystemClock clock;
    zorv::TForm1 Form1(dialogs);
    dialogs.setLanguageSource([&Form1] { return Form1.polish(); });
    zorv::TForm2 Form2(Form1);
    zorv::TForm3 Form3(Form1, clock);
    Form1.setDialogWindows(&Form2, &Form3);
    // exit(), not quit(): quit() would first close the windows, and the main window's closing
    // question would follow the Exit question.
    QObject::connect(
        &Form1, &zorv::TForm1::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);

    Form1.show();
    Form1.Edit1->setFocus();
    return QApplication::exec();
}
