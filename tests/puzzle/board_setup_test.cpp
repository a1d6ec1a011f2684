// The default board, the layout's worked values and the palette's byte order.
#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "tests/ten_by_ten_board.h"

namespace {

class BoardSetup : public ::testing::Test {
  protected:
    // A fresh state for each test, so that no layout or palette carries over from the one before.
    void SetUp() override { gameState = GameState{}; }
};

TEST_F(BoardSetup, DefaultBoardIs26By10BlankWithItsLayout) {
    setupDefaultBoard();
    EXPECT_EQ(gameState.width, 26);
    EXPECT_EQ(gameState.height, 10);
    ASSERT_EQ(gameState.board.size(), 260u);
    for (const Cell& cell : gameState.board) {
        EXPECT_EQ(cell.state, CellState::Unknown);
        EXPECT_EQ(cell.color, 0);
        EXPECT_EQ(cell.selected, 0);
    }
    // The board is centred, so its height is 2 x 6.575 = 13.15: ten rows, three clue slots and a
    // gap of 0.15, with cells of side 1. The grid starts below slots and gap, at 6.575 - 3.15 =
    // 3.425. Across, 26 + 3 + 0.15 = 29.15, half of which is 14.575.
    EXPECT_FLOAT_EQ(gameState.layout.boardTop, 6.575f);
    EXPECT_FLOAT_EQ(gameState.layout.gridTop, 3.425f);
    EXPECT_FLOAT_EQ(gameState.layout.boardLeft, -14.575f);
    EXPECT_FLOAT_EQ(gameState.layout.gridLeft, -11.425f);
    EXPECT_EQ(gameState.cameraDepth, -30.0f);
    EXPECT_EQ(gameState.textDepth, -20.0f);
    EXPECT_TRUE(gameState.clueTable.empty());
}

TEST_F(BoardSetup, LayoutOfA10By10PuzzleWithFourRowAndFiveColumnSlots) {
    setupDefaultBoard();
    setUpTenByTenBoard(4, 5);
    // Five column slots add to the height: (10 + 5 + 0.15) / 2 = 7.575, and the grid starts 5.15
    // lower, at 2.425. Four row slots add to the width: (10 + 4 + 0.15) / 2 = 7.075.
    EXPECT_FLOAT_EQ(gameState.layout.boardTop, 7.575f);
    EXPECT_FLOAT_EQ(gameState.layout.gridTop, 2.425f);
    EXPECT_FLOAT_EQ(gameState.layout.boardLeft, -7.075f);
    EXPECT_FLOAT_EQ(gameState.layout.gridLeft, -2.925f);
}

TEST_F(BoardSetup, LayoutIsCentredForAnySize) {
    setupDefaultBoard();
    // Each entry is width, height, row clue slots and column clue slots; the last one has no
    // column slots.
    const int sizes[][4] = {{1, 1, 1, 1}, {3, 17, 2, 9}, {40, 7, 12, 0}};
    for (const auto& size : sizes) {
        gameState.width = size[0];
        gameState.height = size[1];
        gameState.layout.rowClueSlots = size[2];
        gameState.layout.columnClueSlots = size[3];
        computeLayout();
        const BoardLayout& l = gameState.layout;
        // The left edge plus the full width gives the right edge, which must mirror the left one.
        // Heights grow upwards, so the next check subtracts to reach the bottom edge.
        EXPECT_NEAR(l.boardLeft + (size[0] + size[2]) * l.cellSize + l.areaGap, -l.boardLeft, 1e-5);
        EXPECT_NEAR(l.boardTop - (size[1] + size[3]) * l.cellSize - l.areaGap, -l.boardTop, 1e-5);
    }
}

TEST_F(BoardSetup, ResetOfZeroCellsGivesAnEmptyGrid) {
    gameState.width = 0;
    gameState.height = 7;
    resetBoardCells();
    EXPECT_TRUE(gameState.board.empty());
}

TEST_F(BoardSetup, PaletteKeepsRedInTheLowestByte) {
    buildPalette();
    ASSERT_EQ(gameState.palette.size(), 16u);
    // Pure blue and pure red tell the byte order: with the bytes swapped, each would read back as
    // the other.
    const Rgb blue = paletteRgb(gameState.palette[3]);
    EXPECT_EQ(blue.red, 0);
    EXPECT_EQ(blue.green, 0);
    EXPECT_EQ(blue.blue, 255);
    const Rgb red = paletteRgb(gameState.palette[1]);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.blue, 0);
    const Rgb lightGrey = paletteRgb(gameState.palette[15]);
    EXPECT_EQ(lightGrey.red, 238);
    EXPECT_EQ(paletteRgb(gameState.palette[0]).green, 51);
}

TEST_F(BoardSetup, ASecondPaletteBuildReplacesTheEntries) {
    buildPalette();
    buildPalette();
    // A build that appended without clearing would leave 32 entries here.
    ASSERT_EQ(gameState.palette.size(), 16u);
    EXPECT_EQ(gameState.palette[15], 0xEEEEEEu);
}

}  // namespace
