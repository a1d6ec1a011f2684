// Settled clue runs: the whole line matching its clue, or a decided stretch from either end.
#include "puzzle/done_runs.h"

#include <cstddef>
#include <cstdint>

namespace {

// The clue without the placeholder that stands for a line without runs.
RunLine realRuns(const RunLine& clue) {
    if (clue.size() == 1 && clue.front().length == 0) {
        return {};
    }
    return clue;
}

// How many of the clue's runs, counted from the edge at cells[0], the decided cells from that
// edge fix. `at(i)` is the i-th cell from the edge.
template <typename CellAt>
std::size_t fixedFromEdge(CellAt at, std::int32_t count, const RunLine& runs, bool colorMode,
                          bool fromEnd) {
    // The runs of the decided stretch, and after how many of them a blank or the edge stood.
    // Not lineRuns: this reads only up to the first Unknown cell and notes where blanks close runs.
    const CellRunColor colorOf{colorMode};
    RunLine seen;
    std::vector<std::size_t> closings;
    bool previousFilled = false;
    for (std::int32_t i = 0; i <= count; ++i) {
        if (i == count) {
            closings.push_back(seen.size());
            break;
        }
        const Cell& cell = at(i);
        if (cell.state == CellState::Unknown) {
            break;
        }
        const std::int32_t color = colorOf(cell);
        const bool filled = color >= 0;
        if (filled && previousFilled && seen.back().color == color) {
            ++seen.back().length;
        } else if (filled) {
            seen.push_back({1, color});
        } else if (previousFilled) {
            closings.push_back(seen.size());
        }
        previousFilled = filled;
    }
    std::size_t matching = 0;
    while (matching < seen.size() && matching < runs.size() &&
           seen[matching] == (fromEnd ? runs[runs.size() - 1 - matching] : runs[matching])) {
        ++matching;
    }
    // The longest closed stretch whose runs all agree with the clue's from this edge.
    std::size_t fixed = 0;
    for (const std::size_t closing : closings) {
        if (closing <= matching) {
            fixed = closing;
        }
    }
    return fixed;
}

}  // namespace

std::vector<bool> doneRuns(const std::vector<Cell>& line, const RunLine& clue, bool colorMode) {
    std::vector<bool> done(clue.size(), false);
    const RunLine runs = realRuns(clue);
    const auto count = static_cast<std::int32_t>(line.size());
    const RunLine filled = lineRuns(line, 0, 1, count, CellRunColor{colorMode});
    if (filled == runs) {
        return std::vector<bool>(clue.size(), true);
    }
    const std::size_t fromStart = fixedFromEdge(
        [&](std::int32_t i) -> const Cell& { return line[static_cast<std::size_t>(i)]; }, count,
        runs, colorMode, false);
    const std::size_t fromEnd = fixedFromEdge(
        [&](std::int32_t i) -> const Cell& {
            return line[static_cast<std::size_t>(count - 1 - i)];
        },
        count, runs, colorMode, true);
    for (std::size_t k = 0; k < fromStart; ++k) {
        done[k] = true;
    }
    for (std::size_t k = 0; k < fromEnd; ++k) {
        done[runs.size() - 1 - k] = true;
    }
    return done;
}
