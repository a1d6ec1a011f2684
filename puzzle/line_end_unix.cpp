// Puzzle files end their lines with "\n" on Linux.
#include "puzzle/line_end.h"

const char* const puzzleLineEnd = "\n";
