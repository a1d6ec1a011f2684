// The edit rules over a rectangle of cells, each edit recorded in the board's history.
#include "screens/board/board_edits.h"

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"

namespace {

template <typename Visit>
void forEachCell(CellRectangle rectangle, Visit visit) {
    for (int row = rectangle.first.row; row <= rectangle.last.row; ++row) {
        for (int column = rectangle.first.column; column <= rectangle.last.column; ++column) {
            visit(boardCell(BoardCell{column, row}));
        }
    }
}

bool allCellsAre(CellRectangle rectangle, CellState state) {
    bool all = true;
    forEachCell(rectangle, [&](const Cell& cell) { all = all && cell.state == state; });
    return all;
}

}  // namespace

void paintOrClear(CellRectangle rectangle) {
    gameState.lastEdit = rectangle.last;
    beginBoardChange();
    if (allCellsAre(rectangle, CellState::Filled)) {
        forEachCell(rectangle, [](Cell& cell) { cell.state = CellState::Unknown; });
    } else {
        forEachCell(rectangle, [](Cell& cell) {
            cell.state = CellState::Filled;
            cell.color = gameState.currentColor;
        });
    }
    endBoardChange();
}

void markOrUnmark(CellRectangle rectangle) {
    gameState.lastEdit = rectangle.last;
    beginBoardChange();
    const CellState next =
        allCellsAre(rectangle, CellState::Empty) ? CellState::Unknown : CellState::Empty;
    forEachCell(rectangle, [next](Cell& cell) { cell.state = next; });
    endBoardChange();
}

void selectRectangle(CellRectangle rectangle) {
    clearSelection();
    forEachCell(rectangle, [](Cell& cell) { cell.selected = 1; });
}

void clearSelection() {
    bool cleared = false;
    for (Cell& cell : gameState.board) {
        cleared = cleared || cell.selected != 0;
        cell.selected = 0;
    }
    // Nothing selected, nothing changed: a release that ends no drag (the menu's click let go
    // over the new board) must not count as the player's change.
    if (cleared) {
        ++gameState.cellChanges;
    }
}
