// Whether the board's cells agree with the puzzle's clues, line by line.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// The cells of one line: `count` cells from `first`, `step` apart in the row-major board.
struct LineCells {
    const Cell* first;   // the line's first cell
    std::int32_t count;  // cells in the line
    std::int32_t step;   // distance between neighbours: 1 in a row, the width in a column
};

// True when the line's Filled cells form exactly the clue's runs, in order, each of its run's
// length and colour, with blank cells (Empty or Unknown) around and between them. A clue of
// runs of length 0 only (the placeholder of an empty line) asks for no Filled cell. Colours are
// compared only in colour puzzles.
bool lineAgreesWithClues(LineCells line, const ClueList& clues, bool colorMode);

// True when every row and every column of gameState's board agrees with its clues; a line
// the clue table does not hold counts as a line without runs.
bool boardAgreesWithClues();
