// The random puzzle generator behind the start-up puzzle and the menu's Generate action.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// Rows of every generated puzzle.
constexpr std::int32_t generatorRows = 10;
// Columns of every generated puzzle.
constexpr std::int32_t generatorColumns = 10;

// The generated puzzle's file in the working directory, black-and-white and colour.
inline constexpr char generatedBlackAndWhiteName[] = "generated.pzl";
inline constexpr char generatedColorName[] = "generated.cpzl";

// The generated puzzle's file name for the current colorMode.
const char* generatedPuzzleName();

// A random picture and, in colour, the colour of its bars.
struct PaintedPicture {
    CellGrid cells;             // row-major; Filled cells and Unknown ones (the blank)
    std::int32_t barColor = 0;  // the first colour drawn; 0 in black-and-white
};

// A width x height picture drawn from a generator seeded with `seed`: `scatterDraws` draws of a
// cell to fill, or in colour mode first one bar of a first colour per row (the width must be at
// least 4) and then the scatter in a second colour around the bars. The same arguments give the
// same picture on every machine. Touches no game state.
PaintedPicture randomPicture(std::int32_t width, std::int32_t height, bool colorMode,
                             std::uint32_t seed, std::int32_t scatterDraws);

// Makes the board a generatorRows x generatorColumns picture drawn from a generator seeded with
// tickCount(): randomPicture with one scatter draw a cell; in colour mode the bars' colour
// becomes currentColor.
void paintRandomPicture();

// paintRandomPicture, then writes the picture's clues to generatedPuzzleName() through
// replaceFile (so the old file is replaced whole or kept) and leaves the blank board with those
// clues (turnPictureIntoPuzzle: what the file reads back as). False when the file could not be
// written; the board is the same puzzle all the same.
bool generatePuzzle();
