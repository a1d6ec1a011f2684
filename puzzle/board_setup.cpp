// The default board, the blank cells of a new board, and the layout that centres it.
#include "puzzle/board_setup.h"

#include <algorithm>

#include "puzzle/game_state.h"

// The gap counts once per axis, and the 1.0f in the minimum keeps small boards from growing. With
// 40 columns, the half width is 20.075, so a box half width of 16 gives about 0.8.
float fitScale(std::int32_t columns, std::int32_t rows, float halfWidth, float halfHeight) {
    const float boardHalfWidth = (columns * fullCellSize + fullAreaGap) * 0.5f;
    const float boardHalfHeight = (rows * fullCellSize + fullAreaGap) * 0.5f;
    return std::min({1.0f, halfWidth / boardHalfWidth, halfHeight / boardHalfHeight});
}

void setupDefaultBoard() {
    BoardLayout& layout = gameState.layout;
    // The slots, height and width are set before the two calls below, which read them.
    layout.columnClueSlots = 3;
    layout.rowClueSlots = 3;
    gameState.cameraDepth = -30.0f;
    gameState.textDepth = -20.0f;
    gameState.height = 10;
    gameState.width = 26;
    resetBoardCells();
    computeLayout();
}

void resetBoardCells() {
    const GameState& g = gameState;
    // Widened before multiplying, so a large board cannot overflow 32 bits; a product of zero or
    // less empties the grid.
    const long long count = static_cast<long long>(g.width) * g.height;
    gameState.board.assign(count > 0 ? static_cast<std::size_t>(count) : 0,
                           Cell{CellState::Unknown, 0, 0});
    ++gameState.cellChanges;
}

void computeLayout() {
    BoardLayout& layout = gameState.layout;
    const float scale =
        fitScale(gameState.width + layout.rowClueSlots, gameState.height + layout.columnClueSlots,
                 fitHalfWidth, fitHalfHeight);
    layout.cellSize = fullCellSize * scale;
    layout.rowSlotWidth = layout.cellSize;
    layout.columnSlotHeight = layout.cellSize;
    layout.areaGap = fullAreaGap * scale;
    const float s = layout.cellSize;
    // y grows upwards and the board is centred on the origin. For 26 x 10 with 3 slots each way,
    // boardTop is 6.575, gridTop 3.425 and the grid's bottom -6.575.
    layout.boardTop = ((gameState.height + layout.columnClueSlots) * s + layout.areaGap) * 0.5f;
    layout.gridTop = layout.boardTop - layout.columnClueSlots * s - layout.areaGap;
    layout.boardLeft = ((gameState.width + layout.rowClueSlots) * s + layout.areaGap) * -0.5f;
    layout.gridLeft = layout.rowClueSlots * s + layout.boardLeft + layout.areaGap;
    // Zoom and offsets are relative to the fit layout, so old ones would misplace the new one.
    gameState.view = BoardView{};
}
