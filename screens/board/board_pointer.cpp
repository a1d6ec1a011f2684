// The board's six pointer handlers and the rules they apply to the cells.
#include "screens/board/board_pointer.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "puzzle/game_state.h"
#include "screens/board/board_area.h"
#include "screens/board/board_edits.h"
#include "screens/board/board_overview.h"
#include "screens/board/board_view.h"
#include "screens/board/one_line_drag.h"

namespace {

// Makes the colour of the clue `slot` places before the last one of a line current, when
// the line has that many clues; a line the table does not hold has none.
void pickClueColor(int line, int slot) {
    if (line < 0 || static_cast<std::size_t>(line) >= gameState.clueTable.size()) {
        return;
    }
    const ClueList& clues = gameState.clueTable[static_cast<std::size_t>(line)];
    if (slot < 0 || static_cast<std::size_t>(slot) >= clues.size()) {
        return;
    }
    gameState.currentColor = std::prev(clues.end(), slot + 1)->color;
}

// The rows' clue band beside the rows the grid shows uncovered.
bool inRowClueArea(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    return rowBandShownLeft(layout) < point.x &&
           point.x < gridVisibleLeft(layout) - layout.areaGap &&
           layout.gridTop - gameState.height * layout.cellSize < point.y &&
           point.y < gridVisibleTop(layout);
}

// The column-clue band together with the gap strip beneath it, over the uncovered columns.
bool inColumnClueArea(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    return gridVisibleLeft(layout) < point.x &&
           point.x < layout.gridLeft + gameState.width * layout.cellSize &&
           gridVisibleTop(layout) - layout.areaGap < point.y &&
           point.y < columnBandShownTop(layout);
}

// Slots count from the one next to the grid (0) outwards, from the band's grid-side edge, each as
// wide across the band as the view shows it; the row and column are those of the grid cells
// beside the slot.
void pickRowClue(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    const float s = layout.rowSlotWidth;
    const int slot =
        -static_cast<int>(std::trunc((point.x - gridVisibleLeft(layout) + layout.areaGap) / s));
    pickClueColor(cellUnder(point).row, slot);
}

void pickColumnClue(BoardPoint point) {
    const BoardLayout layout = shownLayout();
    const float s = layout.columnSlotHeight;
    const int column = cellUnder(point).column;
    const int slot =
        -static_cast<int>(std::trunc((gridVisibleTop(layout) + layout.areaGap - point.y) / s));
    pickClueColor(gameState.height + column, slot);
}

}  // namespace

void boardPointerMove(float x, float y) {
    const BoardPoint point{x, y};
    gameState.pointerAt = point;
    gameState.pointerSeen = true;
    gameState.menuLabelHover = inMenuLabelZone(point);
    if (panWithPointer(x, y)) {
        return;
    }
    // The pointer takes over from the keyboard: its cursor and rectangle go.
    gameState.cursorShown = false;
    if (gameState.keyRectangle) {
        gameState.keyRectangle = false;
        clearSelection();
    }
    // A left press on the overview drags the view along.
    if (gameState.leftPressSeen && !gameState.leftDragActive && inOverview(gameState.leftPress)) {
        viewFromOverview(point);
        return;
    }
    if (gameState.rightPressSeen && !gameState.leftDragActive && insideGrid(gameState.rightPress) &&
        insideGrid(point)) {
        dragLineEnd(gameState.rightPressCell, cellUnder(point));  // settles its line
    }
    if (!gameState.leftDragActive || !insideGrid(gameState.leftPress) || !insideGrid(point)) {
        return;
    }
    selectRectangle(rectangleBetween(gameState.leftPressCell,
                                     dragLineEnd(gameState.leftPressCell, cellUnder(point))));
}

void boardPointerLeft() {
    gameState.pointerSeen = false;
}

void boardLeftPress(float x, float y) {
    const BoardPoint point{x, y};
    gameState.leftPress = point;
    gameState.leftPressSeen = true;
    startDragLine();
    if (inOverview(point)) {
        viewFromOverview(point);
    } else if (insideGrid(point)) {
        gameState.leftPressCell = cellUnder(point);
        gameState.leftDragActive = true;
    } else if (inRowClueArea(point)) {
        pickRowClue(point);
    } else if (inColumnClueArea(point)) {
        pickColumnClue(point);
    }
    if (inMenuLabelZone(point)) {
        gameState.mode = AppMode::Menu;
        // Its release arrives in the menu; nothing of this press is left to release.
        gameState.leftPressSeen = false;
    }
}

void boardLeftRelease(float x, float y) {
    const BoardPoint point{x, y};
    gameState.leftDragActive = false;
    if (gameState.leftPressSeen && insideGrid(gameState.leftPress) && insideGrid(point)) {
        paintOrClear(rectangleBetween(gameState.leftPressCell,
                                      dragLineEnd(gameState.leftPressCell, cellUnder(point))));
    }
    gameState.leftPressSeen = false;
    clearSelection();
}

void boardRightPress(float x, float y) {
    const BoardPoint point{x, y};
    gameState.rightPress = point;
    gameState.rightPressSeen = true;
    startDragLine();
    if (insideGrid(point)) {
        gameState.rightPressCell = cellUnder(point);
    }
}

void boardRightRelease(float x, float y) {
    const BoardPoint point{x, y};
    if (gameState.rightPressSeen && insideGrid(gameState.rightPress) && insideGrid(point)) {
        markOrUnmark(rectangleBetween(gameState.rightPressCell,
                                      dragLineEnd(gameState.rightPressCell, cellUnder(point))));
    }
    gameState.rightPressSeen = false;
    clearSelection();
}
