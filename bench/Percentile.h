#pragma once

#include <algorithm>
#include <vector>

namespace zorv::bench {

// The value below which fraction (0..1) of the samples lie: 0.5 the median, 0.99 the 99th
// percentile, 1 the largest.
inline double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples.at(at);
}

} // namespace zorv::bench
