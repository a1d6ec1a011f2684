// solveLine: copying a line out of the state, working on it, and writing it back.
#include "solver/solve_line.h"

#include <algorithm>
#include <cstddef>

#include "puzzle/game_state.h"
#include "solver/bound_steps.h"
#include "solver/filling_steps.h"
#include "solver/work_area.h"

namespace {

// Index in the state's cells of cell j of `line`.
std::size_t cellIndex(std::int32_t line, std::int32_t j) {
    const std::size_t width = static_cast<std::size_t>(gameState.width);
    if (line < gameState.height) {
        return static_cast<std::size_t>(line) * width + static_cast<std::size_t>(j);
    }
    return static_cast<std::size_t>(j) * width + static_cast<std::size_t>(line - gameState.height);
}

// Runs `step` on every island in order, skipping fixed ones; the test is made just before
// each call, so an island fixed by an earlier call of the loop is skipped.
template <typename Step>
void forEachLooseIsland(Step step) {
    for (std::int32_t k = 0; k < solverWork.lineIslandCount; ++k) {
        // The steps take no island argument; they read currentIsland, so it must be set before
        // each call.
        solverWork.currentIsland = k;
        if (!solverWork.LineIslands[static_cast<std::size_t>(k)].fixed) {
            step();
        }
    }
}

void runPasses(std::int32_t line) {
    for (std::int32_t pass = 0;;) {
        // Cleared for each pass, so that the test at the end sees only what this pass changed.
        solverWork.lineChanged = false;
        forEachLooseIsland(Check_bound);
        forEachLooseIsland(Press_bound);
        // Runs after Press_bound so that it fills from the bounds tightened in this same pass;
        // LargestSequence then sees the cells it filled.
        forEachLooseIsland([line] { Anycase(line); });
        LargestSequence(line);
        // Fixed islands are included here: the gap before a fixed island, and the tail after a
        // fixed last one, still have to be marked Empty.
        for (std::int32_t k = 0; k < solverWork.lineIslandCount; ++k) {
            solverWork.currentIsland = k;
            Ocean(line);
        }
        ++pass;
        if (pass >= MaxLinePasses || !solverWork.lineChanged) {
            return;
        }
    }
}

}  // namespace

void solveLine(SolverState& state, std::int32_t line) {
    const std::int32_t lineCount = gameState.height + gameState.width;
    // Negative sizes are raised to 0 first, as the cast would otherwise turn them into huge
    // counts.
    const std::size_t cellCount = static_cast<std::size_t>(std::max(gameState.width, 0)) *
                                  static_cast<std::size_t>(std::max(gameState.height, 0));
    if (line < 0 || line >= lineCount || static_cast<std::size_t>(line) >= state.islands.size() ||
        state.cells.size() < cellCount) {
        return;
    }
    ClueList& islands = state.islands[static_cast<std::size_t>(line)];
    solverWork.LineIslands.assign(islands.begin(), islands.end());
    solverWork.lineIslandCount = static_cast<std::int32_t>(solverWork.LineIslands.size());

    solverWork.lineLength = line < gameState.height ? gameState.width : gameState.height;
    const std::size_t length = static_cast<std::size_t>(solverWork.lineLength);
    // The buffer grows but never shrinks here, so after a longer line it holds old cells past the
    // end. Steps must stop at lineLength, not at the vector's size.
    if (solverWork.LineCells.size() < length) {
        solverWork.LineCells.resize(length);
    }
    for (std::int32_t j = 0; j < solverWork.lineLength; ++j) {
        solverWork.LineCells[static_cast<std::size_t>(j)] = state.cells[cellIndex(line, j)];
    }

    // solve sets the counter to 0, so with 3 rows and 5 columns the first 8 calls set bounds and
    // later ones deduce. The passes read those bounds, so Bound has to come first.
    if (solverWork.boundChecks < lineCount) {
        ++solverWork.boundChecks;
        Bound();
    } else {
        runPasses(line);
    }

    for (std::int32_t j = 0; j < solverWork.lineLength; ++j) {
        state.cells[cellIndex(line, j)] = solverWork.LineCells[static_cast<std::size_t>(j)];
    }
    // Overwrites the list in place, so a step may change islands but must not add any.
    std::copy(solverWork.LineIslands.begin(), solverWork.LineIslands.end(), islands.begin());
}
