// The board's zoom and pan: the layout as shown, with the clue bands frozen at the screen's edges,
// and what the wheel, the middle drag, the view keys and the keyboard cursor do to it.
#pragma once

#include <cstdint>

#include "puzzle/game_state.h"
#include "puzzle/readable_numbers.h"
#include "screens/board/pixel_mapping.h"

// The smallest clue slot, in window pixels, whose number a player can read: a board whose fit
// view draws smaller slots opens zoomed to this size.
constexpr float readableSlotPixels = smallestNumberedSlotPixels;

// The box the whole board is fitted into: the window less a margin at its edges (16 pixels at
// the sides and 48 at top and bottom of the 800 x 600 window, kept at any size), centred on the
// plane's origin.
PlaneBox fitBox();

// The view in force: gameState.view once chosen, else the opening one (the fit view, or, for a
// board scaled down below readableSlotPixels, that size with the grid's top-left corner beside
// the bands frozen at the fit box's: the board's top-left corner at the box's, unless a band is
// longer than it may stand).
BoardView currentView();

// The layout as the current view shows it in the board plane. The fit view scales
// gameState.layout to the window's fit box (as large as fits it, never past full size) and is
// exactly gameState.layout in the 800 x 600 window. A zoomed view scales the grid and the
// bands' slots along them with it, while across its band a slot stays at the fit view's size or
// grows up to a readable one, no more. The grid moves with the view; where the row clues' band
// would leave the fit box's left edge, or the column clues' band its top edge, the band stays at
// that edge (boardLeft, boardTop) and the grid passes under it. A frozen band takes at most 38 %
// of the box across: a longer one shows the slots nearest the grid, its outer ones beyond the
// box's edge (boardLeft, boardTop lie past it), until the view comes to the board's edge.
BoardLayout shownLayout();

// The view is zoomed so far that the board is wider or taller than the fit box: some of it is
// out of view whatever the pan.
bool viewOutgrowsFitBox();

// The fit view shows the board's clue slots too small for their numbers, and the board has some.
bool fitViewHidesClueNumbers();

// The shown grid's left and top edges as far as they are uncovered by the frozen bands: the
// grid's own edges unless a band is frozen over them.
float gridVisibleLeft(const BoardLayout& shown);
float gridVisibleTop(const BoardLayout& shown);

// Where the row band shows from, and the column band down from: its outer edge (boardLeft,
// boardTop), or the fit box's edge, where a frozen band longer than its part of the box leaves
// its outer slots beyond it.
float rowBandShownLeft(const BoardLayout& shown);
float columnBandShownTop(const BoardLayout& shown);

// Zooms by `factor` about a board-plane point; the zoom stays between the fit view's and a shown
// cell of 3 units, and the board is kept on the screen, which leaves the point where it is
// wherever the board allows (zooming in about a point of the board always does).
void zoomAbout(BoardPoint point, float factor);

// Moves the view by a board-plane step, keeping the board on the screen.
void panBy(float dx, float dy);

// The whole board again: the fit view.
void fitWholeBoard();

// Pans the least that shows the cell and its neighbours (inside the grid) uncovered.
void keepCellInView(BoardCell cell);

// Pans the least that shows the latest hint's first cell (gameState.hint), so a hint on a
// zoomed board is never off screen; nothing when it shows no cell.
void keepHintInView();

// The view keys: '+' ('=' and the keypad's), '-' (and the keypad's) zoom about the pointer, Home
// and '0' fit the whole board. True when the key was one of them.
bool boardViewKey(std::uint32_t virtualKey);

// A wheel turn (120 a notch, away from the user positive) zooms in about the point.
void boardWheel(float x, float y, std::int32_t turn);

// A middle drag pans the view with the pointer.
void boardMiddlePress(float x, float y);
void boardMiddleRelease();
// During a middle drag: moves the view by the pointer's step; false when none is under way.
bool panWithPointer(float x, float y);

// A run of rows or of columns, first to last; empty when last < first.
struct CellSpan {
    std::int32_t first;
    std::int32_t last;
};

// The columns and rows of the shown grid that reach into the window and out from under the
// frozen bands: every one in the fit view of a board inside the window.
CellSpan shownColumns(const BoardLayout& shown);
CellSpan shownRows(const BoardLayout& shown);
