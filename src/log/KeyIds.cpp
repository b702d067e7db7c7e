/*
 * Out-of-line parts of a hash table with linear probing, whose buckets hold only a hash and a
 * number while the texts lie one after another in chars_, each starting where starts_ says.
 * Searches walk buckets from hash & mask until an empty bucket.
 */
#include "log/KeyIds.h"

#include <QHashFunctions>
#include <algorithm>

namespace zorv {

namespace {
// The smallest power of two, at least 16, that is at least twice texts, so the table stays at most
// half full: 100 texts give 256, since 128 < 200.
std::size_t tableSizeFor(std::size_t texts)
{
    std::size_t size = 16;
    while (size < 2 * texts)
        size *= 2;
    return size;
}
} // namespace

KeyIds::KeyIds() : seed_(QHashSeed::globalSeed()) {}

KeyIds::KeyIds(HashFunction hash) : hash_(hash), seed_(QHashSeed::globalSeed()) {}

void KeyIds::clear(int expected)
{
    const std::size_t texts = static_cast<std::size_t>(std::max(expected, 0));
    buckets_.assign(tableSizeFor(texts), Bucket{});
    chars_.clear();
    starts_.clear();
    starts_.reserve(texts);
}

bool KeyIds::holds(int id, QStringView text) const
{
    const std::size_t start = starts_[static_cast<std::size_t>(id)];
    // The last number's text runs to the end of chars_.
    const std::size_t end = static_cast<std::size_t>(id) + 1 < starts_.size()
                                ? starts_[static_cast<std::size_t>(id) + 1]
                                : chars_.size();
    return end - start == std::size_t(text.size()) &&
           std::equal(chars_.begin() + std::ptrdiff_t(start), chars_.begin() + std::ptrdiff_t(end),
                      text.utf16());
}

int KeyIds::find(QStringView text) const
{
    const std::uint32_t hash = hashOf(text);
    const std::size_t mask = buckets_.size() - 1;
    // The loop always ends, as a half-full table has an empty bucket, whose id of -1 is returned.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Bucket &bucket = buckets_[i];
        if (bucket.id < 0 || (bucket.hash == hash && holds(bucket.id, text)))
            return bucket.id;
    }
}

std::size_t KeyIds::emptyBucketOf(std::uint32_t hash) const
{
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = hash & mask;
    while (buckets_[i].id >= 0)
        i = (i + 1) & mask;
    return i;
}

std::size_t KeyIds::growTable(std::uint32_t hash)
{
    // Sized for one more text; buckets move by their stored hash, so no text is hashed again.
    std::vector<Bucket> old(tableSizeFor(starts_.size() + 1));
    old.swap(buckets_);
    for (const Bucket &bucket : old) {
        if (bucket.id >= 0)
            buckets_[emptyBucketOf(bucket.hash)] = bucket;
    }
    return emptyBucketOf(hash);
}

} // namespace zorv
