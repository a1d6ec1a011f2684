// Probing one cell at a time with line solving alone, as a player tries "what if" on paper.
#include "screens/hint/hint_probe.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "screens/hint/hint_lines.h"
#include "solver/complete/line_solver.h"
#include "solver/complete/puzzle_runs.h"

namespace {

// Line solving from `values` after one cell changed, until nothing changes or a line fails;
// gives the failed line, or -1 when all held. Also -1 once the deadline passes: nothing proven.
std::int32_t failingLine(const CompletePuzzle& puzzle, std::vector<ValueMask> values,
                         std::int32_t cell, LineWork& work, const Deadline& deadline) {
    const auto lines = puzzle.lines.size();
    std::vector<std::uint8_t> queued(lines, 0);
    std::vector<std::int32_t> queue;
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
    enqueueLinesOf(cell);
    std::vector<ValueMask> line;
    while (!queue.empty()) {
        if (deadline.passed()) {
            return -1;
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
            return next;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ValueMask& value = values[static_cast<std::size_t>(cells[i])];
            if (value != line[i]) {
                value = line[i];
                enqueueLinesOf(cells[i]);
            }
        }
    }
    return -1;
}

}  // namespace

ProvenCell firstProvenCell(const CompletePuzzle& puzzle, const std::vector<ValueMask>& values,
                           BoardCell near, const Deadline& deadline) {
    LineWork work(std::max(puzzle.width, puzzle.height), mostRuns(puzzle));
    std::vector<std::int32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    auto distance = [&](std::int32_t index) {
        return std::abs(index / puzzle.width - near.row) +
               std::abs(index % puzzle.width - near.column);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return distance(a) < distance(b); });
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
            std::vector<ValueMask> trial = values;
            trial[static_cast<std::size_t>(cell)] = value;
            const std::int32_t failed = failingLine(puzzle, trial, cell, work, deadline);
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
