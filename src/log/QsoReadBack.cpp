#include "log/QsoReadBack.h"

#include "log/Bands.h"
#include "log/QsoColumns.h"

namespace zorv {

namespace {
QString withoutBlanks(const QString &line, ColumnRange range)
{
    return cut(line, range).remove(QLatin1Char(' '));
}
} // namespace

std::optional<QsoEntry> entryFromQsoLine(const QString &line)
{
    // Every line the builder makes has this length; anything else needs no further look.
    if (line.size() != qso::Length)
        return std::nullopt;

    QsoEntry entry;
    // A key not in the table, blanks included, gives -1: the no-band line of six blanks reads
    // back as such, and any other field fails the comparison below.
    entry.bandIndex = bandIndexForKey(cut(QStringView(line), qso::BandKey));
    entry.modeIndex = cut(QStringView(line), qso::Mode) == modeCode(0) ? 0 : 1;
    entry.date = withoutBlanks(line, qso::Date);
    entry.time =
        withoutBlanks(line, qso::Hour) + QLatin1Char(':') + withoutBlanks(line, qso::Minute);
    entry.call1 = withoutBlanks(line, qso::Call1);
    entry.call2 = withoutBlanks(line, qso::Call2);
    entry.report = withoutBlanks(line, qso::Report);
    entry.number = withoutBlanks(line, qso::Number);

    // The builder is the one statement of the layout: whatever it would not give back exactly
    // is a line these values do not stand for.
    if (buildQsoLine(entry) != line)
        return std::nullopt;
    return entry;
}

} // namespace zorv
