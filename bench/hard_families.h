// Families of pictures that line logic finds hard, made by our own code, for the complete
// solver's benchmark.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/complete_puzzle.h"

// One family's puzzles, from the smallest up.
struct HardFamily {
    const char* name;
    std::vector<CompletePuzzle> puzzles;
};

// Every family up to `largestSide` cells a side: a band of dominoes along the diagonal, dominoes
// on every fourth diagonal, blocks of 2 x 2 cells each holding one diagonal (many independent
// choices), and sparse random pictures of 5 to 10 % fill (seeded; those over 25 x 25 drawn after
// the others, so that the sets up to 25 x 25 are the same whatever the largest side).
std::vector<HardFamily> hardFamilies(std::int32_t largestSide = 25);
