// The board's done clues follow its cells, its clues and the helpers' switch.
#include "screens/board/done_clues.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/hint/mark_check.h"

namespace {

Clue run(int length) {
    return Clue{length, 0, 0, 3, false};
}

// A 4 x 3 board: rows "2", "1 1", "0"; columns "1", "2", "1", "1".
class DoneCluesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        gameState.width = 4;
        gameState.height = 3;
        resetBoardCells();
        gameState.clueTable = {{run(2)}, {run(1), run(1)}, {run(0)}, {run(1)},
                               {run(2)}, {run(1)},         {run(1)}};
    }

    static void mark(int column, int row, CellState state) {
        gameState.board[static_cast<std::size_t>(row * 4 + column)].state = state;
        ++gameState.cellChanges;
    }

    // Every line's flags, lines apart by spaces: 'x' done, '-' not.
    static std::string allFlags() {
        refreshDoneClues();
        std::string text;
        for (int line = 0; line < 7; ++line) {
            const std::size_t count = gameState.clueTable[static_cast<std::size_t>(line)].size();
            for (std::size_t i = 0; i < count; ++i) {
                text += clueDone(line, i) ? 'x' : '-';
            }
            text += line < 6 ? " " : "";
        }
        return text;
    }
};

TEST_F(DoneCluesTest, FollowTheMarksLineByLine) {
    EXPECT_EQ(allFlags(), "- -- x - - - -");  // only the empty row is done
    mark(1, 0, CellState::Filled);
    mark(2, 0, CellState::Filled);
    EXPECT_EQ(allFlags(), "x -- x - - x -");  // row 0's run; column 2 is "1" and holds one
    mark(0, 1, CellState::Filled);
    EXPECT_EQ(allFlags(), "x -- x x - x -");  // row 1's 1 is not closed yet; column 0 is
    mark(1, 1, CellState::Filled);
    EXPECT_EQ(allFlags(), "x -- x x x x -");  // row 1 now breaks "1 1"; column 1 is "2"
    mark(1, 1, CellState::Unknown);
    mark(2, 1, CellState::Empty);
    mark(3, 1, CellState::Filled);
    EXPECT_EQ(allFlags(), "x xx x x - x x");
    mark(3, 0, CellState::Filled);
    EXPECT_EQ(allFlags(), "- xx x x - x -");  // row 0 "3" and column 3 "2": both broken
}

// A selection alone changes no flag; a new puzzle of the same size brings its own clues; the
// helpers switched off show none done.
TEST_F(DoneCluesTest, FollowThePuzzleAndTheSwitch) {
    mark(0, 1, CellState::Filled);
    EXPECT_EQ(allFlags(), "- -- x x - - -");
    gameState.board[5].selected = 1;
    ++gameState.cellChanges;
    EXPECT_EQ(allFlags(), "- -- x x - - -");

    gameState.clueTable[0] = {run(0)};
    gameState.clueTable[2] = {run(1)};
    ++gameState.cellChanges;
    EXPECT_EQ(allFlags(), "x -- - x - - -");

    gameState.helpers.aids = false;
    EXPECT_EQ(allFlags(), "- -- - - - - -");
    mark(3, 0, CellState::Filled);  // while they are off
    gameState.helpers.aids = true;
    EXPECT_EQ(allFlags(), "- -- - x - - x");
}

// While Check crosses out a mark, its row's and column's clues do not show as done, though the
// marks settle them: "#.." (row "1", columns "1", "0", "0") marked "..#" fills the row's run, but
// its only answer has that cell blank. The clues look done again once the mark goes.
TEST(DoneCluesUnderCheck, ALineWithACrossedMarkShowsNoClueDone) {
    dropMarkCheck();
    gameState = GameState{};
    gameState.width = 3;
    gameState.height = 1;
    resetBoardCells();
    gameState.clueTable = {{Clue{1, 0, 0, 2, false}},
                           {Clue{1, 0, 0, 0, false}},
                           {Clue{0, 0, 0, 0, false}},
                           {Clue{0, 0, 0, 0, false}}};
    gameState.board[2].state = CellState::Filled;
    ++gameState.cellChanges;
    refreshDoneClues();
    ASSERT_TRUE(clueDone(0, 0));
    gameState.helpers.check = true;
    refreshMarkCheck();
    awaitMarkCheck();
    refreshMarkCheck();
    ASSERT_EQ(wrongMarks().size(), 1u);
    const std::uint64_t version = gameState.doneClues.version;
    refreshDoneClues();
    EXPECT_FALSE(clueDone(0, 0)) << "the row's clue, over a crossed mark";
    EXPECT_GT(gameState.doneClues.version, version) << "the clues' picture is not made again";
    EXPECT_FALSE(clueDone(1, 0));  // column 0 "1": its cell is still unknown
    gameState.board[2].state = CellState::Unknown;
    gameState.board[0].state = CellState::Filled;
    ++gameState.cellChanges;
    refreshDoneClues();
    EXPECT_TRUE(clueDone(0, 0));
    EXPECT_TRUE(clueDone(1, 0));
    dropMarkCheck();
}

}  // namespace
