/*
 * Each text is appended at the end of one shared character block, and only its owner's start and
 * length are recorded. Setting an owner again leaves its old characters unused in the block.
 */
#include "calls/CallTexts.h"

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
    // Longer text is cut to MaximumLength so that its length fits the 16-bit length field.
    const auto length = static_cast<std::uint16_t>(std::min(text.size(), MaximumLength));
    const auto start = static_cast<std::uint32_t>(characters_.size());
    characters_.insert(characters_.end(), text.utf16(), text.utf16() + length);
    if (i < start_.size()) {
        start_[i] = start;
        length_[i] = length;
        return;
    }
    // Owners skipped over get start 0 and length 0, so at gives them "".
    start_.resize(i, 0); // the owners before it that held nothing yet hold ""
    length_.resize(i, 0);
    start_.push_back(start);
    length_.push_back(length);
}

} // namespace zorv
