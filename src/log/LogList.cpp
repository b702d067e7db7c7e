#include "log/LogList.h"

namespace zorv {

LogList::LogList() : selection_(&model_) {}

void LogList::append(const QString &line)
{
    const int row = model_.rowCount();
    model_.insertRows(row, 1);
    model_.setData(model_.index(row), line);
    dupes_.append(line);
}

void LogList::replaceAll(const QStringList &lines)
{
    // The old lines are let go last: whoever follows the model's reset (the log's call index,
    // built on another core) starts that much sooner.
    const QStringList old = model_.stringList();
    model_.setStringList(lines);
    dupes_.reset(lines);
}

void LogList::replaceAt(int row, const QString &line)
{
    if (model_.setData(model_.index(row), line))
        dupes_.replace(row, line);
}

void LogList::removeAt(int row)
{
    if (model_.removeRows(row, 1))
        dupes_.remove(row);
}

void LogList::removeAll(const QString &text)
{
    // Row by row, from the bottom, so that the selection follows its line; a log holds one such
    // line at most (the end line of the last save).
    const QStringList lines = model_.stringList();
    for (qsizetype row = lines.size() - 1; row >= 0; --row) {
        if (lines.at(row) == text)
            removeAt(static_cast<int>(row));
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
