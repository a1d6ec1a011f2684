// The wrong marks' crosses: a white edge under a red line, so they read on every colour.
#include "shell/draw/wrong_marks.h"

#include <algorithm>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "screens/hint/mark_check.h"
#include "shell/draw/band_clip.h"
#include "shell/draw/cell_picture.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"

namespace {

// The cross's arms end this part of the cell in from its corners.
constexpr float crossInset = 0.2f;

// The red line, an eighth of the cell wide (2 pixels at the least), and the white edge a pixel
// wider on each side.
constexpr float crossWidthPart = 0.125f;
constexpr float thinnestCross = 2.0f;
constexpr float edgePixels = 2.0f;

constexpr FloatColor edgeWhite{1.0f, 1.0f, 1.0f};

bool inSpan(std::int32_t index, CellSpan span) {
    return span.first <= index && index <= span.last;
}

// Both arms of every cell's cross into one GL_LINES batch.
void crosses(const std::vector<BoardCell>& cells, const BoardLayout& shown, float edge) {
    const float s = shown.cellSize;
    const float inset = crossInset * edge;
    glBegin(GL_LINES);
    for (const BoardCell& cell : cells) {
        const float left = shown.gridLeft + cell.column * s + 0.5f * (s - edge) + inset;
        const float top = shown.gridTop - cell.row * s - 0.5f * (s - edge) - inset;
        const float right = left + edge - 2.0f * inset;
        const float bottom = top - edge + 2.0f * inset;
        glVertex3f(left, top, 0.0f);
        glVertex3f(right, bottom, 0.0f);
        glVertex3f(left, bottom, 0.0f);
        glVertex3f(right, top, 0.0f);
    }
    glEnd();
}

}  // namespace

void drawWrongMarks(const BoardLayout& shown, float cellPixels) {
    const std::vector<BoardCell>& wrong = wrongMarks();
    if (wrong.empty()) {
        return;
    }
    const CellSpan rows = shownRows(shown);
    const CellSpan columns = shownColumns(shown);
    std::vector<BoardCell> cells;
    for (const BoardCell& cell : wrong) {
        if (inSpan(cell.row, rows) && inSpan(cell.column, columns)) {
            cells.push_back(cell);
        }
    }
    if (cells.empty()) {
        return;
    }
    const bool tiny = cellPixels < smallestSquareCellPixels && cellPixels > 0.0f;
    const float edge =
        tiny ? shown.cellSize * smallestSquareCellPixels / cellPixels : shown.cellSize;
    const float width = std::max(thinnestCross, crossWidthPart * cellPixels);
    // Over the cells with the depth test off, as the outlines are: a 16-bit depth buffer cannot
    // tell a small step in front of them from the cells themselves. The cut goes first: a line
    // width set under a group pushed inside the one that saved it is not put back by Mesa.
    clipTo(shown, true, true);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(width + edgePixels);
    useColor(edgeWhite);
    crosses(cells, shown, edge);
    glLineWidth(width);
    useColor(ScreenColor::CorrectionRed);
    crosses(cells, shown, edge);
    glPopAttrib();
    unclip();
}
