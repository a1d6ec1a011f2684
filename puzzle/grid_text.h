// Grid text, the one written form of pictures and boards (the tool's files and every test's
// fixtures): one line per row, one character per cell. '?' Unknown, '.' Empty, '#' Filled with
// colour 0, a hex digit Filled with that palette index.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "puzzle/board_model.h"
#include "puzzle/puzzle_file.h"

// A grid text that cannot be read or written; the text says where and why.
class GridTextError : public std::runtime_error {
  public:
    explicit GridTextError(const std::string& message) : std::runtime_error(message) {}
};

// The cell a grid character stands for (selected 0); false for a character of no cell.
bool cellOfGridCharacter(char c, Cell& cell);

// The character of a cell: Filled cells are '#' in black-and-white puzzles and their colour's
// hex digit in colour puzzles. Throws GridTextError for a Filled colour outside 0-15 in a colour
// puzzle.
char gridCharacterOfCell(const Cell& cell, bool colorMode);

// A grid read from text.
struct GridText {
    std::int32_t width = 0;   // cells per row
    std::int32_t height = 0;  // rows
    CellGrid cells;           // row-major, as the board
};

// Parses grid text: rows end with "\n" or "\r\n" (the last one may lack it); '#' and the hex
// digits 0-9, a-f (or A-F) mark Filled cells. Throws GridTextError naming the line and column of an
// unknown character, a row of another length than the first, an empty grid, or a size the
// puzzle files refuse.
GridText parseGridText(const std::string& text);

// Largest grid text file read, in bytes: one byte a cell of the largest accepted grid and a
// "\r\n" after each of its rows.
constexpr std::int64_t maxGridFileBytes = maxPuzzleCells + 2 * maxPuzzleSide;

// parseGridText on the named file's contents; errors are prefixed with the name. Throws
// GridTextError ("cannot read NAME", then why unless it cannot be opened) when the file cannot
// be opened or read, is not a regular file, holds more than maxGridFileBytes or does not fit in
// memory.
GridText readGridFile(const std::string& name);

// Makes the grid the board: width, height and the cells (counted in cellChanges).
void putGridOnBoard(const GridText& grid);

// The board as grid text, each row ending with "\n", in the characters of gridCharacterOfCell.
std::string boardGridText();
