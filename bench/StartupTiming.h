#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

// The end of a start-up measurement: waits until window is exposed (Qt paints a widget as its
// window is exposed), runs the events that queued meanwhile, and prints how long it took. The
// time counts from the launch the harness gives in ZORV_BENCH_LAUNCH_US (microseconds since
// the epoch, taken just before the process was started), so that loading the libraries counts
// too; without it, from the moment given as mainEntry.
namespace zorv::bench {

inline long long microsecondsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline int reportShown(QWidget &window, long long mainEntry)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) {
            std::fprintf(stderr, "the window was never shown\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    const long long now = microsecondsSinceEpoch();
    bool given = false;
    const long long launch = qgetenv("ZORV_BENCH_LAUNCH_US").toLongLong(&given);
    std::printf("shown_us=%lld main_us=%lld\n", now - (given ? launch : mainEntry),
                now - mainEntry);
    return 0;
}

} // namespace zorv::bench
