#pragma once

#include <QList>
#include <QString>

// One thing the log check found, and the text it is shown with in either language. A problem
// carries rows, not line numbers: the window selects the row, and the text counts lines from 1,
// as the dupe mark does.
namespace zorv {

enum class LogProblemKind {
    // The header; row is the header line with the empty value, or -1 when the log has no such
    // line.
    NoHeader, // no header line at all; the three below are then not listed
    NoCallsign,
    NoName,
    NoStreet, // the first "ADDRESS: " line holds the street
    // A QSO line.
    Dupe,        // otherRow: the first line of the same contact; call: Call 1
    SameCalls,   // call: Call 1
    OwnCall,     // call: the own call found in the report
    InvalidCall, // call: the call as the line holds it
    NoCountry,   // call
    Earlier,     // otherRow: the dated QSO line before it
    FarDate,     // more than two days from the median date of the log
    NotOurs,     // a line the program did not write: nothing else is checked in it
    NotInScp,    // call; information only
};

struct LogProblem {
    LogProblemKind kind = LogProblemKind::NotOurs;
    int row = -1;      // 0-based row of the log list; -1: a header problem with no line
    int otherRow = -1; // 0-based; -1 where the kind names no other line
    QString call;

    friend bool operator==(const LogProblem &a, const LogProblem &b)
    {
        return a.kind == b.kind && a.row == b.row && a.otherRow == b.otherRow && a.call == b.call;
    }
    friend bool operator!=(const LogProblem &a, const LogProblem &b) { return !(a == b); }
};

} // namespace zorv

// A big log may have a problem for every line: the list grows by moving its memory.
Q_DECLARE_TYPEINFO(zorv::LogProblem, Q_RELOCATABLE_TYPE);

namespace zorv {

// Whether problems of kind are only information, which the window may hide with one switch.
inline bool isInformation(LogProblemKind kind)
{
    return kind == LogProblemKind::NotInScp;
}

// The text of problem in Polish or in English.
QString problemText(const LogProblem &problem, bool isPolish);

} // namespace zorv
