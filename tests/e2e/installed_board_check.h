// What an installed game shows first, wherever it was installed from: a blank board over its
// background picture.
#pragma once

#include <gtest/gtest.h>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/game_session.h"

// Parks the pointer, waits for the board to show no highlight, and expects every cell of the
// 10 x 10 board unknown grey and, below the grid where only the background lies, its picture
// rather than plain white (so the game found its data where it was installed).
inline void expectBlankBoardOverBackground(GameSession& session, const PuzzleOnScreen& board) {
    session.parkPointer();
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(9), board.cellY(9)), unknownGrey) &&
               showsNoHighlight(s, board);
    });
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            EXPECT_TRUE(near(shot.at(board.cellX(column), board.cellY(row)), unknownGrey))
                << "cell " << column << "," << row;
        }
    }
    EXPECT_GT(tintedPixels(shot, 0, board.cellY(9) + 40, 800, 600), 2000);
}
