#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <cstdint>
#include <vector>

// Numbers found by their texts, looked up by a view with no string made: for the questions asked
// once for every call of a whole log, where building a QString for each lookup would cost more
// than the lookup itself. The table keeps numbers only, never the texts: the owner hands the
// same text of each number in with every call (textOf), so a copied owner stays sound.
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
        for (const int number : numbers) {
            const QStringView text = textOf(number);
            const std::uint32_t hash = hashOf(text);
            std::size_t i = hash & (capacity - 1);
            for (; slots_[i].number >= 0; i = (i + 1) & (capacity - 1)) {
                if (slots_[i].hash == hash && textOf(slots_[i].number) == text)
                    break;
            }
            if (slots_[i].number < 0)
                slots_[i] = Slot{hash, number};
        }
    }

    // The number filed under text, or -1.
    template <typename TextOf> int find(QStringView text, TextOf textOf) const
    {
        if (slots_.empty())
            return -1;
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t hash = hashOf(text);
        for (std::size_t i = hash & mask; slots_[i].number >= 0; i = (i + 1) & mask) {
            if (slots_[i].hash == hash && textOf(slots_[i].number) == text)
                return slots_[i].number;
        }
        return -1;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        int number = -1; // -1: empty
    };

    static std::uint32_t hashOf(QStringView text)
    {
        return static_cast<std::uint32_t>(qHash(text));
    }

    // Half empty at most, so that a text not filed ends its search soon.
    std::vector<Slot> slots_;
};

} // namespace zorv
