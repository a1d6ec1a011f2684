// The 10 x 10 blank board that the board's drawing, pointer and layout tests play on.
#pragma once

#include <cstdint>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"

// Makes the board 10 x 10 blank cells with `rowClueSlots` clue slots a row and
// `columnClueSlots` a column, and lays it out (computeLayout); the clue table is the caller's.
inline void setUpTenByTenBoard(std::int32_t rowClueSlots, std::int32_t columnClueSlots) {
    gameState.width = 10;
    gameState.height = 10;
    gameState.layout.rowClueSlots = rowClueSlots;
    gameState.layout.columnClueSlots = columnClueSlots;
    resetBoardCells();
    computeLayout();
}
