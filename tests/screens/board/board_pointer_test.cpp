// The board's pointer handlers: drags, the two edit rules, clue clicks and the label zone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board/board_pointer.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"
#include "tests/screens/board/pointer_board_test.h"

namespace {

class BoardPointer : public PointerBoardTest {
  protected:
    static Clue clue(int length, int color) { return Clue{length, color, 0, 9, false}; }
    static Cell& cell(int column, int row) { return gameState.board[row * 10 + column]; }

    static void setCell(int column, int row, CellState state, int color) {
        cell(column, row).state = state;
        cell(column, row).color = color;
    }

    static void leftDrag(int fromColumn, int fromRow, int toColumn, int toRow) {
        boardLeftPress(cellX(fromColumn), cellY(fromRow));
        boardPointerMove(cellX(toColumn), cellY(toRow));
        boardLeftRelease(cellX(toColumn), cellY(toRow));
    }

    static void rightDrag(int fromColumn, int fromRow, int toColumn, int toRow) {
        boardRightPress(cellX(fromColumn), cellY(fromRow));
        boardRightRelease(cellX(toColumn), cellY(toRow));
    }

    // The cells in `state`, as (column, row) pairs in row-major order.
    static std::vector<std::pair<int, int>> cellsIn(CellState state) {
        std::vector<std::pair<int, int>> found;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                if (cell(column, row).state == state) {
                    found.emplace_back(column, row);
                }
            }
        }
        return found;
    }

    static int selectedCount() {
        int count = 0;
        for (const Cell& c : gameState.board) {
            count += c.selected;
        }
        return count;
    }
};

const std::vector<std::pair<int, int>> columns1To2Rows3To4 = {{1, 3}, {2, 3}, {1, 4}, {2, 4}};

// A release that ends no drag (a click let go over the board after a menu's press) changes no
// cell and counts no change, so an untouched puzzle stays untouched; one that clears a drag's
// selection counts.
TEST_F(BoardPointer, AReleaseWithNothingSelectedCountsNoChange) {
    const std::uint64_t before = gameState.cellChanges;
    boardLeftRelease(cellX(2), cellY(2));
    boardRightRelease(cellX(2), cellY(2));
    EXPECT_EQ(gameState.cellChanges, before);
    boardRightPress(cellX(1), cellY(1));
    boardPointerMove(cellX(3), cellY(1));
    boardRightRelease(cellX(3), cellY(1));
    EXPECT_GT(gameState.cellChanges, before);
}

TEST_F(BoardPointer, LeftDragFillsTheRectangleInEitherDirection) {
    struct Case {
        int fromColumn, fromRow, toColumn, toRow;
    };
    for (Case c : {Case{1, 3, 2, 4}, Case{2, 4, 1, 3}, Case{2, 3, 1, 4}, Case{1, 4, 2, 3}}) {
        SetUp();
        gameState.currentColor = 5;
        leftDrag(c.fromColumn, c.fromRow, c.toColumn, c.toRow);
        EXPECT_EQ(cellsIn(CellState::Filled), columns1To2Rows3To4);
        EXPECT_EQ(cell(2, 4).color, 5);
        EXPECT_EQ(selectedCount(), 0);
        EXPECT_FALSE(gameState.leftDragActive);
    }
}

TEST_F(BoardPointer, LeftClickTogglesOneCellAndClearingKeepsItsColour) {
    gameState.currentColor = 2;
    leftDrag(7, 8, 7, 8);
    EXPECT_EQ(cell(7, 8).state, CellState::Filled);
    gameState.currentColor = 4;
    leftDrag(7, 8, 7, 8);
    EXPECT_EQ(cell(7, 8).state, CellState::Unknown);
    EXPECT_EQ(cell(7, 8).color, 2);
}

TEST_F(BoardPointer, LeftDragOverAnAllFilledRectangleClearsItWhateverItsColours) {
    setCell(1, 3, CellState::Filled, 1);
    setCell(2, 3, CellState::Filled, 2);
    setCell(1, 4, CellState::Filled, 3);
    setCell(2, 4, CellState::Filled, 0);
    gameState.currentColor = 0;
    leftDrag(1, 3, 2, 4);
    EXPECT_TRUE(cellsIn(CellState::Filled).empty());
    EXPECT_EQ(cell(2, 3).color, 2);
}

TEST_F(BoardPointer, OneUnfilledCellMakesTheLeftDragFillEverythingInTheCurrentColour) {
    for (CellState odd : {CellState::Unknown, CellState::Empty}) {
        SetUp();
        setCell(1, 3, CellState::Filled, 1);
        setCell(2, 3, CellState::Filled, 2);
        setCell(1, 4, odd, 7);
        setCell(2, 4, CellState::Filled, 3);
        gameState.currentColor = 6;
        leftDrag(2, 4, 1, 3);
        EXPECT_EQ(cellsIn(CellState::Filled), columns1To2Rows3To4);
        for (auto [column, row] : columns1To2Rows3To4) {
            EXPECT_EQ(cell(column, row).color, 6);
        }
    }
}

TEST_F(BoardPointer, RightDragMarksEverythingEmptyUnlessAllIsEmptyThenClears) {
    setCell(1, 3, CellState::Filled, 4);
    setCell(2, 3, CellState::Empty, 0);
    rightDrag(2, 4, 1, 3);
    EXPECT_EQ(cellsIn(CellState::Empty), columns1To2Rows3To4);
    EXPECT_EQ(cell(1, 3).color, 4);

    rightDrag(1, 3, 2, 4);
    EXPECT_TRUE(cellsIn(CellState::Empty).empty());
    EXPECT_EQ(cellsIn(CellState::Unknown).size(), 100u);
    EXPECT_EQ(cell(1, 3).color, 4);
}

TEST_F(BoardPointer, MovesDuringALeftDragSelectTheRectangleAndKeepItOutsideTheGrid) {
    boardLeftPress(cellX(2), cellY(4));
    EXPECT_EQ(selectedCount(), 0);
    boardPointerMove(cellX(5), cellY(5));  // columns 2..5, rows 4..5
    EXPECT_EQ(selectedCount(), 8);
    EXPECT_EQ(cell(2, 4).selected, 1);
    EXPECT_EQ(cell(5, 5).selected, 1);
    boardPointerMove(cellX(1), cellY(4));  // columns 1..2, row 4
    EXPECT_EQ(selectedCount(), 2);
    EXPECT_EQ(cell(1, 4).selected, 1);
    boardPointerMove(20.0f, 0.0f);
    EXPECT_EQ(selectedCount(), 2);
    boardLeftRelease(20.0f, 0.0f);
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_TRUE(cellsIn(CellState::Filled).empty());
}

TEST_F(BoardPointer, MovesWithoutALeftDragSelectNothing) {
    boardRightPress(cellX(1), cellY(1));
    boardPointerMove(cellX(3), cellY(3));
    EXPECT_EQ(selectedCount(), 0);
    boardLeftPress(-5.0f, 0.0f);  // on the row clues
    boardPointerMove(cellX(3), cellY(3));
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(BoardPointer, ReleasesOutsideTheGridOrOnItsBorderChangeNoCell) {
    // The grid's left border x = -3.425 and its bottom border y = -6.075 are outside.
    const float gridLeft = gameState.layout.gridLeft;
    const float gridBottom = gameState.layout.gridTop - 10.0f;
    struct Release {
        float x, y;
    };
    for (Release r : {Release{gridLeft, cellY(3)}, Release{cellX(3), gridBottom},
                      Release{-5.0f, cellY(3)}, Release{cellX(3), 5.0f}, Release{9.0f, 0.0f}}) {
        SetUp();
        boardLeftPress(cellX(3), cellY(3));
        boardPointerMove(cellX(4), cellY(4));
        boardLeftRelease(r.x, r.y);
        boardRightPress(cellX(3), cellY(3));
        boardRightRelease(r.x, r.y);
        EXPECT_EQ(cellsIn(CellState::Unknown).size(), 100u);
        EXPECT_EQ(selectedCount(), 0);
    }
}

TEST_F(BoardPointer, DragsStartedOutsideTheGridChangeNoCell) {
    boardLeftPress(-5.0f, cellY(3));  // a row clue slot
    boardPointerMove(cellX(3), cellY(3));
    boardLeftRelease(cellX(3), cellY(3));
    boardRightPress(cellX(3), 4.5f);  // a column clue slot
    boardRightRelease(cellX(3), cellY(3));
    EXPECT_EQ(cellsIn(CellState::Unknown).size(), 100u);
}

TEST_F(BoardPointer, OnlyAPressOnTheBoardArmsTheReleaseThatFollows) {
    // At load the press records are (0, 0), a point inside this grid: a release with no
    // press seen must still leave the board alone.
    boardLeftRelease(cellX(3), cellY(3));
    boardRightRelease(cellX(3), cellY(3));
    EXPECT_EQ(cellsIn(CellState::Unknown).size(), 100u);

    leftDrag(1, 1, 1, 1);
    rightDrag(2, 2, 2, 2);
    boardLeftRelease(cellX(1), cellY(1));  // a second release: the first one disarmed
    boardRightRelease(cellX(2), cellY(2));
    EXPECT_EQ(cell(1, 1).state, CellState::Filled);
    EXPECT_EQ(cell(2, 2).state, CellState::Empty);
}

TEST_F(BoardPointer, PointsAHairInsideTheFarBordersStayOnTheLastCell) {
    // In single precision (x - gridLeft) can round up to the width for the last x below
    // the right border; the cell must still be column 9 (and likewise row 9).
    const BoardLayout& layout = gameState.layout;
    const float x = std::nextafter(layout.gridLeft + 10.0f, -100.0f);
    const float y = std::nextafter(layout.gridTop - 10.0f, 100.0f);
    boardLeftPress(x, y);
    boardLeftRelease(x, y);
    EXPECT_EQ(cellsIn(CellState::Filled), (std::vector<std::pair<int, int>>{{9, 9}}));
}

TEST_F(BoardPointer, ClueClicksPickTheColourOfTheClueInTheSlot) {
    gameState.clueTable[2] = ClueList{clue(1, 1), clue(2, 2), clue(3, 3)};
    gameState.clueTable[10 + 4] = ClueList{clue(1, 4), clue(1, 5)};
    // Row-clue slots span x -6.575..-5.575 (j = 2), ..-4.575 (j = 1), ..-3.575 (j = 0);
    // column-clue slots of column 4 span y 6.075..5.075 (j = 1), ..4.075 (j = 0), then the
    // gap strip down to the grid's top at 3.925.
    struct Case {
        float x, y;
        int color;
    };
    const Case cases[] =
        {
            {-6.075f, cellY(2), 1}, {-5.075f, cellY(2), 2}, {-4.075f, cellY(2), 3},
            {cellX(4), 5.5f, 4},    {cellX(4), 4.5f, 5},    {cellX(4), 4.0f, 5},
            {cellX(4), 3.925f, 5},  // the grid's top border counts as the gap
        };
    for (const Case& c : cases) {
        gameState.currentColor = 9;
        boardLeftPress(c.x, c.y);
        EXPECT_EQ(gameState.currentColor, c.color) << c.x << ", " << c.y;
    }
}

// Zoomed three times about the grid's top-left corner (-3.425, 3.925), which stays there, the
// cells are 3 units but the slots across their bands 29 pixels (1.2083 units), with a gap of
// 0.18125: the row slots span x -7.2312..-6.0229 (j = 2), ..-4.8146 (j = 1), ..-3.6062 (j = 0),
// the column slots y 6.5229..5.3146 (j = 1), ..4.1062 (j = 0). Row 2's middle is at y -3.575,
// column 4's at x 10.075.
TEST_F(BoardPointer, ZoomedClueClicksPickTheClueOfTheSlotAsShown) {
    gameState.clueTable[2] = ClueList{clue(1, 1), clue(2, 2), clue(3, 3)};
    gameState.clueTable[10 + 4] = ClueList{clue(1, 4), clue(1, 5)};
    zoomAbout(BoardPoint{-3.425f, 3.925f}, 3.0f);
    struct Case {
        float x, y;
        int color;
    };
    const Case cases[] = {
        {-6.6f, -3.575f, 1}, {-5.4f, -3.575f, 2}, {-4.2f, -3.575f, 3},
        {10.075f, 5.9f, 4},  {10.075f, 4.7f, 5},  {10.075f, 4.0f, 5},  // the gap
    };
    for (const Case& c : cases) {
        gameState.currentColor = 9;
        boardLeftPress(c.x, c.y);
        boardLeftRelease(c.x, c.y);
        EXPECT_EQ(gameState.currentColor, c.color) << c.x << ", " << c.y;
    }
}

TEST_F(BoardPointer, ClicksBesideTheCluesChangeNothing) {
    gameState.clueTable[2] = ClueList{clue(4, 1)};
    gameState.clueTable[10 + 4] = ClueList{clue(4, 2)};
    struct Point {
        float x, y;
    };
    const Point points[] = {
        {-6.075f, cellY(2)},  // a blank slot left of the row's only clue
        {-3.5f, cellY(2)},    // the gap right of the row clues
        {cellX(4), 5.5f},     // a blank slot above the column's only clue
        {-4.0f, 4.5f},        // the free corner above the row clues
        {-7.0f, cellY(2)},    // left of the board
        {cellX(4), 6.5f},     // above the board
    };
    for (const Point& p : points) {
        gameState.currentColor = 9;
        boardLeftPress(p.x, p.y);
        EXPECT_EQ(gameState.currentColor, 9) << p.x << ", " << p.y;
    }
}

TEST_F(BoardPointer, TheColourPlaceholderOfAnEmptyLinePicksLightGrey) {
    gameState.clueTable[5] = ClueList{clue(0, 15)};
    boardLeftPress(-4.075f, cellY(5));
    EXPECT_EQ(gameState.currentColor, 15);
}

TEST_F(BoardPointer, LinesTheClueTableDoesNotHoldPickNothing) {
    gameState.clueTable.clear();
    gameState.currentColor = 9;
    boardLeftPress(-4.075f, cellY(9));
    boardLeftPress(cellX(9), 4.5f);
    EXPECT_EQ(gameState.currentColor, 9);
}

TEST_F(BoardPointer, TheLabelZoneEndsAtPixel83By40) {
    struct Case {
        int pixelX, pixelY;
        bool inside;
    };
    for (Case c :
         {Case{83, 40, true}, Case{0, 0, true}, Case{84, 40, false}, Case{83, 41, false}}) {
        SetUp();
        const BoardPoint p =
            pixelToPlane(gameState.window, c.pixelX, c.pixelY, gameState.cameraDepth);
        boardPointerMove(p.x, p.y);
        EXPECT_EQ(gameState.menuLabelHover, c.inside) << c.pixelX << ", " << c.pixelY;
        boardLeftPress(p.x, p.y);
        EXPECT_EQ(gameState.mode, c.inside ? AppMode::Menu : AppMode::Playing);
    }
}

TEST_F(BoardPointer, TheLabelHighlightFollowsEveryMoveAlsoDuringADrag) {
    boardLeftPress(cellX(1), cellY(1));
    boardPointerMove(-14.0f, 11.0f);
    EXPECT_TRUE(gameState.menuLabelHover);
    boardPointerMove(cellX(2), cellY(2));
    EXPECT_FALSE(gameState.menuLabelHover);
    EXPECT_EQ(selectedCount(), 4);
}

// A press on one puzzle and its release on the next (a file dropped between them) edit nothing:
// the press's cell belongs to the puzzle it was made on.
TEST_F(BoardPointer, APressMadeOnAReplacedPuzzleReleasesNothing) {
    beginPuzzleChange();
    gameState.width = 3;
    gameState.height = 3;
    resetBoardCells();
    computeLayout();
    endPuzzleChange();
    const BoardLayout& small = gameState.layout;
    const BoardPoint corner{small.gridLeft + 2.5f * small.cellSize,
                            small.gridTop - 2.5f * small.cellSize};
    ASSERT_TRUE(undoBoardChange());
    boardLeftPress(corner.x, corner.y);
    boardRightPress(corner.x, corner.y);
    ASSERT_GT(gameState.leftPressCell.row, 2);  // off the 3 x 3 board
    ASSERT_TRUE(redoBoardChange());
    boardLeftRelease(corner.x, corner.y);
    boardRightRelease(corner.x, corner.y);
    for (const Cell& cell : gameState.board) {
        EXPECT_EQ(cell.state, CellState::Unknown);
    }
}

}  // namespace
