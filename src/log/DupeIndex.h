#pragma once

#include "log/KeyIds.h"
#include "log/QsoColumns.h"
#include "log/SlotRows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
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
    // The band key and mode columns of a QSO line, then its Call 1 without blanks, built where it
    // stands and given to the key table as a view. A key holds at least five characters, so an
    // empty one stands for a line that has none.
    struct Key {
        static constexpr int Capacity =
            qso::BandKey.width() + qso::Mode.width() + qso::Call1.width();
        std::array<char16_t, Capacity> chars; // the first size are the key's
        int size = 0;

        bool isEmpty() const { return size == 0; }
        QStringView view() const { return QStringView(chars.data(), size); }
    };

    // Makes key the key of line; an empty key for a line never found. In place, as a rebuild
    // makes one for every line.
    static void keyOf(QStringView line, Key &key);

    // Each slot's place among the slots of the same key, in slot order, which is row order: a
    // list linked both ways, so a line leaves it in O(1). Nearly every contact is in the log
    // once, or twice when it is a dupe, so the lists are short but for the odd log that holds
    // one contact many times.
    struct SlotLinks {
        std::int32_t key = -1;      // -1 for a line with no key and for a removed line
        std::int32_t next = -1;     // the next slot of the key; -1 after the last
        std::int32_t previous = -1; // the one before; the first slot's is the last slot
    };

    void enter(int slot, const QString &line);
    // Puts slot, which no line of the key holds yet, among the slots of the key with that id.
    void link(int slot, int id);
    void leave(int slot);
    SlotLinks &links(int slot) { return links_[static_cast<std::size_t>(slot)]; }
    int &firstSlotOf(int key) { return firstSlot_[static_cast<std::size_t>(key)]; }

    SlotRows rows_;
    KeyIds keys_;
    std::vector<SlotLinks> links_; // by slot
    std::vector<int> firstSlot_;   // by key id; -1 when no line holds the key now
};

} // namespace zorv
