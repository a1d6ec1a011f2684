// Cutting off what scrolls under the frozen clue bands when the board is zoomed or panned.
#pragma once

#include "puzzle/board_model.h"

// Cuts off drawing left of the grid's uncovered left edge (`bindLeft`) and above its uncovered
// top edge (`bindTop`) of the board plane as `shown` lays it out, while a band is frozen over the
// grid, within any cut already in force; nothing is cut in the fit view. On the model-view matrix
// translated to the board plane. Always undone by unclip.
void clipTo(const BoardLayout& shown, bool bindLeft, bool bindTop);

// Puts back the cut in force before the matching clipTo.
void unclip();
