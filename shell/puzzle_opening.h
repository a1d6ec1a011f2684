// Opening a puzzle file the player named, with a message box when it cannot be read.
#pragma once

#include <string>

// openPuzzle on the name; a failure is shown in an error box that names the file and says why,
// and the board stays as it was. True when the puzzle is on the board, whose session then
// begins (beginPuzzleSession, with the file's absolute path as its origin).
bool openPuzzleOrSayWhy(const char* name);

// openPuzzleOrSayWhy without the session: for the start-up, which begins the first puzzle's
// session itself once its history is set and saves are kept.
bool loadPuzzleOrSayWhy(const char* name);

// The file's absolute path, the origin its puzzle's save names; the name as given when the
// system cannot tell.
std::string puzzleOriginOf(const char* name);
