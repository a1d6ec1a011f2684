// Check's red crosses over wrong marks: only on the marks no answer has, readable on a red cell,
// cut off under the frozen clue bands, and nothing at all while Check is off.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
#include "screens/board/board_view.h"
#include "screens/hint/mark_check.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

const Color crossRed{230, 0, 0};
const Color white{255, 255, 255};

// Two squares one inside the other, and a dot in the middle: one answer.
constexpr char squares[] =
    "..........\n"
    ".########.\n"
    ".#......#.\n"
    ".#.####.#.\n"
    ".#.#..#.#.\n"
    ".#.#..#.#.\n"
    ".#.####.#.\n"
    ".#......#.\n"
    ".########.\n"
    "..........\n";

// The pixels of a cell, as the window shows it, `inset` pixels in from its edges.
PixelRect pixelsOfCell(int column, int row, int inset) {
    const BoardLayout l = shownLayout();
    const PixelPosition a =
        pixelOf(l.gridLeft + column * l.cellSize, l.gridTop - row * l.cellSize, boardDepth);
    const PixelPosition b = pixelOf(l.gridLeft + (column + 1) * l.cellSize,
                                    l.gridTop - (row + 1) * l.cellSize, boardDepth);
    return PixelRect{static_cast<int>(a.x) + inset, static_cast<int>(a.y) + inset,
                     static_cast<int>(b.x) - inset, static_cast<int>(b.y) - inset};
}

class WrongMarksDraw : public BoardRenderTest {
  protected:
    void SetUp() override {
        BoardRenderTest::SetUp();
        dropMarkCheck();
    }

    void TearDown() override { dropMarkCheck(); }

    // The picture's puzzle, read back from its file, on a blank board.
    static void load(const std::string& picture, bool colorMode) {
        putGridOnBoard(parseGridText(picture));
        gameState.colorMode = colorMode;
        const std::string name = colorMode ? "wrong_marks.cpzl" : "wrong_marks.pzl";
        ASSERT_TRUE(writePuzzleFile(name));
        ASSERT_TRUE(readPuzzleFile(name));
    }

    static void mark(int column, int row, CellState state, int color = 0) {
        gameState.board[static_cast<std::size_t>(row * gameState.width + column)] =
            Cell{state, color, 0};
        ++gameState.cellChanges;
    }

    // Check switched on and its answers taken, as the frame loop takes them.
    static void checkMarks() {
        gameState.helpers.check = true;
        refreshMarkCheck();
        awaitMarkCheck();
        refreshMarkCheck();
    }
};

// A Filled mark where the answer is blank and an Empty one where it is filled are crossed out,
// through their middles; right marks and unknown cells are not. With Check off the frame is the
// one drawn before it was ever on.
TEST_F(WrongMarksDraw, OnlyWrongMarksAreCrossedOut) {
    load(squares, false);
    mark(0, 0, CellState::Filled);  // blank in the answer
    mark(1, 1, CellState::Empty);   // filled
    mark(2, 1, CellState::Filled);  // right
    mark(0, 1, CellState::Empty);   // right
    const Frame before = drawnBoard("wrong_marks_never_on");
    checkMarks();
    const Frame on = drawnBoard("wrong_marks_on");
    struct Expected {
        int column;
        int row;
        bool crossed;
    };
    const Expected cells[] = {{0, 0, true},  {1, 1, true},  {2, 1, false},
                              {0, 1, false}, {5, 5, false}, {4, 3, false}};
    for (const Expected& e : cells) {
        const PixelRect box = pixelsOfCell(e.column, e.row, 2);
        const int red = countIn(on, box, crossRed);
        if (e.crossed) {
            EXPECT_GT(red, 20) << e.column << ", " << e.row;
            const int middleX = (box.left + box.right) / 2;
            const int middleY = (box.top + box.bottom) / 2;
            EXPECT_TRUE(near(on.at(middleX, middleY), crossRed)) << e.column << ", " << e.row;
        } else {
            EXPECT_EQ(red, 0) << e.column << ", " << e.row;
        }
    }
    // Everything else is as it was.
    const PixelRect first = pixelsOfCell(0, 0, -1);
    const PixelRect second = pixelsOfCell(1, 1, -1);
    for (int y = 0; y < on.height; ++y) {
        for (int x = 0; x < on.width; ++x) {
            if (!first.holds(x, y) && !second.holds(x, y)) {
                ASSERT_EQ(on.at(x, y), before.at(x, y)) << x << ", " << y;
            }
        }
    }

    gameState.helpers.check = false;
    const Frame off = drawnBoard("wrong_marks_off");
    EXPECT_EQ(differences(before, off).count, 0);
}

// On a cell filled in the palette's red, the cross's white edge still shows it.
TEST_F(WrongMarksDraw, ACrossReadsOnARedCell) {
    load("22..\n22..\n..33\n..33\n", true);
    mark(2, 0, CellState::Filled, 1);  // blank in the answer, painted red
    mark(0, 0, CellState::Filled, 1);  // colour 2 in the answer
    mark(1, 1, CellState::Filled, 2);  // right
    checkMarks();
    const Frame frame = drawnBoard("wrong_marks_red");
    EXPECT_GT(countIn(frame, pixelsOfCell(2, 0, 2), white), 20);
    EXPECT_GT(countIn(frame, pixelsOfCell(0, 0, 2), white), 20);
    EXPECT_EQ(countIn(frame, pixelsOfCell(1, 1, 2), white), 0);
    EXPECT_EQ(countIn(frame, pixelsOfCell(1, 1, 2), crossRed), 0);
}

// The answer of the large board: filled but for single blanks on a diagonal pattern inside each
// row, so each row's clue fills it exactly and the answer is unique.
bool filledInLargeBoard(int column, int row) {
    return (column + row) % 7 != 3 || column == 0 || column == 59;
}

// Zoomed in on a large board, a wrong mark scrolled half under a frozen band shows no cross over
// the band; one on the uncovered grid does.
TEST_F(WrongMarksDraw, CrossesUnderTheFrozenBandsAreCutOff) {
    std::string text;
    for (int row = 0; row < 60; ++row) {
        for (int column = 0; column < 60; ++column) {
            text += filledInLargeBoard(column, row) ? '#' : '.';
        }
        text += '\n';
    }
    load(text, false);
    fitWholeBoard();
    const BoardLayout fit = shownLayout();
    zoomAbout(BoardPoint{fit.gridLeft + 30 * fit.cellSize, fit.gridTop - 30 * fit.cellSize}, 3.0f);
    // The first uncovered column and row moved half under their bands.
    BoardLayout shown = shownLayout();
    const float s = shown.cellSize;
    auto coveredLeft = [&] {
        return gridVisibleLeft(shown) - (shown.gridLeft + shownColumns(shown).first * s);
    };
    auto coveredTop = [&] {
        return shown.gridTop - shownRows(shown).first * s - gridVisibleTop(shown);
    };
    panBy(coveredLeft() - 0.5f * s, 0.5f * s - coveredTop());
    shown = shownLayout();
    ASSERT_GT(gridVisibleLeft(shown), shown.gridLeft);
    ASSERT_LT(gridVisibleTop(shown), shown.gridTop);
    ASSERT_NEAR(coveredLeft(), 0.5f * s, 0.01f * s);
    ASSERT_NEAR(coveredTop(), 0.5f * s, 0.01f * s);
    const CellSpan rows = shownRows(shown);
    const CellSpan columns = shownColumns(shown);
    // Marks the opposite of the answer: half under the row band, half under the column band,
    // and on the uncovered grid.
    const BoardCell cells[] = {{columns.first, rows.first + 2},
                               {columns.first + 2, rows.first},
                               {columns.first + 2, rows.first + 2}};
    for (const BoardCell& cell : cells) {
        const bool filled = filledInLargeBoard(cell.column, cell.row);
        mark(cell.column, cell.row, filled ? CellState::Empty : CellState::Filled);
    }
    checkMarks();
    const Frame frame = drawnBoard("wrong_marks_zoomed");
    const double left = pixelOf(gridVisibleLeft(shown), 0.0, boardDepth).x;
    const double top = pixelOf(0.0, gridVisibleTop(shown), boardDepth).y;
    int covered = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if ((x < left - 1 || y < top - 1) && near(frame.at(x, y), crossRed)) {
                ++covered;
            }
        }
    }
    EXPECT_EQ(covered, 0);
    // The half-covered crosses are cut, not left out; the uncovered one shows whole.
    EXPECT_GT(countIn(frame, pixelsOfCell(cells[0].column, cells[0].row, 2), crossRed), 5);
    EXPECT_GT(countIn(frame, pixelsOfCell(cells[1].column, cells[1].row, 2), crossRed), 5);
    EXPECT_GT(countIn(frame, pixelsOfCell(cells[2].column, cells[2].row, 2), crossRed), 20);
}

}  // namespace
