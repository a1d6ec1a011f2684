// A player's board from a grid text file, put on the puzzle read before it.
#pragma once

#include <string>

// Puts the grid text file `name` on the board, which must keep the puzzle's size; throws
// CliError otherwise or when the file cannot be read.
void putBoardFile(const std::string& name);
