// Creating the board's cells and placing the grid and clue areas in the board plane.
#pragma once

// The default 26 x 10 blank board with the fixed layout and view values; once at start-up.
void setupDefaultBoard();

// Replaces the board's cells by width x height blank ones (Unknown, colour 0, not selected).
void resetBoardCells();

// Recomputes boardLeft, boardTop, gridLeft and gridTop so the whole board is centred.
void computeLayout();
