#pragma once

#include "ui/ReportEntry.h"

#include <QPersistentModelIndex>
#include <optional>

// A report taken back from the log list into the entry fields to be corrected: the line it will
// replace, followed as rows above it come and go, and what the fields held before, to come back
// to when the correction ends.
namespace zorv {

class CorrectionInProgress {
public:
    bool active() const { return current_.has_value(); }
    // The row of the line under correction; -1 when there is none.
    int row() const { return current_ ? current_->line.row() : -1; }

    // Taking back another line while correcting keeps the values from before the first one.
    void begin(const QModelIndex &line, const EntryState &before)
    {
        current_ = Current{QPersistentModelIndex(line), current_ ? current_->before : before};
    }

    // Ends the correction; returns what the fields held before it began.
    EntryState end()
    {
        const EntryState before = current_->before;
        current_.reset();
        return before;
    }

private:
    struct Current {
        QPersistentModelIndex line;
        EntryState before;
    };
    std::optional<Current> current_;
};

} // namespace zorv
