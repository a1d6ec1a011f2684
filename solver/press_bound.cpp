// Press_bound: pulling an island's bounds onto the cells of its colour that only it can reach.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "solver/bound_steps.h"
#include "solver/bound_value.h"
#include "solver/island_colour.h"
#include "solver/work_area.h"

// Narrows the current island's bounds around the cells of its colour that it alone must cover. The
// scan finds the first and last such cell and gives up on a foreign one; the neighbours' bounds
// then show whether another island could own them. As the island covers both cells, it starts no
// earlier than last - length + 1 and ends no later than first + length - 1. With length 4, bounds
// 2 to 12 and cells 6 and 7 Filled, the bounds become 4 and 9.
void Press_bound() {
    const std::size_t k = static_cast<std::size_t>(solverWork.currentIsland);
    std::vector<Clue>& islands = solverWork.LineIslands;
    Clue& island = islands[k];
    const std::int64_t length = island.length;
    const std::int32_t left = island.leftBound;
    const std::int32_t right = island.rightBound;

    // The cells of the island's colour between its bounds (cut to the line).
    std::int64_t first = -1;
    std::int64_t last = -1;
    const std::int64_t scanEnd = std::min<std::int64_t>(right, solverWork.lineLength - 1);
    for (std::int64_t j = std::max<std::int64_t>(left, 0); j <= scanEnd; ++j) {
        const Cell& cell = solverWork.LineCells[static_cast<std::size_t>(j)];
        if (isForeign(cell, island.color)) {
            return;
        }
        if (isIslandColour(cell, island.color)) {
            if (first < 0) {
                first = j;
            }
            last = j;
        }
    }
    if (first < 0) {
        return;
    }

    const std::int64_t previousReach = k > 0 ? islands[k - 1].rightBound : -1;
    const std::int64_t nextReach = k + 1 < islands.size()
                                       ? islands[k + 1].leftBound
                                       : static_cast<std::int64_t>(solverWork.lineLength);
    // A neighbour that reaches even one of the cells stops the step, whatever its colour, since
    // that cell may then belong to it.
    if (first <= previousReach || last >= nextReach) {
        return;
    }
    // Each bound moves inwards only, so a tighter one found earlier is kept.
    if (last - length + 1 > left) {
        island.leftBound = toBound(last - length + 1);
    }
    if (first + length - 1 < right) {
        island.rightBound = toBound(first + length - 1);
    }
    // Tells runPasses that another pass may find more.
    if (island.leftBound != left || island.rightBound != right) {
        solverWork.lineChanged = true;
    }
}
