#include "cabrillo/CabrilloFile.h"

#include "log/Bands.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"

#include <algorithm>

namespace zorv {

namespace {
bool isAsciiDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool holdsTimeDigits(const QString &line)
{
    const QString hourMinute = cut(line, qso::HourMinute);
    return hourMinute.size() == qso::HourMinute.width() && isAsciiDigits(hourMinute);
}
} // namespace

QStringList linesForSave(const QStringList &logLines)
{
    QStringList lines = linesFromFile(logLines);
    lines << EndOfLog;
    return lines;
}

QStringList linesFromFile(const QStringList &fileLines)
{
    QStringList lines = fileLines;
    lines.removeAll(EndOfLog);
    return lines;
}

std::optional<RestoreValues> restoreFromLastLine(const QString &line)
{
    // A header line or an empty file must not put its text into the date and time fields.
    if (!isQsoLine(line) || !holdsTimeDigits(line))
        return std::nullopt;

    RestoreValues values;
    values.bandIndex = bandIndexForKey(cut(line, qso::BandKey));
    values.modeIndex = modeIndexForCode(cut(QStringView(line), qso::Mode));
    values.date = cut(line, qso::Date);
    const QString minute = cut(line, qso::Minute);
    values.time = cut(line, qso::Hour) + QLatin1Char(':') + minute;
    values.minute = minute.toInt();
    return values;
}

LoadOutcome readCabrillo(const QString &fileName)
{
    const ReadResult read = readWholeFile(fileName);
    if (!read.ok)
        return {false, read.error, {}, std::nullopt};

    LoadOutcome outcome;
    outcome.ok = true;
    outcome.lines = linesFromFile(decodeLines(read.bytes));
    if (!outcome.lines.isEmpty())
        outcome.restore = restoreFromLastLine(outcome.lines.constLast());
    return outcome;
}

} // namespace zorv
