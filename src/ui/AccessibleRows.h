#pragma once

#include <QAccessible>
#include <functional>
#include <map>

// The accessible interfaces of a list's rows, made only for the rows a screen reader asks for
// and kept by row. A line keeps its one interface (and so its identity on the accessibility
// bus) while rows come and go around it; its own removal, or a new list, drops it. Nothing is
// made up front, so a list of 100,000 lines costs nothing until it is read.
namespace zorv {

class AccessibleRows {
public:
    AccessibleRows() = default;
    ~AccessibleRows();
    AccessibleRows(const AccessibleRows &) = delete;
    AccessibleRows &operator=(const AccessibleRows &) = delete;

    // The interface of row, registered with QAccessible; make builds it when there is none.
    // Every interface kept here answers QAccessibleTableCellInterface::rowIndex().
    QAccessibleInterface *at(int row, const std::function<QAccessibleInterface *()> &make);
    // The interface made for row, or nullptr.
    QAccessibleInterface *find(int row) const;
    int count() const { return static_cast<int>(ids_.size()); }

    // Rows first..last were put in: the rows from first on move down.
    void inserted(int first, int last);
    // Rows first..last are taken out: their interfaces go, the rows below move up.
    void removed(int first, int last);
    void clear();

private:
    std::map<int, QAccessible::Id> ids_; // by row, ordered: a change moves only the rows below
};

} // namespace zorv
