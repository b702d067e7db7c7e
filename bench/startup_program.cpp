// The program's start as main makes it, ended as soon as the main window is shown.

#include "bench/StartupTiming.h"
#include "ui/ProgramWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const long long entry = zorv::bench::microsecondsSinceEpoch();

    QApplication app(argc, argv);
    zorv::setUpApplication();
    zorv::ProgramWindows windows;
    windows.show();
    return zorv::bench::reportShown(windows.mainWindow, entry);
}
