#include "log/LogList.h"

namespace zorv {

LogList::LogList() : selection_(&model_) {}

void LogList::append(const QString &line)
{
    const int row = model_.rowCount();
    model_.insertRows(row, 1);
    model_.setData(model_.index(row), line);
}

void LogList::clear()
{
    model_.setStringList({});
}

void LogList::replaceAll(const QStringList &lines)
{
    model_.setStringList(lines);
}

void LogList::removeAll(const QString &text)
{
    // Rebuilding the list once keeps this linear on large logs.
    QStringList kept = model_.stringList();
    if (kept.removeAll(text) > 0)
        model_.setStringList(kept);
}

int LogList::count() const
{
    return model_.rowCount();
}

QString LogList::at(int row) const
{
    return model_.index(row).data().toString();
}

QStringList LogList::lines() const
{
    return model_.stringList();
}

void LogList::select(int row)
{
    const QModelIndex index = model_.index(row);
    selection_.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

int LogList::selectedRow() const
{
    const QModelIndex current = selection_.currentIndex();
    return current.isValid() ? current.row() : -1;
}

} // namespace zorv
