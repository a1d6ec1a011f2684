// The benchmarks' seeded sets of puzzles: random pictures and the game's generated ones.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/complete_puzzle.h"

// `count` random black-and-white pictures of side x side, each cell filled with chance `fill`,
// drawn from the seed in order, one draw a cell.
std::vector<CompletePuzzle> randomPictures(std::int32_t side, double fill, int count,
                                           std::uint32_t seed);

// The seed the complete solver's benchmark gives the set of that side and fill.
std::uint32_t setSeed(std::int32_t side, double fill);

// The game's Generate action with tick counts 1 to `count` as its seeds.
std::vector<CompletePuzzle> generatedPuzzles(bool colorMode, int count);
