// Storing a bound worked out in wide arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Clue lengths may be as large as the reader can read, so bounds are worked out in 64 bits
// and stored saturated; a bound that saturates lies far outside the line either way.
inline std::int32_t toBound(std::int64_t value) {
    const std::int64_t low = std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}
