// The drag counter's text: a line's length, a rectangle's columns by rows, or nothing.
#include "screens/board/drag_counter.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/game_state.h"
#include "screens/board/board_pointer.h"
#include "tests/screens/board/pointer_board_test.h"

namespace {

class DragCounter : public PointerBoardTest {};

struct Drag {
    int fromColumn, fromRow, toColumn, toRow;
    const char* text;
};

TEST_F(DragCounter, ALeftDragShowsItsLineOrRectangle) {
    const Drag drags[] = {
        {2, 3, 5, 3, "4"},      // along a row
        {7, 1, 7, 8, "8"},      // down a column
        {2, 3, 4, 4, "3 x 2"},  // columns by rows
        {4, 4, 2, 3, "3 x 2"},  // whichever corner came first
        {6, 6, 6, 6, ""},       // a single cell: a click
        {0, 0, 9, 9, "10 x 10"},
    };
    for (const Drag& d : drags) {
        boardLeftPress(cellX(d.fromColumn), cellY(d.fromRow));
        boardPointerMove(cellX(d.toColumn), cellY(d.toRow));
        EXPECT_EQ(dragCounterText(), d.text) << d.fromColumn << "," << d.fromRow;
        boardLeftRelease(cellX(d.toColumn), cellY(d.toRow));
        EXPECT_EQ(dragCounterText(), "") << "after the release";
    }
}

TEST_F(DragCounter, ARightDragCountsToo) {
    boardRightPress(cellX(1), cellY(1));
    boardPointerMove(cellX(1), cellY(5));
    EXPECT_EQ(dragCounterText(), "5");
    boardRightRelease(cellX(1), cellY(5));
    EXPECT_EQ(dragCounterText(), "");
}

// Nothing while the pointer is off the grid, for a drag begun outside it, or with the helpers
// off.
TEST_F(DragCounter, NothingOffTheGridOrWithTheHelpersOff) {
    boardLeftPress(cellX(2), cellY(2));
    boardPointerMove(cellX(12), cellY(2));
    EXPECT_EQ(dragCounterText(), "");
    boardPointerMove(cellX(4), cellY(2));
    EXPECT_EQ(dragCounterText(), "3");
    gameState.helpers.aids = false;
    EXPECT_EQ(dragCounterText(), "");
    gameState.helpers.aids = true;
    boardLeftRelease(cellX(4), cellY(2));

    boardLeftPress(cellX(-2), cellY(2));  // over the row clues
    boardPointerMove(cellX(4), cellY(2));
    EXPECT_EQ(dragCounterText(), "");
}

}  // namespace
