// How hard a puzzle is, graded 1 to 5 stars by the work the complete solver does on it.
#pragma once

#include <cstdint>

#include "puzzle/puzzle_clues.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/search_stats.h"

// A puzzle's grade and what it was taken from.
struct Difficulty {
    std::int32_t stars = 0;              // 1 (line logic, few steps) to 5 (deep search)
    Verdict verdict = Verdict::Unknown;  // the solve's verdict; stars mean most for Unique
    SearchStats stats;                   // the solve's counts the stars come from
};

// The stars for a solve's counts, for a puzzle of the given number of lines (width + height):
// 1 or 2 when line logic alone solves it (2 when it takes many passes), 3 or 4 when it needs
// probing (4 for many probes), 5 when it needs a guess.
std::int32_t starsOfStats(const SearchStats& stats, std::int32_t lines);

// Solves the puzzle completely (within the options' time limit and stop) and grades it; the
// verdict is Unknown when the solve gave up.
Difficulty gradePuzzle(const PuzzleClues& clues, const CompleteOptions& options = {});
