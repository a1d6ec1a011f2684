// The tinted row and column follow the keyboard's cursor or else the pointer.
#include "screens/board/line_highlight.h"

#include "screens/board/board_area.h"

bool highlightedCell(BoardCell& cell) {
    const GameState& g = gameState;
    if (!g.helpers.aids) {
        return false;
    }
    if (g.cursorShown) {
        cell = g.cursor;
        return cell.column >= 0 && cell.column < g.width && cell.row >= 0 && cell.row < g.height;
    }
    if (!g.pointerSeen || !insideGrid(g.pointerAt)) {
        return false;
    }
    cell = cellUnder(g.pointerAt);
    return true;
}
