// Filled cells in colours the board's greys and blue would hide get a thin dark outline.
#include <gtest/gtest.h>

#include "puzzle/game_state.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"
#include "tests/ten_by_ten_board.h"

namespace {

constexpr double boardDepth = -30.0;

class CellOutlineDraw : public BoardRenderTest {
  protected:
    void SetUp() override {
        BoardRenderTest::SetUp();
        gameState.colorMode = true;
        setUpTenByTenBoard(1, 1);
        gameState.clueTable.assign(20, ClueList{Clue{0, 15, 0, 9, false}});
    }

    static void fill(int column, int row, int color) {
        gameState.board[static_cast<std::size_t>(row * 10 + column)] =
            Cell{CellState::Filled, color, 0};
    }

    // Dark pixels (every channel under 100) strictly inside the cell, its edge pixels left out
    // so the grid's lines do not count.
    static int darkPixelsIn(const Frame& frame, int column, int row) {
        const BoardLayout& l = gameState.layout;
        const PixelPosition a =
            pixelOf(l.gridLeft + column * l.cellSize, l.gridTop - row * l.cellSize, boardDepth);
        const PixelPosition b = pixelOf(l.gridLeft + (column + 1) * l.cellSize,
                                        l.gridTop - (row + 1) * l.cellSize, boardDepth);
        int count = 0;
        for (int y = static_cast<int>(a.y) + 2; y < static_cast<int>(b.y) - 1; ++y) {
            for (int x = static_cast<int>(a.x) + 2; x < static_cast<int>(b.x) - 1; ++x) {
                const Color c = frame.at(x, y);
                count += c.red < 100 && c.green < 100 && c.blue < 100 ? 1 : 0;
            }
        }
        return count;
    }
};

struct Fill {
    int column;
    int color;
    bool outlined;
};

// Light grey (15), white (7) and blue (3) are outlined, a drag's rectangle in light grey too;
// yellow and the cells of other colours are not; with the helpers off none is.
TEST_F(CellOutlineDraw, PaleAndBlueCellsAreOutlined) {
    const Fill fills[] = {{0, 15, true}, {2, 7, true}, {4, 3, true}, {6, 5, false}, {8, 2, false}};
    for (const Fill& f : fills) {
        fill(f.column, 1, f.color);
    }
    gameState.board[5 * 10 + 3].selected = 1;
    gameState.currentColor = 15;
    gameState.helpers.aids = true;
    const Frame on = drawnBoard("cell_outlines_on");
    for (const Fill& f : fills) {
        if (f.outlined) {
            EXPECT_GT(darkPixelsIn(on, f.column, 1), 40) << "colour " << f.color;
        } else {
            EXPECT_EQ(darkPixelsIn(on, f.column, 1), 0) << "colour " << f.color;
        }
    }
    EXPECT_GT(darkPixelsIn(on, 3, 5), 40);  // the drag's cell
    EXPECT_EQ(darkPixelsIn(on, 5, 5), 0);   // an unknown cell

    gameState.helpers.aids = false;
    const Frame off = drawnBoard("cell_outlines_off");
    for (const Fill& f : fills) {
        EXPECT_EQ(darkPixelsIn(off, f.column, 1), 0) << "colour " << f.color;
    }
}

}  // namespace
