#pragma once

#include <QStringList>
#include <QtGlobal>

// What one log may hold, however its lines come in: Load refuses a file beyond it, the recovery
// journal records no change that would take the log past it and sets aside a journal that says
// more. Ten times the 100,000 reports the program is built to stay fast with; a log at both
// limits takes about 300 MB of memory.
namespace zorv {

struct LogLimits {
    qsizetype lines;
    qsizetype characters; // of all lines together (a QSO line has 79)

    constexpr bool holds(qsizetype lineCount, qsizetype characterCount) const
    {
        return lineCount <= lines && characterCount <= characters;
    }
};

inline constexpr LogLimits logLimits{1'000'000, qsizetype(128) << 20};

// A file larger than this holds more than any log within logLimits, whatever its encoding: a
// character takes at most three bytes (UTF-8), a line end two, and two byte-order marks may open
// it. Load refuses it before reading it.
inline constexpr qint64 MaxLogFileBytes =
    3 * qint64(logLimits.characters) + 2 * qint64(logLimits.lines) + 6;

inline qsizetype characterCount(const QStringList &lines)
{
    qsizetype count = 0;
    for (const QString &line : lines)
        count += line.size();
    return count;
}

} // namespace zorv
