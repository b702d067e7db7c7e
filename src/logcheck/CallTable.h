#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The calls a check of the whole log has seen, each with what was learnt of it (a Value), found
// by the call's text. A log of 100,000 reports holds up to 200,000 calls, asked for 200,000
// times in no order a cache could follow, so what counts is how much memory a lookup reads:
// each slot of the open-addressing table holds the call's hash beside its place, so that a
// probe that meets another call is settled in the slot without reading that call; the calls
// themselves, their characters held in place, lie one after another in the order first seen.
namespace zorv {

template <typename Value, int MaximumLength> class CallTable {
public:
    // Room for calls without growing; only the memory used is ever touched.
    void reserve(std::size_t calls)
    {
        entries_.reserve(calls);
        if (2 * calls > slots_.size())
            rehash(capacityFor(calls));
    }

    // The value of call (at most MaximumLength characters), made with Value() the first time it
    // is asked for. Adding a call may move every value.
    Value &operator[](QStringView call)
    {
        if (2 * (entries_.size() + 1) > slots_.size())
            rehash(capacityFor(entries_.size() + 1));
        const auto hash = static_cast<std::uint32_t>(qHash(call));
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        for (; slots_[i].entry >= 0; i = (i + 1) & mask) {
            if (slots_[i].hash == hash) {
                Entry &entry = entries_[static_cast<std::size_t>(slots_[i].entry)];
                if (entry.holds(call))
                    return entry.value;
            }
        }
        slots_[i] = Slot{hash, static_cast<std::int32_t>(entries_.size())};
        entries_.emplace_back(call);
        return entries_.back().value;
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::array<char16_t, MaximumLength> chars{};
        std::uint8_t size = 0;
        Value value{};

        explicit Entry(QStringView call) : size(static_cast<std::uint8_t>(call.size()))
        {
            std::copy(call.utf16(), call.utf16() + size, chars.begin());
        }
        bool holds(QStringView call) const
        {
            return size == call.size() &&
                   std::equal(chars.begin(), chars.begin() + size, call.utf16());
        }
    };
    static_assert(MaximumLength <= 255, "a call's length is held in one byte");

    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t entry = -1; // -1: empty
    };

    // At most half the slots taken, so that a call not in the table ends its search soon.
    static std::size_t capacityFor(std::size_t calls)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * calls)
            capacity *= 2;
        return capacity;
    }

    void rehash(std::size_t capacity)
    {
        std::vector<Slot> grown(capacity);
        const std::size_t mask = capacity - 1;
        for (const Slot &slot : slots_) {
            if (slot.entry < 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (grown[i].entry >= 0)
                i = (i + 1) & mask;
            grown[i] = slot;
        }
        slots_.swap(grown);
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};

} // namespace zorv
