// The values and the run counts of a puzzle's lines, read from its runs.
#include "solver/complete/puzzle_runs.h"

#include <algorithm>
#include <cstddef>

ValueMask valuesOfRuns(const CompletePuzzle& puzzle) {
    ValueMask used = blankValue;
    for (const auto& line : puzzle.lines) {
        for (const Run& run : line) {
            used |= colorValue(run.color);
        }
    }
    return used;
}

std::int32_t mostRuns(const CompletePuzzle& puzzle) {
    std::size_t most = 0;
    for (const auto& line : puzzle.lines) {
        most = std::max(most, line.size());
    }
    return static_cast<std::int32_t>(most);
}
