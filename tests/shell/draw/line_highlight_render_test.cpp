// The row and column under the pointer or the keyboard cursor, tinted with their clue slots.
#include <gtest/gtest.h>

#include <cstdlib>

#include "puzzle/game_state.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"
#include "tests/ten_by_ten_board.h"

namespace {

constexpr double boardDepth = -30.0;

class LineHighlightDraw : public BoardRenderTest {
  protected:
    // A 10 x 10 board with two clue slots a line, each line's clue "1 1", and a few marks.
    void SetUp() override {
        BoardRenderTest::SetUp();
        setUpTenByTenBoard(2, 2);
        gameState.clueTable.assign(20, ClueList{Clue{1, 0, 0, 9, false}, Clue{1, 0, 0, 9, false}});
        gameState.board[2 * 10 + 5] = Cell{CellState::Filled, 0, 0};
        gameState.board[6 * 10 + 3] = Cell{CellState::Empty, 0, 0};
        gameState.helpers.aids = true;
    }

    static BoardPoint cellPoint(int column, int row) {
        const BoardLayout& l = gameState.layout;
        return BoardPoint{l.gridLeft + (column + 0.5f) * l.cellSize,
                          l.gridTop - (row + 0.5f) * l.cellSize};
    }

    static void pointAt(BoardPoint point) {
        gameState.pointerSeen = true;
        gameState.pointerAt = point;
    }

    static Color at(const Frame& frame, BoardPoint point) {
        const PixelPosition p = pixelOf(point.x, point.y, boardDepth);
        return frame.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Row r's clue slot k (0 the outermost) and column c's, at their top-left corner's inside,
    // clear of the numbers.
    static BoardPoint rowSlotPoint(int row, int slot) {
        const BoardLayout& l = gameState.layout;
        return BoardPoint{l.boardLeft + (slot + 0.1f) * l.cellSize,
                          l.gridTop - (row + 0.1f) * l.cellSize};
    }
    static BoardPoint columnSlotPoint(int column, int slot) {
        const BoardLayout& l = gameState.layout;
        return BoardPoint{l.gridLeft + (column + 0.1f) * l.cellSize,
                          l.boardTop - (slot + 0.1f) * l.cellSize};
    }
};

// How much bluer the tinted pixel is than the plain one: blue up (or kept at its top) against
// red down.
int tintOf(Color plain, Color tinted) {
    return (tinted.blue - plain.blue) + (plain.red - tinted.red);
}

bool sameFrames(const Frame& a, const Frame& b) {
    return a.pixels == b.pixels;
}

TEST_F(LineHighlightDraw, ThePointedRowAndColumnAreTintedAndTheirSlotsMore) {
    const Frame plain = drawnBoard("highlight_none");
    pointAt(cellPoint(5, 2));
    const Frame pointed = drawnBoard("highlight_pointer");
    // Every cell of row 2 and of column 5, whatever its state, lightly; the others not at all.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const int t =
                tintOf(at(plain, cellPoint(column, row)), at(pointed, cellPoint(column, row)));
            if (row == 2 || column == 5) {
                EXPECT_GT(t, 10) << column << ", " << row;
                EXPECT_LT(t, 80) << column << ", " << row;
            } else {
                EXPECT_EQ(t, 0) << column << ", " << row;
            }
        }
    }
    // The row's slots and the column's, more strongly than the cells.
    const int cellTint = tintOf(at(plain, cellPoint(0, 2)), at(pointed, cellPoint(0, 2)));
    for (int slot : {0, 1}) {
        EXPECT_GT(tintOf(at(plain, rowSlotPoint(2, slot)), at(pointed, rowSlotPoint(2, slot))),
                  cellTint + 20);
        EXPECT_GT(
            tintOf(at(plain, columnSlotPoint(5, slot)), at(pointed, columnSlotPoint(5, slot))),
            cellTint + 20);
        EXPECT_EQ(tintOf(at(plain, rowSlotPoint(3, slot)), at(pointed, rowSlotPoint(3, slot))), 0);
        EXPECT_EQ(
            tintOf(at(plain, columnSlotPoint(4, slot)), at(pointed, columnSlotPoint(4, slot))), 0);
    }
}

// Off the grid (over the clues, beyond its edge, or before the pointer was ever seen) and with
// the helpers off, the board is drawn exactly as without a highlight.
TEST_F(LineHighlightDraw, NothingShowsOffTheGridOrWithTheHelpersOff) {
    const Frame plain = drawnBoard("highlight_none");
    gameState.pointerAt = cellPoint(5, 2);
    EXPECT_TRUE(sameFrames(plain, drawnBoard("highlight_unseen")));
    pointAt(rowSlotPoint(2, 1));
    EXPECT_TRUE(sameFrames(plain, drawnBoard("highlight_on_clues")));
    pointAt(cellPoint(10, 2));
    EXPECT_TRUE(sameFrames(plain, drawnBoard("highlight_right_of_grid")));
    pointAt(cellPoint(5, 2));
    gameState.helpers.aids = false;
    EXPECT_TRUE(sameFrames(plain, drawnBoard("highlight_off")));
}

// The keyboard cursor, while shown, takes over from the pointer.
TEST_F(LineHighlightDraw, TheCursorsLinesAreTintedWhileItShows) {
    const Frame plain = drawnBoard("highlight_none");
    pointAt(cellPoint(5, 2));
    gameState.cursor = BoardCell{8, 7};
    gameState.cursorShown = true;
    const Frame cursor = drawnBoard("highlight_cursor");
    EXPECT_GT(tintOf(at(plain, cellPoint(0, 7)), at(cursor, cellPoint(0, 7))), 10);
    EXPECT_GT(tintOf(at(plain, cellPoint(8, 0)), at(cursor, cellPoint(8, 0))), 10);
    EXPECT_EQ(tintOf(at(plain, cellPoint(0, 2)), at(cursor, cellPoint(0, 2))), 0);
    EXPECT_EQ(tintOf(at(plain, cellPoint(5, 0)), at(cursor, cellPoint(5, 0))), 0);
}

}  // namespace
