// markCell: only Unknown cells change, cross lines are queued once, lineChanged follows the queue.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/mark_cell.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

using MarkCell = SolverTest;
using Lines = std::vector<std::int32_t>;

TEST_F(MarkCell, CrossLinesOfRowsAreColumnsAndOfColumnsAreRows) {
    gameState.height = 6;
    gameState.width = 8;
    EXPECT_EQ(crossLine(2, 4), 6 + 4);  // cell 4 of row 2: column 4
    EXPECT_EQ(crossLine(6 + 3, 4), 4);  // cell 4 of column 3: row 4
    EXPECT_EQ(crossLine(6, 4), 4);      // column 0 is the first column line
}

TEST_F(MarkCell, AnUnknownCellTakesTheStateAndQueuesItsCrossLine) {
    loadLine("????", {island(1, 0, 3)});
    markCell(0, 2, CellState::Filled);
    EXPECT_EQ(lineText(), "??#?");
    EXPECT_EQ(waitingLines(), Lines{LineHeight + 2});
    EXPECT_TRUE(solverWork.lineChanged);
}

TEST_F(MarkCell, ADecidedCellIsNeverChangedAndQueuesNothing) {
    loadLine("#.??", {island(1, 0, 3)});
    // Each call asks for the opposite of what the cell holds, so an overwrite would show in the
    // text.
    markCell(0, 0, CellState::Empty);
    markCell(0, 1, CellState::Filled);
    EXPECT_EQ(lineText(), "#.??");
    EXPECT_TRUE(taskListEmpty());
    EXPECT_FALSE(solverWork.lineChanged);
}

TEST_F(MarkCell, AChangeWhoseCrossLineIsWaitingLeavesLineChangedAlone) {
    loadLine("????", {island(1, 0, 3)});
    // The cross line, 3 + 1 = 4, already waits, so marking cell 1 changes the cell but queues
    // nothing new.
    pushLine(LineHeight + 1);
    markCell(0, 1, CellState::Empty);
    EXPECT_EQ(lineText(), "?.??");
    EXPECT_EQ(waitingLines(), Lines{LineHeight + 1});
    EXPECT_FALSE(solverWork.lineChanged);
}

TEST_F(MarkCell, ColourModeGivesFilledAndEmptyCellsTheCurrentIslandsColour) {
    gameState.colorMode = true;
    loadLine("????", {island(1, 0, 1, 4), island(1, 2, 3, 6)});
    // Both marked cells lie within island 0's bounds, 0 to 1, yet they take colour 6:
    // currentIsland decides, not the cell's position.
    solverWork.currentIsland = 1;
    markCell(0, 0, CellState::Filled);
    markCell(0, 1, CellState::Empty);
    EXPECT_EQ(solverWork.LineCells[0].color, 6);
    EXPECT_EQ(solverWork.LineCells[1].color, 6);
}

TEST_F(MarkCell, BlackAndWhiteModeKeepsTheCellsColour) {
    loadLine("????", {island(1, 0, 3)});
    // The island's colour is 0, so a 9 that survives shows that the colour was not written.
    solverWork.LineCells[0].color = 9;
    markCell(0, 0, CellState::Filled);
    EXPECT_EQ(solverWork.LineCells[0].state, CellState::Filled);
    EXPECT_EQ(solverWork.LineCells[0].color, 9);
}

TEST_F(MarkCell, MarkRangeCutsOffWhatLiesOutsideTheLineAndMarksInCellOrder) {
    loadLine("????", {island(1, 0, 3)});
    // Both ends of a range are included: -3 to 1 is cut to cells 0 and 1, and 3 to 40 to cell 3
    // alone.
    markRange(0, -3, 1, CellState::Empty);
    markRange(0, 3, 40, CellState::Filled);
    EXPECT_EQ(lineText(), "..?#");
    EXPECT_EQ(waitingLines(), (Lines{LineHeight + 0, LineHeight + 1, LineHeight + 3}));
}

}  // namespace
