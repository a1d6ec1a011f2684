// The driver: its two sweeps, its result, what it leaves behind, and the Solve action.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/solve.h"
#include "solver/solve_board.h"
#include "solver/solver_state.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

using Driver = SolverTest;

// Builds the template anew from the game state, so whatever a test has just put on the board or in
// the clue table counts. The solve's own results are then read from the work area and the clue
// table.
std::int32_t solveTemplate() {
    buildSolverState(solverTemplate);
    std::int32_t trialCell = 0;
    return solve(solverTemplate, trialCell);
}

// ###
// #..
// ##.
void setLShapedPuzzle() {
    // Rows from the top, then columns from the left. Column 1 is filled in rows 0 and 2 only,
    // hence its two runs of 1.
    setPuzzle(3, 3,
              {readClues({3}, 3), readClues({1}, 3), readClues({2}, 3), readClues({3}, 3),
               readClues({1, 1}, 3), readClues({1}, 3)});
}

TEST_F(Driver, APuzzleThatLineLogicFinishesIsSolvedOnTheBoard) {
    setLShapedPuzzle();
    EXPECT_EQ(solveTemplate(), Solved);
    // The grid is one run of cells without row separators: ###, #.. and ##. joined.
    EXPECT_EQ(textFromCells(solverWork.SolutionGrid), "####..##.");
    EXPECT_TRUE(taskListEmpty());
    // Six matches the board's lines, 3 rows and 3 columns.
    EXPECT_EQ(solverWork.boundChecks, 6);
}

TEST_F(Driver, AColourPuzzleIsSolvedWithItsColours) {
    // 112
    // .22
    gameState.colorMode = true;
    // Row 0 fills all 3 cells with 2 + 1, and column 1 both its cells with 1 + 1, because runs of
    // different colours may touch.
    setPuzzle(3, 2,
              {readClues({2, 1}, 3, {1, 2}), readClues({2}, 3, {2}), readClues({1}, 2, {1}),
               readClues({1, 1}, 2, {1, 2}), readClues({2}, 2, {2})});
    solveBoard();
    EXPECT_EQ(boardText(), "112|.22");
    EXPECT_TRUE(boardSolved());
    // An ocean cell takes the colour of the island that emptied it: column 0's only island.
    EXPECT_EQ(gameState.board[3].color, 1);
}

// Either diagonal satisfies all four clues, so no cell is forced and every one stays Unknown.
TEST_F(Driver, APuzzleLineLogicCannotFinishIsUnsolvedAndShowsWhatWasSettled) {
    // #.
    // .#
    setPuzzle(2, 2, {readClues({1}, 2), readClues({1}, 2), readClues({1}, 2), readClues({1}, 2)});
    EXPECT_EQ(solveTemplate(), Unsolved);
    solveBoard();
    EXPECT_EQ(boardText(), "??|??");
    EXPECT_FALSE(boardSolved());
}

TEST_F(Driver, ABoardThePlayerDecidedCompletelyIsSolvedAfterTheFirstSweep) {
    // The player's marks contradict the row's clue; complete still means no Unknown cell.
    setPuzzle(3, 1, {readClues({1}, 3), readClues({1}, 1), readClues({1}, 1), readClues({0}, 1)});
    setBoard("##.");
    // The selected mark is set to show further down that writing the answer back to the board
    // keeps it.
    gameState.board[1].selected = 1;
    EXPECT_EQ(solveTemplate(), Solved);
    // Only the first sweep ran: the row keeps the bounds that Bound gave it.
    EXPECT_EQ(gameState.clueTable[0].front().leftBound, 0);
    EXPECT_EQ(gameState.clueTable[0].front().rightBound, 2);
    solveBoard();
    EXPECT_EQ(boardText(), "##.");
    EXPECT_EQ(gameState.board[1].selected, 1);
    EXPECT_TRUE(boardSolved());
}

TEST_F(Driver, TheSweepsWriteTheirBoundsIntoTheClueTable) {
    // A longer table is replaced by one list per line.
    setPuzzle(3, 1,
              {readClues({1}, 3), readClues({1}, 1), readClues({0}, 1), readClues({0}, 1),
               readClues({9}, 9)});
    // The filled first cell pins the row's run of 1 to bounds 0..0, which leaves the other two
    // cells empty. The table's fifth list belongs to no line of a 3 x 1 board, so four lists
    // remain.
    setBoard("#??");
    EXPECT_EQ(solveTemplate(), Solved);
    ASSERT_EQ(gameState.clueTable.size(), 4u);
    const Clue& row = gameState.clueTable[0].front();
    EXPECT_EQ(row.leftBound, 0);
    EXPECT_EQ(row.rightBound, 0);
    EXPECT_TRUE(row.fixed);
    EXPECT_EQ(textFromCells(solverWork.SolutionGrid), "#..");
}

TEST_F(Driver, FixedFlagsPersistIntoTheNextSolveOfThePuzzle) {
    setPuzzle(3, 1, {readClues({3}, 3), readClues({1}, 1), readClues({1}, 1), readClues({1}, 1)});
    solveBoard();
    EXPECT_EQ(boardText(), "###");
    for (const ClueList& line : gameState.clueTable) {
        EXPECT_TRUE(line.front().fixed);
    }

    // Asked again, the solve keeps every cell it decided.
    EXPECT_EQ(solveTemplate(), Solved);
    // The board still holds ### here, and the build copies those cells, so the result stays
    // complete although every island is already fixed.
    solveBoard();
    EXPECT_EQ(boardText(), "###");

    // With the board cleared, the fixed islands are skipped and nothing is deduced.
    setBoard("???");
    // Clearing the board leaves the clue table alone: its fixed flags and bounds from the earlier
    // solve are copied into the new state.
    EXPECT_EQ(solveTemplate(), Unsolved);
    solveBoard();
    EXPECT_EQ(boardText(), "???");
    EXPECT_EQ(gameState.clueTable[0].front().rightBound, 2);
    EXPECT_TRUE(gameState.clueTable[0].front().fixed);
}

TEST_F(Driver, ATrialStateReturnsUnsolvedBeforeAnyOtherStep) {
    setLShapedPuzzle();
    buildSolverState(solverTemplate);
    SolverState trial = solverTemplate;
    // Any level the build sets is 0, so the trial level has to be put on a copy by hand. The grid
    // of Unknown cells, the zero count and the untouched bound of column 0 show that no sweep
    // began.
    trial.level = 1;
    std::int32_t trialCell = 4;
    EXPECT_EQ(solve(trial, trialCell), Unsolved);
    EXPECT_EQ(textFromCells(solverWork.SolutionGrid), "?????????");
    EXPECT_EQ(solverWork.boundChecks, 0);
    EXPECT_TRUE(taskListEmpty());
    EXPECT_EQ(gameState.clueTable[3].front().rightBound, 2);
}

// The template's cells and islands stay as built even though this puzzle gets solved; the answer
// goes to SolutionGrid and the bounds to the clue table.
TEST_F(Driver, TheTemplateIsNotChangedBySolving) {
    setLShapedPuzzle();
    solveTemplate();
    EXPECT_EQ(textFromCells(solverTemplate.cells), "?????????");
    EXPECT_FALSE(solverTemplate.islands[0].front().fixed);
}

TEST_F(Driver, CompletenessLooksAtTheBoardsCellsOnly) {
    SolverState state;
    gameState.width = 0;
    gameState.height = 0;
    EXPECT_TRUE(isComplete(state));
    gameState.width = 2;
    gameState.height = 1;
    // A 2 x 1 board has two cells, so the Unknown third one lies past its end and is not looked
    // at. In the next text the Unknown cell is the first, which does count.
    state.cells = cellsFromText("#.?");
    EXPECT_TRUE(isComplete(state));
    state.cells = cellsFromText("?.#");
    EXPECT_FALSE(isComplete(state));
}

TEST_F(Driver, TheBuildCopiesThePlayersCellsAndTheTableAsTheyStand) {
    // Seven rows and three columns make ten lines, but the table lists only the first; the build
    // has to supply the other nine as empty lists.
    setPuzzle(3, 7, {readClues({2}, 3)});
    gameState.board[4] = Cell{CellState::Filled, 5, 1};
    gameState.clueTable[0].front().leftBound = 1;
    gameState.clueTable[0].front().fixed = true;
    SolverState state;
    // A leftover level must be reset by the build, or solve would take the state for a trial and
    // return at once.
    state.level = 3;
    buildSolverState(state);
    EXPECT_EQ(state.level, 0);
    ASSERT_EQ(state.cells.size(), 21u);
    EXPECT_EQ(state.cells[4].state, CellState::Filled);
    EXPECT_EQ(state.cells[4].color, 5);
    EXPECT_EQ(state.cells[4].selected, 1);
    ASSERT_EQ(state.islands.size(), 10u);
    EXPECT_EQ(state.islands[0].front().leftBound, 1);
    EXPECT_TRUE(state.islands[0].front().fixed);
    EXPECT_TRUE(state.islands[1].empty());  // a line the table has no list for
    // Here the height is the longer side, 7 against 3, while the solution grid holds all 3 x 7
    // cells.
    EXPECT_EQ(solverWork.LineCells.size(), 7u);
    EXPECT_EQ(solverWork.SolutionGrid.size(), 21u);
}

TEST_F(Driver, LineCellsFitTheLongerSideOfAWideBoard) {
    // The width is the longer side this time, and with no clue lists at all the buffer size can
    // come only from the board's dimensions.
    setPuzzle(26, 10, {});
    buildSolverState(solverTemplate);
    EXPECT_EQ(solverWork.LineCells.size(), 26u);
}

}  // namespace
