// The clues of a picture in memory, as a puzzle file written from it reads them back.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

// The picture as cluesOfPicture takes it: each cell's palette index (0 for every Filled cell
// in black-and-white puzzles), -1 for a cell that is not Filled.
std::vector<std::int32_t> pictureIndices(const CellGrid& picture, bool colorMode);

// The clue table of a width x height picture: each line's runs of Filled cells (split where the
// colour changes in colour puzzles), rows first, through cluesOfPicture and clueTableOf.
ClueTable clueTableOfPicture(const CellGrid& picture, std::int32_t width, std::int32_t height,
                             bool colorMode);
