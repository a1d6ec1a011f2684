// The Solve action's steps without the screen change.
#include "solver/solve_board.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "puzzle/game_state.h"
#include "solver/solve.h"
#include "solver/solver_state.h"
#include "solver/work_area.h"

void solveBoard() {
    buildSolverState(solverTemplate);
    std::int32_t trialCell = 0;
    try {
        solve(solverTemplate, trialCell);
    } catch (const std::bad_alloc&) {
        // Copying the template into the driver failed: like any failure inside the driver,
        // the board still gets what SolutionGrid holds.
    }
    const CellGrid& solution = solverWork.SolutionGrid;
    std::copy_n(solution.begin(), std::min(solution.size(), gameState.board.size()),
                gameState.board.begin());
}

bool boardSolved() {
    return std::none_of(gameState.board.begin(), gameState.board.end(),
                        [](const Cell& cell) { return cell.state == CellState::Unknown; });
}
