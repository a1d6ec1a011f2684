// The overview: while the view is zoomed past the whole board, the whole grid small in the fit
// box's bottom-right corner, with the part in view outlined; a left press or drag on it moves the
// view there.
#pragma once

#include "puzzle/game_state.h"
#include "screens/board/pixel_mapping.h"

// The overview's frame, its longest side this part of the window's smaller side, and the gap
// between the frame's edge and the grid inside it, in pixels.
constexpr float overviewSidePart = 0.2f;
constexpr float overviewPaddingPixels = 3.0f;

// Where the overview stands in the board plane: its frame, with its bottom-right corner at the
// fit box's, and inside it the whole grid with square cells, as long as the frame allows.
struct OverviewPlace {
    PlaneBox frame;
    PlaneBox grid;
};
OverviewPlace overviewPlace();

// The overview shows while some of the board is out of view whatever the pan
// (viewOutgrowsFitBox).
bool overviewShown();

// The part of the grid the view shows uncovered, as a box of the overview's grid.
PlaneBox overviewInView();

// Strictly inside the shown overview's frame.
bool inOverview(BoardPoint point);

// Pans the view so that the grid's point the overview shows at `point` (kept to the overview's
// grid) comes to the middle of the grid's uncovered part of the fit box, as far as the board
// allows.
void viewFromOverview(BoardPoint point);
