// A square puzzle with many clues for the drawing benchmarks, made with the game's own writer.
#pragma once

// Puts on the board the clues of a side x side picture of diagonal stripes (written to, then
// read from, the named puzzle file in the working folder, as the game reads one) and a blank
// board; black-and-white.
void loadPatternPuzzle(int side, const char* fileName);
