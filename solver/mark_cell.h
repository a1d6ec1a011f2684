// The one way in which the line steps decide a cell of the line being worked on.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// The line that crosses cell j of `line`: column j for a row, row j for a column.
std::int32_t crossLine(std::int32_t line, std::int32_t j);

// Sets cell j (0 <= j < lineLength) of LineCells to `state` (Filled or Empty) if it is still
// Unknown: queues the cross line (raising lineChanged only if the line was appended) and, in
// colour mode, gives the cell the colour of island currentIsland. A decided cell never
// changes again.
void markCell(std::int32_t line, std::int32_t j, CellState state);

// markCell for the cells `from` to `to` of `line` in increasing order. The part of the range
// that reaches outside the line is cut off: bounds that no longer hold their island (cells
// that contradict the clues) can give such ranges.
void markRange(std::int32_t line, std::int64_t from, std::int64_t to, CellState state);
