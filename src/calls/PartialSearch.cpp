#include "calls/PartialSearch.h"

#include "calls/CallText.h"

namespace zorv {

namespace {

// The matches so far and the room left for more.
class MatchList {
public:
    explicit MatchList(int limit) : room_(limit) {}

    // Adds a match while there is room; false (and more to tell) once there is none.
    bool add(const QString &call, CallSource source, bool exact)
    {
        if (room_ == 0) {
            found_.more = true;
            return false;
        }
        found_.matches.append({call, source, exact});
        --room_;
        return true;
    }

    int room() const { return room_; }
    bool full() const { return found_.more; }
    PartialMatches take() { return std::move(found_); }

private:
    PartialMatches found_;
    int room_;
};

} // namespace

PartialMatches findPartialMatches(QStringView typed, const LogCallIndex &log,
                                  const ScpIndex &database, int limit)
{
    const QString fragment = normalizedCall(typed);
    if (fragment.size() < ShortestPartial || limit <= 0)
        return {};
    MatchList list(limit);

    // The exact call first, wherever it stands among the others; one call over the limit (two,
    // with the exact one among them) shows whether more are left.
    const bool exactInLog = log.holds(fragment);
    if (exactInLog)
        list.add(fragment, CallSource::Log, true);
    const int logAsked = limit + 2;
    const QStringList logCalls = log.containing(fragment, logAsked);
    for (const QString &call : logCalls) {
        if (call != fragment && !list.add(call, CallSource::Log, false))
            break;
    }
    if (list.full())
        return list.take();

    // Every call of the log that matches is in logCalls now: the database's are skipped there.
    if (!exactInLog && database.holds(fragment) && !list.add(fragment, CallSource::Database, true))
        return list.take();
    const int databaseAsked = list.room() + static_cast<int>(logCalls.size()) + 2;
    for (const QString &call : database.containing(fragment, databaseAsked)) {
        if (call == fragment || logCalls.contains(call))
            continue;
        if (!list.add(call, CallSource::Database, false))
            break;
    }
    return list.take();
}

CallPresence callPresence(QStringView typed, const LogCallIndex &log, const ScpIndex &database)
{
    const QString call = normalizedCall(typed);
    CallPresence presence;
    presence.inLog = log.holds(call);
    presence.inDatabase = database.holds(call);
    return presence;
}

} // namespace zorv
