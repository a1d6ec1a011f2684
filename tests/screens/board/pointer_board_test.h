// The board the pointer tests play on, with the centres of its cells worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "tests/ten_by_ten_board.h"

// A 10 x 10 board with three row-clue slots and two column-clue slots, every line's clue a blank
// 0. By hand: boardLeft -6.575, gridLeft -3.425, boardTop 6.075, gridTop 3.925, so the grid spans
// x from -3.425 to 6.575 and y from -6.075 to 3.925, and cell (column c, row r) has its centre at
// (-2.925 + c, 3.425 - r).
class PointerBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        setUpTenByTenBoard(3, 2);
        gameState.clueTable.assign(20, ClueList{Clue{0, 0, 0, 9, false}});
    }

    static float cellX(int column) { return -2.925f + column; }
    static float cellY(int row) { return 3.425f - row; }
};
