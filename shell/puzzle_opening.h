// Opening a puzzle file the player named, with a message box when it cannot be read.
#pragma once

// openPuzzle on the name; a failure is shown in an error box that names the file and says why,
// and the board stays as it was. True when the puzzle is on the board.
bool openPuzzleOrSayWhy(const char* name);
