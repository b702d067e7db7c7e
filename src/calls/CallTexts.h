#pragma once

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// The calls an index holds, all in one block of characters: an owner number (a call of the
// database, or one call field of a log line) gives its text without a string of its own, so
// that filling it with 200,000 calls allocates nothing per call.
namespace zorv {

class CallTexts {
public:
    // A call is short; anything longer is held cut, as no call field is that wide anyway.
    static constexpr qsizetype MaximumLength = std::numeric_limits<std::uint16_t>::max();

    void clear();
    void reserve(int owners, int characters);

    // A new owner holding text; returns its number (the owners so far).
    int append(QStringView text);

    // A new owner holding what write(char16_t *out) puts at out, at most MaxLength characters;
    // write returns how many it put. Returns the owner's number. For a caller that makes a short
    // text in place, with no string of its own.
    template <qsizetype MaxLength, typename Write> int appendWritten(Write write)
    {
        static_assert(MaxLength <= MaximumLength);
        // Written straight into the block, which is then cut back to what was written.
        const std::size_t start = characters_.size();
        characters_.resize(start + std::size_t(MaxLength));
        const qsizetype length = write(characters_.data() + start);
        characters_.resize(start + std::size_t(length));
        const int owner = size();
        start_.push_back(static_cast<std::uint32_t>(start));
        length_.push_back(static_cast<std::uint16_t>(length));
        return owner;
    }

    // Owner holds text from now on; the owners up to it that held nothing yet hold "".
    void set(int owner, QStringView text);

    // What owner holds; "" for an owner never given a text.
    QStringView at(int owner) const
    {
        if (owner < 0 || owner >= size())
            return {};
        const auto i = static_cast<std::size_t>(owner);
        return QStringView(characters_.data() + start_[i], length_[i]);
    }

    int size() const { return static_cast<int>(start_.size()); }

private:
    std::vector<char16_t> characters_;
    std::vector<std::uint32_t> start_;
    std::vector<std::uint16_t> length_;
};

} // namespace zorv
