// The solver's search node, and the template from which every solve starts.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

// One node of the search. It owns its cells and island lists outright, so copying a state
// copies everything (a deep copy) and no two states share storage.
struct SolverState {
    std::int32_t level = 0;         // search level; 0 in every state that the build makes
    CellGrid cells;                 // width x height cells, row-major, all three fields
    std::vector<ClueList> islands;  // one island list per line index (rows, then columns)
};

// The template of every solve: rebuilt by each Solve action and never changed by a solve,
// which works on a copy. Lives until the program ends.
extern SolverState solverTemplate;

// Makes `state` the start of a solve from the board and the clue table as they stand (the
// player's marks count as known cells; bounds and `fixed` flags are taken unchanged), and
// sizes the work area (LineCells, SolutionGrid, the TaskList's line table) for this board.
void buildSolverState(SolverState& state);
