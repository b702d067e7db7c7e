#include "ui/ProgramWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorv::setUpApplication();
    zorv::ProgramWindows windows;
    windows.show();
    return QApplication::exec();
}
