#pragma once

#include "log/ColumnRange.h"

// The forms of the date field ("yyyy-mm-dd") and the time field ("hh:mm"): where each part
// stands. The field checks, the minute step and the QSO line builder all read them here.
namespace zorv {

namespace datefield {
constexpr int Length = 10;
constexpr ColumnRange Year{1, 4};
constexpr int FirstSeparator = 5;
constexpr ColumnRange Month{6, 7};
constexpr int SecondSeparator = 8;
constexpr ColumnRange Day{9, 10};
} // namespace datefield

namespace timefield {
constexpr int Length = 5;
constexpr ColumnRange Hour{1, 2};
constexpr int Separator = 3;
constexpr ColumnRange Minute{4, 5};
} // namespace timefield

} // namespace zorv
