// The board's view: when a board opens zoomed, zooming about a point, the frozen clue bands, and
// the fit view that Home gives back.
#include "screens/board/board_view.h"

#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board/board_area.h"
#include "screens/board/board_keys.h"

namespace {

class BoardView : public ::testing::Test {
  protected:
    // A blank board of this size with one clue slot on each side.
    static void openBoard(int columns, int rows) {
        gameState = GameState{};
        setupDefaultBoard();
        gameState.width = columns;
        gameState.height = rows;
        gameState.layout.rowClueSlots = 1;
        gameState.layout.columnClueSlots = 1;
        resetBoardCells();
        computeLayout();
    }
};

TEST_F(BoardView, SmallBoardsOpenInTheFitViewAtAnyWindowSize) {
    for (const WindowSize window : {WindowSize{800, 600}, WindowSize{200, 150}}) {
        openBoard(10, 10);
        gameState.window = window;
        const BoardLayout shown = shownLayout();
        EXPECT_EQ(shown.cellSize, gameState.layout.cellSize);
        EXPECT_EQ(shown.gridLeft, gameState.layout.gridLeft);
        EXPECT_EQ(shown.gridTop, gameState.layout.gridTop);
    }
}

TEST_F(BoardView, ABoardOfUnreadableSlotsOpensReadableAtTheFitBoxCorner) {
    // 100 x 100 with one slot a side: 101.15 units scaled into 21, a 4.98-pixel cell at 800 x 600.
    openBoard(100, 100);
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(shown.cellSize * 24.0f, readableSlotPixels, 1e-3);
    EXPECT_NEAR(shown.boardLeft, -16.0f, 1e-4);
    EXPECT_NEAR(shown.boardTop, 10.5f, 1e-4);
    // In a window of 1920 x 1080 the same board has 8.97-pixel cells: still zoomed, less.
    gameState.window = WindowSize{1920, 1080};
    EXPECT_NEAR(shownLayout().cellSize * 43.2f, readableSlotPixels, 1e-3);
    // Home: the fit view.
    fitWholeBoard();
    EXPECT_EQ(shownLayout().cellSize, gameState.layout.cellSize);
}

TEST_F(BoardView, ZoomKeepsThePointUnderThePointerAndStaysInItsBounds) {
    openBoard(10, 10);
    // Cell (7, 2)'s middle in the fit view: the grid's corner at (-4.425, 4.425), 1-unit cells.
    const BoardPoint point{-4.425f + 7.5f, 4.425f - 2.5f};
    // 1.5 times: the board, 16.7 units high, still fits the fit box, which keeps it there.
    zoomAbout(point, 1.5f);
    EXPECT_EQ(cellUnder(point).column, 7);
    EXPECT_EQ(cellUnder(point).row, 2);
    EXPECT_NEAR(shownLayout().cellSize, 1.5f, 1e-5);
    zoomAbout(point, 100.0f);  // at most 3 units a cell
    EXPECT_NEAR(shownLayout().cellSize, 3.0f, 1e-5);
    zoomAbout(point, 0.001f);  // never below the fit view
    EXPECT_NEAR(shownLayout().cellSize, 1.0f, 1e-5);
}

TEST_F(BoardView, FrozenBandsStayAtTheFitBoxEdgesAndHideTheGridUnderThem) {
    openBoard(10, 10);
    zoomAbout(BoardPoint{0.0f, 0.0f}, 3.0f);
    panBy(-30.0f, 30.0f);  // as far left and up as the board goes
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(shown.boardLeft, -16.0f, 1e-4);
    EXPECT_NEAR(shown.boardTop, 10.5f, 1e-4);
    // 3-unit slots and a gap of 0.45: the grid shows from x -12.55 and below y 7.05.
    EXPECT_NEAR(gridVisibleLeft(shown), -12.55f, 1e-4);
    EXPECT_NEAR(gridVisibleTop(shown), 7.05f, 1e-4);
    // The board's right and bottom edges stay at the fit box's: 30 units of grid end at 16.
    EXPECT_NEAR(shown.gridLeft + 30.0f, 16.0f, 1e-4);
    EXPECT_NEAR(shown.gridTop - 30.0f, -10.5f, 1e-4);
    EXPECT_FALSE(insideGrid(BoardPoint{-13.0f, 0.0f}));  // on the row band, over hidden cells
    EXPECT_TRUE(insideGrid(BoardPoint{-12.0f, 0.0f}));
    const CellSpan columns = shownColumns(shown);
    EXPECT_EQ(columns.first, 0);  // column 0, from -14 to -11, shows right of -12.55
    EXPECT_EQ(columns.last, 9);
}

TEST_F(BoardView, TheCursorScrollsTheViewNearAnEdge) {
    openBoard(10, 10);
    zoomAbout(BoardPoint{-16.0f, 10.5f}, 3.0f);
    // Nine presses of Right: the cursor's column and the next stay uncovered inside the fit box.
    for (int press = 0; press < 9; ++press) {
        boardKeyDown(BoardKey::Right, KeyModifiers{}, false);
        const BoardLayout shown = shownLayout();
        const float right = shown.gridLeft + (gameState.cursor.column + 1) * shown.cellSize;
        EXPECT_LE(right, 16.0f + 1e-3f) << "column " << gameState.cursor.column;
    }
    EXPECT_EQ(gameState.cursor.column, 9);
}

// After a pan leaves the cursor behind: a colour key, Space and X leave the view where it is, and
// the first arrow puts the cursor in the view (at its cell nearest the cursor) instead of
// pulling the view back; the next arrows move it on from there.
TEST_F(BoardView, KeysAfterAPanLeaveTheViewWhereItIs) {
    openBoard(40, 40);
    gameState.colorMode = true;
    gameState.clueTable.assign(80, ClueList{Clue{1, 2, 0, 0, false}});
    zoomAbout(BoardPoint{0.0f, 0.0f}, 4.0f);
    gameState.cursor = BoardCell{0, 0};
    panBy(-20.0f, 20.0f);  // towards the bottom right, away from the cursor at the top left
    const ::BoardView panned = gameState.view;
    const auto viewStays = [&](const char* what) {
        EXPECT_EQ(gameState.view.offsetX, panned.offsetX) << what;
        EXPECT_EQ(gameState.view.offsetY, panned.offsetY) << what;
        EXPECT_EQ(gameState.view.zoom, panned.zoom) << what;
    };
    for (const std::uint32_t key : {std::uint32_t{'2'}, std::uint32_t{BoardKey::Space},
                                    std::uint32_t{'X'}, std::uint32_t{'X'}}) {
        boardKeyDown(key, KeyModifiers{}, false);
        viewStays("a key that does not move the cursor");
    }
    EXPECT_EQ(gameState.cursor.column, 0);
    boardKeyDown(BoardKey::Right, KeyModifiers{}, false);
    viewStays("the first arrow");
    const BoardLayout shown = shownLayout();
    const CellSpan columns = shownColumns(shown);
    const CellSpan rows = shownRows(shown);
    // The nearest whole cell: the first shown column and row lie partly under the bands.
    EXPECT_EQ(gameState.cursor.column, columns.first + 1);
    EXPECT_EQ(gameState.cursor.row, rows.first + 1);
    EXPECT_GT(columns.first, 0);
    boardKeyDown(BoardKey::Down, KeyModifiers{}, false);
    EXPECT_EQ(gameState.cursor.row, rows.first + 2);
    EXPECT_EQ(gameState.cursor.column, columns.first + 1);
}

TEST_F(BoardView, ANewPuzzleOpensInItsOwnView) {
    openBoard(10, 10);
    zoomAbout(BoardPoint{0.0f, 0.0f}, 2.0f);
    computeLayout();
    EXPECT_EQ(shownLayout().cellSize, gameState.layout.cellSize);
}

}  // namespace
