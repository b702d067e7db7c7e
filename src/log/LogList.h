#pragma once

#include <QItemSelectionModel>
#include <QStringListModel>

// The log: its lines in file order, as the list box shows them. It is the only store of the
// log; the list view shows this model and its selection.
namespace zorv {

class LogList {
public:
    LogList();

    void append(const QString &line);
    void clear();
    void replaceAll(const QStringList &lines);
    // Removes every line that equals text exactly.
    void removeAll(const QString &text);

    int count() const;
    // The line at a 0-based row; an empty string for a row outside the list.
    QString at(int row) const;
    QStringList lines() const;

    // Makes row the current, selected row; the view scrolls to it.
    void select(int row);
    int selectedRow() const;

    QStringListModel *model() { return &model_; }
    QItemSelectionModel *selectionModel() { return &selection_; }

private:
    QStringListModel model_;
    QItemSelectionModel selection_;
};

} // namespace zorv
