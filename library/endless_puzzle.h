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

// A random size x size black-and-white puzzle with one answer and the given stars (1 to 5).
// Try k (from 0) paints the picture generate paints for seed + k, at a density of its own, and
// flips cells where the solver's two answers differ until it has one; each try moves the
// density towards the stars (sparser grades harder). When no try in maxEndlessTries has those
// stars, the one with one answer nearest them is taken (tries go on until there is one). Safe
// on a worker thread (it touches no game state). Each try adds one to `tries`, for a progress
// indicator. Once `stop` holds true it ends early and gives clues of width 0. The size is
// clamped to minEndlessSize..maxEndlessSize and the stars to 1..5. A try is bounded in time,
// so on a loaded machine a seed may give another puzzle than it gives on an idle one.
PuzzleClues makeEndlessPuzzle(std::int32_t size, std::int32_t stars, std::uint32_t seed,
                              const std::atomic<bool>& stop, std::atomic<std::int32_t>& tries);
