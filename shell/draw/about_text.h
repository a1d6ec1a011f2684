// The words of the menu's About page: its title, then its lines, top to bottom.
#pragma once

#include <cstddef>

// Drawn twice as large as the menu items, centred above the lines.
inline constexpr const char* aboutTitle = "The Grilo";

// Short lines, left-aligned right of the menu's items: at most 28 characters each.
inline constexpr const char* aboutLines[] = {
    "Left drag: paint the cells", "Right drag: mark cells blank", "Click a clue, 1-9: colour",
    "Wheel, + and -: zoom",       "Middle drag: move the view",   "Home: the whole board",
    "Puzzles: library, Continue", "Open...: a file, or drop it",  "Ctrl+Z undo, Ctrl+Y redo",
    "Arrows move, Space paints",  "X: blank, Shift+arrows: area", "H: a hint, again: set it",
    "Grey clues: done (Options)", "Red crosses: wrong (Check)",
};
inline constexpr std::size_t aboutLineCount = sizeof(aboutLines) / sizeof(aboutLines[0]);
