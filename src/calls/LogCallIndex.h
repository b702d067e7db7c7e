#pragma once

#include "calls/CallTexts.h"
#include "calls/TrigramPostings.h"
#include "log/QsoColumns.h"
#include "log/SlotRows.h"

#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// The calls of the log itself, for check-partial: the Call 1 and Call 2 of every QSO line
// (their columns with the blanks removed, upper case). It follows the log list through the
// only changes the list goes through, row for row as DupeIndex does, so a call logged twice
// stays until both its lines are gone.
//
// reset() only takes the lines: the index of a loaded log is built at its first question, or
// earlier by build(), or apart by buildOf() on another thread and then taken by adopt(). Built,
// each change costs O(log n) plus the trigrams of the calls it brings, and each question looks
// only at the lines filed under its rarest trigram. Not to be shared between threads: even a
// question may build.
namespace zorv {

class LogCallIndex {
public:
    // Takes lines as the whole log, forgetting what came before. O(1): see build().
    void reset(const QStringList &lines);

    // The log has line as its new last row.
    void append(const QString &line);

    // The line at row (0-based) is now line. A row outside the log changes nothing.
    void replace(int row, const QString &line);

    // The line at row is gone; the rows after it move up by one. A row outside the log changes
    // nothing.
    void remove(int row);

    // The number of lines, QSO or not: the list's row count when both went through the same
    // changes.
    int count() const;

    // Builds the index of the lines taken by reset() now rather than at the first question.
    // O(n); nothing to do when it is built.
    void build() { ensureBuilt(); }
    bool isBuilt() const { return built_; }

    // The index of lines as build() makes it, made apart from any LogCallIndex: it reads lines
    // and nothing else, so it may run on another thread while the list they came from is shown.
    class Built;
    static Built buildOf(const QStringList &lines);

    // Counts reset() and every change since the index was made: a build of the lines taken at
    // one count is theirs while the count stays.
    std::uint64_t changes() const { return changes_; }

    // Takes built, the build of the lines taken when changes() was at, as the index: only when
    // nothing changed since and the index is not built yet (a question came first); true then.
    bool adopt(Built &&built, std::uint64_t at);

    // Whether some line holds call (as the data holds calls, see normalizedCall) in Call 1 or
    // Call 2.
    bool holds(QStringView call) const { return occurrences(call) > 0; }

    // In how many call fields the log holds call: a line with it in both fields counts twice.
    int occurrences(QStringView call) const;

    // The first limit calls, each once, that contain fragment (as the data holds calls, three
    // characters or more), in the order of the first line that holds each (Call 1 before
    // Call 2).
    QStringList containing(QStringView fragment, int limit) const;

private:
    static constexpr int FieldsPerLine = 2; // Call 1, Call 2

    // The call fields of one line, blanks removed and upper case; empty unless a QSO line.
    struct LineCalls {
        std::array<char16_t, qso::Call1.width()> call1{};
        std::array<char16_t, qso::Call2.width()> call2{};
        qsizetype call1Size = 0;
        qsizetype call2Size = 0;
        QStringView field(int i) const
        {
            return i == 0 ? QStringView(call1.data(), call1Size)
                          : QStringView(call2.data(), call2Size);
        }
    };
    static LineCalls callsOf(QStringView line);

    void ensureBuilt() const;
    void take(Built &&built) const;
    void enter(int slot, const QString &line);
    bool isHeld(std::uint32_t owner) const { return held_[owner / FieldsPerLine] != 0; }

    // From a reset to the first question: the lines taken, kept in step with the changes.
    mutable bool built_ = true;
    mutable QStringList pending_;
    std::uint64_t changes_ = 0;

    mutable SlotRows rows_;
    mutable std::vector<std::uint8_t> held_; // per slot: 1 while a row holds it
    mutable CallTexts texts_;                // owner = slot * 2 + field
    mutable TrigramPostings postings_;
};

class LogCallIndex::Built {
    friend class LogCallIndex;
    SlotRows rows;
    std::vector<std::uint8_t> held;
    CallTexts texts;
    TrigramPostings postings;
};

} // namespace zorv
