// The board's two edit rules and the shown selection, shared by the pointer and the keyboard.
#pragma once

#include "screens/board/board_area.h"

// Both rules keep the rectangle's last cell as the player's last edit (gameState.lastEdit).

// The left rule, as one undoable step: fills the rectangle with currentColor, or clears it
// (Unknown, colours kept) when every cell of it is Filled.
void paintOrClear(CellRectangle rectangle);

// The right rule, as one undoable step: marks the rectangle Empty, or clears it when every cell
// of it is Empty; colours stay.
void markOrUnmark(CellRectangle rectangle);

// Shows the rectangle as the one selected: its cells selected, every other cell not (counted in
// cellChanges).
void selectRectangle(CellRectangle rectangle);

// No cell is selected; counted in cellChanges when a cell was.
void clearSelection();
