/*
 * Serves a flat list of log problems to a view, building each row's text in the chosen language
 * only when the view asks for display.
 */
#include "ui/ProblemListModel.h"

namespace zorv {

void ProblemListModel::setProblems(QList<LogProblem> problems)
{
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
}

void ProblemListModel::setPolish(bool isPolish)
{
    if (polish_ == isPolish)
        return;
    polish_ = isPolish;
    // Texts are built in data(), so a language change only signals that every row's display text
    // is stale. An empty list has no rows to signal.
    if (!problems_.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

const LogProblem *ProblemListModel::problemAt(int row) const
{
    return row >= 0 && row < problems_.size() ? &problems_.at(row) : nullptr;
}

int ProblemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(problems_.size());
}

QVariant ProblemListModel::data(const QModelIndex &index, int role) const
{
    const LogProblem *problem = problemAt(index.row());
    if (!problem || index.parent().isValid() || role != Qt::DisplayRole)
        return {};
    return problemText(*problem, polish_);
}

} // namespace zorv
