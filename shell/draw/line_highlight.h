// Drawing the tint over the pointed row and column, and over their clue slots.
#pragma once

#include "puzzle/board_model.h"

// Tints the highlighted cell's row and column across the grid lightly and their clue slots more
// strongly, blended over what is drawn, in the board plane as `shown` lays it out; nothing when
// no cell is highlighted. Leaves blending and the depth test as it found them.
void drawLineHighlight(const BoardLayout& shown);
