// Which row and column the helpers tint: those of the cell the player is pointing at.
#pragma once

#include "puzzle/game_state.h"

// The cell whose row and column are tinted: the keyboard cursor's while it is shown, else the
// one under the pointer; false while the helpers are off, or the pointer is off the grid (or
// has not been seen yet) and the cursor hidden.
bool highlightedCell(BoardCell& cell);
