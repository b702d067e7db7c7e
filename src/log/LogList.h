#pragma once

#include "log/DupeIndex.h"

#include <QItemSelectionModel>
#include <QStringListModel>

// The log: its lines in file order, as the list box shows them. It is the only store of the
// log; the list view shows this model and its selection.
namespace zorv {

class LogList {
public:
    LogList();

    void append(const QString &line);
    void replaceAll(const QStringList &lines);
    // Puts line in place of the line at row.
    void replaceAt(int row, const QString &line);
    // Takes the line at row out; the rows after it move up by one.
    void removeAt(int row);
    // Takes out every line that equals text exactly. The selection stays on the line it was
    // on (the rows below a removed one move up with it).
    void removeAll(const QString &text);

    int count() const;
    // The line at a 0-based row; an empty string for a row outside the list.
    QString at(int row) const;
    QStringList lines() const;

    // The 0-based row of the first QSO line with call1 on the band and mode, other than
    // exceptRow, or -1; never reads the whole list (see DupeIndex).
    int firstDupeRow(const QString &call1, int bandIndex, int modeIndex, int exceptRow = -1) const
    {
        return dupes_.firstRow(call1, bandIndex, modeIndex, exceptRow);
    }

    // Makes row the current, selected row; the view scrolls to it.
    void select(int row);
    int selectedRow() const;

    QStringListModel *model() { return &model_; }
    QItemSelectionModel *selectionModel() { return &selection_; }

private:
    QStringListModel model_;
    QItemSelectionModel selection_;
    DupeIndex dupes_; // follows every change of the list
};

} // namespace zorv
