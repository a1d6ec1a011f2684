// The words of the menu's About page, one entry per line, top to bottom.
#pragma once

#include <cstddef>

// Short lines: drawn twice as large as the menu items, the upper ones stand beside them.
inline constexpr const char* aboutLines[] = {
    "The Grilo",        "Left drag: paint",         "Right drag:",
    "mark cells blank", "Click a clue: its colour", "Menu: top left",
};
inline constexpr std::size_t aboutLineCount = sizeof(aboutLines) / sizeof(aboutLines[0]);
