// The puzzle being played as a session: its progress saved while it is played and restored
// when it comes back.
#pragma once

#include <string>

// Called whenever a new puzzle has been installed in the game state (an opened or dropped file,
// Generate, a library puzzle, an endless puzzle): saves the puzzle being left, then restores the
// new one's saved board and time when it has a save; the undo history then starts at the
// restored board. origin is the puzzle's file path (library files as
// "puzzles/COLLECTION/NAME.txt"), or "" for a generated puzzle.
void beginPuzzleSession(const std::string& origin);

// Opens the last puzzle played, as it was left, as one step of the history; false (and nothing
// changes) when there is none or its save cannot be read.
bool continueLastPuzzle();

// True when there is a last puzzle to continue, for showing "Continue".
bool hasLastPuzzle();
