// The hint's outlines over the board and its text under it.
#include "shell/draw/hint_draw.h"

#include <string>

#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"
#include "screens/hint/hint.h"
#include "shell/draw/band_clip.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/rectangle.h"
#include "shell/draw/text_strip.h"
#include "shell/render/gl.h"

namespace {

// Outlines over the cells and clue slots; with the depth test off, as the cursor's are, since
// a 16-bit depth buffer cannot tell them from the squares under them.
constexpr float lineOutlineWidth = 3.0f;
constexpr float cellOutlineWidth = 2.0f;

// The line's clue slots and cells as one box, from the clue band's outer edge as shown to the
// grid's end; a row cut off under the frozen column band, a column under the frozen row band, as
// their cells.
void outlineLine(std::int32_t line, const BoardLayout& layout) {
    const float s = layout.cellSize;
    const bool row = line < gameState.height;
    clipTo(layout, !row, row);
    if (row) {
        const float left = rowBandShownLeft(layout);
        rectangle(GL_LINE_LOOP, left, layout.gridTop - line * s,
                  layout.gridLeft + gameState.width * s - left, s, 0.0f);
    } else {
        const float top = columnBandShownTop(layout);
        rectangle(GL_LINE_LOOP, layout.gridLeft + (line - gameState.height) * s, top, s,
                  top - (layout.gridTop - gameState.height * s), 0.0f);
    }
    unclip();
}

// The cells' outlines, cut off under both frozen bands.
void outlineCells(const std::vector<BoardCell>& cells, const BoardLayout& layout) {
    const float s = layout.cellSize;
    clipTo(layout, true, true);
    for (const BoardCell& cell : cells) {
        if (cell.column >= 0 && cell.column < gameState.width && cell.row >= 0 &&
            cell.row < gameState.height) {
            rectangle(GL_LINE_LOOP, layout.gridLeft + cell.column * s,
                      layout.gridTop - cell.row * s, s, s, 0.0f);
        }
    }
    unclip();
}

}  // namespace

void drawHintOutlines(const BoardLayout& layout) {
    const ShownHint& hint = gameState.hint;
    const bool outlined = hintHighlighted();
    const bool proposed = hint.proposed && hintTextShown();
    if (outlined || proposed) {
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
        glDisable(GL_DEPTH_TEST);
        if (proposed && hint.line >= 0) {
            glLineWidth(lineOutlineWidth);
            useColor(ScreenColor::HintLineTeal);
            outlineLine(hint.line, layout);
        }
        glLineWidth(cellOutlineWidth);
        if (proposed) {
            useColor(ScreenColor::HintGreen);
        } else {
            useColor(hint.correction ? ScreenColor::CorrectionRed : ScreenColor::HintGreen);
        }
        outlineCells(hint.cells, layout);
        glPopAttrib();
    }
}

void drawHintText() {
    if (hintTextShown()) {
        // Grey while the hint is still worked out: that text is not the answer yet.
        drawTextStrip(gameState.hint.message, bottomStripTop,
                      hintPending() ? ScreenColor::HintPendingGrey : ScreenColor::Black);
    }
}
