#include "ui/AccessibleRows.h"

#include <QAccessibleInterface>
#include <iterator>

namespace zorv {

namespace {

// Moves every key from `from` on by delta, keeping their order. The keys left in place all lie
// below the moved ones, before and after, so no two ever meet.
void shiftFrom(std::map<int, QAccessible::Id> &ids, std::map<int, QAccessible::Id>::iterator from,
               int delta)
{
    std::map<int, QAccessible::Id> moved;
    for (auto it = from; it != ids.end(); ++it)
        moved.emplace_hint(moved.end(), it->first + delta, it->second);
    ids.erase(from, ids.end());
    ids.merge(moved);
}

} // namespace

AccessibleRows::~AccessibleRows()
{
    clear();
}

QAccessibleInterface *AccessibleRows::at(int row,
                                         const std::function<QAccessibleInterface *()> &make)
{
    if (QAccessibleInterface *kept = find(row)) {
        // A line moved by something the list was not told of (a sort, a move) would be read
        // under another row's name: nothing kept can be trusted then.
        const QAccessibleTableCellInterface *cell = kept->tableCellInterface();
        if (cell && cell->rowIndex() == row)
            return kept;
        clear();
    }
    QAccessibleInterface *made = make();
    if (made)
        ids_.emplace(row, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *AccessibleRows::find(int row) const
{
    const auto it = ids_.find(row);
    return it == ids_.end() ? nullptr : QAccessible::accessibleInterface(it->second);
}

void AccessibleRows::inserted(int first, int last)
{
    const auto from = ids_.lower_bound(first);
    if (from != ids_.end())
        shiftFrom(ids_, from, last - first + 1);
}

void AccessibleRows::removed(int first, int last)
{
    auto it = ids_.lower_bound(first);
    while (it != ids_.end() && it->first <= last) {
        QAccessible::deleteAccessibleInterface(it->second);
        it = ids_.erase(it);
    }
    if (it != ids_.end())
        shiftFrom(ids_, it, -(last - first + 1));
}

void AccessibleRows::clear()
{
    for (const auto &[row, id] : ids_)
        QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
}

} // namespace zorv
