// Creating the board's cells and placing the grid and clue areas in the board plane.
#pragma once

// The default 26 x 10 blank board with the fixed layout and view values; once at start-up.
void setupDefaultBoard();

// Replaces the board's cells by width x height blank ones (Unknown, colour 0, not selected) and
// counts that in cellChanges.
void resetBoardCells();

// A cell's edge and the clue areas' gap of a board drawn at full size, in world units.
constexpr float fullCellSize = 1.0f;
constexpr float fullAreaGap = 0.15f;

// Half the width and half the height of the box the whole board must fit in, in world units at
// the camera depth: the 800 x 600 window less a 16-pixel margin at the sides and 48 pixels at top
// and bottom, which keep the "Menu" label and "Solved!" clear of the board.
constexpr float fitHalfWidth = 16.0f;
constexpr float fitHalfHeight = 10.5f;

// Sets cellSize and areaGap to their full size, or uniformly smaller when the whole board would
// not fit inside the fit box otherwise; then recomputes boardLeft, boardTop, gridLeft and gridTop
// so the whole board is centred, and puts the view back to the opening one.
void computeLayout();
