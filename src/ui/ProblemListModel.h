#pragma once

#include "logcheck/LogProblem.h"

#include <QAbstractListModel>
#include <QList>

// The problems of a log check as the window's list shows them: one row each, in the check's
// order, its text made in the chosen language only when a view or a screen reader asks for it,
// so that a log with thousands of problems fills the list at once.
namespace zorv {

class ProblemListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setProblems(QList<LogProblem> problems);
    void setPolish(bool isPolish);

    // The problem at row; nullptr for a row outside the list.
    const LogProblem *problemAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<LogProblem> problems_;
    bool polish_ = true;
};

} // namespace zorv
