#pragma once

#include <QStringView>
#include <cstdint>
#include <cstring>
#include <vector>

// Gives each distinct short text a number, 0, 1, 2, ... in the order the texts were first added,
// and finds the number of a text again in O(1) on average. The texts lie one after another in
// one array and the table holds only their hashes and numbers: a rebuild of a big log's keys
// writes the texts in one pass and touches one table entry per text, and reuses the memory of
// the rebuild before it. A text once added keeps its number until clear().
namespace zorv {

// Tells the processor that address is read soon; nothing with a compiler that has no such hint.
inline void prefetchAddress(const void *address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

class KeyIds {
public:
    // The hash of a text; the table is searched from it.
    using HashFunction = std::uint32_t (*)(QStringView text, std::uint64_t seed);

    // Texts are hashed with a seed drawn once per process, so that no file can be made in advance
    // whose keys all fall on the same entries of the table.
    KeyIds();
    // A hash of one's own: tests make texts collide with a constant.
    explicit KeyIds(HashFunction hash);

    // Forgets every text, keeping the memory, ready for about expected texts without growing.
    void clear(int expected);

    std::uint32_t hashOf(QStringView text) const
    {
        return hash_ ? hash_(text, seed_) : defaultHash(text, seed_);
    }

    // A hint that the text of hash is wanted soon: while its table entry comes from memory,
    // other work can go on. A big table is larger than the cache, so each entry is a wait.
    void prefetch(std::uint32_t hash) const
    {
        prefetchAddress(&buckets_[hash & (buckets_.size() - 1)]);
    }

    // The number of text; -1 when it was never added.
    int find(QStringView text) const;

    // The number of text, a new one when it was never added. hash is hashOf(text). Inline, as a
    // rebuild asks it for every line.
    int findOrAdd(QStringView text, std::uint32_t hash)
    {
        const std::size_t mask = buckets_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Bucket &bucket = buckets_[i];
            if (bucket.id < 0)
                return add(text, hash, i);
            if (bucket.hash == hash && holds(bucket.id, text))
                return bucket.id;
        }
    }
    int findOrAdd(QStringView text) { return findOrAdd(text, hashOf(text)); }

    int count() const { return static_cast<int>(starts_.size()); }

private:
    struct Bucket {
        std::uint32_t hash = 0;
        std::int32_t id = -1; // -1: empty
    };

    // Inline, as a rebuild hashes every line.
    static std::uint32_t defaultHash(QStringView text, std::uint64_t seed);
    bool holds(int id, QStringView text) const;
    // Gives text, found in no bucket, the next number, in the empty bucket where the search for
    // it ended (or, when the table must grow first, in the new table).
    int add(QStringView text, std::uint32_t hash, std::size_t emptyBucket)
    {
        if (2 * (starts_.size() + 1) > buckets_.size())
            emptyBucket = growTable(hash);
        const int id = count();
        buckets_[emptyBucket] = Bucket{hash, id};
        starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
        chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
        return id;
    }
    // Doubles the table; returns the empty bucket where a text of hash now goes.
    std::size_t growTable(std::uint32_t hash);
    // The first empty bucket from hash on.
    std::size_t emptyBucketOf(std::uint32_t hash) const;

    HashFunction hash_ = nullptr; // none: defaultHash
    std::uint64_t seed_;
    std::vector<Bucket> buckets_ = std::vector<Bucket>(16); // a power of two, at most half full
    std::vector<char16_t> chars_;                           // every text, one after another
    std::vector<std::uint32_t> starts_; // where the text of each number begins in chars_
};

inline std::uint32_t KeyIds::defaultHash(QStringView text, std::uint64_t seed)
{
    // Four characters at a time, each step a bijection of the state (an odd multiplier, then the
    // high half folded down), and the end mixed so that every bit reaches the table's index. The
    // last four characters are taken as one word even where they overlap the word before: the
    // length is in the seed, so texts of one length still differ wherever their characters do.
    constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15u;
    const std::size_t length = std::size_t(text.size());
    std::uint64_t h = seed ^ (length * Odd);
    const auto take = [&h](std::uint64_t word) {
        h = (h ^ word) * Odd;
        h ^= h >> 32;
    };
    const char16_t *chars = text.utf16();
    if (length >= 4) {
        std::uint64_t word;
        for (std::size_t at = 0; at + 4 <= length; at += 4) {
            std::memcpy(&word, chars + at, sizeof word);
            take(word);
        }
        if (length % 4 != 0) {
            std::memcpy(&word, chars + length - 4, sizeof word);
            take(word);
        }
    } else {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < length; ++i)
            word |= std::uint64_t(chars[i]) << (16 * i);
        take(word);
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53u;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

} // namespace zorv
