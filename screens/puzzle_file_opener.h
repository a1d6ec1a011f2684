// The hook through which the pages open a puzzle file as a file dropped on the window is opened.
#pragma once

#include <functional>
#include <string>

// Opens the named puzzle file on the board, telling the player why when it cannot; true when
// the puzzle is on the board.
using PuzzleFileOpener = std::function<bool(const std::string& name)>;

// Replaces the opener; an empty one restores the plain one (openPuzzle, its failure a notice).
void setPuzzleFileOpener(PuzzleFileOpener opener);

// Opens the file through the installed opener; on success the puzzle's session begins
// (beginPuzzleSession with the name). True when the puzzle is on the board.
bool openPuzzleFileAndPlay(const std::string& name);
