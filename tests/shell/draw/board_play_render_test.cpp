// Pictures of what board play adds: boards scaled to fit, the keyboard cursor and "Solved!".
#include <gtest/gtest.h>

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/palette.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/tick_count.h"
#include "screens/board/board_view.h"
#include "screens/hint/hint.h"
#include "shell/draw/board_draw.h"
#include "shell/render/background.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

const Color red{255, 0, 0};
const Color darkGrey{51, 51, 51};
const Color lightGrey{238, 238, 238};
const Color black{0, 0, 0};

class BoardPlayDraw : public BoardRenderTest {
  protected:
    // A columns x rows puzzle of stripes (every line has runs), read back from its file.
    static void loadStripes(int columns, int rows) {
        std::string text;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                text += (row + 2 * column) % 5 < 2 ? '#' : '.';
            }
            text += '\n';
        }
        putGridOnBoard(parseGridText(text));
        ASSERT_TRUE(writePuzzleFile("stripes.pzl"));
        ASSERT_TRUE(readPuzzleFile("stripes.pzl"));
    }

    // The window pixel of the centre of cell (column, row).
    static PixelPosition cellCentre(int column, int row) {
        const BoardLayout& l = gameState.layout;
        return pixelOf(l.gridLeft + (column + 0.5) * l.cellSize,
                       l.gridTop - (row + 0.5) * l.cellSize, boardDepth);
    }

    static Color cellColour(const Frame& frame, int column, int row) {
        const PixelPosition p = cellCentre(column, row);
        return frame.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The whole board, both clue areas included, in window pixels.
    static PixelBox boardPixels() {
        const BoardLayout& l = gameState.layout;
        const PixelPosition topLeft = pixelOf(l.boardLeft, l.boardTop, boardDepth);
        const PixelPosition bottomRight =
            pixelOf(l.gridLeft + gameState.width * l.cellSize,
                    l.gridTop - gameState.height * l.cellSize, boardDepth);
        return PixelBox{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                        static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y), 0};
    }
};

// A 25 x 25 board (10 clue slots beside it, 6 above) cannot be shown at full size: it is fitted
// into the box of 16 x 10.5 units either side of the centre, at 24.14 pixels a unit (300 / (30 tan
// 22.5 degrees)) from pixel 13.7 to 786.3 across and 46.5 to 553.5 down; its corners and clues
// are drawn, its slots (16.3 pixels) large enough to show their numbers.
TEST_F(BoardPlayDraw, ABigBoardIsScaledInsideTheWindowWithItsClues) {
    loadStripes(25, 25);
    ASSERT_LT(gameState.layout.cellSize, 1.0f);
    // The whole board, as Home shows it: it opens zoomed in to readable clues.
    fitWholeBoard();
    gameState.board[0] = Cell{CellState::Filled, 0, 0};
    gameState.board[25 * 25 - 1] = Cell{CellState::Filled, 0, 0};
    const Frame frame = drawnBoard("board_25x25");
    const PixelBox board = boardPixels();
    EXPECT_GE(board.left, 13);
    EXPECT_LE(board.right, 787);
    EXPECT_GE(board.top, 46);
    EXPECT_LE(board.bottom, 554);
    EXPECT_TRUE(near(cellColour(frame, 0, 0), darkGrey));
    EXPECT_TRUE(near(cellColour(frame, 24, 24), darkGrey));
    EXPECT_TRUE(near(cellColour(frame, 1, 0), lightGrey));
    // Row 0 is "##...##..." and so on: its clue area, left of the grid, holds black digits.
    const BoardLayout& l = gameState.layout;
    const PixelPosition rowClues = pixelOf(l.boardLeft, l.gridTop, boardDepth);
    const PixelPosition gridCorner = pixelOf(l.gridLeft, l.gridTop - l.cellSize, boardDepth);
    int digitPixels = 0;
    for (int y = static_cast<int>(rowClues.y); y < static_cast<int>(gridCorner.y); ++y) {
        for (int x = static_cast<int>(rowClues.x); x < static_cast<int>(gridCorner.x); ++x) {
            digitPixels += near(frame.at(x, y), black) ? 1 : 0;
        }
    }
    EXPECT_GT(digitPixels, 20);
}

// The clue picture is made again when the clues change: a second puzzle of the same size
// shows its own clues, as a first draw of it does. The 30 x 20 board is scaled to slots of
// 18.3 pixels, which show their numbers.
TEST_F(BoardPlayDraw, ScaledCluesFollowAChangeOfPuzzle) {
    loadStripes(30, 20);
    ASSERT_LT(gameState.layout.cellSize, 1.0f);
    drawnBoard("board_30x20_first");
    gameState.clueTable[0].front().length = 7;
    const Frame changed = drawnBoard("board_30x20_changed");
    gameState.clueTable[0].front().length = 2;
    const Frame back = drawnBoard("board_30x20_back");
    EXPECT_GT(differences(changed, back).count, 0);
}

// Up to the reader's limits every size draws and leaves the frame readable.
TEST_F(BoardPlayDraw, BoardsUpToTheReadersLimitsDraw) {
    const int sizes[][2] = {{maxPuzzleSide, 1}, {1, maxPuzzleSide}, {2048, 2048}};
    for (const auto& size : sizes) {
        loadStripes(size[0], size[1]);
        const Frame frame =
            drawnBoard("board_" + std::to_string(size[0]) + "x" + std::to_string(size[1]));
        EXPECT_GT(findLitPixels(frame).count, 0) << size[0] << " x " << size[1];
    }
}

// The cursor is an outline around its cell, drawn only while cursorShown.
TEST_F(BoardPlayDraw, TheCursorOutlinesItsCell) {
    loadStripes(10, 10);
    gameState.cursor = BoardCell{3, 2};
    const Frame hidden = drawnBoard("board_cursor_hidden");
    gameState.cursorShown = true;
    const Frame shown = drawnBoard("board_cursor_shown");
    const PixelBox changed = differences(hidden, shown);
    ASSERT_GT(changed.count, 0);
    const PixelPosition centre = cellCentre(3, 2);
    const double halfCell = gameState.layout.cellSize * pixelsPerUnit(30.0) / 2;
    EXPECT_NEAR(changed.centerX(), centre.x, 2.0);
    EXPECT_NEAR((changed.top + changed.bottom + 1) / 2.0, centre.y, 2.0);
    EXPECT_NEAR(changed.right - changed.left + 1, 2 * halfCell, 4.0);
    // The cell's inside keeps its colour.
    EXPECT_TRUE(shown.at(static_cast<int>(centre.x), static_cast<int>(centre.y)) ==
                hidden.at(static_cast<int>(centre.x), static_cast<int>(centre.y)));
}

// A hint outlines its cell in green (red for a correction) while it is fresh, then no more.
TEST_F(BoardPlayDraw, AHintOutlinesItsCellForAMoment) {
    loadStripes(10, 10);
    const Frame plain = drawnBoard("board_hint_none");
    gameState.hint = ShownHint{};
    gameState.hint.active = true;
    gameState.hint.cell = BoardCell{6, 4};
    gameState.hint.shownAt = systemTickCount();
    const Frame hinted = drawnBoard("board_hint");
    const PixelBox changed = differences(plain, hinted);
    ASSERT_GT(changed.count, 0);
    const PixelPosition centre = cellCentre(6, 4);
    EXPECT_NEAR(changed.centerX(), centre.x, 2.0);
    EXPECT_NEAR((changed.top + changed.bottom + 1) / 2.0, centre.y, 2.0);
    const Color edge = hinted.at(changed.left + 1, static_cast<int>(centre.y));
    EXPECT_GT(edge.green, 150);
    EXPECT_LT(edge.red, 60);
    gameState.hint.correction = true;
    const Color corrected =
        drawnBoard("board_hint_correction").at(changed.left + 1, static_cast<int>(centre.y));
    EXPECT_GT(corrected.red, 150);
    EXPECT_LT(corrected.green, 60);
    gameState.hint.shownAt = systemTickCount() - hintShownMilliseconds;
    EXPECT_EQ(differences(plain, drawnBoard("board_hint_faded")).count, 0);
}

// "Solved!" appears in red at the top right, above even a board as tall as fits.
TEST_F(BoardPlayDraw, SolvedShowsAtTheTopRightClearOfTheBoard) {
    for (const auto& size : {std::pair<int, int>{10, 10}, std::pair<int, int>{50, 30}}) {
        loadStripes(size.first, size.second);
        gameState.solved = false;
        const Frame playing = drawnBoard("board_playing");
        gameState.solved = true;
        const Frame solved = drawnBoard("board_solved");
        const PixelBox label = differences(playing, solved);
        ASSERT_GT(label.count, 50);
        EXPECT_GT(label.left, 560);
        EXPECT_LT(label.right, 800);
        EXPECT_LT(label.bottom, boardPixels().top) << size.first << " x " << size.second;
        EXPECT_GT(findPixels(solved, [](Color c) { return near(c, red); }).count, 50);
    }
}

}  // namespace
