#pragma once

#include "calls/LogCallIndex.h"

#include <QObject>

class QStringListModel;

// The calls of the log itself, for check-partial, kept in step with the log list by watching
// its model: whatever handler changes the list, the index follows, row for row. A loaded log's
// index is built once the event loop is free again, so a Load pays nothing for it up front.
namespace zorv {

class LogCallsOfList : public QObject {
    Q_OBJECT

public:
    explicit LogCallsOfList(QStringListModel &model);

    const LogCallIndex &index() const { return index_; }

Q_SIGNALS:
    // The index has followed a change of the list.
    void changed();

private:
    void inserted(int first, int last);
    void removed(int first, int last);
    void replaced(int first, int last);
    void reset();

    QStringListModel &model_;
    LogCallIndex index_;
};

} // namespace zorv
