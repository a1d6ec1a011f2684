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
    // The containers keep their storage from the last solve, so a rebuild of the same puzzle
    // allocates nothing.
    state.cells.assign(cellCount, Cell{});
    std::copy_n(gameState.board.begin(), std::min(cellCount, gameState.board.size()),
                state.cells.begin());

    // Lines the table has no list for count as lines without clues; lists beyond the last
    // line are not copied.
    state.islands.resize(lineCount);
    for (std::size_t line = 0; line < lineCount; ++line) {
        if (line < gameState.clueTable.size()) {
            state.islands[line] = gameState.clueTable[line];
        } else {
            state.islands[line].clear();
        }
    }

    solverWork.LineCells.assign(std::max(width, height), Cell{});
    solverWork.SolutionGrid.assign(cellCount, Cell{});
    reserveLines(static_cast<std::int32_t>(lineCount));
}
