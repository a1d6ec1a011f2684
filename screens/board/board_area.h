// Where a board-plane point falls: the grid, its cells, the rectangles of a drag, the label.
#pragma once

#include "puzzle/game_state.h"

// Strictly inside the grid as the view shows it, and not under a frozen clue band or the
// overview: a point on the grid's border is outside.
bool insideGrid(BoardPoint point);

// The cell under a point that is insideGrid.
BoardCell cellUnder(BoardPoint point);

// Strictly inside the zone of the board's "Menu" label (pixels 0..83 by 0..40 of the 800 x 600
// window, at the window's top-left corner and as large against its height at any size).
bool inMenuLabelZone(BoardPoint point);

// Every cell whose column and row lie between those of two cells, both ends included.
struct CellRectangle {
    BoardCell first;  // smallest column and row
    BoardCell last;   // largest column and row
};

// The rectangle between two cells, whichever corner came first.
CellRectangle rectangleBetween(BoardCell one, BoardCell other);

// The board's cell at a cell address inside the grid.
Cell& boardCell(BoardCell cell);
