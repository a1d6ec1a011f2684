// The hint's outlines over the board and its text under it.
#include "shell/draw/hint_draw.h"

#include <string>

#include "puzzle/game_state.h"
#include "screens/hint.h"
#include "screens/pixel_mapping.h"
#include "shell/draw/band_clip.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/rectangle.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// Outlines over the cells and clue slots; with the depth test off, as the cursor's are, since
// a 16-bit depth buffer cannot tell them from the squares under them.
constexpr float lineOutlineWidth = 3.0f;
constexpr float cellOutlineWidth = 2.0f;

// The text's left end and baseline on the text plane of the 800 x 600 window, kept to the
// bottom-left corner at any size, at a size that fits some 60 letters across.
constexpr float textLeft = -10.5f;
constexpr float textBottom = -7.6f;
constexpr float textScale = 0.55f;
// The strip under the text, in the font's units: past its ends and above it by the margin, and
// below its position by the baseline's 0.8 and the descenders.
constexpr float stripMargin = 0.2f;
constexpr float stripBottom = 1.1f;

// The line's clue slots and cells as one box, from the clue band's outer edge to the grid's end;
// a row cut off under the frozen column band, a column under the frozen row band, as their cells.
void outlineLine(std::int32_t line, const BoardLayout& layout) {
    const float s = layout.cellSize;
    const bool row = line < gameState.height;
    clipTo(layout, !row, row);
    if (row) {
        const float left = layout.boardLeft;
        rectangle(GL_LINE_LOOP, left, layout.gridTop - line * s,
                  layout.gridLeft + gameState.width * s - left, s, 0.0f);
    } else {
        const float top = layout.boardTop;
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

// The text on a pale strip of its own, so it reads over a large board as over the background.
void drawHintText() {
    const std::string& text = gameState.hint.message;
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    const PlaneBox shift = edgeShifts(gameState.window, gameState.textDepth);
    glTranslatef(textLeft + shift.left, textBottom + shift.bottom, gameState.textDepth);
    glScalef(textScale, textScale, textScale);
    useColor(ScreenColor::HintStrip);
    glBegin(GL_QUADS);
    glVertex3f(-stripMargin, stripMargin, 0.0f);
    glVertex3f(textWidth(text.c_str()) + stripMargin, stripMargin, 0.0f);
    glVertex3f(textWidth(text.c_str()) + stripMargin, -stripBottom, 0.0f);
    glVertex3f(-stripMargin, -stripBottom, 0.0f);
    glEnd();
    // Grey while the hint is still worked out: that text is not the answer yet.
    useColor(hintPending() ? ScreenColor::HintPendingGrey : ScreenColor::Black);
    drawText("%s", text.c_str());
    glPopMatrix();
}

}  // namespace

void drawHint(const BoardLayout& layout) {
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
    if (hintTextShown()) {
        drawHintText();
    }
}
