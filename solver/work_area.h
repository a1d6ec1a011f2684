// The solver's one set of work buffers, shared by the driver, the line procedure and its steps.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/task_list.h"

// One instance for the whole program; only one solve runs at a time.
struct SolverWorkArea {
    // Cells of the last finished sweep; written by solve after each sweep, re-created
    // (width x height) by buildSolverState; the Solve action copies it onto the board.
    CellGrid SolutionGrid;
    // Cells of the line being worked on; copied out and back by solveLine, changed by the
    // steps; re-created (max(width, height) cells) by buildSolverState.
    std::vector<Cell> LineCells;
    // Islands of the line being worked on; copied out of its list and back by solveLine,
    // resized to the line's island count at every call.
    std::vector<Clue> LineIslands;
    std::int32_t lineLength = 0;       // cells of the current line; set by solveLine each call
    std::int32_t lineIslandCount = 0;  // entries of LineIslands; set by solveLine each call
    std::int32_t currentIsland = 0;    // island of the running step; set by solveLine per step
    // The running pass changed the line; cleared by solveLine at each pass, raised by
    // markCell, Check_bound and Press_bound.
    bool lineChanged = false;
    // solveLine calls that ran Bound since the last reset; reset to 0 by solve at each call.
    std::int32_t boundChecks = 0;
    // Lines waiting to be examined; filled by solve and queueLine, drained by solve; never
    // reset, so entries left by a failed solve are examined first by the next one.
    LineQueue TaskList;
};

extern SolverWorkArea solverWork;
