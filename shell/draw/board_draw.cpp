// The board screen as flat squares, lines and text in the board plane.
#include "shell/draw/board_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board_view.h"
#include "screens/hint.h"
#include "screens/pixel_mapping.h"
#include "shell/draw/cell_picture.h"
#include "shell/draw/clue_cache.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/hint_draw.h"
#include "shell/draw/slot_number.h"
#include "shell/render/font.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// How far each layer stands in front of the board plane: clue slots hide the clue-area
// lines, and drawText puts the numbers another 0.01 in front of their slots.
constexpr float gridDepth = 0.0f;
constexpr float clueLineDepth = 0.00001f;
constexpr float clueSlotDepth = 0.01f;

// The label's place on the text plane in the 800 x 600 window's top-left corner; it keeps to the
// corner at any size.
constexpr float menuLabelX = -10.5f;
constexpr float menuLabelY = 8.0f;

// The outlines of the keyboard cursor and of a hint's cell, three pixels wide, on the board plane
// over the cells: a depth buffer of 16 bits cannot tell a small step in front of them from the
// cells themselves, so it is drawn with the depth test off.
constexpr float cursorLineWidth = 3.0f;

// "Solved!" ends where the text plane's right edge is less a margin (the plane is 22.2 units
// wide in the 800 x 600 window), on the line of the "Menu" label.
constexpr char solvedText[] = "Solved!";
constexpr float solvedLabelRight = 10.6f;

// The swatch's top-left corner relative to the grid's, at full size.
constexpr float swatchOffset = 1.5f;

// A board-plane unit is 24 pixels (720 per 30 units of depth). Slots under a pixel are drawn as
// one grey area per clue area.
constexpr float smallestSeparateSlot = 1.0f / 24.0f;

void line(float startX, float startY, float endX, float endY) {
    glPushMatrix();
    glTranslatef(startX, startY, 0.0f);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(endX - startX, endY - startY, 0.0f);
    glEnd();
    glPopMatrix();
}

// Lines 0..rows across and 0..columns down of a lattice of s-sized squares at the origin, those
// of the shown span (the lines on both sides of its squares); of squares under a pixel only the
// outline, as the lines between would paint the whole area.
void clueAreaLines(int columns, int rows, CellSpan shownColumns, CellSpan shownRows) {
    const float s = shownLayout().cellSize;
    const bool outlineOnly = s < smallestSeparateSlot;
    const int acrossStep = outlineOnly ? std::max(rows, 1) : 1;
    const int downStep = outlineOnly ? std::max(columns, 1) : 1;
    for (int i = 0; i <= rows; i += acrossStep) {
        if (outlineOnly || (i >= shownRows.first && i <= shownRows.last + 1)) {
            line(0.0f, -i * s, columns * s, -i * s);
        }
    }
    for (int i = 0; i <= columns; i += downStep) {
        if (outlineOnly || (i >= shownColumns.first && i <= shownColumns.last + 1)) {
            line(i * s, 0.0f, i * s, -rows * s);
        }
    }
}

// Every slot or line of a band across the lines it stands beside.
constexpr CellSpan wholeBand{0, 1 << 30};

// Every fifth line inside the grid is magenta; the border and the rest are blue.
void useGridLineColor(int index, int lastIndex) {
    const bool fifth = index % 5 == 0 && index != 0 && index != lastIndex;
    usePaletteColor(fifth ? PaletteIndex::Magenta : PaletteIndex::Blue);
}

// Lines closer than a small cell's edge would hide the cells between them: on a board of tiny
// cells only the border stays, and every fifth line while those are far enough apart.
bool gridLineShown(int index, int lastIndex, float cellPixels) {
    if (cellPixels >= smallestSquareCellPixels || index == 0 || index == lastIndex) {
        return true;
    }
    return index % 5 == 0 && 5.0f * cellPixels >= smallestSquareCellPixels;
}

// The lines beside the shown rows and columns.
void gridLines(float cellPixels, CellSpan columns, CellSpan rows) {
    const float s = shownLayout().cellSize;
    const int width = gameState.width;
    const int height = gameState.height;
    for (int i = rows.first; i <= std::min(rows.last + 1, height); ++i) {
        if (gridLineShown(i, height, cellPixels)) {
            useGridLineColor(i, height);
            line(0.0f, -i * s, width * s, -i * s);
        }
    }
    for (int i = columns.first; i <= std::min(columns.last + 1, width); ++i) {
        if (gridLineShown(i, width, cellPixels)) {
            useGridLineColor(i, width);
            line(i * s, 0.0f, i * s, -height * s);
        }
    }
}

// A cell's edge in window pixels, under the current matrices and viewport.
float pixelsPerCell() {
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const BoardLayout l = shownLayout();
    GLdouble x0 = 0, x1 = 0, y = 0, z = 0;
    gluProject(l.gridLeft, l.gridTop, gridDepth, modelView, projection, viewport, &x0, &y, &z);
    gluProject(l.gridLeft + l.cellSize, l.gridTop, gridDepth, modelView, projection, viewport, &x1,
               &y, &z);
    return static_cast<float>(std::fabs(x1 - x0));
}

// The line's clues, walked from its end; a line the table does not hold has none.
const ClueList* cluesOf(int line) {
    const ClueTable& table = gameState.clueTable;
    return static_cast<std::size_t>(line) < table.size() ? &table[static_cast<std::size_t>(line)]
                                                         : nullptr;
}

// The clue's number, drawn to the slot's size: a single digit on a full-size board as it always
// was; any other clear of its neighbours, and none where it could not be read.
void slotNumber(const Clue& clue) {
    const float s = shownLayout().cellSize;
    if (s == fullCellSize && clue.length < 10) {
        drawText("%2d", clue.length);
        return;
    }
    drawSlotNumber(clue.length, s, s == fullCellSize);
}

// A rectangle in the current colour, filled (GL_QUADS) or outlined (GL_LINE_LOOP), its top-left
// corner at (left, top).
void rectangle(GLenum primitive, float left, float top, float width, float height, float depth) {
    glBegin(primitive);
    glVertex3f(left, top, depth);
    glVertex3f(left + width, top, depth);
    glVertex3f(left + width, top - height, depth);
    glVertex3f(left, top - height, depth);
    glEnd();
}

// A square of edge s in the current colour, its top-left corner at the origin.
void drawUnitSquare(float s) {
    rectangle(GL_QUADS, 0.0f, 0.0f, s, s, 0.0f);
}

void drawClueAreaLines();

// One slot of edge s with its top-left corner at (x, y): the number of `clue`, or blank without
// one.
void clueSlot(float x, float y, float s, const Clue* clue) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    if (clue == nullptr) {
        usePaletteColor(PaletteIndex::LightGrey);
    } else if (gameState.colorMode) {
        useColor(clue->color == PaletteIndex::Blue ? ScreenColor::DigitGrey : ScreenColor::Black);
        slotNumber(*clue);
        usePaletteColor(clue->color);
    } else {
        useColor(ScreenColor::Black);
        slotNumber(*clue);
        usePaletteColor(PaletteIndex::LightGrey);
    }
    drawUnitSquare(s);
    glPopMatrix();
}

// The slots of one line from the grid outwards: the last clue in the slot next to the grid,
// blank slots beyond the first clue. `slotCorner(k)` places slot k, 0 being the outermost.
template <typename SlotCorner>
void lineClues(int line, int slots, float s, SlotCorner slotCorner) {
    const ClueList* clues = cluesOf(line);
    auto next = clues != nullptr ? clues->rbegin() : ClueList::const_reverse_iterator{};
    for (int k = slots - 1; k >= 0; --k) {
        const bool hasClue = clues != nullptr && next != clues->rend();
        const auto [x, y] = slotCorner(k);
        clueSlot(x, y, s, hasClue ? &*next : nullptr);
        if (hasClue) {
            ++next;
        }
    }
}

// The width of a text in the font's units, as drawText lays it out.
float textWidth(const char* text) {
    float width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        width += glyphMetrics[static_cast<unsigned char>(*c)].gmfCellIncX;
    }
    return width;
}

// Whether a band is frozen over the grid, so that what scrolls under it must be cut off.
bool bandsFrozen(const BoardLayout& shown) {
    return gridVisibleLeft(shown) > shown.gridLeft || gridVisibleTop(shown) < shown.gridTop;
}

// Cuts off drawing left of x `left` and above y `top` of the board plane, when a band is frozen;
// each is left out when it is not a bound.
void clipTo(const BoardLayout& shown, bool bindLeft, bool bindTop) {
    if (!bandsFrozen(shown)) {
        return;
    }
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x = 0, y = 0, z = 0;
    gluProject(gridVisibleLeft(shown), gridVisibleTop(shown), gridDepth, modelView, projection,
               viewport, &x, &y, &z);
    const GLint left = bindLeft ? static_cast<GLint>(std::lround(x)) : viewport[0];
    const GLint top = bindTop ? static_cast<GLint>(std::lround(y)) : viewport[1] + viewport[3];
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, viewport[1], std::max(viewport[0] + viewport[2] - left, 0),
              std::max(top - viewport[1], 0));
}

void unclip() {
    glDisable(GL_SCISSOR_TEST);
}

// The blue lines of both clue areas and the grid's lines, every fifth inner one magenta.
void drawGridLines(float cellPixels, const BoardLayout& layout) {
    drawClueAreaLines();
    clipTo(layout, true, true);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.gridTop, gridDepth);
    gridLines(cellPixels, shownColumns(layout), shownRows(layout));
    glPopMatrix();
    unclip();
}

// The blue lines of both clue areas, each band's beside the shown lines.
void drawClueAreaLines() {
    const BoardLayout layout = shownLayout();
    clipTo(layout, true, false);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(gameState.width, layout.columnClueSlots, shownColumns(layout), wholeBand);
    glPopMatrix();
    unclip();

    clipTo(layout, false, true);
    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(layout.rowClueSlots, gameState.height, wholeBand, shownRows(layout));
    glPopMatrix();
    unclip();
}

// Every clue slot of the shown rows and columns: its number ("%2d"; on a scaled board "%d", sized
// to be read, or none when too small) in front of its coloured square, or a blank slot.
void drawClueAreas() {
    const BoardLayout layout = shownLayout();
    const float s = layout.cellSize;
    textAlign = TextAlign::Center;
    if (s < smallestSeparateSlot) {
        usePaletteColor(PaletteIndex::LightGrey);
        rectangle(GL_QUADS, layout.boardLeft, layout.gridTop, layout.rowClueSlots * s,
                  gameState.height * s, clueSlotDepth);
        rectangle(GL_QUADS, layout.gridLeft, layout.boardTop, gameState.width * s,
                  layout.columnClueSlots * s, clueSlotDepth);
        return;
    }

    const CellSpan rows = shownRows(layout);
    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueSlotDepth);
    for (int row = rows.first; row <= rows.last; ++row) {
        lineClues(row, layout.rowClueSlots, s, [&](int k) {
            return std::pair<float, float>{k * s, -row * s};
        });
    }
    glPopMatrix();

    const CellSpan columns = shownColumns(layout);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueSlotDepth);
    for (int column = columns.first; column <= columns.last; ++column) {
        lineClues(gameState.height + column, layout.columnClueSlots, s, [&](int k) {
            return std::pair<float, float>{column * s, -k * s};
        });
    }
    glPopMatrix();
}

// What a scaled board's clue picture holds: the areas' lines under their slots.
void drawClueAreasAndLines() {
    drawClueAreaLines();
    drawClueAreas();
}

// The clue areas, from the picture that prepareClueCache made.
void drawClues() {
    showClueCache();
}

// Every shown cell in the colour of its state, or in currentColor while it is selected: tiny
// cells from their picture, unless the GL cannot hold it.
void drawCells(float cellPixels, const BoardLayout& layout) {
    clipTo(layout, true, true);
    if (cellPixels < smallestSquareCellPixels && drawCellPicture()) {
        unclip();
        return;
    }
    const float s = layout.cellSize;
    const CellSpan rows = shownRows(layout);
    const CellSpan columns = shownColumns(layout);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.gridTop, gridDepth);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const Cell& cell =
                gameState.board[static_cast<std::size_t>(row) * gameState.width + column];
            if (cell.selected == 1) {
                usePaletteColor(gameState.currentColor);
            } else if (cell.state == CellState::Filled) {
                usePaletteColor(cell.color);
            } else if (cell.state == CellState::Empty) {
                useColor(ScreenColor::EmptyGrey);
            } else {
                usePaletteColor(PaletteIndex::LightGrey);
            }
            glPushMatrix();
            glTranslatef(column * s, -row * s, 0.0f);
            drawUnitSquare(s);
            glPopMatrix();
        }
    }
    glPopMatrix();
    unclip();
}

// A square of currentColor in the corner above the row clues, beside the grid's uncovered corner.
void drawColorSwatch(const BoardLayout& layout) {
    glPushMatrix();
    const float offset = swatchOffset * layout.cellSize;
    glTranslatef(gridVisibleLeft(layout) - offset, gridVisibleTop(layout) + offset, gridDepth);
    usePaletteColor(gameState.currentColor);
    drawUnitSquare(layout.cellSize);
    glPopMatrix();
}

// "Menu" at a fixed place on the text plane, grey while the pointer is over it.
void drawMenuLabel() {
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    const PlaneBox shift = edgeShifts(gameState.window, gameState.textDepth);
    glTranslatef(menuLabelX + shift.left, menuLabelY + shift.top, gameState.textDepth);
    useColor(gameState.menuLabelHover ? ScreenColor::HoverGrey : ScreenColor::Black);
    drawText("Menu");
    glPopMatrix();
}

// A three-pixel outline around a cell, when the cell lies on the grid; around a cell too small
// to see, the outline is as large as the smallest cell drawn as a square, centred on it, so that
// it still shows where the cell is.
void outlineCell(BoardCell cell, FloatColor color, float cellPixels, const BoardLayout& layout) {
    if (cell.column < 0 || cell.column >= gameState.width || cell.row < 0 ||
        cell.row >= gameState.height) {
        return;
    }
    const float edge = layout.cellSize;
    const float s = cellPixels < smallestSquareCellPixels && cellPixels > 0.0f
                        ? edge * smallestSquareCellPixels / cellPixels
                        : edge;
    const float left = layout.gridLeft + cell.column * edge + 0.5f * (edge - s);
    const float top = layout.gridTop - cell.row * edge - 0.5f * (edge - s);
    useColor(color);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(cursorLineWidth);
    clipTo(layout, true, true);
    rectangle(GL_LINE_LOOP, left, top, s, s, gridDepth);
    unclip();
    glPopAttrib();
}

// "Solved!" at the top right of the text plane, in red, clear of the board and its clues.
void drawSolvedLabel() {
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    const PlaneBox shift = edgeShifts(gameState.window, gameState.textDepth);
    glTranslatef(solvedLabelRight + shift.right - textWidth(solvedText), menuLabelY + shift.top,
                 gameState.textDepth);
    usePaletteColor(PaletteIndex::Red);
    drawText("%s", solvedText);
    glPopMatrix();
}

}  // namespace

void drawBoard() {
    prepareClueCache(drawClueAreasAndLines);
    const BoardLayout layout = shownLayout();
    const float cellPixels = pixelsPerCell();
    drawGridLines(cellPixels, layout);
    drawClues();
    drawCells(cellPixels, layout);
    drawColorSwatch(layout);
    if (hintHighlighted()) {
        outlineCell(gameState.hint.cell,
                    gameState.hint.correction ? ScreenColor::CorrectionRed : ScreenColor::HintGreen,
                    cellPixels, layout);
    }
    drawHint(layout);
    if (gameState.cursorShown) {
        outlineCell(gameState.cursor, ScreenColor::CursorOrange, cellPixels, layout);
    }
    drawMenuLabel();
    if (gameState.solved) {
        drawSolvedLabel();
    }
}
