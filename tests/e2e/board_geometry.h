// Where the game draws a puzzle's cells and clue slots, worked out from the file it read.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/screenshot.h"

struct FileClue {
    int length;
    int color;
};

// The clues of a generated puzzle file, and the pixel places that follow from them.
struct PuzzleOnScreen {
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<FileClue>> lines;  // rows first, then columns
    int rowSlots = 0;                          // the most clues of any row
    int columnSlots = 0;                       // the most clues of any column
    int windowWidth = 800;                     // the game window's size, which the board follows
    int windowHeight = 600;

    // Centre pixel of a cell.
    int cellX(int column) const;
    int cellY(int row) const;
    // A pixel near the top-left corner of the row clue slot next to the grid, clear of digits.
    int lastRowSlotX() const;
    // The same for the column clue slot next to the grid.
    int lastColumnSlotY() const;
};

// No row or column is highlighted: the slot next to the grid of every line of a
// black-and-white puzzle shows its plain light grey at its corner.
bool showsNoHighlight(const Screenshot& shot, const PuzzleOnScreen& puzzle);

// "Solved!" shows: its red letters at the top right of the text plane, pixels x 560-790,
// y 5-50.
bool showsSolved(const Screenshot& shot);

// Reads "generated.pzl" (pairs of numbers per clue when `color`); rows 0 when unreadable.
PuzzleOnScreen readPuzzleOnScreen(const std::string& path, bool color);

// Cell colours as drawn over the game's white-cornered background.
constexpr Rgb8 unknownGrey{238, 238, 238};
constexpr Rgb8 filledDarkGrey{51, 51, 51};
constexpr Rgb8 emptyGrey{178, 178, 178};

// The palette's 16 colours as red, green, blue.
extern const Rgb8 paletteColors[16];
