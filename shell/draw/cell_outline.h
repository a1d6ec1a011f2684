// Outlines for filled cells whose colour the board's own greys and blue would hide.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// Whether a cell filled in the palette colour `index` is hard to tell from an unknown cell (the
// light grey) or from the grid's blue lines: light grey itself, white, blue.
bool colourBlendsWithBoard(std::int32_t index);

// A thin dark outline just inside every shown filled cell (or cell of a drag, in the paint
// colour) whose colour blends with the board, while the helpers are on and the cells are large
// enough to be drawn as squares (`cellPixels`); in the board plane as `shown` lays it out.
void drawBlendingCellOutlines(const BoardLayout& shown, float cellPixels);
