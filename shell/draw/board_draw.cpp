// The board screen as flat squares, lines and text in the board plane.
#include "shell/draw/board_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "screens/board/done_clues.h"
#include "screens/board/pixel_mapping.h"
#include "screens/hint/hint.h"
#include "shell/draw/band_clip.h"
#include "shell/draw/cell_outline.h"
#include "shell/draw/cell_picture.h"
#include "shell/draw/clue_cache.h"
#include "shell/draw/done_clue_color.h"
#include "shell/draw/drag_counter.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/hint_draw.h"
#include "shell/draw/line_highlight.h"
#include "shell/draw/line_notice_draw.h"
#include "shell/draw/overview_draw.h"
#include "shell/draw/rectangle.h"
#include "shell/draw/slot_number.h"
#include "shell/draw/solved_time.h"
#include "shell/draw/wrong_marks.h"
#include "shell/draw/zoom_notice.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"
#include "shell/render/window_point.h"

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

// A segment into the open GL_LINES batch: a software renderer pays for each glBegin, so the
// lines of a lattice go in one batch, each with its own colour.
void segment(float startX, float startY, float endX, float endY) {
    glVertex3f(startX, startY, 0.0f);
    glVertex3f(endX, endY, 0.0f);
}

// The size of a band's slots: `width` by `height` board-plane units.
struct SlotSize {
    float width;
    float height;
};

// Lines 0..rows across and 0..columns down of a lattice of slot-sized boxes at the origin, those
// of the shown span (the lines on both sides of its boxes); of boxes under a pixel only the
// outline, as the lines between would paint the whole area.
void clueAreaLines(int columns, int rows, SlotSize slot, CellSpan shownColumns,
                   CellSpan shownRows) {
    const float w = slot.width;
    const float h = slot.height;
    const bool outlineOnly = std::min(w, h) < smallestSeparateSlot;
    const int acrossStep = outlineOnly ? std::max(rows, 1) : 1;
    const int downStep = outlineOnly ? std::max(columns, 1) : 1;
    glBegin(GL_LINES);
    for (int i = 0; i <= rows; i += acrossStep) {
        if (outlineOnly || (i >= shownRows.first && i <= shownRows.last + 1)) {
            segment(0.0f, -i * h, columns * w, -i * h);
        }
    }
    for (int i = 0; i <= columns; i += downStep) {
        if (outlineOnly || (i >= shownColumns.first && i <= shownColumns.last + 1)) {
            segment(i * w, 0.0f, i * w, -rows * h);
        }
    }
    glEnd();
}

// The row band's slots and the column band's, as the view shows them.
SlotSize rowSlot(const BoardLayout& layout) {
    return SlotSize{layout.rowSlotWidth, layout.cellSize};
}

SlotSize columnSlot(const BoardLayout& layout) {
    return SlotSize{layout.cellSize, layout.columnSlotHeight};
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

// The lines beside the shown rows and columns, in one batch: those across first, as a crossing's
// pixel goes to the line drawn first.
void gridLines(float cellPixels, CellSpan columns, CellSpan rows) {
    const float s = shownLayout().cellSize;
    const int width = gameState.width;
    const int height = gameState.height;
    glBegin(GL_LINES);
    for (int i = rows.first; i <= std::min(rows.last + 1, height); ++i) {
        if (gridLineShown(i, height, cellPixels)) {
            useGridLineColor(i, height);
            segment(0.0f, -i * s, width * s, -i * s);
        }
    }
    for (int i = columns.first; i <= std::min(columns.last + 1, width); ++i) {
        if (gridLineShown(i, width, cellPixels)) {
            useGridLineColor(i, width);
            segment(i * s, 0.0f, i * s, -height * s);
        }
    }
    glEnd();
}

// A cell's edge in window pixels, under the current matrices and viewport.
float pixelsPerCell() {
    const WindowMapping mapping = currentWindowMapping();
    const BoardLayout l = shownLayout();
    const WindowPoint corner = windowPointOf(mapping, l.gridLeft, l.gridTop, gridDepth);
    const WindowPoint next = windowPointOf(mapping, l.gridLeft + l.cellSize, l.gridTop, gridDepth);
    return static_cast<float>(std::fabs(next.x - corner.x));
}

// The line's clues, walked from its end; a line the table does not hold has none.
const ClueList* cluesOf(int line) {
    const ClueTable& table = gameState.clueTable;
    return static_cast<std::size_t>(line) < table.size() ? &table[static_cast<std::size_t>(line)]
                                                         : nullptr;
}

// The clue's number, drawn to the slot's size: a single digit on a full-size board as "%2d"
// prints it; any other clear of its neighbours, and none where it could not be read. A slot longer
// one way than the other gets the number of the square of its shorter edge, in its middle.
void slotNumber(const Clue& clue, SlotSize slot) {
    const float s = std::min(slot.width, slot.height);
    if (slot.width == fullCellSize && slot.height == fullCellSize && clue.length < 10) {
        drawText("%2d", clue.length);
        return;
    }
    glTranslatef(0.5f * (slot.width - s), -0.5f * (slot.height - s), 0.0f);
    drawSlotNumber(clue.length, s, s == fullCellSize);
}

// A box's corners into the open GL_QUADS batch, its top-left corner at (left, top).
void boxCorners(float left, float top, float width, float height) {
    glVertex3f(left, top, 0.0f);
    glVertex3f(left + width, top, 0.0f);
    glVertex3f(left + width, top - height, 0.0f);
    glVertex3f(left, top - height, 0.0f);
}

// A square's corners into the open GL_QUADS batch, its top-left corner at (left, top).
void squareCorners(float left, float top, float s) {
    boxCorners(left, top, s, s);
}

// A square of edge s in the current colour, its top-left corner at the origin.
void drawUnitSquare(float s) {
    rectangle(GL_QUADS, 0.0f, 0.0f, s, s, 0.0f);
}

// The colour of a clue's digits: grey once the marks settle it, else black or white, whichever
// reads on its slot (light grey on a blue one).
void useDigitColor(const Clue& clue, bool done) {
    const std::int32_t slot = gameState.colorMode ? clue.color : -1;
    useColor(done ? doneDigitColor(slot) : openDigitColor(slot));
}

// The colour of a slot's square: the clue's own in a colour puzzle, else light grey.
void useSlotColor(const Clue* clue) {
    usePaletteColor(clue != nullptr && gameState.colorMode ? clue->color : PaletteIndex::LightGrey);
}

// Walks the slots of one line from the grid outwards: the last clue in the slot next to the
// grid, blank slots beyond the first clue. `visit(k, clue, done)` gets slot k, 0 being the
// outermost, its clue, or nullptr for a blank slot, and whether the marks settle that clue.
template <typename Visit>
void forEachSlot(int line, int slots, Visit visit) {
    const ClueList* clues = cluesOf(line);
    auto next = clues != nullptr ? clues->rbegin() : ClueList::const_reverse_iterator{};
    std::size_t index = clues != nullptr ? clues->size() : 0;
    for (int k = slots - 1; k >= 0; --k) {
        const bool hasClue = clues != nullptr && next != clues->rend();
        visit(k, hasClue ? &*next : nullptr, hasClue && clueDone(line, index - 1));
        if (hasClue) {
            ++next;
            --index;
        }
    }
}

// The slots of a band's lines `lines` (clue table lines from `firstLine` on), each of the slot's
// size: `slotCorner(i, k)` places slot k of the band's line i. The numbers go first, each on its
// own matrix, then every box in one batch behind them: the numbers stand in front, so the depth
// test keeps them over their boxes in either order.
template <typename SlotCorner>
void clueBand(CellSpan lines, int firstLine, int slots, SlotSize slot, SlotCorner slotCorner) {
    for (int i = lines.first; i <= lines.last; ++i) {
        forEachSlot(firstLine + i, slots, [&](int k, const Clue* clue, bool done) {
            if (clue != nullptr) {
                const auto [x, y] = slotCorner(i, k);
                glPushMatrix();
                glTranslatef(x, y, 0.0f);
                useDigitColor(*clue, done);
                slotNumber(*clue, slot);
                glPopMatrix();
            }
        });
    }
    glBegin(GL_QUADS);
    for (int i = lines.first; i <= lines.last; ++i) {
        forEachSlot(firstLine + i, slots, [&](int k, const Clue* clue, bool) {
            const auto [x, y] = slotCorner(i, k);
            useSlotColor(clue);
            boxCorners(x, y, slot.width, slot.height);
        });
    }
    glEnd();
}

// The blue lines of the column clues' band, beside the shown columns.
void columnBandLines(const BoardLayout& layout) {
    clipTo(layout, true, false);
    clipToShownBands(layout);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(gameState.width, layout.columnClueSlots, columnSlot(layout), shownColumns(layout),
                  wholeBand);
    glPopMatrix();
    unclip();
    unclip();
}

// The blue lines of the row clues' band, beside the shown rows.
void rowBandLines(const BoardLayout& layout) {
    clipTo(layout, false, true);
    clipToShownBands(layout);
    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(layout.rowClueSlots, gameState.height, rowSlot(layout), wholeBand,
                  shownRows(layout));
    glPopMatrix();
    unclip();
    unclip();
}

// The blue lines of both clue areas.
void drawClueAreaLines() {
    const BoardLayout layout = shownLayout();
    columnBandLines(layout);
    rowBandLines(layout);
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

// Every slot of the row clues' band beside the shown rows: its number ("%2d"; on a scaled board
// "%d", sized to be read, or none when too small) in front of its coloured square, or a blank
// slot; slots under a pixel as one grey area.
void rowBandSlots(const BoardLayout& layout) {
    const SlotSize slot = rowSlot(layout);
    if (std::min(slot.width, slot.height) < smallestSeparateSlot) {
        usePaletteColor(PaletteIndex::LightGrey);
        rectangle(GL_QUADS, layout.boardLeft, layout.gridTop, layout.rowClueSlots * slot.width,
                  gameState.height * slot.height, clueSlotDepth);
        return;
    }
    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueSlotDepth);
    clueBand(shownRows(layout), 0, layout.rowClueSlots, slot, [&](int row, int k) {
        return std::pair<float, float>{k * slot.width, -row * slot.height};
    });
    glPopMatrix();
}

// The column clues' band as rowBandSlots draws the rows'.
void columnBandSlots(const BoardLayout& layout) {
    const SlotSize slot = columnSlot(layout);
    if (std::min(slot.width, slot.height) < smallestSeparateSlot) {
        usePaletteColor(PaletteIndex::LightGrey);
        rectangle(GL_QUADS, layout.gridLeft, layout.boardTop, gameState.width * slot.width,
                  layout.columnClueSlots * slot.height, clueSlotDepth);
        return;
    }
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueSlotDepth);
    clueBand(shownColumns(layout), gameState.height, layout.columnClueSlots, slot,
             [&](int column, int k) {
                 return std::pair<float, float>{column * slot.width, -k * slot.height};
             });
    glPopMatrix();
}

// What a band's clue picture holds: the band's lines under its slots.
void drawClueBand(ClueBand band) {
    const BoardLayout layout = shownLayout();
    textAlign = TextAlign::Center;
    if (band == ClueBand::Rows) {
        rowBandLines(layout);
        rowBandSlots(layout);
    } else {
        columnBandLines(layout);
        columnBandSlots(layout);
    }
}

// A band's edge where the fit box cuts its outer slots off, three pixels wide: more clues lie
// beyond it.
constexpr float bandCutWidth = 3.0f;

void drawBandCuts(const BoardLayout& layout) {
    const float left = rowBandShownLeft(layout);
    const float top = columnBandShownTop(layout);
    const bool rowsCut = left > layout.boardLeft;
    const bool columnsCut = top < layout.boardTop;
    if (!rowsCut && !columnsCut) {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(bandCutWidth);
    useColor(ScreenColor::EdgeGrey);
    glBegin(GL_LINES);
    if (rowsCut) {
        segment(left, gridVisibleTop(layout), left,
                layout.gridTop - gameState.height * layout.cellSize);
    }
    if (columnsCut) {
        segment(gridVisibleLeft(layout), top, layout.gridLeft + gameState.width * layout.cellSize,
                top);
    }
    glEnd();
    glPopAttrib();
}

// The clue areas, from the picture that prepareClueCache made, and the edges where the fit box
// cuts a band off.
void drawClues(const BoardLayout& layout) {
    showClueCache();
    drawBandCuts(layout);
}

// The colour a cell is drawn in: currentColor while it is selected, else its state's.
void useCellColor(const Cell& cell) {
    if (cell.selected == 1) {
        usePaletteColor(gameState.currentColor);
    } else if (cell.state == CellState::Filled) {
        usePaletteColor(cell.color);
    } else if (cell.state == CellState::Empty) {
        useColor(ScreenColor::EmptyGrey);
    } else {
        usePaletteColor(PaletteIndex::LightGrey);
    }
}

// Every shown cell in the colour of its state, or in currentColor while it is selected: tiny
// cells from their picture, unless the GL cannot hold it.
void drawCells(float cellPixels, const BoardLayout& layout) {
    clipTo(layout, true, true);
    if (cellPixels < smallestSquareCellPixels &&
        drawCellPicture(layout.gridLeft, layout.gridTop, layout.cellSize)) {
        unclip();
        return;
    }
    const float s = layout.cellSize;
    const CellSpan rows = shownRows(layout);
    const CellSpan columns = shownColumns(layout);
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.gridTop, gridDepth);
    // One batch for the lot: a software renderer pays for each glBegin, not for each square.
    glBegin(GL_QUADS);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            useCellColor(gameState.board[static_cast<std::size_t>(row) * gameState.width + column]);
            squareCorners(column * s, -row * s, s);
        }
    }
    glEnd();
    glPopMatrix();
    unclip();
}

// A square of currentColor in the corner above the row clues, beside the grid's uncovered corner,
// as large as the smaller of the bands' slots across.
void drawColorSwatch(const BoardLayout& layout) {
    glPushMatrix();
    const float edge = std::min(layout.rowSlotWidth, layout.columnSlotHeight);
    const float offset = swatchOffset * edge;
    glTranslatef(gridVisibleLeft(layout) - offset, gridVisibleTop(layout) + offset, gridDepth);
    usePaletteColor(gameState.currentColor);
    drawUnitSquare(edge);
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
    const float left = solvedLabelRight + shift.right - textWidth(solvedText);
    glTranslatef(left, menuLabelY + shift.top, gameState.textDepth);
    usePaletteColor(PaletteIndex::Red);
    drawText("%s", solvedText);
    glPopMatrix();
    drawSolvedTime(left, menuLabelY + shift.top);
}

}  // namespace

void drawBoard() {
    refreshDoneClues();
    prepareClueCache(drawClueBand);
    const BoardLayout layout = shownLayout();
    const float cellPixels = pixelsPerCell();
    drawGridLines(cellPixels, layout);
    drawClues(layout);
    drawCells(cellPixels, layout);
    drawBlendingCellOutlines(layout, cellPixels);
    drawWrongMarks(layout, cellPixels);
    drawLineHighlight(layout);
    drawColorSwatch(layout);
    if (hintHighlighted()) {
        outlineCell(gameState.hint.cell,
                    gameState.hint.correction ? ScreenColor::CorrectionRed : ScreenColor::HintGreen,
                    cellPixels, layout);
    }
    drawHintOutlines(layout);
    if (gameState.cursorShown) {
        outlineCell(gameState.cursor, ScreenColor::CursorOrange, cellPixels, layout);
    }
    // Over the board plane's drawing, under the text.
    drawOverview();
    drawZoomNotice(layout);
    drawHintText();
    drawLineNotice();
    drawDragCounter();
    drawMenuLabel();
    if (gameState.solved) {
        drawSolvedLabel();
    }
}
