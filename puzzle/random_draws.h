// The generator's pseudo-random draws 0..32767 and how a draw becomes an index or a colour.
#pragma once

#include <cstdint>

// The largest draw.
constexpr std::int32_t maxDraw = 32767;

// The classic linear congruential generator of the C standard's example: each draw advances
// next = next * 1103515245 + 12345 (modulo 2^32) and gives (next / 65536) % 32768.
struct RandomDraws {
    std::uint32_t next;  // the generator's state; the seed before the first draw
};

// A generator whose first draw follows the seed.
RandomDraws seedDraws(std::uint32_t seed);

// The next draw, 0..maxDraw.
std::int32_t nextDraw(RandomDraws& draws);

// The draw scaled to count values: (draw / 32767) x count in double precision, truncated.
// The largest draw would give count itself, one past the last index; it gives count - 1.
std::int32_t scaleDrawToIndex(std::int32_t draw, std::int32_t count);

// A colour 1..6 from a draw: (draw / 32767) x 6 + 1, truncated; the largest draw gives 7.
std::int32_t scaleDrawToColor(std::int32_t draw);
