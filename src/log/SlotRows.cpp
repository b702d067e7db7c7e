#include "log/SlotRows.h"

namespace zorv {

namespace {
int lowestBit(int i)
{
    return i & -i;
}
} // namespace

void SlotRows::reset(int count)
{
    // With every slot held, each node counts exactly the slots it covers.
    tree_.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        tree_[static_cast<std::size_t>(i)] = lowestBit(i);
    rowCount_ = count;
}

int SlotRows::append()
{
    const int node = static_cast<int>(tree_.size());
    // The new node covers the slots node - lowestBit(node) .. node - 1; all but the last exist.
    const int covered = rowsBefore(node - 1) - rowsBefore(node - lowestBit(node));
    tree_.push_back(covered + 1);
    ++rowCount_;
    return node - 1;
}

int SlotRows::removeRow(int row)
{
    const int slot = slotAt(row);
    add(slot, -1);
    --rowCount_;
    return slot;
}

int SlotRows::slotAt(int row) const
{
    // Walks down from the largest power of two: the last node whose rows before it stay at or
    // under row ends just before the slot wanted.
    const int size = static_cast<int>(tree_.size()) - 1;
    int step = 1;
    while (step <= size / 2)
        step *= 2;
    int node = 0;
    int remaining = row + 1;
    for (; step > 0; step /= 2) {
        const int next = node + step;
        if (next <= size && tree_[static_cast<std::size_t>(next)] < remaining) {
            node = next;
            remaining -= tree_[static_cast<std::size_t>(next)];
        }
    }
    return node;
}

int SlotRows::rowOf(int slot) const
{
    return rowsBefore(slot);
}

int SlotRows::rowsBefore(int count) const
{
    int rows = 0;
    for (int i = count; i > 0; i -= lowestBit(i))
        rows += tree_[static_cast<std::size_t>(i)];
    return rows;
}

void SlotRows::add(int slot, int delta)
{
    const int size = static_cast<int>(tree_.size()) - 1;
    for (int i = slot + 1; i <= size; i += lowestBit(i))
        tree_[static_cast<std::size_t>(i)] += delta;
}

} // namespace zorv
