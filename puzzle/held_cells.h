// The cells the game state holds beside the board (the keyboard's, a press's, a hint's), kept on
// the board whenever the board changes.
#pragma once

// Moves every held cell that lies off the board onto its nearest cell: the keyboard's cursor and
// its rectangle's start, the cells of the last left and right press, the hint's cell, the last
// edit's cell. On a board without cells they become (0, 0).
void keepHeldCellsOnBoard();

// For a whole puzzle that replaced the board (opened, generated, or brought back by undo or redo):
// keepHeldCellsOnBoard, and what belonged to the old puzzle goes: the keys' rectangle, a press
// still awaiting its release and the hint's outline, proposal and text.
void forgetHeldCellsOfOldPuzzle();
