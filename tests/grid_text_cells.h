// Cells written as grid text, for tests that set up pictures and boards by hand.
#pragma once

#include <cstddef>
#include <string>

#include "puzzle/board_model.h"
#include "puzzle/grid_text.h"

// Rows of grid text, all of one length, written one after the other.
inline CellGrid cellsOf(const std::string& rows) {
    CellGrid cells(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cellOfGridCharacter(rows[i], cells[i]);
    }
    return cells;
}
