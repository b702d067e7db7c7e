/*
 * Starts the program: an information request is answered before any window exists, a missing
 * display is printed to standard error with exit 1, and otherwise the windows open on the file to
 * open.
 */
#include "ui/CommandLine.h"
#include "ui/ProgramWindows.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    zorv::setApplicationIdentity();
    if (zorv::asksForInformation(argc, argv))
        return zorv::answerInformation(argc, argv);
    if (const QString missing = zorv::missingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    QApplication app(argc, argv);
    const QString file = zorv::fileToOpen(app);
    zorv::setUpApplication();
    zorv::ProgramWindows windows;
    windows.show(file);
    return QApplication::exec();
}
