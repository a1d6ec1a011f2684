// Endless puzzles: random square puzzles with one answer, made to a chosen difficulty.
#pragma once

#include <atomic>
#include <cstdint>

#include "puzzle/puzzle_clues.h"

// The sizes an endless puzzle may have, in cells a side.
constexpr std::int32_t minEndlessSize = 5;
constexpr std::int32_t maxEndlessSize = 50;

// Pictures tried before the nearest difficulty found is taken.
constexpr std::int32_t maxEndlessTries = 200;

// A random size x size black-and-white puzzle with one answer and the given stars (1 to 5),
// painted as generate --unique paints them: try k (from 0) is seeded with seed + k. When no try
// in maxEndlessTries has those stars, the one with one answer nearest them is taken. Safe on
// a worker thread (it touches no game state). Each try adds one to `tries`, for a progress
// indicator. Once `stop` holds true it ends early and gives clues of width 0. The size is
// clamped to minEndlessSize..maxEndlessSize and the stars to 1..5.
PuzzleClues makeEndlessPuzzle(std::int32_t size, std::int32_t stars, std::uint32_t seed,
                              const std::atomic<bool>& stop, std::atomic<std::int32_t>& tries);
