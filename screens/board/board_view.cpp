// The zoom and pan over the fit layout, the frozen clue bands, and the gestures that change them.
#include "screens/board/board_view.h"

#include <algorithm>
#include <cmath>

#include "puzzle/board_setup.h"
#include "screens/board/pixel_mapping.h"

namespace {

// The largest shown cell, in board-plane units: 72 pixels in a window 600 high.
constexpr float largestShownCell = 3.0f;

// One wheel notch, and one press of + or -, zoom by this much.
constexpr float zoomStep = 1.25f;

// Windows' virtual-key codes of the view keys.
constexpr std::uint32_t keyHome = 0x24;
constexpr std::uint32_t keyZero = '0';
constexpr std::uint32_t keyPad0 = 0x60;
constexpr std::uint32_t keyPadPlus = 0x6B;
constexpr std::uint32_t keyPadMinus = 0x6D;
constexpr std::uint32_t keyPlus = 0xBB;
constexpr std::uint32_t keyMinus = 0xBD;

bool isFitView(const BoardView& view) {
    return view.zoom == 1.0f && view.offsetX == 0.0f && view.offsetY == 0.0f;
}

// The fit box of the current window: the 800 x 600 window's, its edges kept at the same distance
// from the window's.
PlaneBox fitBox() {
    const PlaneBox shift = edgeShifts(gameState.window, gameState.cameraDepth);
    return PlaneBox{-fitHalfWidth + shift.left, fitHalfHeight + shift.top,
                    fitHalfWidth + shift.right, -fitHalfHeight + shift.bottom};
}

float gridRight(const BoardLayout& layout) {
    return layout.gridLeft + gameState.width * layout.cellSize;
}

float gridBottom(const BoardLayout& layout) {
    return layout.gridTop - gameState.height * layout.cellSize;
}

float smallestZoom() {
    return 1.0f;
}

float largestZoom() {
    const float cell = gameState.layout.cellSize;
    return cell > 0.0f ? std::max(1.0f, largestShownCell / cell) : 1.0f;
}

// Keeps the board on the screen: a board narrower than the fit box stays inside it, a wider one
// covers it; the same up and down.
BoardView keptOnScreen(BoardView view) {
    const BoardLayout& l = gameState.layout;
    const PlaneBox box = fitBox();
    const float z = view.zoom;
    const float fromLeft = box.left - l.boardLeft * z;
    const float fromRight = box.right - gridRight(l) * z;
    view.offsetX =
        std::clamp(view.offsetX, std::min(fromLeft, fromRight), std::max(fromLeft, fromRight));
    const float fromTop = box.top - l.boardTop * z;
    const float fromBottom = box.bottom - gridBottom(l) * z;
    view.offsetY =
        std::clamp(view.offsetY, std::min(fromTop, fromBottom), std::max(fromTop, fromBottom));
    return view;
}

BoardView openingView() {
    const BoardLayout& l = gameState.layout;
    const float slotPixels = l.cellSize * pixelsPerUnit(gameState.window, gameState.cameraDepth);
    // Boards at full size never zoom by themselves, whatever the window.
    if (l.cellSize >= fullCellSize || slotPixels <= 0.0f || slotPixels >= readableSlotPixels) {
        return BoardView{};
    }
    const PlaneBox box = fitBox();
    BoardView view;
    view.zoom = std::min(readableSlotPixels / slotPixels, largestZoom());
    view.offsetX = box.left - l.boardLeft * view.zoom;
    view.offsetY = box.top - l.boardTop * view.zoom;
    return keptOnScreen(view);
}

void choose(const BoardView& view) {
    gameState.view = keptOnScreen(view);
    gameState.view.chosen = true;
}

}  // namespace

BoardView currentView() {
    return gameState.view.chosen ? gameState.view : openingView();
}

BoardLayout shownLayout() {
    const BoardView view = currentView();
    BoardLayout shown = gameState.layout;
    if (isFitView(view)) {
        return shown;
    }
    const float z = view.zoom;
    shown.cellSize *= z;
    shown.areaGap *= z;
    shown.gridLeft = shown.gridLeft * z + view.offsetX;
    shown.gridTop = shown.gridTop * z + view.offsetY;
    const PlaneBox box = fitBox();
    shown.boardLeft = std::max(shown.boardLeft * z + view.offsetX, box.left);
    shown.boardTop = std::min(shown.boardTop * z + view.offsetY, box.top);
    return shown;
}

float gridVisibleLeft(const BoardLayout& shown) {
    // The same sum as the layout's, so that the fit view gives gridLeft to the last bit.
    return std::max(shown.gridLeft,
                    shown.rowClueSlots * shown.cellSize + shown.boardLeft + shown.areaGap);
}

float gridVisibleTop(const BoardLayout& shown) {
    return std::min(shown.gridTop,
                    shown.boardTop - shown.columnClueSlots * shown.cellSize - shown.areaGap);
}

void zoomAbout(BoardPoint point, float factor) {
    const BoardView view = currentView();
    const float zoom = std::clamp(view.zoom * factor, smallestZoom(), largestZoom());
    // The fit-layout point under `point` is shown there before and after.
    const float layoutX = (point.x - view.offsetX) / view.zoom;
    const float layoutY = (point.y - view.offsetY) / view.zoom;
    BoardView zoomed;
    zoomed.zoom = zoom;
    zoomed.offsetX = point.x - layoutX * zoom;
    zoomed.offsetY = point.y - layoutY * zoom;
    choose(zoomed);
}

void panBy(float dx, float dy) {
    BoardView view = currentView();
    view.offsetX += dx;
    view.offsetY += dy;
    choose(view);
}

void fitWholeBoard() {
    gameState.view = BoardView{};
    gameState.view.chosen = true;
}

void keepCellInView(BoardCell cell) {
    const BoardLayout shown = shownLayout();
    const float s = shown.cellSize;
    const PlaneBox box = fitBox();
    const int firstColumn = std::max(cell.column - 1, 0);
    const int lastColumn = std::min(cell.column + 1, gameState.width - 1);
    const int firstRow = std::max(cell.row - 1, 0);
    const int lastRow = std::min(cell.row + 1, gameState.height - 1);
    const float left = shown.gridLeft + firstColumn * s;
    const float right = shown.gridLeft + (lastColumn + 1) * s;
    const float top = shown.gridTop - firstRow * s;
    const float bottom = shown.gridTop - (lastRow + 1) * s;
    // A hair of slack: a fitted board's edge may stand a rounding step past the box's.
    const float slack = 1e-3f * s;
    float dx = 0.0f;
    float dy = 0.0f;
    if (left < gridVisibleLeft(shown) - slack) {
        dx = gridVisibleLeft(shown) - left;
    } else if (right > box.right + slack) {
        dx = box.right - right;
    }
    if (top > gridVisibleTop(shown) + slack) {
        dy = gridVisibleTop(shown) - top;
    } else if (bottom < box.bottom - slack) {
        dy = box.bottom - bottom;
    }
    if (dx != 0.0f || dy != 0.0f) {
        panBy(dx, dy);
    }
}

bool boardViewKey(std::uint32_t virtualKey) {
    switch (virtualKey) {
        case keyPlus:
        case keyPadPlus:
            zoomAbout(gameState.pointerAt, zoomStep);
            return true;
        case keyMinus:
        case keyPadMinus:
            zoomAbout(gameState.pointerAt, 1.0f / zoomStep);
            return true;
        case keyHome:
        case keyZero:
        case keyPad0:
            fitWholeBoard();
            return true;
        default:
            return false;
    }
}

void boardWheel(float x, float y, std::int32_t turn) {
    zoomAbout(BoardPoint{x, y}, std::pow(zoomStep, static_cast<float>(turn) / 120.0f));
}

void boardMiddlePress(float x, float y) {
    gameState.panActive = true;
    gameState.panFrom = BoardPoint{x, y};
}

void boardMiddleRelease() {
    gameState.panActive = false;
}

bool panWithPointer(float x, float y) {
    if (!gameState.panActive) {
        return false;
    }
    panBy(x - gameState.panFrom.x, y - gameState.panFrom.y);
    gameState.panFrom = BoardPoint{x, y};
    return true;
}

namespace {

// The lines first to last, kept among the `count` there are (empty when none is left).
CellSpan spanOfLines(float first, float last, std::int32_t count) {
    return CellSpan{
        static_cast<std::int32_t>(std::clamp(first, 0.0f, static_cast<float>(count))),
        static_cast<std::int32_t>(std::clamp(last, -1.0f, static_cast<float>(count - 1)))};
}

}  // namespace

CellSpan shownColumns(const BoardLayout& shown) {
    const PlaneBox window = visiblePlane(gameState.window, gameState.cameraDepth);
    const float s = shown.cellSize;
    if (s <= 0.0f) {
        return CellSpan{0, gameState.width - 1};
    }
    const float first = std::floor((gridVisibleLeft(shown) - shown.gridLeft) / s);
    const float last = std::ceil((window.right - shown.gridLeft) / s) - 1.0f;
    return spanOfLines(first, last, gameState.width);
}

CellSpan shownRows(const BoardLayout& shown) {
    const PlaneBox window = visiblePlane(gameState.window, gameState.cameraDepth);
    const float s = shown.cellSize;
    if (s <= 0.0f) {
        return CellSpan{0, gameState.height - 1};
    }
    const float first = std::floor((shown.gridTop - gridVisibleTop(shown)) / s);
    const float last = std::ceil((shown.gridTop - window.bottom) / s) - 1.0f;
    return spanOfLines(first, last, gameState.height);
}
