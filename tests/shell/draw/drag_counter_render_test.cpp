// The drag counter: the held drag's size, boxed beside the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/game_state.h"
#include "screens/board/board_pointer.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"
#include "tests/ten_by_ten_board.h"

namespace {

constexpr double boardDepth = -30.0;
const Color white{255, 255, 255};
const Color black{0, 0, 0};

class DragCounterDraw : public BoardRenderTest {
  protected:
    void SetUp() override {
        BoardRenderTest::SetUp();
        setUpTenByTenBoard(2, 2);
        gameState.clueTable.assign(20, ClueList{Clue{2, 0, 0, 9, false}});
        gameState.helpers.aids = true;
    }

    static BoardPoint cellPoint(int column, int row) {
        const BoardLayout& l = gameState.layout;
        return BoardPoint{l.gridLeft + (column + 0.5f) * l.cellSize,
                          l.gridTop - (row + 0.5f) * l.cellSize};
    }

    // The pixels of `color` in the frame that the other frame does not have there.
    static PixelBox added(const Frame& before, const Frame& after, Color color) {
        PixelBox box{after.width, after.height, -1, -1, 0};
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                if (near(after.at(x, y), color) && !(after.at(x, y) == before.at(x, y))) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                    ++box.count;
                }
            }
        }
        return box;
    }
};

// A held left drag of 3 x 2 cells shows its size in black on white, above and right of the
// pointer; a one-line drag's text is narrower; the release takes it away.
TEST_F(DragCounterDraw, AHeldDragShowsItsSizeBesideThePointer) {
    const BoardPoint from = cellPoint(2, 3);
    const BoardPoint to = cellPoint(4, 4);
    boardLeftPress(from.x, from.y);
    boardPointerMove(to.x, to.y);
    // The same drag with the helpers off: no counter.
    gameState.helpers.aids = false;
    const Frame plain = drawnBoard("drag_counter_none");
    gameState.helpers.aids = true;
    const Frame rectangle = drawnBoard("drag_counter_rectangle");
    const PixelPosition pointer = pixelOf(to.x, to.y, boardDepth);
    const PixelBox box = added(plain, rectangle, white);
    const PixelBox digits = added(plain, rectangle, black);
    ASSERT_GT(box.count, 100);
    ASSERT_GT(digits.count, 30);
    EXPECT_GT(box.left, pointer.x);
    EXPECT_LT(box.bottom, pointer.y);
    EXPECT_LT(box.left, pointer.x + 30);  // beside the pointer
    EXPECT_GT(box.bottom, pointer.y - 40);
    EXPECT_GE(digits.left, box.left);
    EXPECT_LE(digits.right, box.right);

    boardPointerMove(cellPoint(5, 3).x, cellPoint(5, 3).y);  // "4", along row 3
    const PixelBox line = added(plain, drawnBoard("drag_counter_line"), white);
    EXPECT_LT(line.right - line.left + 20, box.right - box.left);  // "4" against "3 x 2"

    boardLeftRelease(cellPoint(5, 3).x, cellPoint(5, 3).y);
    const Frame released = drawnBoard("drag_counter_released");
    EXPECT_EQ(added(plain, released, white).count, 0);
}

}  // namespace
