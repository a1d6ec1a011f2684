// Random tiny puzzles for checking the complete solver against brute force.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/complete_puzzle.h"

// Fewer cases under the sanitizers, where everything runs many times slower.
#ifdef GRILO_SANITIZED_BUILD
constexpr int caseScale = 1;
#else
constexpr int caseScale = 6;
#endif

// A picture of height x width cells, each Filled with one of `colors` colours (starting at
// `firstColor`) with chance `fill`, else Empty.
CellGrid randomPicture(std::mt19937& random, std::int32_t width, std::int32_t height,
                       std::int32_t firstColor, std::int32_t colors, double fill);

// Up to `most` runs of lengths 1..maxLength in colours firstColor..firstColor+colors-1.
RunLine randomRuns(std::mt19937& random, std::int32_t most, std::int32_t maxLength,
                   std::int32_t firstColor, std::int32_t colors);

std::int32_t uniformInt(std::mt19937& random, std::int32_t low, std::int32_t high);

// A tiny puzzle of 1 to 5 cells a side, in colour on odd rounds (one to three colours from
// anywhere in the palette): every fifth round a clue table drawn at random, often without an
// answer, else the clues of a random picture.
struct RandomPuzzle {
    CompletePuzzle puzzle;
    ClueTable clues;
    CellGrid picture;  // the picture drawn; empty for a random clue table
    std::int32_t firstColor;
    std::int32_t colors;
};

RandomPuzzle randomPuzzle(std::mt19937& random, int round);

// The same answer cell: the same state, and when Filled the same colour.
bool sameCell(const Cell& a, const Cell& b);

// True when the answer keeps every given cell (Filled or Empty); colours count only in colour
// puzzles.
bool keepsGivens(const CellGrid& answer, const CellGrid& givens, bool colorMode);
