#pragma once

#include "calls/LogCallIndex.h"

#include <QFutureWatcher>
#include <QObject>
#include <cstdint>
#include <memory>

class QStringListModel;

// The calls of the log itself, for check-partial, kept in step with the log list by watching
// its model: whatever handler changes the list, the index follows, row for row. A big loaded
// log's index is built on a thread of the pool while the window shows the list, and taken when
// it is done; a question asked before that builds it at once.
namespace zorv {

class LogCallsOfList : public QObject {
    Q_OBJECT

public:
    explicit LogCallsOfList(QStringListModel &model);

    const LogCallIndex &index() const { return index_; }

    // Whether a build on another thread is under way, its end not yet taken.
    bool isBuilding() const { return building_; }

Q_SIGNALS:
    // The index has followed a change of the list.
    void changed();

private:
    void inserted(int first, int last);
    void removed(int first, int last);
    void replaced(int first, int last);
    void reset();
    void buildApart();

    QStringListModel &model_;
    LogCallIndex index_;
    QFutureWatcher<std::shared_ptr<LogCallIndex::Built>> build_;
    std::uint64_t buildAt_ = 0; // the index's changes() when the build under way took the lines
    bool building_ = false;
};

} // namespace zorv
