// The held drag's size in cells, from its press and the pointer's cell.
#include "screens/board/drag_counter.h"

#include "puzzle/game_state.h"
#include "screens/board/board_area.h"
#include "screens/board/one_line_drag.h"

// Works from the press and the pointer's present cell, a left drag winning over a right one;
// asking for the text can itself settle gameState.dragLine through dragLineEnd.
std::string dragCounterText() {
    const GameState& g = gameState;
    const bool left = g.leftDragActive && g.leftPressSeen && insideGrid(g.leftPress);
    const bool right = !left && g.rightPressSeen && insideGrid(g.rightPress);
    if (!g.helpers.aids || (!left && !right) || !g.pointerSeen || !insideGrid(g.pointerAt)) {
        return {};
    }
    const BoardCell press = left ? g.leftPressCell : g.rightPressCell;
    // With one-line drags on and the line still free, a press at column 2, row 5 and pointer at
    // column 6, row 7 ends at row 5, giving "5".
    const CellRectangle r = rectangleBetween(press, dragLineEnd(press, cellUnder(g.pointerAt)));
    const int columns = r.last.column - r.first.column + 1;
    const int rows = r.last.row - r.first.row + 1;
    if (columns == 1 && rows == 1) {
        return {};
    }
    // One factor is 1, so the product is the line's length.
    if (columns == 1 || rows == 1) {
        return std::to_string(columns * rows);
    }
    return std::to_string(columns) + " x " + std::to_string(rows);
}
