/*
 * Moves the log list to and from a Cabrillo file. linesForSave and linesFromFile keep the end line
 * only at the end of a saved file. readCabrillo checks the size before and after decoding.
 * restoreFromLastLine turns the last QSO line into entry values.
 */
#include "cabrillo/CabrilloFile.h"

#include "log/Bands.h"
#include "log/LineCodec.h"
#include "log/LogLimits.h"
#include "log/QsoColumns.h"

#include <QFileInfo>
#include <algorithm>

namespace zorv {

namespace {
bool isAsciiDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// True only when the hour and minute columns come out at their full width and are all ASCII
// digits, so a cut shorter than that width fails.
bool holdsTimeDigits(const QString &line)
{
    const QString hourMinute = cut(line, qso::HourMinute);
    return hourMinute.size() == qso::HourMinute.width() && isAsciiDigits(hourMinute);
}

LoadOutcome tooLarge()
{
    LoadOutcome outcome;
    outcome.tooLarge = true;
    outcome.error = QStringLiteral("the file holds more than a log can: %1 lines, %2 characters")
                        .arg(logLimits.lines)
                        .arg(logLimits.characters);
    return outcome;
}
} // namespace

QStringList linesForSave(const QStringList &logLines)
{
    // Stripping first means a list that already holds an end line from an earlier save still ends
    // up with exactly one.
    QStringList lines = linesFromFile(logLines);
    lines << EndOfLog;
    return lines;
}

QStringList linesFromFile(QStringList fileLines)
{
    fileLines.removeAll(EndOfLog);
    return fileLines;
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
    // The minute columns as a number for the spinner, e.g. "07" gives 7.
    values.minute = minute.toInt();
    return values;
}

LoadOutcome readCabrillo(const QString &fileName)
{
    // A file too large for any log is not read into memory at all.
    if (QFileInfo(fileName).size() > MaxLogFileBytes)
        return tooLarge();
    const ReadResult read = readWholeFile(fileName);
    if (!read.ok)
        return {false, read.error, false, {}, std::nullopt};

    LoadOutcome outcome;
    outcome.lines = linesFromFile(decodeLines(read.bytes));
    // Checked again after decoding, since the limits count lines and characters of decoded text
    // rather than bytes.
    if (!logLimits.holds(outcome.lines.size(), characterCount(outcome.lines)))
        return tooLarge();
    outcome.ok = true;
    // An empty file is read as an empty log, and restore is left empty.
    if (!outcome.lines.isEmpty())
        outcome.restore = restoreFromLastLine(outcome.lines.constLast());
    return outcome;
}

} // namespace zorv
