// The pointed row and column, tinted over the cells and the clue slots.
#include "shell/draw/line_highlight.h"

#include <algorithm>

#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "screens/board/line_highlight.h"
#include "shell/render/gl.h"

namespace {

// A pale blue laid over what is drawn: lightly over the cells, so every cell state still shows,
// more over the clue slots.
constexpr float tintRed = 0.2f;
constexpr float tintGreen = 0.5f;
constexpr float tintBlue = 1.0f;
constexpr float cellTint = 0.12f;
constexpr float slotTint = 0.3f;

// An axis-aligned rectangle of the board plane, left < right and bottom < top when not empty.
struct PlaneRect {
    float left;
    float top;
    float right;
    float bottom;
};

// The rectangle cut to the part below `top` and right of `left`, where the frozen bands do not
// cover it.
PlaneRect cutTo(PlaneRect r, float left, float top) {
    r.left = std::max(r.left, left);
    r.top = std::min(r.top, top);
    return r;
}

void tint(const PlaneRect& r, float amount) {
    if (r.right <= r.left || r.top <= r.bottom) {
        return;
    }
    glColor4f(tintRed, tintGreen, tintBlue, amount);
    glBegin(GL_QUADS);
    glVertex3f(r.left, r.top, 0.0f);
    glVertex3f(r.right, r.top, 0.0f);
    glVertex3f(r.right, r.bottom, 0.0f);
    glVertex3f(r.left, r.bottom, 0.0f);
    glEnd();
}

}  // namespace

void drawLineHighlight(const BoardLayout& shown) {
    BoardCell cell{};
    if (!highlightedCell(cell)) {
        return;
    }
    const float s = shown.cellSize;
    const float visibleLeft = gridVisibleLeft(shown);
    const float visibleTop = gridVisibleTop(shown);
    const float gridRight = shown.gridLeft + gameState.width * s;
    const float gridBottom = shown.gridTop - gameState.height * s;
    const float rowTop = shown.gridTop - cell.row * s;
    const float columnLeft = shown.gridLeft + cell.column * s;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Across the grid, the row and then the column apart from their shared cell.
    const PlaneRect row =
        cutTo({shown.gridLeft, rowTop, gridRight, rowTop - s}, visibleLeft, visibleTop);
    tint(row, cellTint);
    tint(cutTo({columnLeft, shown.gridTop, columnLeft + s, rowTop}, visibleLeft, visibleTop),
         cellTint);
    tint(cutTo({columnLeft, rowTop - s, columnLeft + s, gridBottom}, visibleLeft, visibleTop),
         cellTint);
    // The row's slots in the band at the left, the column's in the band at the top.
    const float rowBandRight = shown.boardLeft + shown.rowClueSlots * shown.rowSlotWidth;
    tint(cutTo({shown.boardLeft, rowTop, rowBandRight, rowTop - s}, rowBandShownLeft(shown),
               visibleTop),
         slotTint);
    const float columnBandBottom = shown.boardTop - shown.columnClueSlots * shown.columnSlotHeight;
    tint(cutTo({columnLeft, shown.boardTop, columnLeft + s, columnBandBottom}, visibleLeft,
               columnBandShownTop(shown)),
         slotTint);
    glPopAttrib();
}
