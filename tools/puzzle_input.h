// A puzzle file named on the command line, in any format the tool reads.
#pragma once

#include <string>

#include "puzzle/puzzle_clues.h"

// The puzzle in `name`; throws CliError "cannot read NAME: why" when it cannot be read.
PuzzleClues readPuzzleInput(const std::string& name);
