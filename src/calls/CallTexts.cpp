#include "calls/CallTexts.h"

#include <algorithm>
#include <limits>

namespace zorv {

void CallTexts::clear()
{
    characters_.clear();
    start_.clear();
    length_.clear();
}

void CallTexts::reserve(int owners, int characters)
{
    start_.reserve(static_cast<std::size_t>(owners));
    length_.reserve(static_cast<std::size_t>(owners));
    characters_.reserve(static_cast<std::size_t>(characters));
}

int CallTexts::append(QStringView text)
{
    const int owner = size();
    set(owner, text);
    return owner;
}

void CallTexts::set(int owner, QStringView text)
{
    if (owner < 0)
        return;
    const auto i = static_cast<std::size_t>(owner);
    if (i >= start_.size()) {
        start_.resize(i + 1, 0);
        length_.resize(i + 1, 0);
    }
    // A call is short; anything longer is held cut, as no call field is that wide anyway.
    const auto length = std::min<qsizetype>(text.size(), std::numeric_limits<std::uint16_t>::max());
    start_[i] = static_cast<std::uint32_t>(characters_.size());
    length_[i] = static_cast<std::uint16_t>(length);
    characters_.insert(characters_.end(), text.utf16(), text.utf16() + length);
}

} // namespace zorv
