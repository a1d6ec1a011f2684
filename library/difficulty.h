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

// The stars for a solve's counts, for a puzzle of the given number of cells: 1 or 2 when line
// logic alone solves it, 3 when it needs probing but no guess, 4 or 5 when it needs search.
std::int32_t starsOfStats(const SearchStats& stats, std::int32_t cells);

// Solves the puzzle completely (within the options' time limit and stop) and grades it; the
// verdict is Unknown when the solve gave up.
Difficulty gradePuzzle(const PuzzleClues& clues, const CompleteOptions& options = {});
