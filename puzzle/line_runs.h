// A line's runs of Filled cells, the common ground of clue making and clue checking.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

struct LineRun {
    std::int32_t length;
    std::int32_t color;  // 0 in black-and-white puzzles
};

// The runs of the cells first, first + step, ... (count of them): Filled cells in a row,
// split where the colour changes in colour puzzles.
std::vector<LineRun> lineRuns(const CellGrid& cells, std::int32_t first, std::int32_t step,
                              std::int32_t count, bool colorMode);
