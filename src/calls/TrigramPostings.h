#pragma once

#include "calls/CallTexts.h"

#include <QStringView>
#include <cstdint>
#include <vector>

// Which owners' calls hold each run of three characters (a trigram), so that the calls
// containing a typed fragment are looked for among the few filed under its rarest trigram
// instead of among all. The owners known at build() are filed in one block; owners added later
// go to a list of their own per trigram beside it. Both are kept in rising order of owner, and
// are read as one.
//
// Calls are taken as they are held (upper case): A-Z, 0-9 and "/" each count on their own,
// every other character as one and the same, so that a candidate always needs its text
// checked.
namespace zorv {

class TrigramPostings {
public:
    static constexpr int SymbolCount = 38;
    static constexpr int CodeCount = SymbolCount * SymbolCount * SymbolCount;

    // The owners filed under one trigram, in rising order.
    struct Candidates {
        const std::uint32_t *built = nullptr;
        qsizetype builtCount = 0;
        const std::uint32_t *added = nullptr;
        qsizetype addedCount = 0;

        qsizetype count() const { return builtCount + addedCount; }

        // Calls visit(owner) for each, in rising order, until it returns false; false then.
        template <typename Visit> bool forEach(Visit visit) const
        {
            qsizetype b = 0;
            qsizetype a = 0;
            while (b < builtCount || a < addedCount) {
                const bool fromBuilt = a == addedCount || (b < builtCount && built[b] <= added[a]);
                if (!visit(fromBuilt ? built[b++] : added[a++]))
                    return false;
            }
            return true;
        }
    };

    // Files every owner of texts, and nothing else: what was filed before is gone.
    void build(const CallTexts &texts);

    // Files owner under each trigram of text as well.
    void add(std::uint32_t owner, QStringView text);

    void clear();

    // The owners among which are all whose call contains fragment: those of the fragment's
    // rarest trigram. An owner may come more than once, one time right after the other (its
    // call holds the trigram twice, or it was added again for a new call), and owners that no
    // longer hold such a call come too. A fragment of fewer than three characters has none.
    Candidates candidatesFor(QStringView fragment) const;

private:
    std::vector<std::uint32_t> start_; // CodeCount + 1 block offsets; empty before a build
    std::vector<std::uint32_t> built_;
    std::vector<std::vector<std::uint32_t>> added_; // CodeCount lists once anything is added
};

} // namespace zorv
