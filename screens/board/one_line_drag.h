// Drags kept on one line: once a drag leaves its first cell along a row or a column, it stays on
// that line.
#pragma once

#include "puzzle/game_state.h"

// Forgets the line of the drag before: a new drag starts free. Called on every press.
void startDragLine();

// The cell a drag pressed at `press` reaches with the pointer over `at`: `at` itself while
// one-line drags are off; else `at` moved onto the drag's line, which is the press's row when
// the drag first left its cell sideways (or as far sideways as down), else its column. The
// first call that leaves the press's cell settles the line.
BoardCell dragLineEnd(BoardCell press, BoardCell at);
