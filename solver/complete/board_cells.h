// Between the game's cells and the search board's values: givens onto the board, settled
// values back to cells.
#pragma once

#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/deadline.h"
#include "solver/complete/search_board.h"

// The one value a board cell shows; 0 for Unknown and for colours outside the palette.
ValueMask valueOfCell(const Cell& cell, bool colorMode);

// True when the givens are none or a board of the puzzle's size.
bool givensFit(const CompletePuzzle& puzzle, const CellGrid& givens);

// The givens' Filled and Empty cells on the board; false when one cannot be held, and once
// the deadline is overdue (it looks every so many cells), the board then part given.
bool putGivens(SearchBoard& board, const CellGrid& givens, bool colorMode,
               const Deadline& deadline);

// The cell of a settled value: Empty for blank, else Filled in its colour.
Cell cellOfValue(ValueMask value);

// Each settled value as its cell (cellOfValue); the others Unknown.
CellGrid cellsOf(const std::vector<ValueMask>& values);
