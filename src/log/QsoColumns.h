#pragma once

#include <QString>

// Where each field stands in a QSO line. Columns count from 1, as the file's users count them;
// every reader of a QSO line takes its fields through these ranges and nowhere else.
namespace zorv {

struct ColumnRange {
    int first; // 1-based, inclusive
    int last;  // 1-based, inclusive
    constexpr int width() const { return last - first + 1; }
};

namespace qso {
constexpr ColumnRange Marker{1, 4};         // "QSO:"
constexpr ColumnRange Frequency{6, 11};     // frequency text of the band, e.g. "14000 "
constexpr ColumnRange BandKey{6, 7};        // " 1", " 3", " 7", "14", "21", "28"
constexpr ColumnRange FrequencyHead{6, 7};  // the kHz above the last three digits
constexpr ColumnRange FrequencyTail{8, 10}; // the last three digits of the kHz
constexpr ColumnRange Mode{12, 13};         // "PH" or "CW"
constexpr ColumnRange Date{15, 24};         // yyyy-mm-dd as typed
constexpr ColumnRange Year{15, 18};
constexpr ColumnRange Month{20, 21};
constexpr ColumnRange Day{23, 24};
constexpr ColumnRange Hour{26, 27};
constexpr ColumnRange Minute{28, 29};
constexpr ColumnRange HourMinute{26, 29};
constexpr ColumnRange Call1{31, 50};
constexpr ColumnRange SentReport{45, 47}; // inside Call 1's room in our own lines
constexpr ColumnRange SentNumber{49, 54}; // end of Call 1's room and the gap
constexpr ColumnRange Call2{56, 69};
constexpr ColumnRange Report{70, 72};
constexpr ColumnRange Number{74, 79};
constexpr int Length = 79;
} // namespace qso

inline QString marker()
{
    return QStringLiteral("QSO:");
}

// The characters of line in range; fewer (or none) where the line ends before the range does.
inline QString cut(const QString &line, ColumnRange range)
{
    return line.mid(range.first - 1, range.width());
}

// The same characters without a copy, for readers that only look at them.
inline QStringView cut(QStringView line, ColumnRange range)
{
    return line.mid(range.first - 1, range.width());
}

// The single character at a 1-based column, or a null QChar past the end of the line.
inline QChar columnAt(const QString &line, int column)
{
    return column >= 1 && column <= line.size() ? line.at(column - 1) : QChar();
}

} // namespace zorv
