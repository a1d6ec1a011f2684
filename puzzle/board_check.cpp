// The agreement of lines and of the whole board with the clues.
#include "puzzle/board_check.h"

#include <cstddef>

#include "puzzle/game_state.h"

namespace {

const Cell& cellAt(LineCells line, std::int32_t index) {
    return line.first[static_cast<std::ptrdiff_t>(index) * line.step];
}

// Two touching runs of different colours are two runs; in black-and-white every Filled
// cell continues the run beside it.
bool sameRun(const Cell& one, const Cell& other, bool colorMode) {
    return !colorMode || one.color == other.color;
}

}  // namespace

bool lineAgreesWithClues(LineCells line, const ClueList& clues, bool colorMode) {
    auto clue = clues.begin();
    std::int32_t index = 0;
    while (index < line.count) {
        const Cell& start = cellAt(line, index);
        if (start.state != CellState::Filled) {
            ++index;
            continue;
        }
        std::int32_t length = 1;
        while (index + length < line.count) {
            const Cell& next = cellAt(line, index + length);
            if (next.state != CellState::Filled || !sameRun(start, next, colorMode)) {
                break;
            }
            ++length;
        }
        while (clue != clues.end() && clue->length == 0) {
            ++clue;
        }
        if (clue == clues.end() || clue->length != length ||
            (colorMode && clue->color != start.color)) {
            return false;
        }
        ++clue;
        index += length;
    }
    while (clue != clues.end() && clue->length == 0) {
        ++clue;
    }
    return clue == clues.end();
}

bool boardAgreesWithClues() {
    const GameState& g = gameState;
    if (g.board.size() != static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height)) {
        return false;
    }
    const ClueList none;
    const auto cluesOf = [&](std::int32_t line) -> const ClueList& {
        return static_cast<std::size_t>(line) < g.clueTable.size()
                   ? g.clueTable[static_cast<std::size_t>(line)]
                   : none;
    };
    for (std::int32_t row = 0; row < g.height; ++row) {
        const LineCells cells{g.board.data() + static_cast<std::ptrdiff_t>(row) * g.width, g.width,
                              1};
        if (!lineAgreesWithClues(cells, cluesOf(row), g.colorMode)) {
            return false;
        }
    }
    for (std::int32_t column = 0; column < g.width; ++column) {
        const LineCells cells{g.board.data() + column, g.height, g.width};
        if (!lineAgreesWithClues(cells, cluesOf(g.height + column), g.colorMode)) {
            return false;
        }
    }
    return true;
}
