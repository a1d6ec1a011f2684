// Creating the board's cells and placing the grid and clue areas in the board plane.
#pragma once

#include <cstdint>

// The default 26 x 10 blank board with the fixed layout and view values; once at start-up.
void setupDefaultBoard();

// Replaces the board's cells by width x height blank ones (Unknown, colour 0, not selected) and
// counts that in cellChanges.
void resetBoardCells();

// A cell's edge and the clue areas' gap of a board drawn at full size, in world units.
constexpr float fullCellSize = 1.0f;
constexpr float fullAreaGap = 0.15f;

// Half the width and half the height of the 800 x 600 window's fit box, in world units at the
// camera depth: the window less a 16-pixel margin at the sides and 48 pixels at top and bottom,
// which keep the "Menu" label and "Solved!" clear of the board. The layout is made for this box;
// the board's view fits it to the box of the window it is shown in (screens/board/board_view.h).
constexpr float fitHalfWidth = 16.0f;
constexpr float fitHalfHeight = 10.5f;

// 1 for a board of `columns` x `rows` cells and slots that fits at full size inside a box of
// these half sizes (centred), else the largest scale at which it fits.
float fitScale(std::int32_t columns, std::int32_t rows, float halfWidth, float halfHeight);

// Sets cellSize, both slot sizes and areaGap to their full size, or uniformly smaller when the
// whole board would not fit inside the fit box otherwise; then recomputes boardLeft, boardTop,
// gridLeft and gridTop so the whole board is centred, and puts the view back to the opening one.
void computeLayout();
