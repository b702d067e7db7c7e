#pragma once

#include "calls/CallTexts.h"
#include "calls/TextLookup.h"
#include "calls/TrigramPostings.h"

#include <QStringList>
#include <QStringView>

// The call database for check-partial: which calls contain a typed fragment, in alphabetical
// order, found among the few calls that share the fragment's rarest trigram and never by
// reading all of them; and whether it holds a call at all. Built once, then only read.
namespace zorv {

class ScpIndex {
public:
    ScpIndex() = default;
    // Calls in any order and case, repeats and all.
    explicit ScpIndex(QStringList calls);

    int size() const { return texts_.size(); }
    bool isEmpty() const { return size() == 0; }

    // Whether call (as the data holds calls, see normalizedCall) is one of the database's.
    bool holds(QStringView call) const;

    // The first limit calls, alphabetically, that contain fragment (as the data holds calls,
    // three characters or more).
    QStringList containing(QStringView fragment, int limit) const;

private:
    CallTexts texts_; // owner = place in alphabetical order
    TrigramPostings postings_;
    // The owners by their calls: a whole log's calls are each asked for once.
    TextLookup owners_;
};

} // namespace zorv
