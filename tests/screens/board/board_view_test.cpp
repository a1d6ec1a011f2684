// The board's view: the fit view in windows of every shape, when a board opens zoomed, zooming
// about a point, the frozen clue bands and their size, the notice of unreadable clues, and the
// fit view that Home gives back. At 800 x 600 a board-plane unit is 24 pixels, so the readable
// slot of 14.5 pixels is 0.6041667 units and twice that, 29 pixels, 1.2083333.
#include "screens/board/board_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board/board_area.h"
#include "screens/board/board_keys.h"
#include "screens/board/board_overview.h"

namespace {

class BoardView : public ::testing::Test {
  protected:
    // A blank board of this size with this many clue slots a row and a column, every line's
    // clue a 1.
    static void openBoard(int columns, int rows, int rowSlots = 1, int columnSlots = 1) {
        gameState = GameState{};
        setupDefaultBoard();
        gameState.width = columns;
        gameState.height = rows;
        gameState.layout.rowClueSlots = rowSlots;
        gameState.layout.columnClueSlots = columnSlots;
        gameState.clueTable.assign(static_cast<std::size_t>(columns + rows),
                                   ClueList{Clue{1, 0, 0, 0, false}});
        resetBoardCells();
        computeLayout();
    }

    static float gridRight(const BoardLayout& shown) {
        return shown.gridLeft + gameState.width * shown.cellSize;
    }
    static float gridBottom(const BoardLayout& shown) {
        return shown.gridTop - gameState.height * shown.cellSize;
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
    // Home: the fit view, whose cells the window's height bounds as the 800 x 600 one's.
    fitWholeBoard();
    EXPECT_FLOAT_EQ(shownLayout().cellSize, gameState.layout.cellSize);
}

// Home fits the board into the window's own fit box, centred: the window less 16 pixels at the
// sides and 48 at top and bottom of a window 600 high (0.667 and 2 units, whatever its height).
// The box is 21 units tall in every window, and 32 wide at 800 x 600, 43.111 at 1280 x 720 and
// 16.524 at 500 x 700. A board of C x R cells and slots is scaled by min(1, width / (C + 0.15),
// 21 / (R + 0.15)).
TEST_F(BoardView, TheFitViewTakesTheWindowsWholeShape) {
    struct Case {
        const char* what;
        int columns, rows, rowSlots, columnSlots;
        WindowSize window;
        float cellSize;
    };
    const Case cases[] = {
        {"a wide board at 800 x 600: 32 / 101.15", 100, 20, 1, 1, {800, 600}, 0.3163618f},
        {"grows in a wide window: 43.111 / 101.15", 100, 20, 1, 1, {1280, 720}, 0.4262097f},
        {"shrinks in a portrait one: 16.524 / 101.15", 100, 20, 1, 1, {500, 700}, 0.1633595f},
        {"but never past full size", 40, 10, 1, 1, {1280, 720}, 1.0f},
        {"City at Night's size at 500 x 700: 16.524 / 87.15",
         60,
         48,
         27,
         20,
         {500, 700},
         0.1896019f},
        {"and at 1280 x 720, bound by the height: 21 / 68.15",
         60,
         48,
         27,
         20,
         {1280, 720},
         0.3081438f},
    };
    for (const Case& c : cases) {
        openBoard(c.columns, c.rows, c.rowSlots, c.columnSlots);
        gameState.window = c.window;
        fitWholeBoard();
        const BoardLayout shown = shownLayout();
        EXPECT_NEAR(shown.cellSize, c.cellSize, 1e-6f) << c.what;
        EXPECT_EQ(shown.rowSlotWidth, shown.cellSize) << c.what;
        EXPECT_EQ(shown.columnSlotHeight, shown.cellSize) << c.what;
        const PlaneBox box = fitBox();
        EXPECT_GE(shown.boardLeft, box.left - 1e-4f) << c.what;
        EXPECT_LE(gridRight(shown), box.right + 1e-4f) << c.what;
        EXPECT_LE(shown.boardTop, box.top + 1e-4f) << c.what;
        EXPECT_GE(gridBottom(shown), box.bottom - 1e-4f) << c.what;
        EXPECT_NEAR(shown.boardLeft + gridRight(shown), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(shown.boardTop + gridBottom(shown), 0.0f, 1e-4f) << c.what;
    }
    // At 500 x 700 (28 pixels a unit) City at Night's board spans pixels 18.7 to 481.3.
    openBoard(60, 48, 27, 20);
    gameState.window = WindowSize{500, 700};
    fitWholeBoard();
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(planeToPixel(gameState.window, BoardPoint{shown.boardLeft, 0.0f}, -30.0f).x, 18.67f,
                0.01f);
    EXPECT_NEAR(planeToPixel(gameState.window, BoardPoint{gridRight(shown), 0.0f}, -30.0f).x,
                481.33f, 0.01f);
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

// At the largest zoom (3-unit, 72-pixel cells) a band's slots are as tall (rows) or as wide
// (columns) as the cells, and across the band they are at most 29 pixels, and no more than keeps
// the band within 38 % of the fit box (32 x 21 units), unless the readable 14.5 pixels need more.
// The gap beside the grid is 0.15 of 29 pixels, 0.18125 units. Both bands are frozen, so the grid
// shows from -16 + slots x width + gap and below 10.5 - slots x height - gap. City at Night's 27
// and 20 slots would need 51 % and 58 % of the box at the readable size: the frozen bands show
// the 20 and 13 readable slots nearest the grid that fit in 38 %, the others beyond the box.
TEST_F(BoardView, ZoomedBandsKeepAReadableSizeAcrossThemAndTheCellsAlong) {
    struct Case {
        const char* what;
        int rowSlots, columnSlots;
        float rowSlotPixels, columnSlotPixels;
        float gridWidthPart, gridHeightPart;  // of the fit box, uncovered
    };
    const Case cases[] = {
        // (32 - 5 x 1.2083 - 0.18125) / 32 and (21 - 6.0417 - 0.18125) / 21.
        {"few slots: twice the readable size", 5, 5, 29.0f, 29.0f, 0.805534f, 0.703671f},
        // 0.38 x 32 / 12 = 1.01333 units and 0.38 x 21 / 8 = 0.9975 units.
        {"many slots: 38 % of the box", 12, 8, 24.32f, 23.94f, 0.614336f, 0.611369f},
        // (32 - 20 x 0.6042 - 0.18125) / 32 and (21 - 13 x 0.6042 - 0.18125) / 21.
        {"more than fit: readable, cut", 27, 20, 14.5f, 14.5f, 0.616732f, 0.617361f},
    };
    for (const Case& c : cases) {
        openBoard(60, 48, c.rowSlots, c.columnSlots);
        zoomAbout(BoardPoint{0.0f, 0.0f}, 1000.0f);
        panBy(-50.0f, 50.0f);  // well into the board: both bands frozen
        const BoardLayout shown = shownLayout();
        EXPECT_NEAR(shown.cellSize, 3.0f, 1e-5f) << c.what;
        EXPECT_NEAR(shown.rowSlotWidth * 24.0f, c.rowSlotPixels, 1e-3f) << c.what;
        EXPECT_NEAR(shown.columnSlotHeight * 24.0f, c.columnSlotPixels, 1e-3f) << c.what;
        EXPECT_NEAR(shown.areaGap, 0.18125f, 1e-5f) << c.what;
        EXPECT_NEAR((16.0f - gridVisibleLeft(shown)) / 32.0f, c.gridWidthPart, 1e-5f) << c.what;
        EXPECT_NEAR((gridVisibleTop(shown) + 10.5f) / 21.0f, c.gridHeightPart, 1e-5f) << c.what;
        // The bands show from the box's edges, however many of their slots lie beyond.
        EXPECT_NEAR(rowBandShownLeft(shown), -16.0f, 1e-5f) << c.what;
        EXPECT_NEAR(columnBandShownTop(shown), 10.5f, 1e-5f) << c.what;
    }
}

TEST_F(BoardView, FrozenBandsStayAtTheFitBoxEdgesAndHideTheGridUnderThem) {
    openBoard(10, 10);
    zoomAbout(BoardPoint{0.0f, 0.0f}, 3.0f);
    panBy(-30.0f, 30.0f);  // as far left and up as the board goes
    const BoardLayout shown = shownLayout();
    EXPECT_NEAR(shown.boardLeft, -16.0f, 1e-4);
    EXPECT_NEAR(shown.boardTop, 10.5f, 1e-4);
    // 29-pixel slots (1.2083 units) and a gap of 0.18125: the grid shows from x -14.6104 and
    // below y 9.1104.
    EXPECT_NEAR(gridVisibleLeft(shown), -14.610417f, 1e-4);
    EXPECT_NEAR(gridVisibleTop(shown), 9.110417f, 1e-4);
    // The fit view leaves (32 - 11.15) / 2 = 10.425 units bare beside the board: its right edge
    // stops as far from the box's. Its bottom edge comes up to the overview's top, 5 units (120
    // pixels) above the box's bottom.
    EXPECT_NEAR(shown.gridLeft + 30.0f, 16.0f - 10.425f, 1e-4);
    EXPECT_NEAR(shown.gridTop - 30.0f, -10.5f + 5.0f, 1e-4);
    EXPECT_FALSE(insideGrid(BoardPoint{-15.0f, 0.0f}));  // on the row band, over hidden cells
    EXPECT_TRUE(insideGrid(BoardPoint{-14.5f, 0.0f}));
    const CellSpan columns = shownColumns(shown);
    EXPECT_EQ(columns.first, 3);  // column 3, from -15.425 to -12.425, shows right of -14.61
    EXPECT_EQ(columns.last, 9);
}

// The point under the pointer, in cells from the grid's top-left corner.
struct GridPlace {
    float column;
    float row;
};

GridPlace gridPlaceOf(BoardPoint point) {
    const BoardLayout shown = shownLayout();
    return GridPlace{(point.x - shown.gridLeft) / shown.cellSize,
                     (shown.gridTop - point.y) / shown.cellSize};
}

// Whether the point lies out from under the bands and the overview.
bool inSight(BoardPoint point) {
    const BoardLayout shown = shownLayout();
    const float slack = 1e-3f * shown.cellSize;
    if (point.x < gridVisibleLeft(shown) - slack || point.y > gridVisibleTop(shown) + slack) {
        return false;
    }
    const PlaneBox overview = overviewPlace().frame;
    return !overviewShown() || point.x <= overview.left + slack || point.y >= overview.top - slack;
}

// City at Night's 60 x 48 cells with 27 and 20 slots, zoomed in notch by notch (1.25 times) from
// the fit view to the largest zoom about the middle of a cell at each edge and corner of the grid,
// and of the middle. Each way, the point stays over the same place of the grid wherever nothing
// comes over it there; where a frozen band or the overview would, the cell moves out to their
// edge instead, and the pointer, then over the band, keeps it there. Either way the pointed cell's
// middle stays in sight.
TEST_F(BoardView, ZoomingInKeepsThePointedCellUnderThePointerOrInSight) {
    struct Case {
        int column, row;
        bool stays;  // nothing comes over it
    };
    const Case cases[] = {{0, 0, false},   {59, 0, false}, {0, 47, false},
                          {59, 47, false}, {30, 0, false}, {30, 47, true},
                          {0, 24, false},  {59, 24, true}, {30, 24, true}};
    constexpr float near = 1e-3f;
    for (const Case& c : cases) {
        openBoard(60, 48, 27, 20);
        fitWholeBoard();
        const BoardLayout fit = shownLayout();
        const BoardPoint point{fit.gridLeft + (c.column + 0.5f) * fit.cellSize,
                               fit.gridTop - (c.row + 0.5f) * fit.cellSize};
        for (int notch = 0; notch < 12; ++notch) {
            const GridPlace before = gridPlaceOf(point);
            zoomAbout(point, 1.25f);
            const GridPlace after = gridPlaceOf(point);
            const BoardLayout shown = shownLayout();
            const float s = shown.cellSize;
            const float left = shown.gridLeft + c.column * s;
            const float top = shown.gridTop - c.row * s;
            const PlaneBox overview = overviewPlace().frame;
            const bool keptX = std::fabs(after.column - before.column) < near;
            const bool keptY = std::fabs(after.row - before.row) < near;
            const std::string where = "cell " + std::to_string(c.column) + ", " +
                                      std::to_string(c.row) + " notch " + std::to_string(notch);
            EXPECT_TRUE((keptX && keptY) || !c.stays) << where;
            EXPECT_TRUE(keptX || std::fabs(left - gridVisibleLeft(shown)) < near ||
                        std::fabs(left + s - overview.left) < near)
                << where << ": column " << before.column << " to " << after.column;
            EXPECT_TRUE(keptY || std::fabs(top - gridVisibleTop(shown)) < near ||
                        std::fabs(top - s - overview.top) < near)
                << where << ": row " << before.row << " to " << after.row;
            EXPECT_TRUE(inSight(BoardPoint{left + 0.5f * s, top - 0.5f * s})) << where;
        }
        EXPECT_NEAR(shownLayout().cellSize, 3.0f, 1e-5f);
    }
}

// Zoomed in four times about the middle, where the bands are frozen and the slots already as
// large as they get: a notch in about a point near each edge and corner of the grid's uncovered
// part of the box, and either side of the overview, leaves the point exactly where it was.
TEST_F(BoardView, ZoomingInNearTheWindowsEdgesKeepsThePointFixed) {
    openBoard(60, 48, 27, 20);
    fitWholeBoard();
    zoomAbout(BoardPoint{0.0f, 0.0f}, 4.0f);
    const BoardLayout shown = shownLayout();
    const float left = gridVisibleLeft(shown) + 0.3f;
    const float top = gridVisibleTop(shown) - 0.3f;
    const float middleX = 0.5f * (left + 16.0f);
    const float middleY = 0.5f * (top - 10.5f);
    const BoardPoint points[] = {
        {left, middleY}, {15.8f, middleY}, {middleX, top}, {middleX, -10.3f},
        {left, top},     {15.8f, top},     {left, -10.3f}, {10.8f, -10.3f},  // left of the overview
        {15.8f, -6.2f},                                                      // above it
    };
    for (const BoardPoint point : points) {
        const ::BoardView start = gameState.view;
        const GridPlace before = gridPlaceOf(point);
        zoomAbout(point, 1.25f);
        const GridPlace after = gridPlaceOf(point);
        EXPECT_NEAR(after.column, before.column, 1e-3f) << point.x << ", " << point.y;
        EXPECT_NEAR(after.row, before.row, 1e-3f) << point.x << ", " << point.y;
        gameState.view = start;
    }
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

// The fit view says its clues need a zoom when its slots are under the readable 14.5 pixels and
// some line has a number: City at Night's size fits with 7.4-pixel slots (8.9 at 1280 x 720); a
// 10 x 10 board with 24-pixel ones does not need it, nor a board whose clues are all blank.
TEST_F(BoardView, TheFitViewSaysWhenItsClueNumbersCannotBeRead) {
    openBoard(60, 48, 27, 20);
    EXPECT_FALSE(fitViewHidesClueNumbers()) << "it opens zoomed to readable slots";
    fitWholeBoard();
    EXPECT_TRUE(fitViewHidesClueNumbers());
    gameState.window = WindowSize{1280, 720};
    EXPECT_TRUE(fitViewHidesClueNumbers());
    zoomAbout(BoardPoint{0.0f, 0.0f}, 1.25f);
    EXPECT_FALSE(fitViewHidesClueNumbers()) << "zoomed";
    openBoard(60, 48, 27, 20);
    gameState.clueTable.assign(108, ClueList{Clue{0, 0, 0, 0, false}});
    fitWholeBoard();
    EXPECT_FALSE(fitViewHidesClueNumbers()) << "no numbers";
    openBoard(10, 10);
    EXPECT_FALSE(fitViewHidesClueNumbers()) << "readable";
}

// A hint whose cell lies outside a zoomed view brings it in; one in view moves nothing.
TEST_F(BoardView, AHintOffScreenIsBroughtIntoView) {
    openBoard(40, 40);
    zoomAbout(BoardPoint{0.0f, 0.0f}, 4.0f);
    const auto inView = [](BoardCell cell) {
        const BoardLayout shown = shownLayout();
        const CellSpan columns = shownColumns(shown);
        const CellSpan rows = shownRows(shown);
        return cell.column > columns.first && cell.column < columns.last && cell.row > rows.first &&
               cell.row < rows.last;
    };
    gameState.hint.cells = {BoardCell{38, 37}, BoardCell{39, 37}};
    ASSERT_FALSE(inView(gameState.hint.cells.front()));
    keepHintInView();
    EXPECT_TRUE(inView(BoardCell{38, 37}));
    const ::BoardView followed = gameState.view;
    keepHintInView();
    EXPECT_EQ(gameState.view.offsetX, followed.offsetX);
    EXPECT_EQ(gameState.view.offsetY, followed.offsetY);
    gameState.hint.cells.clear();
    keepHintInView();
    EXPECT_EQ(gameState.view.offsetX, followed.offsetX);
}

TEST_F(BoardView, ANewPuzzleOpensInItsOwnView) {
    openBoard(10, 10);
    zoomAbout(BoardPoint{0.0f, 0.0f}, 2.0f);
    computeLayout();
    EXPECT_EQ(shownLayout().cellSize, gameState.layout.cellSize);
}

}  // namespace
