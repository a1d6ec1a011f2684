// Hit tests of the board plane against the layout.
#include "screens/board/board_area.h"

#include <algorithm>

#include "screens/board/board_overview.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"

namespace {

// The label's zone in board-plane units at the board's depth in the 800 x 600 window; it keeps
// to the window's top-left corner.
constexpr float labelZoneRight = -13.2f;
constexpr float labelZoneBottom = 10.8f;

// Keeps a cell index inside the grid: a point a hair inside the far border can round
// onto it in single precision.
int clampIndex(float quotient, int count) {
    return std::min(static_cast<int>(quotient), count - 1);
}

}  // namespace

bool insideGrid(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    const float s = layout.cellSize;
    return gridVisibleLeft(layout) < point.x && point.x < layout.gridLeft + gameState.width * s &&
           layout.gridTop - gameState.height * s < point.y && point.y < gridVisibleTop(layout) &&
           !inOverview(point);
}

BoardCell cellUnder(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    const float s = layout.cellSize;
    return BoardCell{clampIndex((point.x - layout.gridLeft) / s, gameState.width),
                     clampIndex((layout.gridTop - point.y) / s, gameState.height)};
}

bool inMenuLabelZone(BoardPoint point) {
    const PlaneBox shift = edgeShifts(gameState.window, gameState.cameraDepth);
    return point.x < labelZoneRight + shift.left && point.y > labelZoneBottom + shift.top;
}

CellRectangle rectangleBetween(BoardCell one, BoardCell other) {
    return CellRectangle{
        BoardCell{std::min(one.column, other.column), std::min(one.row, other.row)},
        BoardCell{std::max(one.column, other.column), std::max(one.row, other.row)}};
}

Cell& boardCell(BoardCell cell) {
    return gameState.board[static_cast<std::size_t>(cell.row) * gameState.width + cell.column];
}
