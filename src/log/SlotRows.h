#pragma once

#include <vector>

// The rows of a list whose lines are added only at its end and removed anywhere. Each line keeps
// the slot it was added at, so slot order is row order, and a line's row is the number of lines
// still there in the slots before its own. A Fenwick tree over the slots still held turns a row
// into its slot and back in O(log n), where counting would read the whole list.
namespace zorv {

class SlotRows {
public:
    // count rows, held by slots 0..count-1. O(count).
    void reset(int count);

    // A new last row; returns its slot.
    int append();

    // Removes the line at row (0..rowCount()-1); the rows after it move up by one. Returns the
    // slot it held, which no row holds from now on.
    int removeRow(int row);

    int rowCount() const { return rowCount_; }

    // The slot of row (0..rowCount()-1).
    int slotAt(int row) const;

    // The row of a slot that a row still holds.
    int rowOf(int slot) const;

private:
    // The number of rows held by the first count slots.
    int rowsBefore(int count) const;
    void add(int slot, int delta);

    // 1-based: tree_[i] counts the rows held by the slots (i - lowest bit of i) .. i-1; tree_[0]
    // is unused.
    std::vector<int> tree_{0};
    int rowCount_ = 0;
};

} // namespace zorv
