// The search driver over the TaskList.
#include "solver/solve.h"

#include <algorithm>
#include <cstddef>

#include "puzzle/game_state.h"
#include "solver/solve_line.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

// True when every list of the clue table has as many entries as the state's list of that line.
bool tableHasShapeOf(const SolverState& state) {
    const ClueTable& table = gameState.clueTable;
    if (table.size() != state.islands.size()) {
        return false;
    }
    for (std::size_t line = 0; line < table.size(); ++line) {
        if (table[line].size() != state.islands[line].size()) {
            return false;
        }
    }
    return true;
}

// Replaces the clue table by a copy of the state's islands. Lists of the same length are
// overwritten record by record, which cannot fail; otherwise the copy is made first, so that a
// failed copy leaves the table of the last finished sweep.
void publishIslands(const SolverState& state) {
    if (tableHasShapeOf(state)) {
        gameState.clueTable = state.islands;
        return;
    }
    ClueTable islands = state.islands;
    gameState.clueTable.swap(islands);
}

// One sweep: every line, rows first, then whatever the lines queue, until none waits; then
// the result so far goes out. The front entry stays queued while its line is examined.
bool sweep(SolverState& state) {
    for (std::int32_t line = 0; line < gameState.height + gameState.width; ++line) {
        pushLine(line);
    }
    while (!taskListEmpty()) {
        solveLine(state, frontLine());
        popLine();
    }
    solverWork.SolutionGrid = state.cells;
    publishIslands(state);
    return isComplete(state);
}

}  // namespace

std::int32_t solve(SolverState state, std::int32_t& /*trialCell*/) {
    // A trial node (level 1, or any level but 0) ends at once as Unsolved. Trials would be
    // made one level below a level-0 state that the sweeps leave incomplete, one per Unknown
    // cell, and the first Solved trial would make the call Solved; as each of them ends at
    // once, none can, so none is made and an incomplete state is simply Unsolved.
    if (state.level != 0) {
        return Unsolved;
    }
    try {
        solverWork.boundChecks = 0;
        // The first sweep spends every line's call on Bound; the second deduces.
        bool complete = sweep(state);
        if (!complete) {
            complete = sweep(state);
        }
        return complete ? Solved : Unsolved;
    } catch (...) {
        return Unsolved;
    }
}

bool isComplete(const SolverState& state) {
    const std::int64_t cellCount = static_cast<std::int64_t>(gameState.width) * gameState.height;
    const std::size_t checked = std::min(
        state.cells.size(), static_cast<std::size_t>(std::max<std::int64_t>(cellCount, 0)));
    return std::none_of(state.cells.begin(), state.cells.begin() + checked,
                        [](const Cell& cell) { return cell.state == CellState::Unknown; });
}
