#pragma once

#include <QString>

// Columns and character positions count from 1, as the users of the log count them: a range
// names its first and last column, and every reader cuts a text through such ranges.
namespace zorv {

struct ColumnRange {
    int first; // 1-based, inclusive
    int last;  // 1-based, inclusive
    constexpr int width() const { return last - first + 1; }
};

// The characters of text in range; fewer (or none) where the text ends before the range does.
inline QString cut(const QString &text, ColumnRange range)
{
    return text.mid(range.first - 1, range.width());
}

// The same characters without a copy, for readers that only look at them.
inline QStringView cut(QStringView text, ColumnRange range)
{
    return text.mid(range.first - 1, range.width());
}

// The single character at a 1-based column, or a null QChar past the end of the text.
inline QChar columnAt(QStringView text, int column)
{
    return column >= 1 && column <= text.size() ? text.at(column - 1) : QChar();
}

} // namespace zorv
