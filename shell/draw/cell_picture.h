// The grid's cells as a picture of one texel per cell, for boards of cells too small to draw.
#pragma once

// Cells drawn smaller than this many pixels come from the picture: a few million squares a frame
// are more than a software renderer can draw, and such cells are specks anyway.
constexpr float smallestSquareCellPixels = 4.0f;

// Draws every cell as drawing it as a square would colour it (currentColor while selected, else
// its state's colour), as squares of edge `cellSize` from the grid's top-left corner at (left,
// top), at depth 0 of the current model-view matrix, which stands at the board plane: the shown
// grid's place, or the overview's. Brings the picture up to date first when
// gameState.cellChanges, the board's size or the GL context changed since it was made, sending
// only the texels that differ. False, drawing nothing, when the GL cannot hold the picture (out
// of texture memory). Leaves the bound texture and the current colour and texture coordinate as
// it found them.
bool drawCellPicture(float left, float top, float cellSize);
