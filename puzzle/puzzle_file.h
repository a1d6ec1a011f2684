// The puzzle text file: its writer, its direct reader (for tests), the name rule and the sizes it
// accepts.
#pragma once

#include <cstdint>
#include <string>

// Largest height or width a puzzle file may declare.
constexpr std::int32_t maxPuzzleSide = 4096;
// Largest number of cells (height x width) a puzzle file may declare.
constexpr std::int64_t maxPuzzleCells = 4194304;
// Largest file of our own format (.pzl, .cpzl) that its readers take, in bytes: the most a
// file of the largest accepted size can need (below maxPuzzleFileBytes, every format's bound).
// Every cell lies in one row line and one column line; a run of L cells takes at most 5 L bytes (a
// one-cell colour run "1 15 " is the worst), so a line of n cells holds at most 5 n bytes of clues.
// Each line adds at most 6 more: the placeholder "0 15" of a line with no cells and a "\r\n" end.
// The two size lines and the separator fit in the last 64.
constexpr std::int64_t maxPzlFileBytes = 2 * 5 * maxPuzzleCells + 6 * 2 * maxPuzzleSide + 64;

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

// Test hook: the game and grilo-cli read every puzzle file through the table of formats
// (readAnyPuzzle in puzzle_formats.h; openPuzzle in open_puzzle.h puts one on the board), whose
// reader of our own format shares readPzlTable with this one. readPuzzleFile is kept as that
// format's direct reader into gameState, for the tests: those that set up a board from such a
// file, and those of the format's refusals.
// Sets colorMode from the name, then reads the named file into height, width, a blank board
// (counted in cellChanges), the clue table and both slot counts, and recomputes the layout.
// "\r\n" counts as one line end.
// False when the file cannot be opened, is not a regular file, holds more than maxPzlFileBytes,
// declares sizes that are refused (isAcceptedPuzzleSize), holds a number too large for 32 bits,
// a colour outside the palette (0 to 15) in a colour puzzle, a line of more runs than cells
// (one, in a line without cells) or more lines than the rows and columns (and a separator), or
// does not fit in memory: then only colorMode has changed.
bool readPuzzleFile(const std::string& name);

// Test hook: readPuzzleFile, with the reason for a refusal in problem, in words for the player ("it
// is not a regular file", "line 3: a number too large to read"); problem is empty after a read.
bool readPuzzleFile(const std::string& name, std::string& problem);
