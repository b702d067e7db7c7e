#pragma once

#include "log/QsoColumns.h"
#include "log/SlotRows.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <vector>

// Whether a call is already in the log on a band and mode, and at which row first: asked at every
// keystroke, so each question costs O(log n) and never reads the log. The index follows the log
// list through the only changes the list goes through; each costs O(log n) plus the number of
// lines of the same contact, a handful at most in a real log, but the whole-log reset.
//
// Two QSO lines are the same contact when their Call 1 columns with every blank removed, their
// band key columns and their mode columns are the same. Lines that do not begin with "QSO:"
// (the header, "END-OF-LOG:") and lines with an empty Call 1 are never found.
namespace zorv {

class DupeIndex {
public:
    // Takes lines as the whole log, forgetting what came before: after a Load, or when Save has
    // moved "END-OF-LOG:" to the end. O(n).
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
    int count() const { return rows_.rowCount(); }

    // The 0-based row of the first QSO line other than exceptRow that a report of call1 on the
    // band and mode would duplicate, or -1. call1 is taken as a QSO line would hold it: cut to the
    // columns of Call 1, its blanks removed. exceptRow is the line under correction, which is no
    // dupe of itself; -1 (or any row outside the log) excepts none.
    int firstRow(const QString &call1, int bandIndex, int modeIndex, int exceptRow = -1) const;

private:
    // The band key and mode columns of a QSO line, then its Call 1 without blanks. Held in place,
    // with no memory of its own: a rebuild of a big log allocates only the table, and a lookup
    // compares keys where they stand.
    struct Key {
        static constexpr int Capacity =
            qso::BandKey.width() + qso::Mode.width() + qso::Call1.width();
        std::array<char16_t, Capacity> chars{}; // zero past size
        int size = 0;

        friend bool operator==(const Key &a, const Key &b)
        {
            return a.size == b.size && a.chars == b.chars;
        }
        friend size_t qHash(const Key &key, size_t seed)
        {
            return qHashBits(key.chars.data(), sizeof(char16_t) * std::size_t(key.size), seed);
        }
    };

    // The key of line; nothing for a line never found.
    static std::optional<Key> keyOf(QStringView line);

    // The id of a line's key, a new one for a key not seen before; -1 for a line never found.
    int keyIdOf(const QString &line);
    void enter(int slot, const QString &line);
    void leave(int slot);

    // The slots holding one key's lines, in rising order: slot order is row order, so the first
    // is the first row. Nearly every contact is in the log once, or twice when it is a dupe, and
    // then its slots need no memory of their own.
    using KeySlots = QVarLengthArray<int, 2>;

    SlotRows rows_;
    std::vector<int> keyOfSlot_; // -1 for a line with no key and for a removed line
    QHash<Key, int> keyIds_;
    std::vector<KeySlots> slotsOfKey_;
};

} // namespace zorv
