// The zoom and pan over the fit layout, the frozen clue bands, and the gestures that change them.
#include "screens/board/board_view.h"

#include <algorithm>
#include <cmath>

#include "puzzle/board_setup.h"
#include "screens/board/board_overview.h"
#include "screens/board/pixel_mapping.h"

namespace {

// The largest shown cell, in board-plane units: 72 pixels in a window 600 high.
constexpr float largestShownCell = 3.0f;

// One wheel notch, and one press of + or -, zoom by this much.
constexpr float zoomStep = 1.25f;

// Across its band a zoomed slot grows to at most twice the readable size (29 pixels, where the
// digits stand some 20 pixels tall: larger ones only take the grid's room), and no more than
// keeps its whole band within this part of the fit box, unless that would make it unreadable.
// A frozen band takes no more of the box than that either: a longer one shows the slots nearest
// the grid. 38 %: with the gap beside it, a band leaves the grid more than 60 % of the box.
constexpr float largestReadableSlots = 2.0f;
constexpr float largestBandPart = 0.38f;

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

float pixelsPerBoardUnit() {
    return pixelsPerUnit(gameState.window, gameState.cameraDepth);
}

// gameState.layout, made for the 800 x 600 window's fit box, scaled about the plane's origin
// (the window's middle, where every fit box is centred) by as much more as the current window's
// fit box takes, never past full size. Exactly gameState.layout in the 800 x 600 window.
BoardLayout fitLayout() {
    const BoardLayout& l = gameState.layout;
    const PlaneBox box = fitBox();
    const std::int32_t columns = gameState.width + l.rowClueSlots;
    const std::int32_t rows = gameState.height + l.columnClueSlots;
    const float standard = fitScale(columns, rows, fitHalfWidth, fitHalfHeight);
    const float window =
        fitScale(columns, rows, (box.right - box.left) * 0.5f, (box.top - box.bottom) * 0.5f);
    const float f = standard > 0.0f ? window / standard : 1.0f;
    BoardLayout fit = l;
    fit.cellSize = l.cellSize * f;
    fit.rowSlotWidth = fit.cellSize;
    fit.columnSlotHeight = fit.cellSize;
    fit.areaGap = l.areaGap * f;
    fit.boardLeft = l.boardLeft * f;
    fit.boardTop = l.boardTop * f;
    // The same sums as computeLayout's, so that the bands meet the grid to the last bit.
    const float s = fit.cellSize;
    fit.gridLeft = fit.rowClueSlots * s + fit.boardLeft + fit.areaGap;
    fit.gridTop = fit.boardTop - fit.columnClueSlots * s - fit.areaGap;
    return fit;
}

float gridWidth(const BoardLayout& layout) {
    return gameState.width * layout.cellSize;
}

float gridHeight(const BoardLayout& layout) {
    return gameState.height * layout.cellSize;
}

// The readable slot, in board-plane units.
float readableSlot() {
    return readableSlotPixels / pixelsPerBoardUnit();
}

// A zoomed band's slot across it: the cell's size up to a readable one, which may take up to
// largestBandPart of `span` (the fit box's width or height) for the band's `slots`; never smaller
// than the fit view's slot, so that zooming in never shrinks a band.
float slotAcross(float cell, float fitCell, std::int32_t slots, float span) {
    const float readable = readableSlot();
    const float share = largestBandPart * span / static_cast<float>(std::max(slots, 1));
    const float readableMost = std::clamp(share, readable, largestReadableSlots * readable);
    return std::min(cell, std::max(fitCell, readableMost));
}

// The layout at `zoom` over the fit layout, before the view's offset moves it: the fit layout
// scaled about the plane's origin, the slots across the bands as slotAcross makes them, the bands
// beside the grid, not yet frozen.
BoardLayout zoomedLayout(const BoardLayout& fit, float zoom) {
    const PlaneBox box = fitBox();
    BoardLayout zoomed = fit;
    zoomed.cellSize = fit.cellSize * zoom;
    zoomed.rowSlotWidth =
        slotAcross(zoomed.cellSize, fit.cellSize, fit.rowClueSlots, box.right - box.left);
    zoomed.columnSlotHeight =
        slotAcross(zoomed.cellSize, fit.cellSize, fit.columnClueSlots, box.top - box.bottom);
    // The gap keeps its part of the cell, up to its part of the largest readable slot.
    const float readableMost = largestReadableSlots * readableSlot();
    zoomed.areaGap = fit.cellSize > 0.0f
                         ? fit.areaGap / fit.cellSize *
                               std::min(zoomed.cellSize, std::max(fit.cellSize, readableMost))
                         : fit.areaGap;
    zoomed.gridLeft = fit.gridLeft * zoom;
    zoomed.gridTop = fit.gridTop * zoom;
    zoomed.boardLeft = zoomed.gridLeft - zoomed.areaGap - zoomed.rowClueSlots * zoomed.rowSlotWidth;
    zoomed.boardTop =
        zoomed.gridTop + zoomed.areaGap + zoomed.columnClueSlots * zoomed.columnSlotHeight;
    return zoomed;
}

float boardWidth(const BoardLayout& layout) {
    return layout.gridLeft + gridWidth(layout) - layout.boardLeft;
}

float boardHeight(const BoardLayout& layout) {
    return layout.boardTop - (layout.gridTop - gridHeight(layout));
}

// Whether the board at this layout's size is wider or taller than the fit box (a rounding step
// aside): then some of it is always out of view, and the overview shows.
bool outgrowsFitBox(const BoardLayout& layout) {
    const PlaneBox box = fitBox();
    const float width = box.right - box.left;
    const float height = box.top - box.bottom;
    constexpr float slack = 1e-4f;
    return boardWidth(layout) > width * (1.0f + slack) ||
           boardHeight(layout) > height * (1.0f + slack);
}

float smallestZoom() {
    return 1.0f;
}

float largestZoom() {
    const float cell = fitLayout().cellSize;
    return cell > 0.0f ? std::max(1.0f, largestShownCell / cell) : 1.0f;
}

// The offset range of one direction: the board's edges at `low` and `high` (at offset 0) may
// leave at most `lowRoom` and `highRoom` of the fit box's `boxLow`..`boxHigh` bare beside them.
float keptInRange(float offset, float low, float high, float boxLow, float boxHigh, float lowRoom,
                  float highRoom) {
    const float least = boxHigh - highRoom - high;
    const float most = boxLow + lowRoom - low;
    return least <= most ? std::clamp(offset, least, most) : 0.5f * (least + most);
}

// Keeps the board on the screen: at most as much of the fit box is left bare beside it as the
// fit view leaves on that side, so that a board that outgrows the box covers it; while the
// overview shows, the board may also move its right and bottom edges out from under it. Zooming
// in about a point of the board never moves that point: the board grows past every edge.
BoardView keptOnScreen(BoardView view) {
    const BoardLayout fit = fitLayout();
    const BoardLayout zoomed = zoomedLayout(fit, view.zoom);
    const PlaneBox box = fitBox();
    const float marginX = std::max(0.0f, 0.5f * (box.right - box.left - boardWidth(fit)));
    const float marginY = std::max(0.0f, 0.5f * (box.top - box.bottom - boardHeight(fit)));
    float roomRight = marginX;
    float roomBottom = marginY;
    if (outgrowsFitBox(zoomed)) {
        const PlaneBox overview = overviewPlace().frame;
        roomRight = std::max(marginX, overview.right - overview.left);
        roomBottom = std::max(marginY, overview.top - overview.bottom);
    }
    view.offsetX = keptInRange(view.offsetX, zoomed.boardLeft, zoomed.gridLeft + gridWidth(zoomed),
                               box.left, box.right, marginX, roomRight);
    // Downwards the plane's y falls: the same range with the signs turned.
    view.offsetY =
        -keptInRange(-view.offsetY, -zoomed.boardTop, -(zoomed.gridTop - gridHeight(zoomed)),
                     -box.top, -box.bottom, marginY, roomBottom);
    return view;
}

// The length of the whole slots of edge `slot` that fit in `length`, at least one.
float wholeSlots(float length, float slot) {
    // A hair over, for a length that holds them exactly but for rounding.
    constexpr float hair = 1e-4f;
    return slot > 0.0f ? std::max(std::floor(length / slot + hair), 1.0f) * slot : length;
}

// How long a band of `slots` slots of edge `slot` stands frozen: the whole band, or the whole
// slots nearest the grid that fit its part of the fit box's `span`.
float frozenBand(std::int32_t slots, float slot, float span) {
    return std::min(slots * slot, wholeSlots(largestBandPart * span, slot));
}

BoardView openingView() {
    const BoardLayout fit = fitLayout();
    const float slotPixels = fit.cellSize * pixelsPerBoardUnit();
    // Boards at full size never zoom by themselves, whatever the window.
    if (gameState.layout.cellSize >= fullCellSize || slotPixels <= 0.0f ||
        slotPixels >= readableSlotPixels) {
        return BoardView{};
    }
    const PlaneBox box = fitBox();
    BoardView view;
    view.zoom = std::min(readableSlotPixels / slotPixels, largestZoom());
    // The grid's top-left corner beside the bands as they stand frozen: the board's own corner
    // at the box's, unless a band is longer than it may stand.
    const BoardLayout zoomed = zoomedLayout(fit, view.zoom);
    const float rowBand =
        frozenBand(zoomed.rowClueSlots, zoomed.rowSlotWidth, box.right - box.left);
    const float columnBand =
        frozenBand(zoomed.columnClueSlots, zoomed.columnSlotHeight, box.top - box.bottom);
    view.offsetX = box.left + rowBand + zoomed.areaGap - zoomed.gridLeft;
    view.offsetY = box.top - columnBand - zoomed.areaGap - zoomed.gridTop;
    return keptOnScreen(view);
}

void choose(const BoardView& view) {
    gameState.view = keptOnScreen(view);
    gameState.view.chosen = true;
}

// The layout the view shows: the fit layout, or the zoomed one moved by the view's offset with the
// bands frozen at the fit box's left and top edges. A frozen band ends where it would if it
// started at the box's edge, or after the whole slots that fit its part of the box if that is
// less, its outer slots then past the box's edge.
BoardLayout layoutOf(const BoardView& view) {
    const BoardLayout fit = fitLayout();
    if (isFitView(view)) {
        return fit;
    }
    BoardLayout shown = zoomedLayout(fit, view.zoom);
    shown.gridLeft += view.offsetX;
    shown.gridTop += view.offsetY;
    const PlaneBox box = fitBox();
    const float rowBand = shown.rowClueSlots * shown.rowSlotWidth;
    const float rowBandFrozen =
        frozenBand(shown.rowClueSlots, shown.rowSlotWidth, box.right - box.left);
    shown.boardLeft =
        std::max(shown.boardLeft + view.offsetX + rowBand, box.left + rowBandFrozen) - rowBand;
    const float columnBand = shown.columnClueSlots * shown.columnSlotHeight;
    const float columnBandFrozen =
        frozenBand(shown.columnClueSlots, shown.columnSlotHeight, box.top - box.bottom);
    shown.boardTop =
        std::min(shown.boardTop + view.offsetY - columnBand, box.top - columnBandFrozen) +
        columnBand;
    return shown;
}

// Where the frozen bands or the overview cover the fit layout's point `layoutPoint`, the view
// moved the least that brings the whole cell under it out from under them; else the view.
BoardView uncovering(BoardView view, BoardPoint layoutPoint) {
    const BoardPoint point{layoutPoint.x * view.zoom + view.offsetX,
                           layoutPoint.y * view.zoom + view.offsetY};
    const BoardLayout shown = layoutOf(view);
    const float s = shown.cellSize;
    if (s <= 0.0f) {
        return view;
    }
    const float cellLeft = shown.gridLeft + std::floor((point.x - shown.gridLeft) / s) * s;
    const float cellTop = shown.gridTop - std::floor((shown.gridTop - point.y) / s) * s;
    const float slack = 1e-4f * s;
    if (point.x < gridVisibleLeft(shown) - slack) {
        view.offsetX += gridVisibleLeft(shown) - cellLeft;
    }
    if (point.y > gridVisibleTop(shown) + slack) {
        view.offsetY += gridVisibleTop(shown) - cellTop;
    }
    const PlaneBox overview = overviewPlace().frame;
    const bool underOverview = overview.left < point.x && point.x < overview.right &&
                               overview.bottom < point.y && point.y < overview.top;
    if (underOverview && outgrowsFitBox(zoomedLayout(fitLayout(), view.zoom))) {
        // Up above it, or left of it, whichever is the shorter way.
        const float up = overview.top - (cellTop - s);
        const float left = (cellLeft + s) - overview.left;
        if (up <= left) {
            view.offsetY += up;
        } else {
            view.offsetX -= left;
        }
    }
    return view;
}

// The point a zoom about `point` keeps still: the point itself, but for one over a frozen band or
// beside the grid's left or top edge, the corner of the first whole cell past the band or edge,
// so that the cells along it stay beside it.
BoardPoint zoomCentre(BoardPoint point, const BoardLayout& shown) {
    const float s = shown.cellSize;
    if (s <= 0.0f) {
        return point;
    }
    constexpr float slack = 1e-3f;
    if (point.x < gridVisibleLeft(shown)) {
        point.x =
            shown.gridLeft + std::ceil((gridVisibleLeft(shown) - shown.gridLeft) / s - slack) * s;
    }
    if (point.y > gridVisibleTop(shown)) {
        point.y =
            shown.gridTop - std::ceil((shown.gridTop - gridVisibleTop(shown)) / s - slack) * s;
    }
    return point;
}

// Whether the point lies on the grid, its left and top edges included.
bool onGrid(BoardPoint point, const BoardLayout& shown) {
    return shown.gridLeft <= point.x && point.x < shown.gridLeft + gridWidth(shown) &&
           shown.gridTop - gridHeight(shown) < point.y && point.y <= shown.gridTop;
}

}  // namespace

PlaneBox fitBox() {
    const PlaneBox shift = edgeShifts(gameState.window, gameState.cameraDepth);
    return PlaneBox{-fitHalfWidth + shift.left, fitHalfHeight + shift.top,
                    fitHalfWidth + shift.right, -fitHalfHeight + shift.bottom};
}

BoardView currentView() {
    return gameState.view.chosen ? gameState.view : openingView();
}

BoardLayout shownLayout() {
    return layoutOf(currentView());
}

bool viewOutgrowsFitBox() {
    return outgrowsFitBox(zoomedLayout(fitLayout(), currentView().zoom));
}

bool fitViewHidesClueNumbers() {
    if (!isFitView(currentView())) {
        return false;
    }
    if (fitLayout().cellSize * pixelsPerBoardUnit() >= readableSlotPixels) {
        return false;
    }
    return std::any_of(gameState.clueTable.begin(), gameState.clueTable.end(),
                       [](const ClueList& line) {
                           return std::any_of(line.begin(), line.end(),
                                              [](const Clue& clue) { return clue.length > 0; });
                       });
}

float rowBandShownLeft(const BoardLayout& shown) {
    return std::max(shown.boardLeft, fitBox().left);
}

float columnBandShownTop(const BoardLayout& shown) {
    return std::min(shown.boardTop, fitBox().top);
}

float gridVisibleLeft(const BoardLayout& shown) {
    // The same sum as the layout's, so that the fit view gives gridLeft to the last bit.
    return std::max(shown.gridLeft,
                    shown.rowClueSlots * shown.rowSlotWidth + shown.boardLeft + shown.areaGap);
}

float gridVisibleTop(const BoardLayout& shown) {
    return std::min(shown.gridTop, shown.boardTop - shown.columnClueSlots * shown.columnSlotHeight -
                                       shown.areaGap);
}

void zoomAbout(BoardPoint pointed, float factor) {
    const BoardView view = currentView();
    const BoardLayout shown = layoutOf(view);
    const BoardPoint point = zoomCentre(pointed, shown);
    const bool onTheGrid = onGrid(point, shown) && !inOverview(pointed);
    const float zoom = std::clamp(view.zoom * factor, smallestZoom(), largestZoom());
    // The fit-layout point under `point` is shown there before and after.
    const float layoutX = (point.x - view.offsetX) / view.zoom;
    const float layoutY = (point.y - view.offsetY) / view.zoom;
    BoardView zoomed;
    zoomed.zoom = zoom;
    zoomed.offsetX = point.x - layoutX * zoom;
    zoomed.offsetY = point.y - layoutY * zoom;
    zoomed = keptOnScreen(zoomed);
    // A cell pointed at stays in sight: a band grown over it, or the overview come up over it,
    // moves it aside instead.
    choose(onTheGrid ? uncovering(zoomed, BoardPoint{layoutX, layoutY}) : zoomed);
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
    // Cells the overview covers come up above it.
    const PlaneBox overview = overviewPlace().frame;
    if (overviewShown() && right + dx > overview.left + slack &&
        bottom + dy < overview.top - slack) {
        dy = overview.top - bottom;
    }
    if (dx != 0.0f || dy != 0.0f) {
        panBy(dx, dy);
    }
}

void keepHintInView() {
    const ShownHint& hint = gameState.hint;
    if (!hint.cells.empty()) {
        keepCellInView(hint.cells.front());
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
