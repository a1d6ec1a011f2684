// The overview: where it stands, when it shows, what it outlines, and the view a press or a drag
// on it gives, on a board of City at Night's 60 x 48 cells with 27 and 20 clue slots. At 800 x 600
// (24 pixels a unit) it fits at 0.3081 units a cell (7.4 pixels) and opens zoomed to the readable
// 14.5-pixel cell, 0.6041667 units, with the bands frozen at the fit box's edges (-16, 10.5), each
// showing the slots nearest the grid that fit 38 % of the box, 20 of 27 and 13 of 20: its grid from
// x -16 + 20 x 0.6041667 + 0.090625 (the gap) = -3.826042 and below y 10.5 - 13 x 0.6041667 -
// 0.090625 = 2.555208.
#include "screens/board/board_overview.h"

#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board/board_area.h"
#include "screens/board/board_pointer.h"
#include "screens/board/board_view.h"

namespace {

class BoardOverview : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        gameState.width = 60;
        gameState.height = 48;
        gameState.layout.rowClueSlots = 27;
        gameState.layout.columnClueSlots = 20;
        gameState.clueTable.assign(108, ClueList{Clue{1, 0, 0, 0, false}});
        resetBoardCells();
        computeLayout();
    }

    // The overview's point over the grid's point (column, row), counted in cells.
    static BoardPoint overviewPoint(float column, float row) {
        const PlaneBox grid = overviewPlace().grid;
        const float cell = (grid.right - grid.left) / 60.0f;
        return BoardPoint{grid.left + column * cell, grid.top - row * cell};
    }

    // Where the view shows the grid's point (column, row).
    static BoardPoint shownPoint(float column, float row) {
        const BoardLayout shown = shownLayout();
        return BoardPoint{shown.gridLeft + column * shown.cellSize,
                          shown.gridTop - row * shown.cellSize};
    }
};

void expectBox(const PlaneBox& box, const PlaneBox& expected, const char* what) {
    EXPECT_NEAR(box.left, expected.left, 1e-4f) << what;
    EXPECT_NEAR(box.top, expected.top, 1e-4f) << what;
    EXPECT_NEAR(box.right, expected.right, 1e-4f) << what;
    EXPECT_NEAR(box.bottom, expected.bottom, 1e-4f) << what;
}

// Its frame is a fifth of the window's smaller side along its longer side, with the board's
// shape, in the fit box's bottom-right corner, the grid 3 pixels inside it. At 800 x 600: 120
// pixels, 5 units, so 4.75 units of grid for 60 columns (0.0791667 a cell) and 3.8 for 48 rows.
// At 500 x 700 (28 pixels a unit, the box's corner at (8.2619, -10.5)): 100 pixels, 3.5714 units,
// with 0.1071 of padding, 3.3571 of grid across and 2.6857 down.
TEST_F(BoardOverview, StandsInTheFitBoxCornerAtAFifthOfTheWindow) {
    expectBox(overviewPlace().frame, PlaneBox{11.0f, -6.45f, 16.0f, -10.5f}, "800 x 600 frame");
    expectBox(overviewPlace().grid, PlaneBox{11.125f, -6.575f, 15.875f, -10.375f},
              "800 x 600 grid");
    gameState.window = WindowSize{500, 700};
    expectBox(overviewPlace().frame, PlaneBox{4.690476f, -7.6f, 8.261905f, -10.5f},
              "500 x 700 frame");
    expectBox(overviewPlace().grid, PlaneBox{4.797619f, -7.707143f, 8.154762f, -10.392857f},
              "500 x 700 grid");
}

// It shows while the board outgrows the fit box: in the opening view, not in the fit view, nor
// for a small board zoomed in a little.
TEST_F(BoardOverview, ShowsWhileTheBoardIsLargerThanTheBox) {
    EXPECT_TRUE(overviewShown()) << "the opening view";
    fitWholeBoard();
    EXPECT_FALSE(overviewShown()) << "the fit view";
    gameState.width = 10;
    gameState.height = 10;
    gameState.layout.rowClueSlots = 1;
    gameState.layout.columnClueSlots = 1;
    resetBoardCells();
    computeLayout();
    zoomAbout(BoardPoint{0.0f, 0.0f}, 1.5f);  // 16.39 units by 16.39: inside the box
    EXPECT_FALSE(overviewShown()) << "10 x 10 zoomed 1.5 times";
    zoomAbout(BoardPoint{0.0f, 0.0f}, 1.5f);  // 23.89 units tall
    EXPECT_TRUE(overviewShown()) << "10 x 10 zoomed 2.25 times";
}

// In the opening view the window (to x 16.667 and y -12.5) shows 33.919 columns and 24.919 rows
// of the grid from its top-left corner: the outline spans as many of the overview's cells.
TEST_F(BoardOverview, OutlinesThePartInView) {
    expectBox(overviewInView(), PlaneBox{11.125f, -6.575f, 13.810251f, -8.547751f},
              "the opening view");
}

// A press on the overview brings the grid's point under it to the middle of the grid's uncovered
// part of the box, which the frozen bands leave from (-3.826042, 2.555208): (6.086979,
// -3.972396). A drag goes on moving it; neither the press nor the release paints a cell.
TEST_F(BoardOverview, APressAndADragOnItMoveTheViewThere) {
    const BoardPoint middle{6.086979f, -3.972396f};
    const BoardPoint press = overviewPoint(30.0f, 24.0f);
    EXPECT_FALSE(insideGrid(press));
    boardLeftPress(press.x, press.y);
    EXPECT_NEAR(shownPoint(30.0f, 24.0f).x, middle.x, 1e-3f);
    EXPECT_NEAR(shownPoint(30.0f, 24.0f).y, middle.y, 1e-3f);
    const BoardPoint drag = overviewPoint(40.0f, 30.0f);
    boardPointerMove(drag.x, drag.y);
    EXPECT_NEAR(shownPoint(40.0f, 30.0f).x, middle.x, 1e-3f);
    EXPECT_NEAR(shownPoint(40.0f, 30.0f).y, middle.y, 1e-3f);
    boardLeftRelease(drag.x, drag.y);
    for (const Cell& cell : gameState.board) {
        EXPECT_EQ(cell.state, CellState::Unknown);
        EXPECT_EQ(cell.selected, 0);
    }
    // The pointer moved on without the button: the view stays.
    const BoardView after = gameState.view;
    boardPointerMove(drag.x - 1.0f, drag.y);
    EXPECT_EQ(gameState.view.offsetX, after.offsetX);
}

// Its top-left corner asks for the grid's top-left corner in the middle: the view goes as far as
// the board allows, the board's left edge 2.5725 units in from the box's (what the fit view
// leaves beside the 26.855-unit board) and its top edge at the box's.
TEST_F(BoardOverview, APressOnItsCornerGoesAsFarAsTheBoardAllows) {
    const BoardPoint corner = overviewPoint(0.0f, 0.0f);
    boardLeftPress(corner.x, corner.y);
    boardLeftRelease(corner.x, corner.y);
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(shown.gridLeft, -16.0f + 2.5725f + 16.403125f, 1e-3f);
    EXPECT_NEAR(shown.gridTop, -1.673958f, 1e-3f);
}

// The cells under the overview cannot be pointed at, and the keyboard's cursor brings them up
// above it: the board may rise so far.
TEST_F(BoardOverview, CellsUnderItComeOutForTheCursor) {
    EXPECT_TRUE(insideGrid(BoardPoint{10.9f, -8.0f}));
    EXPECT_FALSE(insideGrid(BoardPoint{11.1f, -8.0f}));
    keepCellInView(BoardCell{59, 47});
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(shown.gridLeft + 60.0f * shown.cellSize, 16.0f, 1e-3f);
    EXPECT_NEAR(shown.gridTop - 48.0f * shown.cellSize, -6.45f, 1e-3f);
}

}  // namespace
