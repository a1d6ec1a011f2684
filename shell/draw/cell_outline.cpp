// Pale and blue filled cells get a dark edge, so they stand apart from blank cells and the lines.
#include "shell/draw/cell_outline.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/board/board_view.h"
#include "shell/draw/cell_picture.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"

namespace {

// A colour within this of another on every channel reads as the same at a glance.
constexpr int blendDistance = 40;

constexpr Rgb unknownGrey{238, 238, 238};
constexpr Rgb lineBlue{0, 0, 255};

constexpr FloatColor outlineGrey{0.25f, 0.25f, 0.25f};

// The outline's inset from the cell's edge, as a part of the cell: clear of the grid's lines.
constexpr float inset = 0.1f;

bool looksAlike(const Rgb& a, const Rgb& b) {
    return std::abs(a.red - b.red) <= blendDistance &&
           std::abs(a.green - b.green) <= blendDistance &&
           std::abs(a.blue - b.blue) <= blendDistance;
}

}  // namespace

bool colourBlendsWithBoard(std::int32_t index) {
    const Palette& palette = gameState.palette;
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) {
        return false;
    }
    const Rgb rgb = paletteRgb(palette[static_cast<std::size_t>(index)]);
    return looksAlike(rgb, unknownGrey) || looksAlike(rgb, lineBlue);
}

void drawBlendingCellOutlines(const BoardLayout& shown, float cellPixels) {
    if (!gameState.helpers.aids || cellPixels < smallestSquareCellPixels) {
        return;
    }
    const float s = shown.cellSize;
    const float visibleLeft = gridVisibleLeft(shown);
    const float visibleTop = gridVisibleTop(shown);
    const CellSpan rows = shownRows(shown);
    const CellSpan columns = shownColumns(shown);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    useColor(outlineGrey);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const Cell& cell =
                gameState.board[static_cast<std::size_t>(row) * gameState.width + column];
            const bool painted = cell.selected == 1 || cell.state == CellState::Filled;
            const std::int32_t color = cell.selected == 1 ? gameState.currentColor : cell.color;
            if (!painted || !colourBlendsWithBoard(color)) {
                continue;
            }
            // Cut where a frozen clue band covers the cell.
            const float left = std::max(shown.gridLeft + (column + inset) * s, visibleLeft);
            const float top = std::min(shown.gridTop - (row + inset) * s, visibleTop);
            const float right = shown.gridLeft + (column + 1 - inset) * s;
            const float bottom = shown.gridTop - (row + 1 - inset) * s;
            if (right <= left || top <= bottom) {
                continue;
            }
            glBegin(GL_LINE_LOOP);
            glVertex3f(left, top, 0.0f);
            glVertex3f(right, top, 0.0f);
            glVertex3f(right, bottom, 0.0f);
            glVertex3f(left, bottom, 0.0f);
            glEnd();
        }
    }
    glPopAttrib();
}
