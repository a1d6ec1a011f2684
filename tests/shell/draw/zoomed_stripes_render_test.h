// Render tests on a big zoomed board: both clue bands frozen over a grid that runs past the
// window on every side.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
#include "screens/board/board_view.h"
#include "tests/shell/draw/board_render_test.h"

class ZoomedStripesRenderTest : public BoardRenderTest {
  protected:
    // The puzzle goes through a file of this name, one per test program.
    explicit ZoomedStripesRenderTest(std::string fileName) : fileName_(std::move(fileName)) {}

    // An 80 x 80 puzzle of stripes (every line has runs), zoomed three times about the grid's
    // middle.
    void SetUp() override {
        BoardRenderTest::SetUp();
        std::string text;
        for (int row = 0; row < 80; ++row) {
            for (int column = 0; column < 80; ++column) {
                text += (row + 2 * column) % 5 < 2 ? '#' : '.';
            }
            text += '\n';
        }
        putGridOnBoard(parseGridText(text));
        ASSERT_TRUE(writePuzzleFile(fileName_));
        ASSERT_TRUE(readPuzzleFile(fileName_));
        fitWholeBoard();
        const BoardLayout l = shownLayout();
        zoomAbout(BoardPoint{l.gridLeft + 40 * l.cellSize, l.gridTop - 40 * l.cellSize}, 3.0f);
        const BoardLayout zoomed = shownLayout();
        ASSERT_GT(gridVisibleLeft(zoomed), zoomed.gridLeft);
        ASSERT_LT(gridVisibleTop(zoomed), zoomed.gridTop);
    }

  private:
    std::string fileName_;
};
