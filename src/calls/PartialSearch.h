#pragma once

#include "calls/LogCallIndex.h"
#include "calls/ScpIndex.h"

#include <QList>
#include <QString>
#include <QStringView>

// Check-partial: the calls that contain what has been typed so far, from the log itself first
// (calls heard in this contest), then from the call database; and whether a complete call is
// in either.
namespace zorv {

// Fewer typed characters than this match far too many calls to be of use.
constexpr int ShortestPartial = 3;

enum class CallSource { Log, Database };

struct PartialMatch {
    QString call;
    CallSource source = CallSource::Log;
    bool exact = false; // the call is exactly what was typed

    friend bool operator==(const PartialMatch &a, const PartialMatch &b)
    {
        return a.call == b.call && a.source == b.source && a.exact == b.exact;
    }
};

struct PartialMatches {
    // At most the limit asked for: the log's calls, the one typed exactly first, in the order
    // LogCallIndex::containing() gives them; then the database's calls that the log does not
    // hold, the one typed exactly first, in alphabetical order.
    QList<PartialMatch> matches;
    bool more = false; // there are more calls than fitted
};

// The calls that contain typed (any case, blanks ignored): none for fewer than ShortestPartial
// characters. Looks only among the calls that share the typed text's rarest trigram and stops
// as soon as the limit is reached, so a keystroke stays cheap however big the log and the
// database are.
PartialMatches findPartialMatches(QStringView typed, const LogCallIndex &log,
                                  const ScpIndex &database, int limit);

struct CallPresence {
    bool inLog = false;
    bool inDatabase = false;

    bool known() const { return inLog || inDatabase; }
};

// Whether the log or the database holds the call typed (any case, blanks ignored), exactly.
CallPresence callPresence(QStringView typed, const LogCallIndex &log, const ScpIndex &database);

} // namespace zorv
