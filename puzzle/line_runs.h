// A line's runs: the run of a clue or of a line's cells, and reading them off a line of cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

// One run of a line: its length (at least 1 in a clue that can be played) and its colour, a
// palette index (0 in black-and-white puzzles).
struct Run {
    std::int32_t length;
    std::int32_t color;
};

// Runs are equal when their length and colour are.
inline bool operator==(const Run& a, const Run& b) {
    return a.length == b.length && a.color == b.color;
}

// A line's runs in order; no runs is an empty line.
using RunLine = std::vector<Run>;

// Reads a board cell as its run colour: a Filled cell's colour (0 for every colour in
// black-and-white puzzles), -1 for any other cell.
struct CellRunColor {
    bool colorMode;

    std::int32_t operator()(const Cell& cell) const {
        if (cell.state != CellState::Filled) {
            return -1;
        }
        return colorMode ? cell.color : 0;
    }
};

// The runs of the cells first, first + step, ... (count of them), colorOf(cell) giving each
// cell's run colour, negative for a blank cell: neighbours of one colour make one run.
template <typename Cells, typename ColorOf>
RunLine lineRuns(const Cells& cells, std::size_t first, std::size_t step, std::int32_t count,
                 ColorOf colorOf) {
    RunLine runs;
    std::int32_t previous = -1;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t color = colorOf(cells[first + static_cast<std::size_t>(i) * step]);
        if (color >= 0 && color == previous) {
            ++runs.back().length;
        } else if (color >= 0) {
            runs.push_back(Run{1, color});
        }
        previous = color;
    }
    return runs;
}
