// A line's runs: the run of a clue or of a line's cells, and reading them off a line of cells.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

// One run of a line: its length (at least 1 in a clue that can be played) and its colour, a
// palette index (0 in black-and-white puzzles).
struct Run {
    std::int32_t length;
    std::int32_t color;
};

// Runs are equal when their length and colour are.
inline bool operator==(const Run& a, const Run& b) {
    return a.length == b.length && a.color == b.color;
}

// A line's runs in order; no runs is an empty line.
using RunLine = std::vector<Run>;

// The runs of the cells first, first + step, ... (count of them): Filled cells in a row,
// split where the colour changes in colour puzzles.
RunLine lineRuns(const CellGrid& cells, std::int32_t first, std::int32_t step, std::int32_t count,
                 bool colorMode);
