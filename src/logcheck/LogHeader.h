#pragma once

#include "logcheck/LogProblem.h"

#include <QList>
#include <QString>
#include <QStringView>

// The header of a log as the check sees it: which lines are header lines at all, and the three
// values a contest robot will not take a log without (the call, the name and the street).
namespace zorv {

// Whether line is a Cabrillo header line: one of the tags of the Cabrillo formats (or an "X-"
// tag of its own) followed by a colon, in upper case as the program writes them. "END-OF-LOG:"
// counts as one; a QSO line does not.
bool isHeaderLine(QStringView line);

struct HeaderField {
    int row = -1;  // the first line of the tag; -1 when there is none
    QString value; // its text after the colon, blanks at either end dropped
};

struct LogHeader {
    bool seen = false; // any header line but "END-OF-LOG:"
    HeaderField callsign;
    HeaderField name;
    HeaderField street; // the first "ADDRESS:" line
};

// Takes the header line at row into header: the first line of each tag counts.
void readHeaderLine(LogHeader &header, int row, QStringView line);

// What header lacks, in the order of the header dialog's fields: one NoHeader problem for a log
// with no header line but "END-OF-LOG:", else one problem for each empty or missing field.
QList<LogProblem> headerProblems(const LogHeader &header);

} // namespace zorv
