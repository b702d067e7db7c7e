#pragma once

#include "calls/CallData.h"

#include <QFutureWatcher>
#include <QObject>
#include <memory>

class QWidget;

// Reads the call data (see calls/CallData.h) off the interface's thread, once the window it is
// for has painted for the first time, so that the start to the first painted window pays
// nothing for it.
namespace zorv {

class CallDataLoader : public QObject {
    Q_OBJECT

public:
    // Reads from folders (e.g. callDataFoldersFromEnvironment()) after window's first paint.
    CallDataLoader(QWidget &window, QStringList folders);
    ~CallDataLoader() override;

Q_SIGNALS:
    void loaded(std::shared_ptr<const zorv::CallData> data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();

    QWidget &window_;
    QStringList folders_;
    QFutureWatcher<std::shared_ptr<const CallData>> watcher_;
};

} // namespace zorv
