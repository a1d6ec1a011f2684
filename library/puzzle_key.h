// The name a puzzle's saved progress is kept under: a hash of its clues, not of its file.
#pragma once

#include <string>

#include "puzzle/puzzle_clues.h"

// 32 lowercase hex digits of a 128-bit hash of the clue table: both sizes, the colour mode and
// every line's runs (length and colour) in order. The title and the author do not count, so the
// same clues from any file or folder give the same key.
std::string puzzleKeyOf(const PuzzleClues& clues);
