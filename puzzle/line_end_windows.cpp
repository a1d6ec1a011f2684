// Puzzle files end their lines with "\r\n" on Windows, as text files there do.
#include "puzzle/line_end.h"

const char* const puzzleLineEnd = "\r\n";
