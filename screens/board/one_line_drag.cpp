// The line a drag keeps to is settled by its first step away from the pressed cell.
#include "screens/board/one_line_drag.h"

#include <cstdlib>

void startDragLine() {
    gameState.dragLine = DragLine::Free;
}

BoardCell dragLineEnd(BoardCell press, BoardCell at) {
    GameState& g = gameState;
    if (!g.helpers.oneLineDrag) {
        return at;
    }
    if (g.dragLine == DragLine::Free && (at.column != press.column || at.row != press.row)) {
        const bool sideways = std::abs(at.column - press.column) >= std::abs(at.row - press.row);
        g.dragLine = sideways ? DragLine::Row : DragLine::Column;
    }
    switch (g.dragLine) {
        case DragLine::Row:
            return BoardCell{at.column, press.row};
        case DragLine::Column:
            return BoardCell{press.column, at.row};
        case DragLine::Free:
            break;
    }
    return at;
}
