// The picture's runs as clues, each as the puzzle reader would give it back from the file.
#include "puzzle/picture_puzzle.h"

#include <algorithm>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"

namespace {

// The runs of the count cells first, first + step, ...; a line without runs gets the
// placeholder the writer puts there ("0" or "0 15"). Each clue may lie anywhere in the line.
ClueList lineClues(std::int32_t first, std::int32_t step, std::int32_t count) {
    const bool colorMode = gameState.colorMode;
    const std::int32_t lastCell = count - 1;
    ClueList clues;
    bool previousFilled = false;
    for (std::int32_t i = 0; i < count; ++i) {
        const Cell& cell = gameState.board[static_cast<std::size_t>(first + i * step)];
        const bool filled = cell.state == CellState::Filled;
        const std::int32_t color = colorMode ? cell.color : 0;
        if (filled && previousFilled && clues.back().color == color) {
            ++clues.back().length;
        } else if (filled) {
            clues.push_back(Clue{1, color, 0, lastCell, false});
        }
        previousFilled = filled;
    }
    if (clues.empty()) {
        clues.push_back(Clue{0, colorMode ? PaletteIndex::LightGrey : 0, 0, lastCell, false});
    }
    return clues;
}

}  // namespace

void turnPictureIntoPuzzle() {
    GameState& g = gameState;
    ClueTable clues;
    std::int32_t rowSlots = 0;
    std::int32_t columnSlots = 0;
    for (std::int32_t row = 0; row < g.height; ++row) {
        clues.push_back(lineClues(row * g.width, 1, g.width));
        rowSlots = std::max(rowSlots, static_cast<std::int32_t>(clues.back().size()));
    }
    for (std::int32_t column = 0; column < g.width; ++column) {
        clues.push_back(lineClues(column, g.width, g.height));
        columnSlots = std::max(columnSlots, static_cast<std::int32_t>(clues.back().size()));
    }
    g.clueTable.swap(clues);
    g.layout.rowClueSlots = rowSlots;
    g.layout.columnClueSlots = columnSlots;
    resetBoardCells();
    computeLayout();
}
