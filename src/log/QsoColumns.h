#pragma once

#include "log/ColumnRange.h"

// Where each field stands in a QSO line. Every reader of a QSO line takes its fields through
// these ranges and nowhere else.
namespace zorv {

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

// Whether line is a QSO line: its first four characters are "QSO:". Asked of every line of a
// loaded log more than once, so the four characters are compared where they stand.
inline bool isQsoLine(QStringView line)
{
    return line.size() >= qso::Marker.width() && line[0] == u'Q' && line[1] == u'S' &&
           line[2] == u'O' && line[3] == u':';
}

} // namespace zorv
