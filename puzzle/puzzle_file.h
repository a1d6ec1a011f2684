// The puzzle text file: its writer, its reader, the name rule and the sizes it accepts.
#pragma once

#include <cstdint>
#include <string>

// Largest height or width a puzzle file may declare.
constexpr std::int32_t maxPuzzleSide = 4096;
// Largest number of cells (height x width) a puzzle file may declare.
constexpr std::int64_t maxPuzzleCells = 4194304;

// True when the name is a colour puzzle's: its fourth-last character is "c" or "C" and its
// third-last "p" or "P" (as in ".cpzl"). Any other name, a short one included, is black-and-white.
bool isColorPuzzleName(const std::string& name);

// True when a board of these sizes may be read: each from 0 to maxPuzzleSide, and at most
// maxPuzzleCells cells in all.
bool isAcceptedPuzzleSize(std::int32_t height, std::int32_t width);

// Writes the clues of the board's picture (width, height, colorMode and the cells' state and
// colour) to the named file, replacing it. Changes nothing in gameState. False when the file
// cannot be opened or the writing fails.
bool writePuzzleFile(const std::string& name);

// Sets colorMode from the name, then reads the named file into height, width, a blank board,
// the clue table and both slot counts, and recomputes the layout. "\r\n" counts as one line end.
// False when the file cannot be opened, or when its sizes are refused (isAcceptedPuzzleSize):
// then only colorMode has changed. Throws std::bad_alloc when the board cannot be allocated.
bool readPuzzleFile(const std::string& name);
