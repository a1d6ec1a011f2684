// The board screen's pointer handlers: drags paint and mark cells, clue clicks pick a
// colour, the overview moves the view, the "Menu" label opens the menu. Points are already mapped
// to the board plane.
#pragma once

// Refreshes the label highlight; during a left drag inside the grid, selects its rectangle; while
// a left press on the overview is held, moves the view to the point.
void boardPointerMove(float x, float y);

// Moves the view to the overview's point, or else starts a left drag inside the grid, picks a
// clue's colour in the clue areas, and opens the menu from the label zone.
void boardLeftPress(float x, float y);

// Ends a left drag: fills the rectangle with currentColor, or clears it when all of it is
// Filled. Only a release inside the grid after a board press inside the grid edits cells.
void boardLeftRelease(float x, float y);

// The pointer left the window: nothing is under it any more, so no line is highlighted.
void boardPointerLeft();

// Records the start of a right drag.
void boardRightPress(float x, float y);

// Ends a right drag: marks the rectangle Empty, or clears it when all of it is Empty.
void boardRightRelease(float x, float y);
