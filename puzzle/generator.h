// The random puzzle generator behind the start-up puzzle and the menu's Generate action.
#pragma once

#include <cstdint>
#include <string>

// Rows of every generated puzzle.
constexpr std::int32_t generatorRows = 10;
// Columns of every generated puzzle.
constexpr std::int32_t generatorColumns = 10;

// The generated puzzle's file in the working directory, black-and-white and colour.
inline constexpr char generatedBlackAndWhiteName[] = "generated.pzl";
inline constexpr char generatedColorName[] = "generated.cpzl";

// The generated puzzle's file name for the current colorMode.
const char* generatedPuzzleName();

// Makes the board a generatorRows x generatorColumns picture drawn from a generator seeded with
// tickCount(): a scatter of filled cells, or in colour mode one bar of a first colour per row
// (which becomes currentColor) and a scatter of a second colour around the bars.
void paintRandomPicture();

// paintRandomPicture, then writes the picture's clues to generatedPuzzleName() in `folder` (a
// path ending in its separator, or empty for the working folder) through replaceFile (so the old
// file is replaced whole or kept) and leaves the blank board with those clues
// (turnPictureIntoPuzzle: what the file reads back as). False when the file could not be
// written; the board is the same puzzle all the same.
bool generatePuzzle(const std::string& folder = {});
