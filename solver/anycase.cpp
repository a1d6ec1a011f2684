// Anycase: the cells an island covers in every placement, and fixing a placed island.
#include <cstddef>
#include <cstdint>

#include "solver/bound_value.h"
#include "solver/filling_steps.h"
#include "solver/mark_cell.h"
#include "solver/work_area.h"

void Anycase(std::int32_t line) {
    const std::size_t k = static_cast<std::size_t>(solverWork.currentIsland);
    std::vector<Clue>& islands = solverWork.LineIslands;
    const std::int64_t length = islands[k].length;
    const std::int64_t left = islands[k].leftBound;
    const std::int64_t right = islands[k].rightBound;
    const std::int64_t span = right - left + 1;
    if (span - length >= length) {
        return;
    }

    // Covered both by the placement starting at `left` and by the one ending at `right`.
    markRange(line, right - length + 1, left + length - 1, CellState::Filled);

    if (span != length) {
        return;
    }
    islands[k].fixed = true;
    const std::int32_t color = islands[k].color;
    if (k + 1 < islands.size() && right >= islands[k + 1].leftBound) {
        islands[k + 1].leftBound = toBound(right + (islands[k + 1].color == color ? 2 : 1));
    }
    if (k > 0 && islands[k - 1].rightBound >= left) {
        islands[k - 1].rightBound = toBound(left - (islands[k - 1].color == color ? 2 : 1));
    }
}
