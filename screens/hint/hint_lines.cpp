// Solving each line alone from the marks and picking the one a player would see first.
#include "screens/hint/hint_lines.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "solver/complete/line_solver.h"
#include "solver/complete/puzzle_runs.h"

std::vector<ValueMask> markedValues(const CellGrid& board, const CompletePuzzle& puzzle) {
    const bool colorMode = puzzle.colorMode;
    const ValueMask unknown = valuesOfRuns(puzzle);
    std::vector<ValueMask> values(board.size());
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Cell& cell = board[i];
        if (cell.state == CellState::Filled) {
            values[i] = colorValue(colorMode ? cell.color : 0);
        } else if (cell.state == CellState::Empty) {
            values[i] = blankValue;
        } else {
            values[i] = unknown;
        }
    }
    return values;
}

std::vector<std::int32_t> lineCells(const CompletePuzzle& puzzle, std::int32_t line) {
    std::vector<std::int32_t> cells;
    if (line < puzzle.height) {
        for (std::int32_t column = 0; column < puzzle.width; ++column) {
            cells.push_back(line * puzzle.width + column);
        }
    } else {
        for (std::int32_t row = 0; row < puzzle.height; ++row) {
            cells.push_back(row * puzzle.width + line - puzzle.height);
        }
    }
    return cells;
}

SettlingLine simplestSettlingLine(const CompletePuzzle& puzzle,
                                  const std::vector<ValueMask>& values, BoardCell near,
                                  const Deadline& deadline) {
    const ValueMask possible = valuesOfRuns(puzzle);
    LineWork work(std::max(puzzle.width, puzzle.height), mostRuns(puzzle));
    SettlingLine best;
    // Fewest unsettled cells, then distance, then the line's index (rows come first).
    std::tuple<std::int32_t, std::int32_t, std::int32_t> bestRank{};
    const auto lines = static_cast<std::int32_t>(puzzle.lines.size());
    for (std::int32_t line = 0; line < lines; ++line) {
        if (deadline.passed()) {
            return {};
        }
        const std::vector<std::int32_t> cells = lineCells(puzzle, line);
        std::vector<ValueMask> before(cells.size());
        std::int32_t unsettled = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            before[i] = values[static_cast<std::size_t>(cells[i])] & possible;
            unsettled += isSettled(before[i]) ? 0 : 1;
        }
        const std::int32_t distance = line < puzzle.height
                                          ? std::abs(line - near.row)
                                          : std::abs(line - puzzle.height - near.column);
        const auto rank = std::make_tuple(unsettled, distance, line);
        if (unsettled == 0 || (best.line >= 0 && rank >= bestRank)) {
            continue;
        }
        std::vector<ValueMask> after = before;
        if (!work.solve(puzzle.lines[static_cast<std::size_t>(line)], after.data(),
                        static_cast<std::int32_t>(after.size()))) {
            continue;
        }
        SettlingLine found;
        found.line = line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!isSettled(before[i]) && isSettled(after[i])) {
                found.cells.push_back(cells[i]);
                found.values.push_back(after[i]);
            }
        }
        if (!found.cells.empty()) {
            best = found;
            bestRank = rank;
        }
    }
    return best;
}
