// Pictures of the board screen, checked at pixels worked out from the layout and the projection.
#include "shell/draw/board_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/board/board_pointer.h"
#include "shell/render/background.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"
#include "tests/ten_by_ten_board.h"

namespace {

// A 10 x 10 board with two row-clue slots and three column-clue slots, so by hand:
// boardLeft -6.075, gridLeft -3.925, boardTop 6.575, gridTop 3.425. Cell (column c, row r)
// has its centre at (-3.425 + c, 2.925 - r); row-clue slot k of row r at
// (-5.575 + k, 2.925 - r); column-clue slot k of column c at (-3.425 + c, 6.075 - k).
// The clues are those of this picture:
//   . . X X X X X X . .    6
//   . X . . . . . . X .    1 1
//   X . . . . . . . . .    1
//   X . . . X X X X . .    1 4
//   X . . . . . . X . .    1 1
//   X . . . . . . X . .    1 1
//   . X . . . . . X . .    1 1
//   . . X X X X X X . .    6
//   . . . . . . . . . .    0
//   X X X . . . . X X X    3 3
constexpr double boardDepth = -30.0;
constexpr double textDepth = -20.0;

double cellX(int column) {
    return -3.425 + column;
}
double cellY(int row) {
    return 2.925 - row;
}
double rowSlotX(int slot) {
    return -5.575 + slot;
}
double columnSlotY(int slot) {
    return 6.075 - slot;
}

// Colours as they reach the frame: the background's white corners leave them unchanged.
const Color lightGrey{238, 238, 238};  // palette 15
const Color darkGrey{51, 51, 51};      // palette 0
const Color emptyGrey{178, 178, 178};  // (0.7, 0.7, 0.7)
const Color hoverGrey{153, 153, 153};  // (0.6, 0.6, 0.6)
const Color digitGrey{229, 229, 229};  // (0.9, 0.9, 0.9)
const Color black{0, 0, 0};
const Color red{255, 0, 0};
const Color green{0, 255, 0};
const Color blue{0, 0, 255};
const Color yellow{255, 255, 0};
const Color magenta{255, 0, 255};

ClueList clues(std::vector<std::pair<int, int>> lengthsAndColors) {
    ClueList list;
    for (auto [length, color] : lengthsAndColors) {
        list.push_back(Clue{length, color, 0, 9, false});
    }
    return list;
}

class BoardDraw : public BoardRenderTest {
  protected:
    explicit BoardDraw(int depthBits = windowPixelFormat.depthBits) : BoardRenderTest(depthBits) {}

    void SetUp() override {
        BoardRenderTest::SetUp();
        setUpTenByTenBoard(2, 3);
        auto b = [](int length) { return std::pair<int, int>{length, 0}; };
        gameState.clueTable = {clues({b(6)}),
                               clues({b(1), b(1)}),
                               clues({b(1)}),
                               clues({b(1), b(4)}),
                               clues({b(1), b(1)}),
                               clues({b(1), b(1)}),
                               clues({b(1), b(1)}),
                               clues({b(6)}),
                               clues({b(0)}),
                               clues({b(3), b(3)}),
                               clues({b(4), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(1), b(1)}),
                               clues({b(1), b(5), b(1)}),
                               clues({b(1), b(1)}),
                               clues({b(1)})};
    }

    static void setCell(int column, int row, CellState state, int color) {
        gameState.board[row * 10 + column] = Cell{state, color, 0};
    }

    static Color colorAt(const Frame& frame, double x, double y, double z = boardDepth) {
        const PixelPosition p = pixelOf(x, y, z);
        return frame.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // How many pixels of `color` lie in the world rectangle (left, top)-(right, bottom).
    static int countIn(const Frame& frame, Color color, double left, double top, double right,
                       double bottom, double z = boardDepth) {
        const PixelPosition from = pixelOf(left, top, z);
        const PixelPosition to = pixelOf(right, bottom, z);
        return ::countIn(frame,
                         PixelRect{static_cast<int>(from.x), static_cast<int>(from.y),
                                   static_cast<int>(to.x), static_cast<int>(to.y)},
                         color);
    }

    // A one-pixel line crossing the world point: its pixel lies within one of the point's.
    static bool lineNear(const Frame& frame, Color color, double x, double y) {
        const PixelPosition p = pixelOf(x, y, boardDepth);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (near(frame.at(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy), color)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(BoardDraw, CellsShowTheirStates) {
    setCell(2, 0, CellState::Filled, 0);
    setCell(0, 0, CellState::Empty, 0);
    const Frame frame = drawnBoard("board_black_white");
    EXPECT_TRUE(near(colorAt(frame, cellX(9), cellY(8)), lightGrey));  // blank
    EXPECT_TRUE(near(colorAt(frame, cellX(2), cellY(0)), darkGrey));   // filled, ink 0
    EXPECT_TRUE(near(colorAt(frame, cellX(0), cellY(0)), emptyGrey));  // marked blank
}

TEST_F(BoardDraw, GridLinesAreBlueWithTheFifthLinesMagenta) {
    const Frame frame = drawnBoard("board_lines");
    // Vertical line 5 at x = gridLeft + 5 = 1.075, horizontal line 5 at y = gridTop - 5.
    EXPECT_TRUE(lineNear(frame, magenta, 1.075, cellY(2)));
    EXPECT_TRUE(lineNear(frame, magenta, cellX(7), -1.575));
    // The border: left at x = -3.925, bottom at y = -6.575; and inner line 3 at x = -0.925.
    EXPECT_TRUE(lineNear(frame, blue, -3.925, cellY(2)));
    EXPECT_TRUE(lineNear(frame, blue, cellX(7), -6.575));
    EXPECT_TRUE(lineNear(frame, blue, -0.925, cellY(2)));
    EXPECT_FALSE(lineNear(frame, magenta, -0.925, cellY(2)));
    // Line 10 is the border, blue although a multiple of 5.
    EXPECT_FALSE(lineNear(frame, magenta, 6.075, cellY(2)));
}

TEST_F(BoardDraw, BlackAndWhiteCluesAreBlackDigitsOnLightGreyWithBlankSlotsOutside) {
    const Frame frame = drawnBoard("board_clues");
    // Row 2 has one clue: slot 0 blank, slot 1 the number, next to the grid.
    EXPECT_TRUE(near(colorAt(frame, rowSlotX(0), cellY(2)), lightGrey));
    EXPECT_EQ(countIn(frame, black, -6.075, 3.425 - 2, -5.075, 3.425 - 3), 0);
    EXPECT_GT(countIn(frame, black, -5.075, 3.425 - 2, -4.075, 3.425 - 3), 10);
    // Column 9 has one clue: its two upper slots are blank, the lowest shows the number.
    EXPECT_TRUE(near(colorAt(frame, cellX(9), columnSlotY(0)), lightGrey));
    EXPECT_EQ(countIn(frame, black, cellX(9) - 0.5, 6.575, cellX(9) + 0.5, 4.575), 0);
    EXPECT_GT(countIn(frame, black, cellX(9) - 0.5, 4.575, cellX(9) + 0.5, 3.575), 10);
}

TEST_F(BoardDraw, TheSwatchAndTheLabelShowTheirStates) {
    Frame frame = drawnBoard("board_label");
    // The swatch: top-left corner (gridLeft - 1.5, gridTop + 1.5), centre (-4.925, 4.425).
    EXPECT_TRUE(near(colorAt(frame, -4.925, 4.425), darkGrey));
    // "Menu" on the text plane from (-10.5, 8) rightwards, its letters above y = 7.
    EXPECT_GT(countIn(frame, black, -10.5, 8.0, -7.5, 7.0, textDepth), 20);
    EXPECT_EQ(countIn(frame, hoverGrey, -10.5, 8.0, -7.5, 7.0, textDepth), 0);

    gameState.menuLabelHover = true;
    gameState.currentColor = 4;
    frame = drawnBoard("board_label_hovered");
    EXPECT_TRUE(near(colorAt(frame, -4.925, 4.425), magenta));
    EXPECT_EQ(countIn(frame, black, -10.5, 8.0, -7.5, 7.0, textDepth), 0);
    EXPECT_GT(countIn(frame, hoverGrey, -10.5, 8.0, -7.5, 7.0, textDepth), 20);
}

class ColorBoardDraw : public BoardDraw {
  protected:
    void SetUp() override {
        BoardDraw::SetUp();
        gameState.colorMode = true;
        for (ClueList& line : gameState.clueTable) {
            for (Clue& clue : line) {
                clue.color = 6;  // cyan, as a generated colour puzzle might have
            }
        }
        gameState.clueTable[1] = clues({{1, 3}, {1, 5}});  // blue, then yellow
        gameState.clueTable[8] = clues({{0, 15}});         // the empty line's placeholder
    }
};

TEST_F(ColorBoardDraw, ClueSlotsTakeTheirColourAndBlueOnesLightGreyDigits) {
    const Frame frame = drawnBoard("board_color_clues");
    // Row 1: slot 0 blue with light-grey digits, slot 1 yellow with black digits.
    const double top = 3.425 - 1;
    EXPECT_TRUE(near(colorAt(frame, -6.0, top - 0.05), blue));
    EXPECT_GT(countIn(frame, digitGrey, -6.075, top, -5.075, top - 1), 10);
    EXPECT_EQ(countIn(frame, black, -6.075, top, -5.075, top - 1), 0);
    EXPECT_TRUE(near(colorAt(frame, -5.0, top - 0.05), yellow));
    EXPECT_GT(countIn(frame, black, -5.075, top, -4.075, top - 1), 10);
    // Row 8's placeholder: a black 0 on light grey.
    EXPECT_TRUE(near(colorAt(frame, -5.0, 3.425 - 8 - 0.05), lightGrey));
    EXPECT_GT(countIn(frame, black, -5.075, 3.425 - 8, -4.075, 3.425 - 9), 10);
}

TEST_F(ColorBoardDraw, ADragShowsItsRectangleInTheCurrentColourOverEveryState) {
    setCell(4, 5, CellState::Filled, 1);
    setCell(5, 6, CellState::Empty, 0);
    setCell(8, 8, CellState::Filled, 1);
    gameState.currentColor = 2;
    boardLeftPress(static_cast<float>(cellX(4)), static_cast<float>(cellY(5)));
    boardPointerMove(static_cast<float>(cellX(6)), static_cast<float>(cellY(6)));
    const Frame frame = drawnBoard("board_drag");
    for (int row : {5, 6}) {
        for (int column : {4, 5, 6}) {
            EXPECT_TRUE(near(colorAt(frame, cellX(column), cellY(row)), green))
                << column << ", " << row;
        }
    }
    EXPECT_TRUE(near(colorAt(frame, cellX(8), cellY(8)), red));
    EXPECT_TRUE(near(colorAt(frame, cellX(7), cellY(6)), lightGrey));
    EXPECT_TRUE(near(colorAt(frame, -4.925, 4.425), green));  // the swatch
}

// The clue slots stand 0.01 in front of the clue-area lines at depth -30: a depth buffer of
// the game's 24 bits tells the two apart and the slots hide the lines; one of 16 bits does not
// (one step there is more than 0.01 deep), and the lines show through, as they did under Wine.
class ClueAreaDepth : public BoardDraw, public ::testing::WithParamInterface<int> {
  protected:
    ClueAreaDepth() : BoardDraw(GetParam()) {}

    // Blue pixels inside both clue areas, one pixel in from their edges.
    int blueInClueAreas(const Frame& frame) const {
        const double pixel = 1.0 / 24.0;
        // Row clues: x -6.075 to -4.075, y 3.425 to -6.575; column clues: x -3.925 to 6.075,
        // y 6.575 to 3.575.
        return countIn(frame, blue, -6.075 + pixel, 3.425 - pixel, -4.075 - pixel, -6.575 + pixel) +
               countIn(frame, blue, -3.925 + pixel, 6.575 - pixel, 6.075 - pixel, 3.575 + pixel);
    }
};

TEST_P(ClueAreaDepth, SlotsHideTheLinesWithTheGamesDepthBits) {
    const Frame frame = drawnBoard("board_clue_depth_" + std::to_string(GetParam()));
    if (GetParam() == windowPixelFormat.depthBits) {
        EXPECT_EQ(blueInClueAreas(frame), 0);
    } else {
        EXPECT_GT(blueInClueAreas(frame), 100) << "the check no longer sees the fault it guards";
    }
}

INSTANTIATE_TEST_SUITE_P(DepthBits, ClueAreaDepth,
                         ::testing::Values(windowPixelFormat.depthBits, fallbackDepthBits));

}  // namespace
