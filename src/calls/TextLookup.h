#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <cstdint>
#include <vector>

// Numbers found by their texts, looked up by a view with no string made: for the questions asked
// once for every call of a whole log, where building a QString for each lookup would cost more
// than the lookup itself. The table keeps numbers only, never the texts: the owner hands the
// same text of each number in with every call (textOf), so a copied owner stays sound.
//
// Most of those questions find nothing (a prefix one letter too long, a call the database does
// not know), so a small filter of two bits a text, a byte a text in all, answers most of them
// "no" before the table, many times its size and seldom in the cache, is read at all.
namespace zorv {

class TextLookup {
public:
    // Files number under textOf(number) for each of numbers; a text already filed keeps its
    // first number.
    template <typename TextOf> void build(const std::vector<int> &numbers, TextOf textOf)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * numbers.size())
            capacity *= 2;
        slots_.assign(capacity, Slot{});
        filterBits_ = 6;
        while ((std::size_t(1) << filterBits_) < 8 * numbers.size())
            ++filterBits_;
        filter_.assign((std::size_t(1) << filterBits_) / 64, 0);

        for (const int number : numbers) {
            const QStringView text = textOf(number);
            const std::size_t hash = qHash(text);
            const auto [first, second] = filterBitsOf(hash);
            filter_[first / 64] |= std::uint64_t(1) << (first % 64);
            filter_[second / 64] |= std::uint64_t(1) << (second % 64);
            const auto slotHash = static_cast<std::uint32_t>(hash);
            std::size_t i = slotHash & (capacity - 1);
            for (; slots_[i].number >= 0; i = (i + 1) & (capacity - 1)) {
                if (slots_[i].hash == slotHash && textOf(slots_[i].number) == text)
                    break;
            }
            if (slots_[i].number < 0)
                slots_[i] = Slot{slotHash, number};
        }
    }

    // The number filed under text, or -1.
    template <typename TextOf> int find(QStringView text, TextOf textOf) const
    {
        if (slots_.empty())
            return -1;
        const std::size_t hash = qHash(text);
        const auto [first, second] = filterBitsOf(hash);
        if (!(filter_[first / 64] >> (first % 64) & 1) ||
            !(filter_[second / 64] >> (second % 64) & 1))
            return -1;
        const std::size_t mask = slots_.size() - 1;
        const auto slotHash = static_cast<std::uint32_t>(hash);
        for (std::size_t i = slotHash & mask; slots_[i].number >= 0; i = (i + 1) & mask) {
            if (slots_[i].hash == slotHash && textOf(slots_[i].number) == text)
                return slots_[i].number;
        }
        return -1;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        int number = -1; // -1: empty
    };
    struct BitPair {
        std::size_t first;
        std::size_t second;
    };

    // Two places in the filter, from other bits of the hash than the slot's.
    BitPair filterBitsOf(std::size_t hash) const
    {
        const std::uint64_t mixed = std::uint64_t(hash) * 0x9E3779B97F4A7C15ULL;
        const std::uint64_t mask = (std::uint64_t(1) << filterBits_) - 1;
        return {static_cast<std::size_t>(mixed >> (64 - filterBits_)),
                static_cast<std::size_t>((mixed >> (64 - 2 * filterBits_)) & mask)};
    }

    // Half empty at most, so that a text not filed ends its search soon.
    std::vector<Slot> slots_;
    std::vector<std::uint64_t> filter_;
    int filterBits_ = 6; // the filter holds 2^filterBits_ bits
};

} // namespace zorv
