// Solving the start-up puzzle by hand shows "Solved!"; Ctrl+Z takes it away, Ctrl+Y brings it
// back.
#include <string>

#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "solver/solve_board.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

class Solved : public GameTest {
  protected:
    // The picture of the game's puzzle: its file read and solved here by the game's own
    // line logic, which settles the seed's puzzle completely.
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(readPuzzleFile(session.file("generated.pzl")));
        solveBoard();
        ASSERT_TRUE(boardSolved());
    }

    static bool filled(int column, int row) {
        return gameState.board[static_cast<std::size_t>(row) * gameState.width + column].state ==
               CellState::Filled;
    }

    // Drags along every run of filled cells of every row; gives the first cell of the last run.
    void paintRuns(const PuzzleOnScreen& board, int& lastRow, int& lastColumn) {
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                if (!filled(column, row)) {
                    continue;
                }
                int end = column;
                while (end + 1 < board.columns && filled(end + 1, row)) {
                    ++end;
                }
                lastRow = row;
                lastColumn = column;
                dragRun(board, row, column, end);
                column = end;
            }
        }
    }

    void dragRun(const PuzzleOnScreen& board, int row, int from, int to) {
        const std::string y = std::to_string(board.cellY(row));
        session.xdotool("mousemove " + std::to_string(board.cellX(from)) + " " + y +
                        " mousedown 1 sleep 0.05 mousemove " + std::to_string(board.cellX(to)) +
                        " " + y + " sleep 0.05 mouseup 1 sleep 0.05");
    }

    // Sends the key combination until the screen shows what it should, a few times at most:
    // the window takes the keyboard a while after it shows, and keys before that are lost.
    bool keyUntil(const char* keys, bool solved) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            session.xdotool(std::string("key ") + keys);
            const Screenshot shot = session.waitForScreen(
                [&](const Screenshot& s) { return showsSolved(s) == solved; });
            if (showsSolved(shot) == solved) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(Solved, SolvingByHandShowsSolvedAndUndoTakesItBack) {
    const PuzzleOnScreen board = puzzle();
    EXPECT_FALSE(showsSolved(session.screenshot()));
    int lastRow = 0;
    int lastColumn = 0;
    paintRuns(board, lastRow, lastColumn);
    session.parkPointer();
    const Screenshot solved = session.waitForScreen(
        [&](const Screenshot& s) { return showsSolved(s) && showsNoHighlight(s, board); });
    ASSERT_TRUE(showsSolved(solved)) << "no \"Solved!\" after painting the picture";
    EXPECT_TRUE(near(solved.at(board.cellX(lastColumn), board.cellY(lastRow)), filledDarkGrey));

    // The last drag is undone: its first cell is blank again, and the board no longer solved.
    ASSERT_TRUE(keyUntil("ctrl+z", false)) << "\"Solved!\" stayed after Ctrl+Z";
    const Screenshot undone = session.screenshot();
    EXPECT_TRUE(near(undone.at(board.cellX(lastColumn), board.cellY(lastRow)), unknownGrey));

    ASSERT_TRUE(keyUntil("ctrl+y", true)) << "no \"Solved!\" after Ctrl+Y";
}

}  // namespace
