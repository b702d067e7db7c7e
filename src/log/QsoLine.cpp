#include "log/QsoLine.h"

#include "log/Bands.h"
#include "log/QsoColumns.h"

namespace zorv {

namespace {
QString padOrCut(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

QString modeCode(int modeIndex)
{
    return modeIndex == 0 ? QStringLiteral("PH") : QStringLiteral("CW");
}

QString buildQsoLine(const QsoEntry &entry)
{
    const Band *band = bandAt(entry.bandIndex);
    // With no band selected the field keeps its six columns so every later column stays put.
    const QString frequency =
        band ? band->frequency : QString(qso::Frequency.width(), QLatin1Char(' '));

    QString line;
    line.reserve(qso::Length);
    line += QStringLiteral("QSO: ");
    line += frequency;
    line += modeCode(entry.modeIndex) + QLatin1Char(' ');
    line += entry.date + QLatin1Char(' ');
    line += entry.time.left(2) + entry.time.mid(3, 2) + QLatin1Char(' ');
    // Call 1 is cut (or padded) to end exactly at column 50, whatever the date and time held.
    line = padOrCut(line + entry.call1, qso::Call1.last);
    line += QString(qso::Call2.first - qso::Call1.last - 1, QLatin1Char(' '));
    line += padOrCut(entry.call2, qso::Call2.width());
    // A report is padded to four columns, so the number always starts in column 74; a longer
    // report than the field holds is cut, like the calls.
    line += padOrCut(entry.report, qso::Number.first - qso::Report.first);
    line += entry.number.right(qso::Number.width())
                .rightJustified(qso::Number.width(), QLatin1Char(' '));
    return line;
}

} // namespace zorv
