// Ocean: the cells that no island can reach are Empty.
#include <cstddef>
#include <cstdint>

#include "solver/filling_steps.h"
#include "solver/mark_cell.h"
#include "solver/work_area.h"

// Marks the gap before the current island, and the line's tail after the last one. With the
// previous right bound at 4 and this left bound at 8, cells 5 to 7 become Empty; where the bounds
// overlap, the range is empty.
void Ocean(std::int32_t line) {
    const std::size_t k = static_cast<std::size_t>(solverWork.currentIsland);
    const std::vector<Clue>& islands = solverWork.LineIslands;
    const std::int64_t gapStart =
        k == 0 ? 0 : static_cast<std::int64_t>(islands[k - 1].rightBound) + 1;
    markRange(line, gapStart, static_cast<std::int64_t>(islands[k].leftBound) - 1,
              CellState::Empty);
    if (k + 1 == islands.size()) {
        markRange(line, static_cast<std::int64_t>(islands[k].rightBound) + 1,
                  solverWork.lineLength - 1, CellState::Empty);
    }
}
