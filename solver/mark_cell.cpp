// Deciding cells of the current line and queueing their cross lines.
#include "solver/mark_cell.h"

#include <algorithm>
#include <cstddef>

#include "puzzle/game_state.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

std::int32_t crossLine(std::int32_t line, std::int32_t j) {
    return line < gameState.height ? gameState.height + j : j;
}

void markCell(std::int32_t line, std::int32_t j, CellState state) {
    Cell& cell = solverWork.LineCells[static_cast<std::size_t>(j)];
    if (cell.state != CellState::Unknown) {
        return;
    }
    if (queueLine(crossLine(line, j))) {
        solverWork.lineChanged = true;
    }
    cell.state = state;
    if (gameState.colorMode) {
        cell.color =
            solverWork.LineIslands[static_cast<std::size_t>(solverWork.currentIsland)].color;
    }
}

void markRange(std::int32_t line, std::int64_t from, std::int64_t to, CellState state) {
    // With lineLength 10, the range -3 to 4 marks cells 0 to 4; a range whose end lies before its
    // start marks nothing.
    const std::int64_t first = std::max<std::int64_t>(from, 0);
    const std::int64_t last = std::min<std::int64_t>(to, solverWork.lineLength - 1);
    for (std::int64_t j = first; j <= last; ++j) {
        markCell(line, static_cast<std::int32_t>(j), state);
    }
}
