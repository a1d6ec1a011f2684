// Cutting off what scrolls under the frozen clue bands when the board is zoomed or panned, and the
// outer slots of a band too long for its part of the fit box.
#pragma once

#include "puzzle/board_model.h"

// Cuts off drawing left of the grid's uncovered left edge (`bindLeft`) and above its uncovered
// top edge (`bindTop`) of the board plane as `shown` lays it out, while a band is frozen over the
// grid, within any cut already in force; nothing is cut in the fit view. On the model-view matrix
// translated to the board plane. Always undone by unclip.
void clipTo(const BoardLayout& shown, bool bindLeft, bool bindTop);

// Cuts off drawing left of the row band's shown part and above the column band's
// (rowBandShownLeft, columnBandShownTop) while a band is longer than the part of the box it may
// take, within any cut in force; nothing is cut otherwise. Undone by unclip.
void clipToShownBands(const BoardLayout& shown);

// Puts back the cut in force before the matching clipTo or clipToShownBands.
void unclip();
