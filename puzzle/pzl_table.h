// Our own format's file as it stands: its sizes and clue lines, read from bytes alone.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/board_model.h"

// What the bytes of a .pzl or .cpzl file hold, clue lines exactly as written (a line's "0"
// placeholder included), before anything of the game takes them.
struct PzlTable {
    bool heightRead = false;  // the first number could be read
    bool widthRead = false;   // and the second; lines are read only after both
    bool accepted = false;    // both read and isAcceptedPuzzleSize; lines are read only then
    std::int32_t height = 0;  // meaningful when read
    std::int32_t width = 0;
    ClueTable clueTable;  // the lines read: every line the file holds, or those before a number
                          // that cannot be read
    std::int32_t rowClueSlots = 0;     // the most clues of a row line
    std::int32_t columnClueSlots = 0;  // of a column line, and of a last line cut short
    bool cleanEnd = false;             // the clue lines ran to the end of the text
};

// Reads the bytes, with colours after the lengths when colorMode. "\r\n" counts as one line
// end. Throws PuzzleFormatError naming the line for a number too large for 32 bits, a colour
// outside the palette (0 to 15) in colour, a line of more runs than cells (one, in a line without
// cells) or more lines than the rows and columns (and a separator); and std::bad_alloc.
PzlTable readPzlTable(const std::string& bytes, bool colorMode);
