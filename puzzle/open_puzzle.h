// Opening a puzzle file on the board, from the command line or a file dropped on the window.
#pragma once

#include <string>

#include "puzzle/puzzle_clues.h"

// Reads the named file in the format of its extension (one of the table's: any other name
// is refused) and puts its puzzle on a blank board,
// shown at once, with the first colour its clues use as the paint colour (0 in black-and-white
// puzzles), as one step of the board's history that undo can take back. Gives an empty text on
// success; else the reason, naming the file, with the game
// state unchanged.
std::string openPuzzle(const std::string& name);

// Puts checked clues on a blank board as openPuzzle does once a file has read: shown at once,
// the first colour the clues use as the paint colour, one step of the history.
void playPuzzleClues(const PuzzleClues& clues);
