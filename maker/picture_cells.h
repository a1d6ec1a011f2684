// The cells a picture turns into: filled or blank by a threshold, or coloured from the game's
// palette.
#pragma once

#include <cstdint>
#include <vector>

#include "maker/picture_scaling.h"
#include "puzzle/board_model.h"

// Black and white: a cell is filled when it is darker than the threshold Otsu's method
// chooses from the cells' lightness (the one that best splits them into two classes); cells
// all of one lightness are filled when darker than middle grey. Cells are Filled colour 0 or
// Empty.
CellGrid blackAndWhiteCells(const std::vector<CellColor>& cells);

// Colour: the `colors` palette entries (1 to 15; white is the blank ground, not an entry) that
// together stand nearest the cells: chosen one at a time, each the one that brings the cells
// nearest, then swapped while a swap brings them nearer; every cell takes the nearest of them,
// or Empty where the white ground is nearer.
CellGrid paletteCells(const std::vector<CellColor>& cells, std::int32_t colors);
