// The Generate action as the player meets it: a new puzzle, and a word when its file failed.
#pragma once

// generatePuzzle into gameWriteFolder() (the working folder, or the user's data folder when the
// game runs installed); when the file could not be written, one notice naming it. The puzzle is
// played all the same.
void generatePuzzleForPlayer();
