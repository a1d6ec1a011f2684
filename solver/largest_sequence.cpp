// LargestSequence: closing a run of filled cells that is as long as the longest island.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "puzzle/game_state.h"
#include "solver/filling_steps.h"
#include "solver/mark_cell.h"
#include "solver/work_area.h"

// Closes off a run of Filled cells that must already be a whole island: no island is longer, so
// none can cover the run and a cell beside it. It scans the work area's copy of the line once and
// hands the two neighbours to markCell. With islands 2 and 4 and cells 3 to 6 Filled, cells 2 and
// 7 become Empty. Colour mode is left out, since islands of different colours may touch.
void LargestSequence(std::int32_t line) {
    if (gameState.colorMode) {
        return;
    }
    const std::vector<Clue>& islands = solverWork.LineIslands;
    std::int32_t maxLength = 0;
    for (const Clue& island : islands) {
        if (island.fixed) {
            return;
        }
        maxLength = std::max(maxLength, island.length);
    }

    // The leftmost of the longest runs of Filled cells.
    const std::vector<Cell>& cells = solverWork.LineCells;
    const std::int32_t length = solverWork.lineLength;
    std::int32_t runStart = 0;
    std::int32_t runLength = 0;
    for (std::int32_t j = 0; j < length;) {
        if (cells[static_cast<std::size_t>(j)].state != CellState::Filled) {
            ++j;
            continue;
        }
        const std::int32_t start = j;
        while (j < length && cells[static_cast<std::size_t>(j)].state == CellState::Filled) {
            ++j;
        }
        // The strict comparison keeps the leftmost of equally long runs.
        if (j - start > runLength) {
            runStart = start;
            runLength = j - start;
        }
    }
    // Without the zero test a line with no islands and no Filled cell would pass as 0 = 0 and have
    // its cell 0 marked. A run longer than every island contradicts the clues, and nothing is
    // marked.
    if (runLength == 0 || runLength != maxLength) {
        return;
    }
    if (runStart > 0) {
        markCell(line, runStart - 1, CellState::Empty);
    }
    const std::int32_t runEnd = runStart + runLength - 1;
    if (runEnd < length - 1) {
        markCell(line, runEnd + 1, CellState::Empty);
    }
}
