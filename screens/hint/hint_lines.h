// The hint's first choice: the simplest line whose clue and marks settle new cells.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/game_state.h"
#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/deadline.h"

// The values each cell may take as the marks say: Filled as its colour (colour 0 in
// black-and-white), Empty as blank, Unknown as blank or any colour the puzzle's runs have.
std::vector<ValueMask> markedValues(const CellGrid& board, const CompletePuzzle& puzzle);

// The board indices of a line's cells in order (lines counted as in the clue table).
std::vector<std::int32_t> lineCells(const CompletePuzzle& puzzle, std::int32_t line);

// A line the exact line solver settles cells on, and those cells' values.
struct SettlingLine {
    std::int32_t line = -1;  // -1: no line settles anything (or the deadline passed)
    std::vector<std::int32_t> cells;
    std::vector<ValueMask> values;
};

// Of the lines whose exact solve from `values` settles cells that were not, the one with the
// fewest unsettled cells, then the nearest `near` (a row by its row, a column by its column),
// then rows first and the lowest. Lines no placement fits are passed over.
SettlingLine simplestSettlingLine(const CompletePuzzle& puzzle,
                                  const std::vector<ValueMask>& values, BoardCell near,
                                  const Deadline& deadline);
