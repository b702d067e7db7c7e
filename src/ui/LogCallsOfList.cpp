#include "ui/LogCallsOfList.h"

#include <QPromise>
#include <QStringListModel>
#include <QThreadPool>

namespace zorv {

LogCallsOfList::LogCallsOfList(QStringListModel &model) : model_(model)
{
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { inserted(first, last); });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { removed(first, last); });
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                replaced(topLeft.row(), bottomRight.row());
            });
    connect(&model_, &QAbstractItemModel::modelReset, this, &LogCallsOfList::reset);
    connect(&build_, &QFutureWatcherBase::finished, this, [this] {
        building_ = false;
        index_.adopt(std::move(*build_.result()), buildAt_);
    });
    reset();
}

void LogCallsOfList::inserted(int first, int last)
{
    // The log only grows at its end; a row put anywhere else takes the whole list anew.
    if (first != index_.count()) {
        reset();
        return;
    }
    for (int row = first; row <= last; ++row)
        index_.append(model_.index(row).data().toString());
    Q_EMIT changed();
}

void LogCallsOfList::removed(int first, int last)
{
    for (int row = last; row >= first; --row)
        index_.remove(row);
    Q_EMIT changed();
}

void LogCallsOfList::replaced(int first, int last)
{
    for (int row = first; row <= last; ++row)
        index_.replace(row, model_.index(row).data().toString());
    Q_EMIT changed();
}

void LogCallsOfList::reset()
{
    index_.reset(model_.stringList());
    // A small log's index is built in less time than a thread takes to start.
    constexpr int BuildApartFrom = 2000;
    if (index_.count() < BuildApartFrom)
        index_.build();
    else
        buildApart();
    Q_EMIT changed();
}

void LogCallsOfList::buildApart()
{
    // The build reads its own share of the lines, so it needs nothing of this object: one that
    // ends, or another reset, only leaves its result unread. Qt Core's own promise, as the Qt
    // built for Windows has no Qt Concurrent.
    auto promise = std::make_shared<QPromise<std::shared_ptr<LogCallIndex::Built>>>();
    buildAt_ = index_.changes();
    building_ = true;
    build_.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, lines = model_.stringList()] {
        promise->start();
        promise->addResult(std::make_shared<LogCallIndex::Built>(LogCallIndex::buildOf(lines)));
        promise->finish();
    });
}

} // namespace zorv
