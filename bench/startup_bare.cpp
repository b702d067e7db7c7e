// The yardstick for the program's start: a bare Qt program that shows one empty window.

#include "bench/StartupTiming.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    const long long entry = zorv::bench::microsecondsSinceEpoch();
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return zorv::bench::reportShown(window, entry);
}
