#include "calls/TrigramPostings.h"

#include <algorithm>
#include <array>

namespace zorv {

namespace {

constexpr std::uint32_t OtherSymbol = TrigramPostings::SymbolCount - 1;

constexpr std::array<std::uint8_t, 128> asciiSymbols()
{
    std::array<std::uint8_t, 128> symbols{};
    for (std::size_t c = 0; c < symbols.size(); ++c) {
        if (c >= 'A' && c <= 'Z')
            symbols[c] = static_cast<std::uint8_t>(c - 'A');
        else if (c >= '0' && c <= '9')
            symbols[c] = static_cast<std::uint8_t>(26 + c - '0');
        else if (c == '/')
            symbols[c] = 36;
        else
            symbols[c] = OtherSymbol;
    }
    return symbols;
}

constexpr std::array<std::uint8_t, 128> AsciiSymbols = asciiSymbols();

std::uint32_t symbolOf(char16_t c)
{
    return c < AsciiSymbols.size() ? AsciiSymbols[c] : OtherSymbol;
}

constexpr std::uint32_t PairCount = TrigramPostings::SymbolCount * TrigramPostings::SymbolCount;

// Calls f(code) for each trigram of text, in order, repeats included.
template <typename F> void forEachTrigram(QStringView text, F f)
{
    if (text.size() < 3)
        return;
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    std::uint32_t code = symbolOf(c[0]) * TrigramPostings::SymbolCount + symbolOf(c[1]);
    for (c += 2; c != end; ++c) {
        code = (code % PairCount) * TrigramPostings::SymbolCount + symbolOf(*c);
        f(code);
    }
}

} // namespace

void TrigramPostings::build(const CallTexts &texts)
{
    clear();
    // Counted first, then filed where the counts leave room: no list of its own per trigram. A
    // call holding a trigram twice is filed twice, one after the other, as rare as it is
    // harmless. Each trigram's code is made once, in the counting pass, and kept in owner order,
    // so that the filing pass reads one array straight through.
    static_assert(CodeCount <= 0x10000);
    std::vector<std::uint32_t> counts(CodeCount, 0);
    const int owners = texts.size();
    const auto trigramsOf = [&texts](int owner) {
        return std::max<qsizetype>(texts.at(owner).size() - 2, 0);
    };
    std::size_t trigrams = 0;
    for (int owner = 0; owner < owners; ++owner)
        trigrams += static_cast<std::size_t>(trigramsOf(owner));
    std::vector<std::uint16_t> codes(trigrams);
    std::uint16_t *made = codes.data();
    for (int owner = 0; owner < owners; ++owner) {
        forEachTrigram(texts.at(owner), [&counts, &made](std::uint32_t code) {
            ++counts[code];
            *made++ = static_cast<std::uint16_t>(code);
        });
    }
    start_.resize(CodeCount + 1);
    std::uint32_t total = 0;
    for (std::size_t code = 0; code < CodeCount; ++code) {
        start_[code] = total;
        total += counts[code];
    }
    start_[CodeCount] = total;
    built_.resize(total);

    std::vector<std::uint32_t> &next = counts;
    std::copy(start_.begin(), start_.end() - 1, next.begin());
    const std::uint16_t *code = codes.data();
    for (int owner = 0; owner < owners; ++owner) {
        const auto o = static_cast<std::uint32_t>(owner);
        for (qsizetype left = trigramsOf(owner); left > 0; --left)
            built_[next[*code++]++] = o;
    }
}

void TrigramPostings::add(std::uint32_t owner, QStringView text)
{
    if (added_.empty())
        added_.resize(CodeCount);
    forEachTrigram(text, [this, owner](std::uint32_t code) {
        // A new line's owner is the highest yet and goes at the end; a replaced line's finds its
        // place among the few added since the build.
        std::vector<std::uint32_t> &owners = added_[code];
        const auto at = std::lower_bound(owners.begin(), owners.end(), owner);
        if (at == owners.end() || *at != owner)
            owners.insert(at, owner);
    });
}

void TrigramPostings::clear()
{
    start_.clear();
    built_.clear();
    added_.clear();
}

TrigramPostings::Candidates TrigramPostings::candidatesFor(QStringView fragment) const
{
    Candidates rarest;
    bool first = true;
    forEachTrigram(fragment, [&](std::uint32_t code) {
        Candidates these;
        if (!start_.empty()) {
            these.built = built_.data() + start_[code];
            these.builtCount = start_[code + 1] - start_[code];
        }
        if (!added_.empty()) {
            these.added = added_[code].data();
            these.addedCount = static_cast<qsizetype>(added_[code].size());
        }
        if (first || these.count() < rarest.count())
            rarest = these;
        first = false;
    });
    return rarest;
}

} // namespace zorv
