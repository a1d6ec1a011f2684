// Grid text, the tool's form of pictures and boards: one line per row, one character per cell.
// '?' Unknown, '.' Empty, '#' Filled with colour 0, a hex digit Filled with that palette index.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/board_model.h"

// A grid read from text.
struct GridText {
    std::int32_t width = 0;   // cells per row
    std::int32_t height = 0;  // rows
    CellGrid cells;           // row-major, as the board
};

// Parses grid text: rows end with "\n" or "\r\n" (the last one may lack it); '#' and the hex
// digits 0-9, a-f (or A-F) mark Filled cells. Throws CliError naming the line and column of an
// unknown character, a row of another length than the first, an empty grid, or a size the
// puzzle files refuse.
GridText parseGridText(const std::string& text);

// parseGridText on the named file's contents; errors are prefixed with the name. Throws CliError
// when the file cannot be read.
GridText readGridFile(const std::string& name);

// Makes the grid the board: width, height and the cells.
void putGridOnBoard(const GridText& grid);

// The board as grid text, each row ending with "\n"; Filled cells are '#' in black-and-white
// puzzles and their colour's hex digit in colour puzzles. Throws CliError for a Filled colour
// outside 0-15 in a colour puzzle.
std::string boardGridText();
