// Probing one cell at a time with line solving alone, as a player tries "what if" on paper.
#include "screens/hint/hint_probe.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "screens/hint/hint_lines.h"
#include "solver/complete/line_solver.h"
#include "solver/complete/puzzle_runs.h"

namespace {

// The board's cells nearest `near` first, then in reading order: counted out by distance
// rather than sorted, as a sort of millions of cells would take most of a second. Looks at the
// deadline once a row; empty once it has passed.
std::vector<std::int32_t> cellsByDistance(const CompletePuzzle& puzzle, BoardCell near,
                                          const Deadline& deadline) {
    const std::int32_t width = puzzle.width;
    const std::int32_t height = puzzle.height;
    // A cell off the board orders the cells as the nearest cell on it does.
    const std::int32_t nearRow = std::clamp(near.row, 0, std::max(height - 1, 0));
    const std::int32_t nearColumn = std::clamp(near.column, 0, std::max(width - 1, 0));
    auto distance = [&](std::int32_t row, std::int32_t column) {
        return static_cast<std::size_t>(std::abs(row - nearRow) + std::abs(column - nearColumn));
    };
    // starts[d]: where the cells at distance d begin in the order.
    std::vector<std::size_t> starts(static_cast<std::size_t>(width) + height + 1, 0);
    for (std::int32_t row = 0; row < height; ++row) {
        if (deadline.overdue()) {
            return {};
        }
        for (std::int32_t column = 0; column < width; ++column) {
            ++starts[distance(row, column) + 1];
        }
    }
    for (std::size_t d = 1; d < starts.size(); ++d) {
        starts[d] += starts[d - 1];
    }
    std::vector<std::int32_t> order(static_cast<std::size_t>(width) * height);
    for (std::int32_t row = 0; row < height; ++row) {
        if (deadline.overdue()) {
            return {};
        }
        for (std::int32_t column = 0; column < width; ++column) {
            order[starts[distance(row, column)]++] = row * width + column;
        }
    }
    return order;
}

// Line solving from `values` after one cell changed, until nothing changes or a line fails;
// gives the failed line, or -1 when all held. Also -1 once the deadline passes: nothing proven.
// `values` is put back as it was before it returns.
std::int32_t failingLine(const CompletePuzzle& puzzle, std::vector<ValueMask>& values,
                         std::int32_t cell, LineWork& work, const Deadline& deadline) {
    const auto lines = puzzle.lines.size();
    std::vector<std::uint8_t> queued(lines, 0);
    std::vector<std::int32_t> queue;
    // Each cell changed, with its value before, in the order of the changes.
    std::vector<std::pair<std::int32_t, ValueMask>> changed;
    auto enqueue = [&](std::int32_t line) {
        if (queued[static_cast<std::size_t>(line)] == 0) {
            queued[static_cast<std::size_t>(line)] = 1;
            queue.push_back(line);
        }
    };
    auto enqueueLinesOf = [&](std::int32_t index) {
        enqueue(index / puzzle.width);
        enqueue(puzzle.height + index % puzzle.width);
    };
    auto putBack = [&](std::int32_t failed) {
        for (auto change = changed.rbegin(); change != changed.rend(); ++change) {
            values[static_cast<std::size_t>(change->first)] = change->second;
        }
        return failed;
    };
    enqueueLinesOf(cell);
    std::vector<ValueMask> line;
    while (!queue.empty()) {
        if (deadline.passed()) {
            return putBack(-1);
        }
        const std::int32_t next = queue.back();
        queue.pop_back();
        queued[static_cast<std::size_t>(next)] = 0;
        const std::vector<std::int32_t> cells = lineCells(puzzle, next);
        line.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            line[i] = values[static_cast<std::size_t>(cells[i])];
        }
        if (!work.solve(puzzle.lines[static_cast<std::size_t>(next)], line.data(),
                        static_cast<std::int32_t>(line.size()))) {
            return putBack(next);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ValueMask& value = values[static_cast<std::size_t>(cells[i])];
            if (value != line[i]) {
                changed.emplace_back(cells[i], value);
                value = line[i];
                enqueueLinesOf(cells[i]);
            }
        }
    }
    return putBack(-1);
}

}  // namespace

ProvenCell firstProvenCell(const CompletePuzzle& puzzle, const std::vector<ValueMask>& values,
                           BoardCell near, const Deadline& deadline) {
    LineWork work(std::max(puzzle.width, puzzle.height), mostRuns(puzzle));
    const std::vector<std::int32_t> order = cellsByDistance(puzzle, near, deadline);
    // Each trial changes its cell and what follows from it, and puts them back after.
    std::vector<ValueMask> trial = values;
    for (const std::int32_t cell : order) {
        const ValueMask possible = values[static_cast<std::size_t>(cell)];
        if (isSettled(possible) || possible == 0) {
            continue;
        }
        ProvenCell proven;
        proven.cell = cell;
        ValueMask left = possible;
        for (ValueMask value = 1; value != 0 && value <= possible; value <<= 1) {
            if ((possible & value) == 0) {
                continue;
            }
            trial[static_cast<std::size_t>(cell)] = value;
            const std::int32_t failed = failingLine(puzzle, trial, cell, work, deadline);
            trial[static_cast<std::size_t>(cell)] = possible;
            if (deadline.passed()) {
                return {};
            }
            if (failed >= 0) {
                left &= ~value;
                if (proven.failedLine < 0) {
                    proven.ruledOut = value;
                    proven.failedLine = failed;
                }
            }
        }
        if (isSettled(left) && left != possible) {
            proven.value = left;
            return proven;
        }
    }
    return {};
}
