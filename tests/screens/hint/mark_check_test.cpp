// The Check helper over the game state: worked out on the worker once per puzzle while it is on,
// its wrong marks following the board, and its values dropped when the puzzle changes.
#include "screens/hint/mark_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"

namespace {

// The wrong marks as "column,row" apart by spaces, in their order.
std::string wrongMarksListed() {
    std::string text;
    for (const BoardCell& cell : wrongMarks()) {
        text += (text.empty() ? "" : " ") + std::to_string(cell.column) + "," +
                std::to_string(cell.row);
    }
    return text;
}

class MarkCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dropMarkCheck();
        gameState = GameState{};
        gameState.helpers.check = true;
    }

    void TearDown() override { dropMarkCheck(); }

    // The picture's clues as the board's puzzle, on a board of no marks, as a new puzzle comes.
    static void setPuzzle(const std::string& picture) {
        const GridText grid = parseGridText(picture);
        gameState.width = grid.width;
        gameState.height = grid.height;
        gameState.clueTable = clueTableOfPicture(grid.cells, grid.width, grid.height, false);
        gameState.board.assign(grid.cells.size(), Cell{CellState::Unknown, 0, 0});
        ++gameState.cellChanges;
    }

    static void mark(int column, int row, CellState state) {
        gameState.board[static_cast<std::size_t>(row * gameState.width + column)].state = state;
        ++gameState.cellChanges;
    }

    // The frame loop's turns until the worker is done: one follows the puzzle and starts the
    // work, the next takes its values.
    static void finishCheck() {
        refreshMarkCheck();
        awaitMarkCheck();
        refreshMarkCheck();
        EXPECT_FALSE(markCheckPending());
    }
};

// Rows "1 2" over columns "1", "1", "0", "2", "2": the first two columns either way round.
constexpr char strip[] = "#..##\n.#.##\n";
// The same size with one answer, whose first column is full and column 2 filled at the top.
constexpr char hook[] = "#.###\n#..##\n";

// Marks show as wrong once the values are in, and follow the marks as they change.
TEST_F(MarkCheckTest, WrongMarksFollowTheBoard) {
    setPuzzle(strip);
    mark(0, 0, CellState::Filled);  // fits one answer
    mark(2, 0, CellState::Filled);  // blank in both
    mark(3, 1, CellState::Empty);   // filled in both
    EXPECT_FALSE(refreshMarkCheck());
    ASSERT_TRUE(markCheckPending());
    EXPECT_EQ(wrongMarksListed(), "");  // nothing known yet
    awaitMarkCheck();
    EXPECT_TRUE(refreshMarkCheck());  // the values are in: the crosses change
    EXPECT_FALSE(markCheckPending());
    EXPECT_EQ(wrongMarksListed(), "2,0 3,1");
    mark(1, 0, CellState::Empty);   // fits the answer above
    mark(1, 1, CellState::Filled);  // and so does this
    mark(2, 0, CellState::Unknown);
    EXPECT_EQ(wrongMarksListed(), "3,1");
    // A cell under a drag's rectangle shows the drag, not its mark.
    gameState.board[8].selected = 1;
    ++gameState.cellChanges;
    EXPECT_EQ(wrongMarksListed(), "");
}

// Off, nothing is worked out and nothing shows; on again, the values are worked out then.
TEST_F(MarkCheckTest, OffItWorksOutNothingAndShowsNothing) {
    gameState.helpers.check = false;
    setPuzzle(strip);
    mark(2, 0, CellState::Filled);
    EXPECT_FALSE(refreshMarkCheck());
    EXPECT_FALSE(markCheckPending());
    EXPECT_EQ(wrongMarksListed(), "");
    gameState.helpers.check = true;
    finishCheck();
    EXPECT_EQ(wrongMarksListed(), "2,0");
    gameState.helpers.check = false;
    EXPECT_EQ(wrongMarksListed(), "");
    // Switched off while the values are worked out: the work stops, and starts again when on.
    setPuzzle(hook);
    gameState.helpers.check = true;
    refreshMarkCheck();
    gameState.helpers.check = false;
    refreshMarkCheck();
    EXPECT_FALSE(markCheckPending());
    gameState.helpers.check = true;
    mark(2, 0, CellState::Empty);
    finishCheck();
    EXPECT_EQ(wrongMarksListed(), "2,0");
}

// Values worked out for one puzzle never mark the next: whether the worker was done or not when
// the puzzle changed, they are dropped and the new puzzle's are worked out.
TEST_F(MarkCheckTest, APuzzleChangeDropsTheValuesOfTheOneBefore) {
    for (const bool workerDone : {true, false}) {
        SCOPED_TRACE(workerDone ? "worker done" : "worker running");
        dropMarkCheck();
        setPuzzle(hook);
        refreshMarkCheck();
        ASSERT_TRUE(markCheckPending());
        if (workerDone) {
            awaitMarkCheck();
        }
        // On the strip, (1, 1) fits an answer and (2, 0) none; the hook's answer says otherwise.
        setPuzzle(strip);
        mark(1, 1, CellState::Filled);
        mark(2, 0, CellState::Filled);
        EXPECT_EQ(wrongMarksListed(), "");
        finishCheck();
        EXPECT_EQ(wrongMarksListed(), "2,0");
    }
}

// The same clues again (the puzzle reopened, or its marks undone) keep the values; only another
// size, clue or colour mode is another puzzle.
TEST_F(MarkCheckTest, TheSameCluesKeepTheirValues) {
    setPuzzle(strip);
    finishCheck();
    setPuzzle(strip);
    EXPECT_FALSE(refreshMarkCheck());
    EXPECT_FALSE(markCheckPending());
    mark(2, 0, CellState::Filled);
    EXPECT_EQ(wrongMarksListed(), "2,0");
    gameState.clueTable[2].front().length = 2;  // column 0 "2" in place of "1"
    ++gameState.cellChanges;
    EXPECT_EQ(wrongMarksListed(), "");
    refreshMarkCheck();
    EXPECT_TRUE(markCheckPending());
}

}  // namespace
