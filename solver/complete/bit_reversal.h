// A 64-bit word with its bits in reverse order: the bit-set line solvers sweep a line from
// its end by sweeping the reversed line from its start.
#pragma once

#include <cstdint>

inline std::uint64_t reversedBits(std::uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555u) | ((x & 0x5555555555555555u) << 1);
    x = ((x >> 2) & 0x3333333333333333u) | ((x & 0x3333333333333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((x & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return __builtin_bswap64(x);
}
