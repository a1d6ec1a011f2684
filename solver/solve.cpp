// The search driver over the TaskList.
#include "solver/solve.h"

#include <algorithm>
#include <cstddef>

#include "puzzle/game_state.h"
#include "solver/solve_line.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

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
    ClueTable islands = state.islands;  // copied first, so a failed copy keeps the old table
    gameState.clueTable.swap(islands);
    return isComplete(state);
}

}  // namespace

std::int32_t solve(SolverState state, std::int32_t& /*trialCell*/) {
    // A trial node (level 1) ends at once as Unsolved. Trials would be made one level below
    // a level-0 state that the sweeps leave incomplete, one per Unknown cell, and the first
    // Solved trial would make the call Solved; as each of them ends at once, none can, so
    // none is made and an incomplete state is simply Unsolved.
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
