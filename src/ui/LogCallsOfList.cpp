#include "ui/LogCallsOfList.h"

#include <QStringListModel>
#include <QTimer>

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
    if (!index_.isBuilt())
        QTimer::singleShot(0, this, [this] { index_.build(); });
    Q_EMIT changed();
}

} // namespace zorv
