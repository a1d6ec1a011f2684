// Writing a picture of cells as grid text or as a puzzle file, by the output's name.
#pragma once

#include <string>

#include "puzzle/grid_text.h"

// True for a name the tool takes as grid text rather than a puzzle file: one ending in ".txt",
// in any case, as the puzzle formats' extensions are taken.
bool isGridTextName(const std::string& name);

// Writes the clues of the picture to the puzzle file `out`, in its extension's format: our own
// format, and any name of no format, as the game writes it (the name decides black-and-white or
// colour); a format that holds colour gets a colour puzzle when the picture uses a colour
// besides 0. Throws CliError when it cannot be written, which then keeps its old contents.
void writePictureClues(const GridText& grid, const std::string& out);
