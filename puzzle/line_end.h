// The line end of puzzle files on this system, chosen at link time (line_end_*.cpp).
#pragma once

// "\r\n" on Windows, as a file written in text mode gets there; "\n" elsewhere. Readers take
// both, so files move between systems.
extern const char* const puzzleLineEnd;
