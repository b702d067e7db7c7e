#include "ui/CallDataLoader.h"

#include <QEvent>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace zorv {

CallDataLoader::CallDataLoader(QWidget &window, QStringList folders)
    : window_(window), folders_(std::move(folders))
{
    connect(&watcher_, &QFutureWatcherBase::finished, this,
            [this] { Q_EMIT loaded(watcher_.result()); });
    window_.installEventFilter(this);
}

CallDataLoader::~CallDataLoader()
{
    window_.removeEventFilter(this);
    // The files are small: waiting for a read under way is shorter than any other way out.
    watcher_.waitForFinished();
}

bool CallDataLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // After this paint is on the screen, not in the middle of it.
        QTimer::singleShot(0, this, &CallDataLoader::start);
    }
    return QObject::eventFilter(watched, event);
}

void CallDataLoader::start()
{
    // Qt Core's own promise on the shared thread pool: the Qt built for Windows has no Qt
    // Concurrent, and one call needs none of it.
    auto promise = std::make_shared<QPromise<std::shared_ptr<const CallData>>>();
    watcher_.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, folders = folders_] {
        promise->start();
        promise->addResult(loadCallData(folders));
        promise->finish();
    });
}

} // namespace zorv
