#pragma once

#include "logcheck/CallFacts.h"
#include "logcheck/LogProblem.h"
#include "logcheck/LogSummary.h"

#include <QList>
#include <QString>
#include <QStringList>

// The check of a whole log before it is sent: what a contest robot would refuse or doubt, and a
// summary of what the log holds. A plain function of its inputs, so that it can run on any
// thread; it reads the lines and the call data and changes nothing.
//
// Only QSO lines that the program itself wrote (entryFromQsoLine takes them back) are checked
// and counted; every other line that is neither a header line nor "END-OF-LOG:" is reported as
// not the program's, and nothing more is said of it.
namespace zorv {

struct LogCheckOptions {
    // The information that a call is not in the SCP database: listed after all the problems, and
    // left out, lookups and all, when false.
    bool scpNotes = true;
};

struct LogCheckResult {
    // The header's problems with no line first, then every problem in row order (within a row:
    // the report's own, those of Call 1, those of Call 2, then its time and date), then the
    // information, in row order too.
    QList<LogProblem> problems;
    LogSummary summary;
};

// Checks lines, the log list. usedCall is the call the main window holds; it and the header's
// CALLSIGN, blanks removed, are the log's own calls. calls may be nullptr: no call data at all.
// The check reads the lines where they stand and copies none: run on another thread, it takes
// its own QStringList (a copy of the log list costs nothing until the list changes), never a
// reference to the list the window goes on changing.
LogCheckResult checkLog(const QStringList &lines, const QString &usedCall, const CallFacts *calls,
                        const LogCheckOptions &options = {});

} // namespace zorv
