#pragma once

#include <QString>
#include <QStringList>

// Turns the QSO lines of the log into ADIF records, field by field from the line's columns.
// Every field is "<NAME:LENGTH>value " where LENGTH is always the number of characters of the
// value as written, so an ADIF reader, which trusts the length and nothing else, reads each
// record right even when a foreign line is short or holds odd characters.
namespace zorv {

struct AdifOptions {
    bool withFrequency = false; // every record also gets FREQ, where the line holds a frequency
    QString comment;            // COMMENT of every record; none when empty
    QString operatorCall;       // OPERATOR of every record; none when empty
};

// The record line of qsoLine, from "<QSO_DATE:" to the closing "<EOR>". Columns a short line
// lacks give empty values; nothing past the last column read is looked at.
QString adifRecord(const QString &qsoLine, const AdifOptions &options);

// The three header lines that open every ADIF file, up to "<EOH>".
QStringList adifHeaderLines();

// The whole ADIF file: the three header lines, then the record of each QSO line of logLines in
// their order. Every other line (header lines, "END-OF-LOG:") gives nothing.
QStringList adifFileLines(const QStringList &logLines, const AdifOptions &options);

} // namespace zorv
