// Reading the runs off a line of cells.
#include "puzzle/line_runs.h"

// Walks count cells from first, step apart, growing the last run or starting another, so touching
// cells coloured 1, 1, 2 give runs of 2 and 1 in colour mode.
RunLine lineRuns(const CellGrid& cells, std::int32_t first, std::int32_t step, std::int32_t count,
                 bool colorMode) {
    RunLine runs;
    bool previousFilled = false;
    for (std::int32_t i = 0; i < count; ++i) {
        const Cell& cell = cells[static_cast<std::size_t>(first + i * step)];
        const bool filled = cell.state == CellState::Filled;
        const std::int32_t color = colorMode ? cell.color : 0;
        // A filled previous cell guarantees that runs is not empty when back() is read.
        if (filled && previousFilled && runs.back().color == color) {
            ++runs.back().length;
        } else if (filled) {
            runs.push_back({1, color});
        }
        previousFilled = filled;
    }
    return runs;
}
