// Pictures of boards whose cells are under a pixel: cells from the cell picture, what an edit
// changes, the cursor and "Solved!".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/board/board_edits.h"
#include "screens/board/board_view.h"
#include "shell/draw/board_draw.h"
#include "shell/render/background.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

const Color red{255, 0, 0};            // palette 1
const Color green{0, 255, 0};          // palette 2
const Color yellow{255, 255, 0};       // palette 5
const Color cyan{0, 255, 255};         // palette 6
const Color lightGrey{238, 238, 238};  // palette 15: a blank cell
const Color emptyGrey{178, 178, 178};  // (0.7, 0.7, 0.7): a cell marked blank

enum class Edit { Paint, Mark, Select };

struct Pixel {
    int x;
    int y;
};

// A rectangle of cells given one edit in `color`, and window pixels inside it.
struct Region {
    Edit edit;
    std::int32_t color;  // currentColor for the edit
    CellRectangle cells;
    std::vector<Pixel> pixels;
    Color expected;
};

// Both boards have one slot of clues a line; with the 0.15-cell gap the board is (side + 1.15)
// cells a side, fitted into 32 x 21 units, at 24.142 pixels a unit (300 / (30 tan 22.5 deg)).
//
// 2048 x 2048: 2049.15 cells in 21 units, a cell 0.0102482 units, 0.2474 pixels; the grid's
// top-left corner at (-10.48821, 10.48821), pixel (146.79, 46.79). Cell (c, r)'s centre lies at
// pixel (146.79 + 0.2474 (c + 0.5), 46.79 + 0.2474 (r + 0.5)): (132, 232) at (179.57, 104.32),
// (1500, 300) at (518.03, 121.14), (300, 1500) at (221.14, 418.03), (1500, 1500) at (518.03,
// 418.03).
//
// 4096 x 1024: 4097.15 cells in 32 units, a cell 0.0078103 units, 0.18856 pixels; the grid's
// top-left corner at (-15.99102, 3.99439), pixel (13.94, 203.57). (2020, 150) at (394.92,
// 231.94) and (2080, 150) at (406.24, 231.94), either side of column 2048 where the picture's
// second tile starts; (3000, 800) at (579.71, 354.51), (500, 800) at (108.32, 354.51), (1000,
// 500) at (202.59, 297.94).
struct BigBoard {
    int columns;
    int rows;
    float cellSize;  // as worked out above
    std::vector<Region> regions;
    int blankX;  // a pixel of a blank cell
    int blankY;
};

const BigBoard bigBoards[] = {
    {2048,
     2048,
     0.0102482f,
     {{Edit::Paint, 1, {{100, 200}, {163, 263}}, {{179, 104}}, red},
      {Edit::Mark, 1, {{1400, 200}, {1599, 399}}, {{518, 121}}, emptyGrey},
      {Edit::Select, 2, {{200, 1400}, {399, 1599}}, {{221, 418}}, green}},
     518,
     418},
    {4096,
     1024,
     0.0078103f,
     {{Edit::Paint, 5, {{1990, 100}, {2109, 199}}, {{394, 231}, {406, 231}}, yellow},
      {Edit::Mark, 5, {{2900, 700}, {3099, 899}}, {{579, 354}}, emptyGrey},
      {Edit::Select, 6, {{400, 700}, {599, 899}}, {{108, 354}}, cyan}},
     202,
     297},
};

class BigBoardDraw : public BoardRenderTest {
  protected:
    // A blank board with one empty clue a line, so each clue area is one slot deep.
    static void setUpBlankBoard(const BigBoard& board) {
        gameState.width = board.columns;
        gameState.height = board.rows;
        gameState.layout.rowClueSlots = 1;
        gameState.layout.columnClueSlots = 1;
        gameState.clueTable.assign(static_cast<std::size_t>(board.columns + board.rows),
                                   ClueList{Clue{0, 0, 0, 0, false}});
        resetBoardCells();
        computeLayout();
        // The whole board, as Home shows it: such boards open zoomed in to readable clues.
        fitWholeBoard();
        clearBoardHistory();
    }

    static void apply(const Region& region) {
        gameState.currentColor = region.color;
        if (region.edit == Edit::Paint) {
            paintOrClear(region.cells);
        } else if (region.edit == Edit::Mark) {
            markOrUnmark(region.cells);
        } else {
            selectRectangle(region.cells);
        }
    }
};

std::string nameOf(const BigBoard& board) {
    return "big_" + std::to_string(board.columns) + "x" + std::to_string(board.rows);
}

// Painted, marked, selected (in the colour of the moment) and blank cells show their colours.
TEST_F(BigBoardDraw, TinyCellsShowTheColoursOfTheirStates) {
    for (const BigBoard& board : bigBoards) {
        setUpBlankBoard(board);
        ASSERT_NEAR(gameState.layout.cellSize, board.cellSize, 1e-6f);
        for (const Region& region : board.regions) {
            apply(region);
        }
        const Frame frame = drawnBoard(nameOf(board));
        for (const Region& region : board.regions) {
            for (const Pixel& pixel : region.pixels) {
                EXPECT_EQ(frame.at(pixel.x, pixel.y), region.expected)
                    << nameOf(board) << " at " << pixel.x << ", " << pixel.y;
            }
        }
        EXPECT_EQ(frame.at(board.blankX, board.blankY), lightGrey) << nameOf(board);
    }
}

// The picture follows every change of cells: a clear, an undo, the end of a selection.
TEST_F(BigBoardDraw, TinyCellsFollowEditsUndoAndSelection) {
    for (const BigBoard& board : bigBoards) {
        setUpBlankBoard(board);
        const Region& painted = board.regions.front();
        const Region& selected = board.regions.back();
        const Pixel paintedPixel = painted.pixels.front();
        const Pixel selectedPixel = selected.pixels.front();
        apply(painted);
        apply(selected);
        drawnBoard(nameOf(board) + "_before");

        gameState.currentColor = painted.color;
        paintOrClear(painted.cells);  // all Filled: cleared
        const Frame cleared = drawnBoard(nameOf(board) + "_cleared");
        EXPECT_EQ(cleared.at(paintedPixel.x, paintedPixel.y), lightGrey) << nameOf(board);

        ASSERT_TRUE(undoBoardChange());
        const Frame undone = drawnBoard(nameOf(board) + "_undone");
        EXPECT_EQ(undone.at(paintedPixel.x, paintedPixel.y), painted.expected) << nameOf(board);
        EXPECT_EQ(undone.at(selectedPixel.x, selectedPixel.y), painted.expected)
            << nameOf(board) << ": selected cells show the colour of the moment";

        clearSelection();
        const Frame unselected = drawnBoard(nameOf(board) + "_unselected");
        EXPECT_EQ(unselected.at(selectedPixel.x, selectedPixel.y), lightGrey) << nameOf(board);
    }
}

// The cursor on a cell of a quarter pixel is an outline a few pixels across around it, and
// "Solved!" shows in red at the top right, above the grid's top at pixel 46.79.
TEST_F(BigBoardDraw, TheCursorAndSolvedShowOnTinyCells) {
    setUpBlankBoard(bigBoards[0]);
    gameState.cursor = BoardCell{1500, 1500};
    const Frame plain = drawnBoard("big_cursor_hidden");
    gameState.cursorShown = true;
    gameState.solved = true;
    const Frame marked = drawnBoard("big_cursor_solved");

    PixelBox cursor{800, 600, -1, -1, 0};
    PixelBox label{800, 600, -1, -1, 0};
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            if (plain.at(x, y) == marked.at(x, y)) {
                continue;
            }
            PixelBox& box = y < 46 ? label : cursor;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    }
    // Cell (1500, 1500)'s centre is pixel (518.03, 418.03); a 4-pixel square drawn 3 pixels
    // wide spans about 7.
    ASSERT_GT(cursor.count, 0);
    EXPECT_NEAR(cursor.centerX(), 518.0, 2.0);
    EXPECT_NEAR((cursor.top + cursor.bottom + 1) / 2.0, 418.0, 2.0);
    EXPECT_GE(cursor.right - cursor.left + 1, 5);
    EXPECT_LE(cursor.right - cursor.left + 1, 10);
    EXPECT_GT(label.count, 50);
    EXPECT_GT(label.left, 560);
    EXPECT_GT(findPixels(marked, [](Color c) { return c == red; }).count, 50);
}

}  // namespace
