// Check_bound: an island's first and last possible placement, from the cells alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "solver/bound_steps.h"
#include "solver/bound_value.h"
#include "solver/island_colour.h"
#include "solver/work_area.h"

namespace {

// The island under examination: its length and colour.
struct Placement {
    std::int64_t length;
    std::int32_t color;
};

const Cell& lineCell(std::int64_t j) {
    return solverWork.LineCells[static_cast<std::size_t>(j)];
}

// A cell that no placement of the island may cover: Empty or foreign.
bool blocks(std::int64_t j, const Placement& island) {
    const Cell& cell = lineCell(j);
    return cell.state == CellState::Empty || isForeign(cell, island.color);
}

// A cell of the island's colour touches the placement at `start` on either side, which would
// make the two one run.
bool touchesRun(std::int64_t start, const Placement& island) {
    const std::int64_t end = start + island.length;  // one past the placement
    return (start > 0 && isIslandColour(lineCell(start - 1), island.color)) ||
           (end < solverWork.lineLength && isIslandColour(lineCell(end), island.color));
}

// The lowest start from `lowest` to `highest` at which the island fits, or -1. A blocking
// cell rules out every start whose placement covers it, so the search jumps past it.
std::int64_t firstFitUpward(std::int64_t lowest, std::int64_t highest, const Placement& island) {
    for (std::int64_t start = lowest; start <= highest;) {
        std::int64_t j = start + island.length - 1;
        while (j >= start && !blocks(j, island)) {
            --j;
        }
        if (j >= start) {
            start = j + 1;
        } else if (touchesRun(start, island)) {
            ++start;
        } else {
            return start;
        }
    }
    return -1;
}

// The highest start from `highest` down to `lowest` at which the island fits, or -1.
std::int64_t firstFitDownward(std::int64_t lowest, std::int64_t highest, const Placement& island) {
    for (std::int64_t start = highest; start >= lowest;) {
        const std::int64_t end = start + island.length;
        std::int64_t j = start;
        while (j < end && !blocks(j, island)) {
            ++j;
        }
        if (j < end) {
            start = j - island.length;
        } else if (touchesRun(start, island)) {
            --start;
        } else {
            return start;
        }
    }
    return -1;
}

}  // namespace

void Check_bound() {
    Clue& island = solverWork.LineIslands[static_cast<std::size_t>(solverWork.currentIsland)];
    const Placement placement{island.length, island.color};
    const std::int32_t left = island.leftBound;
    const std::int32_t right = island.rightBound;

    // Candidate starts, cut to placements that lie inside the line.
    const std::int64_t lowest = std::max<std::int64_t>(left, 0);
    const std::int64_t highest =
        std::min<std::int64_t>(right, solverWork.lineLength - 1) - placement.length + 1;
    if (highest < lowest) {
        return;
    }
    const std::int64_t first = firstFitUpward(lowest, highest, placement);
    if (first >= 0) {
        island.leftBound = toBound(first);
    }
    const std::int64_t last = firstFitDownward(lowest, highest, placement);
    if (last >= 0) {
        island.rightBound = toBound(last + placement.length - 1);
    }
    if (island.leftBound != left || island.rightBound != right) {
        solverWork.lineChanged = true;
    }
}
