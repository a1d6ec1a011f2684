// Building the starting node of a solve from the board.
#include "solver/solver_state.h"

#include <algorithm>
#include <cstddef>

#include "puzzle/game_state.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

SolverState solverTemplate;

void buildSolverState(SolverState& state) {
    const std::size_t width = static_cast<std::size_t>(std::max(gameState.width, 0));
    const std::size_t height = static_cast<std::size_t>(std::max(gameState.height, 0));
    const std::size_t cellCount = width * height;
    const std::size_t lineCount = width + height;

    state.level = 0;

    // A board that breaks its size invariant gives Unknown cells instead of a read past it.
    state.cells = CellGrid(cellCount);
    std::copy_n(gameState.board.begin(), std::min(cellCount, gameState.board.size()),
                state.cells.begin());

    // Lines the table has no list for count as lines without clues; lists beyond the last
    // line are not copied.
    state.islands = std::vector<ClueList>(lineCount);
    std::copy_n(gameState.clueTable.begin(), std::min(lineCount, gameState.clueTable.size()),
                state.islands.begin());

    solverWork.LineCells = std::vector<Cell>(std::max(width, height));
    solverWork.SolutionGrid = CellGrid(cellCount);
    reserveLines(static_cast<std::int32_t>(lineCount));
}
