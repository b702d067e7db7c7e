#include "log/LogList.h"

namespace zorv {

LogList::LogList() : selection_(&model_) {}

void LogList::append(const QString &line)
{
    const int row = model_.rowCount();
    model_.insertRows(row, 1);
    model_.setData(model_.index(row), line);
}

void LogList::replaceAll(const QStringList &lines)
{
    model_.setStringList(lines);
}

void LogList::replaceAt(int row, const QString &line)
{
    model_.setData(model_.index(row), line);
}

void LogList::removeAt(int row)
{
    model_.removeRows(row, 1);
}

void LogList::removeAll(const QString &text)
{
    // Row by row, from the bottom, so that the selection follows its line; a log holds one such
    // line at most (the end line of the last save).
    const QStringList lines = model_.stringList();
    for (qsizetype row = lines.size() - 1; row >= 0; --row) {
        if (lines.at(row) == text)
            model_.removeRows(static_cast<int>(row), 1);
    }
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
