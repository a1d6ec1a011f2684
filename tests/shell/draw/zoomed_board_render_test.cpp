// Pictures of a board of City at Night's size zoomed in: the frozen bands at their readable size
// with the grid most of the window, the overview in its corner, and no notice; and the fit view's
// notice.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board/board_overview.h"
#include "screens/board/board_view.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

const Color lightGrey{238, 238, 238};  // a blank cell, a blank slot
const Color red{255, 0, 0};            // palette 1
const Color edgeGrey{63, 63, 63};      // a cut band's edge, the overview's
const Color stripGrey{247, 247, 247};  // under the notice's words

bool isInk(Color c) {
    return c.red < 100 && c.green < 100 && c.blue < 100;
}

bool isGridLine(Color c) {
    return c.blue > 200 && c.green < 60;  // blue, or magenta every fifth line
}

// 60 x 48 cells; every row has 27 clues of 1, every column 20: as many slots as City at Night.
class ZoomedBoardDraw : public BoardRenderTest {
  protected:
    void SetUp() override {
        BoardRenderTest::SetUp();
        gameState.width = 60;
        gameState.height = 48;
        gameState.layout.rowClueSlots = 27;
        gameState.layout.columnClueSlots = 20;
        gameState.clueTable.assign(48, ClueList(27, Clue{1, 0, 0, 59, false}));
        gameState.clueTable.resize(108, ClueList(20, Clue{1, 0, 0, 47, false}));
        resetBoardCells();
        computeLayout();
    }

    static PixelPosition pixel(double x, double y) { return pixelOf(x, y, boardDepth); }
};

// At the largest zoom (72-pixel cells), well inside the board: the row band shows the 20 slots of
// 14.5 pixels nearest the grid (0.6042 units, from x -16 to -3.9167), the column band 13 (from y
// 10.5 to 2.6458), each cut off at a grey edge; the grid shows from the gap of 0.18125 beyond,
// more than 60 % of the fit box each way. A row's slots are as tall as its cells: each row's
// numbers stand between the lines that bound its cells, clear of them. No notice shows.
TEST_F(ZoomedBoardDraw, TheBandsKeepReadableSlotsAndTheGridMostOfTheWindow) {
    zoomAbout(BoardPoint{0.0f, 0.0f}, 1000.0f);
    panBy(-50.0f, 50.0f);
    const BoardLayout shown = shownLayout();
    ASSERT_NEAR(shown.cellSize, 3.0f, 1e-5f);
    ASSERT_NEAR(gridVisibleLeft(shown), -16.0f + 20 * 0.6041667f + 0.18125f, 1e-4f);
    ASSERT_NEAR(gridVisibleTop(shown), 10.5f - 13 * 0.6041667f - 0.18125f, 1e-4f);
    const Frame frame = drawnBoard("zoomed_city_size");

    const int bandLeft = static_cast<int>(pixel(-16.0, 0.0).x);
    const int bandRight = static_cast<int>(pixel(-3.9166667, 0.0).x);
    const int gridLeft = static_cast<int>(pixel(gridVisibleLeft(shown), 0.0).x) + 1;
    const int bandTop = static_cast<int>(pixel(0.0, 10.5).y);
    const int bandBottom = static_cast<int>(pixel(0.0, 2.6458333).y);
    const int gridTop = static_cast<int>(pixel(0.0, gridVisibleTop(shown)).y) + 1;
    const int boxRight = static_cast<int>(pixel(16.0, 0.0).x);
    const int boxBottom = static_cast<int>(pixel(0.0, -10.5).y);
    EXPECT_GE(boxRight - gridLeft, 0.6 * (boxRight - bandLeft));
    EXPECT_GE(boxBottom - gridTop, 0.6 * (boxBottom - bandTop));

    // Every pixel row of the grid's uncovered part holds cells or lines, from its left edge on.
    for (int y = gridTop + 1; y < frame.height; y += 7) {
        const Color c = frame.at(gridLeft + 1, y);
        EXPECT_TRUE(c == lightGrey || isGridLine(c)) << "grid at y " << y;
    }
    // The bands' numbers, and their grey edges where the box cuts them.
    EXPECT_GT(
        findPixels(frame, PixelRect{bandLeft + 3, gridTop, bandRight, frame.height - 1}, isInk)
            .count,
        2000);
    EXPECT_GT(
        findPixels(frame, PixelRect{gridLeft, bandTop + 3, frame.width - 1, bandBottom}, isInk)
            .count,
        1000);
    EXPECT_GT(
        countIn(frame, PixelRect{bandLeft - 1, gridTop, bandLeft + 1, frame.height - 1}, edgeGrey),
        300);
    EXPECT_GT(
        countIn(frame, PixelRect{gridLeft, bandTop - 1, frame.width - 1, bandTop + 1}, edgeGrey),
        300);
    // The grid's lines across, and the row band's numbers between each two of them.
    std::vector<int> lines;
    for (int y = gridTop + 2; y < frame.height; ++y) {
        if (isGridLine(frame.at(gridLeft + 30, y)) && !isGridLine(frame.at(gridLeft + 30, y - 1))) {
            lines.push_back(y);
        }
    }
    ASSERT_GE(lines.size(), 4u);
    const auto inkInBand = [&](int top, int bottom) {
        return findPixels(frame, PixelRect{bandLeft + 3, top, bandRight, bottom}, isInk).count;
    };
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const int middle = (lines[i] + lines[i + 1]) / 2;
        EXPECT_GT(inkInBand(middle - 4, middle + 4), 100) << "the row from y " << lines[i];
        EXPECT_EQ(inkInBand(lines[i] - 2, lines[i] + 2), 0) << "the line at y " << lines[i];
    }
    EXPECT_EQ(findPixels(frame, [](Color c) { return c == stripGrey; }).count, 0);
}

// The opening view (14.5-pixel cells, the grid's top-left corner beside the frozen bands): the
// overview in
// the box's bottom-right corner, 120 pixels (5 units, x 11 to 16) across its grey frame, 4.05
// units tall (y -6.45 to -10.5), holds the grid at 0.0791667 units a cell from (11.125, -6.575),
// its painted top-left quarter red; the part in view, 33.9 columns and 24.9 rows from the top-left
// corner, outlined in black. The fit view shows none.
TEST_F(ZoomedBoardDraw, TheOverviewShowsTheCellsAndThePartInView) {
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 30; ++column) {
            Cell& cell = gameState.board[static_cast<std::size_t>(row) * 60 + column];
            cell.state = CellState::Filled;
            cell.color = 1;
        }
    }
    ++gameState.cellChanges;
    ASSERT_TRUE(overviewShown());
    const Frame frame = drawnBoard("zoomed_overview");
    const PixelPosition frameTopLeft = pixel(11.0, -6.45);
    const PixelPosition frameBottomRight = pixel(16.0, -10.5);
    const PixelRect inside{
        static_cast<int>(frameTopLeft.x) + 2, static_cast<int>(frameTopLeft.y) + 2,
        static_cast<int>(frameBottomRight.x) - 2, static_cast<int>(frameBottomRight.y) - 2};
    EXPECT_NEAR(frameBottomRight.x - frameTopLeft.x, 120.0, 1.5);
    // The painted quarter, and the blank rest, in the overview's grid.
    const PixelPosition quarter = pixel(11.125 + 20 * 0.0791667, -6.575 - 21 * 0.0791667);
    EXPECT_EQ(frame.at(static_cast<int>(quarter.x), static_cast<int>(quarter.y)), red);
    const PixelPosition blank = pixel(11.125 + 45 * 0.0791667, -6.575 - 36 * 0.0791667);
    EXPECT_EQ(frame.at(static_cast<int>(blank.x), static_cast<int>(blank.y)), lightGrey);
    // The outline of the part in view: black pixels from column 0 to 33.9 and row 0 to 24.9.
    const PixelBox outline = findPixels(frame, inside, [](Color c) { return c == Color{0, 0, 0}; });
    const PixelPosition viewEnd = pixel(11.125 + 33.919 * 0.0791667, -6.575 - 24.919 * 0.0791667);
    ASSERT_GT(outline.count, 50);
    EXPECT_NEAR(outline.left, pixel(11.125, 0.0).x, 2.0);
    EXPECT_NEAR(outline.top, pixel(0.0, -6.575).y, 2.0);
    EXPECT_NEAR(outline.right, viewEnd.x, 2.0);
    EXPECT_NEAR(outline.bottom, viewEnd.y, 2.0);
    // The frame's edge, dark grey, around it.
    EXPECT_GT(
        countIn(frame,
                PixelRect{
                    static_cast<int>(frameTopLeft.x) - 1, static_cast<int>(frameTopLeft.y) - 1,
                    static_cast<int>(frameBottomRight.x) + 1, static_cast<int>(frameTopLeft.y) + 1},
                edgeGrey),
        100);

    fitWholeBoard();
    const Frame fitted = drawnBoard("fitted_no_overview");
    EXPECT_EQ(countIn(fitted, inside, edgeGrey), 0);
    EXPECT_EQ(findPixels(fitted, inside, [](Color c) { return c == Color{0, 0, 0}; }).count, 0);
}

// The fit view's 7.4-pixel slots cannot show their numbers: the notice stands over the column
// band, on its pale strip, with its words in black.
TEST_F(ZoomedBoardDraw, TheFitViewSaysToZoomIn) {
    fitWholeBoard();
    const Frame frame = drawnBoard("fitted_zoom_notice");
    const BoardLayout shown = shownLayout();
    const PixelPosition bandTopLeft = pixel(shown.gridLeft, shown.boardTop);
    const PixelPosition bandBottomRight =
        pixel(shown.gridLeft + 60 * shown.cellSize, gridVisibleTop(shown));
    const PixelRect band{static_cast<int>(bandTopLeft.x), static_cast<int>(bandTopLeft.y),
                         static_cast<int>(bandBottomRight.x), static_cast<int>(bandBottomRight.y)};
    const PixelBox strip = findPixels(frame, band, [](Color c) { return c == stripGrey; });
    ASSERT_GT(strip.count, 1000);
    // Centred on the band, some 20 pixels tall.
    EXPECT_NEAR(strip.centerX(), (band.left + band.right) / 2.0, 3.0);
    EXPECT_NEAR((strip.top + strip.bottom) / 2.0, (band.top + band.bottom) / 2.0, 6.0);
    EXPECT_LT(strip.bottom - strip.top, 30);
    EXPECT_GT(
        findPixels(frame, PixelRect{strip.left, strip.top, strip.right, strip.bottom}, isInk).count,
        300);
}

}  // namespace
