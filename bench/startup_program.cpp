// The program's start as main makes it, ended as soon as the main window is shown.

#include "bench/StartupTiming.h"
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
    const long long entry = zorv::bench::microsecondsSinceEpoch();

    // From here to show() the same steps as the program's main.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zorv::texts::ApplicationTitle));
    QApplication::setFont(zorv::look::windowFont());
    QApplication::setQuitOnLastWindowClosed(false);

    zorv::QtDialogs dialogs;
    zorv::SystemClock clock;
    zorv::TForm1 Form1(dialogs);
    dialogs.setLanguageSource([&Form1] { return Form1.polish(); });
    zorv::TForm2 Form2(Form1);
    zorv::TForm3 Form3(Form1, clock);
    Form1.setDialogWindows(&Form2, &Form3);
    QObject::connect(&Form1, &zorv::TForm1::exitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    Form1.show();
    Form1.Edit1->setFocus();
    return zorv::bench::reportShown(Form1, entry);
}
