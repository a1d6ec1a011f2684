// Check_bound: an island's first and last possible placement, from the cells alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "solver/bound_steps.h"
#include "solver/bound_value.h"
#include "solver/island_colour.h"
#include "solver/work_area.h"

namespace {

// The island of `length` and `color` fits on the cells start to start + length - 1: none of
// them is Empty or foreign, and no cell of its colour touches either end.
bool fitsAt(std::int64_t start, std::int64_t length, std::int32_t color) {
    const std::vector<Cell>& cells = solverWork.LineCells;
    const std::int64_t end = start + length;  // one past the placement
    for (std::int64_t j = start; j < end; ++j) {
        const Cell& cell = cells[static_cast<std::size_t>(j)];
        if (cell.state == CellState::Empty || isForeign(cell, color)) {
            return false;
        }
    }
    if (start > 0 && isIslandColour(cells[static_cast<std::size_t>(start - 1)], color)) {
        return false;
    }
    if (end < solverWork.lineLength &&
        isIslandColour(cells[static_cast<std::size_t>(end)], color)) {
        return false;
    }
    return true;
}

}  // namespace

void Check_bound() {
    Clue& island = solverWork.LineIslands[static_cast<std::size_t>(solverWork.currentIsland)];
    const std::int64_t length = island.length;
    const std::int32_t left = island.leftBound;
    const std::int32_t right = island.rightBound;

    // Candidate starts, cut to placements that lie inside the line.
    const std::int64_t lowest = std::max<std::int64_t>(left, 0);
    const std::int64_t highest =
        std::min<std::int64_t>(right, solverWork.lineLength - 1) - length + 1;
    if (highest < lowest) {
        return;
    }
    for (std::int64_t start = lowest; start <= highest; ++start) {
        if (fitsAt(start, length, island.color)) {
            island.leftBound = toBound(start);
            break;
        }
    }
    for (std::int64_t start = highest; start >= lowest; --start) {
        if (fitsAt(start, length, island.color)) {
            island.rightBound = toBound(start + length - 1);
            break;
        }
    }
    if (island.leftBound != left || island.rightBound != right) {
        solverWork.lineChanged = true;
    }
}
