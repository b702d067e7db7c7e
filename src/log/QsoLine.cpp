#include "log/QsoLine.h"

#include "log/DateTimeFields.h"
#include "log/QsoColumns.h"

namespace zorv {

namespace {
// Appends text, cut or padded with blanks to exactly width characters.
void appendPadOrCut(QString &line, QStringView text, int width)
{
    const QStringView kept = text.left(width);
    line += kept;
    line.resize(line.size() + width - kept.size(), QLatin1Char(' '));
}

void appendBlanks(QString &line, int count)
{
    line.resize(line.size() + count, QLatin1Char(' '));
}
} // namespace

// Built by appending to one string: a line is built at every Add, and each temporary string of
// a piece would cost an allocation of its own.
QString buildQsoLine(const QsoEntry &entry)
{
    QString line;
    line.reserve(qso::Length + entry.date.size() + entry.call1.size());
    line += marker();
    line += QLatin1Char(' ');
    // With no band selected the field keeps its six columns so every later column stays put.
    if (const Band *band = bandAt(entry.bandIndex))
        line += band->frequency;
    else
        appendBlanks(line, qso::Frequency.width());
    line += modeCode(entry.modeIndex);
    line += QLatin1Char(' ');
    line += entry.date;
    line += QLatin1Char(' ');
    const QStringView time(entry.time);
    line += cut(time, timefield::Hour);
    line += cut(time, timefield::Minute);
    line += QLatin1Char(' ');
    // Call 1 is cut (or padded) to end exactly at column 50, whatever the date and time held.
    line += entry.call1;
    if (line.size() > qso::Call1.last)
        line.truncate(qso::Call1.last);
    else
        appendBlanks(line, qso::Call1.last - static_cast<int>(line.size()));
    appendBlanks(line, qso::Call2.first - qso::Call1.last - 1);
    appendPadOrCut(line, entry.call2, qso::Call2.width());
    // A report is padded to four columns, so the number always starts in column 74; a longer
    // report than the field holds is cut, like the calls.
    appendPadOrCut(line, entry.report, qso::Number.first - qso::Report.first);
    const QStringView number = QStringView(entry.number).right(qso::Number.width());
    appendBlanks(line, qso::Number.width() - static_cast<int>(number.size()));
    line += number;
    return line;
}

} // namespace zorv
