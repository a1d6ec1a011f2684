// The board in a real window: the first frame, a left drag and a right click.
#include "tests/e2e/e2e_fixture.h"

namespace {

using Board = GameTest;

TEST_F(Board, FirstFrameShowsABlankTenByTenBoard) {
    const PuzzleOnScreen board = puzzle();
    // An unreadable puzzle file gives 0 rows, so the test stops here before working out pixels
    // from a wrong size.
    ASSERT_EQ(board.rows, 10);
    ASSERT_EQ(board.columns, 10);
    session.parkPointer();
    // waitForScreen also returns its last screenshot when time runs out, so the checks below
    // decide the result, not the wait.
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(0), board.cellY(0)), unknownGrey) &&
               showsNoHighlight(s, board);
    });
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            EXPECT_TRUE(near(shot.at(board.cellX(column), board.cellY(row)), unknownGrey))
                << "cell " << column << "," << row;
        }
        // Right of the grid lies the background, not an eleventh column.
        EXPECT_FALSE(near(shot.at(board.cellX(10), board.cellY(row)), unknownGrey));
        // Black-and-white clue slots are light grey.
        EXPECT_TRUE(near(shot.at(board.lastRowSlotX(), board.cellY(row) - 9), unknownGrey));
    }
    for (int column = 0; column < 10; ++column) {
        // Row 10 would be the eleventh: its centre lies half a cell below the grid's bottom edge.
        EXPECT_FALSE(near(shot.at(board.cellX(column), board.cellY(10)), unknownGrey));
    }
}

TEST_F(Board, LeftDragFillsItsRectangleInDarkGrey) {
    const PuzzleOnScreen board = puzzle();
    // The whole drag is one xdotool command, with pauses that keep press, move and release apart.
    // The pointer is parked only after the release, because the wait below also needs every line
    // free of highlight.
    session.xdotool("mousemove " + std::to_string(board.cellX(1)) + " " +
                    std::to_string(board.cellY(1)) + " mousedown 1 sleep 0.1 mousemove " +
                    std::to_string(board.cellX(3)) + " " + std::to_string(board.cellY(2)) +
                    " sleep 0.1 mouseup 1 sleep 0.05" + GameSession::parkWords());
    // Cell 3,2 is the corner where the drag ends.
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(3), board.cellY(2)), filledDarkGrey) &&
               showsNoHighlight(s, board);
    });
    // Checks the rectangle and the ring of cells around it: of these 20 cells, columns 1 to 3 in
    // rows 1 and 2 make 6 filled, and the other 14 must still be unknown.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool inside = column >= 1 && column <= 3 && row >= 1 && row <= 2;
            EXPECT_TRUE(near(shot.at(board.cellX(column), board.cellY(row)),
                             inside ? filledDarkGrey : unknownGrey))
                << "cell " << column << "," << row;
        }
    }
}

TEST_F(Board, RightClickMarksOneCell) {
    const PuzzleOnScreen board = puzzle();
    // Button 3 is the right button; click also parks the pointer afterwards, which the highlight
    // check relies on.
    session.click(board.cellX(5), board.cellY(5), 3);
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(5), board.cellY(5)), emptyGrey) && showsNoHighlight(s, board);
    });
    EXPECT_TRUE(near(shot.at(board.cellX(5), board.cellY(5)), emptyGrey));
    // The neighbours to the left and below must keep the unknown grey, 238 against 178 for the
    // marked cell.
    EXPECT_TRUE(near(shot.at(board.cellX(4), board.cellY(5)), unknownGrey));
    EXPECT_TRUE(near(shot.at(board.cellX(5), board.cellY(6)), unknownGrey));
}

}  // namespace
