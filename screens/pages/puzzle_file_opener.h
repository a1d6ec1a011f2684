// The hook through which the pages open a puzzle file as a file dropped on the window is opened.
#pragma once

#include <functional>
#include <string>

// Opens the named puzzle file on the board and begins its session (beginPuzzleSession), telling
// the player why when it cannot; true when the puzzle is on the board.
using PuzzleFileOpener = std::function<bool(const std::string& name)>;

// Replaces the opener; an empty one restores the plain one (openPuzzle, its failure a notice,
// and the session named by the name as given).
void setPuzzleFileOpener(PuzzleFileOpener opener);

// Opens the file through the installed opener. True when the puzzle is on the board.
bool openPuzzleFileAndPlay(const std::string& name);
