// Clamping the held cells, and dropping the gestures a replaced puzzle leaves behind.
#include "puzzle/held_cells.h"

#include <algorithm>

#include "puzzle/game_state.h"

namespace {

// A board without rows or without columns has no cell at all: the cell rests at the corner,
// (0, 0), whatever the other side's size.
void keepOnBoard(BoardCell& cell) {
    if (gameState.width <= 0 || gameState.height <= 0) {
        cell = BoardCell{0, 0};
        return;
    }
    cell.column = std::clamp(cell.column, 0, gameState.width - 1);
    cell.row = std::clamp(cell.row, 0, gameState.height - 1);
}

}  // namespace

void keepHeldCellsOnBoard() {
    GameState& g = gameState;
    for (BoardCell* cell : {&g.cursor, &g.keyRectangleStart, &g.leftPressCell, &g.rightPressCell,
                            &g.hint.cell, &g.lastEdit}) {
        keepOnBoard(*cell);
    }
}

void forgetHeldCellsOfOldPuzzle() {
    keepHeldCellsOnBoard();
    GameState& g = gameState;
    // Their cells were taken on the old puzzle: a release must not paint them on this one.
    g.keyRectangle = false;
    g.leftDragActive = false;
    g.leftPressSeen = false;
    g.rightPressSeen = false;
    g.hint.active = false;
    g.hint.proposed = false;
    g.hint.message.clear();
    g.hint.puzzleReplaced = true;
}
