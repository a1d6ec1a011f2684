// The clue table of a picture in memory, as a puzzle file written from it reads back.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// Each line's runs of Filled cells (split where the colour changes in colour puzzles), rows
// first; a line without runs gets the reader's placeholder (length 0, colour 15 in colour
// puzzles). Bounds span the whole line, nothing fixed.
ClueTable clueTableOfPicture(const CellGrid& picture, std::int32_t width, std::int32_t height,
                         bool colorMode);
