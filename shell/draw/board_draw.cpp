// The board screen as flat squares, lines and text in the board plane.
#include "shell/draw/board_draw.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "puzzle/game_state.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// How far each layer stands in front of the board plane: clue slots hide the clue-area
// lines, and drawText puts the numbers another 0.01 in front of their slots.
constexpr float gridDepth = 0.0f;
constexpr float clueLineDepth = 0.00001f;
constexpr float clueSlotDepth = 0.01f;

// The label's place on the text plane, in the screen's top-left corner.
constexpr float menuLabelX = -10.5f;
constexpr float menuLabelY = 8.0f;

// The swatch's top-left corner relative to the grid's.
constexpr float swatchOffset = 1.5f;

void line(float startX, float startY, float endX, float endY) {
    glPushMatrix();
    glTranslatef(startX, startY, 0.0f);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(endX - startX, endY - startY, 0.0f);
    glEnd();
    glPopMatrix();
}

// Lines 0..rows across and 0..columns down of a lattice of s-sized squares at the origin.
void clueAreaLines(int columns, int rows) {
    const float s = gameState.layout.cellSize;
    for (int i = 0; i <= rows; ++i) {
        line(0.0f, -i * s, columns * s, -i * s);
    }
    for (int i = 0; i <= columns; ++i) {
        line(i * s, 0.0f, i * s, -rows * s);
    }
}

// Every fifth line inside the grid is magenta; the border and the rest are blue.
void useGridLineColor(int index, int lastIndex) {
    const bool fifth = index % 5 == 0 && index != 0 && index != lastIndex;
    usePaletteColor(fifth ? PaletteIndex::Magenta : PaletteIndex::Blue);
}

void gridLines() {
    const float s = gameState.layout.cellSize;
    const int width = gameState.width;
    const int height = gameState.height;
    for (int i = 0; i <= height; ++i) {
        useGridLineColor(i, height);
        line(0.0f, -i * s, width * s, -i * s);
    }
    for (int i = 0; i <= width; ++i) {
        useGridLineColor(i, width);
        line(i * s, 0.0f, i * s, -height * s);
    }
}

// The line's clues, walked from its end; a line the table does not hold has none.
const ClueList* cluesOf(int line) {
    const ClueTable& table = gameState.clueTable;
    return static_cast<std::size_t>(line) < table.size() ? &table[static_cast<std::size_t>(line)]
                                                         : nullptr;
}

// A square of edge cellSize in the current colour, its top-left corner at the origin.
void drawUnitSquare() {
    const float s = gameState.layout.cellSize;
    glBegin(GL_QUADS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(s, 0.0f, 0.0f);
    glVertex3f(s, -s, 0.0f);
    glVertex3f(0.0f, -s, 0.0f);
    glEnd();
}

// One slot with its top-left corner at (x, y): the number of `clue`, or blank without one.
void clueSlot(float x, float y, const Clue* clue) {
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    if (clue == nullptr) {
        usePaletteColor(PaletteIndex::LightGrey);
    } else if (gameState.colorMode) {
        useColor(clue->color == PaletteIndex::Blue ? ScreenColor::DigitGrey : ScreenColor::Black);
        drawText("%2d", clue->length);
        usePaletteColor(clue->color);
    } else {
        useColor(ScreenColor::Black);
        drawText("%2d", clue->length);
        usePaletteColor(PaletteIndex::LightGrey);
    }
    drawUnitSquare();
    glPopMatrix();
}

// The slots of one line from the grid outwards: the last clue in the slot next to the grid,
// blank slots beyond the first clue. `slotCorner(k)` places slot k, 0 being the outermost.
template <typename SlotCorner>
void lineClues(int line, int slots, SlotCorner slotCorner) {
    const ClueList* clues = cluesOf(line);
    auto next = clues != nullptr ? clues->rbegin() : ClueList::const_reverse_iterator{};
    for (int k = slots - 1; k >= 0; --k) {
        const bool hasClue = clues != nullptr && next != clues->rend();
        const auto [x, y] = slotCorner(k);
        clueSlot(x, y, hasClue ? &*next : nullptr);
        if (hasClue) {
            ++next;
        }
    }
}

// The blue lines of both clue areas and the grid's lines, every fifth inner one magenta.
void drawGridLines() {
    const BoardLayout& layout = gameState.layout;
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(gameState.width, layout.columnClueSlots);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueLineDepth);
    useColor(ScreenColor::ClueLineBlue);
    clueAreaLines(layout.rowClueSlots, gameState.height);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.gridTop, gridDepth);
    gridLines();
    glPopMatrix();
}

// Every clue slot: its number ("%2d") in front of its coloured square, or a blank slot.
void drawClues() {
    const BoardLayout& layout = gameState.layout;
    const float s = layout.cellSize;
    textAlign = TextAlign::Center;

    glPushMatrix();
    glTranslatef(layout.boardLeft, layout.gridTop, clueSlotDepth);
    for (int row = 0; row < gameState.height; ++row) {
        lineClues(row, layout.rowClueSlots, [&](int k) {
            return std::pair<float, float>{k * s, -row * s};
        });
    }
    glPopMatrix();

    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.boardTop, clueSlotDepth);
    for (int column = 0; column < gameState.width; ++column) {
        lineClues(gameState.height + column, layout.columnClueSlots, [&](int k) {
            return std::pair<float, float>{column * s, -k * s};
        });
    }
    glPopMatrix();
}

// Every cell in the colour of its state, or in currentColor while it is selected.
void drawCells() {
    const BoardLayout& layout = gameState.layout;
    const float s = layout.cellSize;
    glPushMatrix();
    glTranslatef(layout.gridLeft, layout.gridTop, gridDepth);
    for (int row = 0; row < gameState.height; ++row) {
        for (int column = 0; column < gameState.width; ++column) {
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
            drawUnitSquare();
            glPopMatrix();
        }
    }
    glPopMatrix();
}

// A square of currentColor in the corner above the row clues.
void drawColorSwatch() {
    const BoardLayout& layout = gameState.layout;
    glPushMatrix();
    glTranslatef(layout.gridLeft - swatchOffset, layout.gridTop + swatchOffset, gridDepth);
    usePaletteColor(gameState.currentColor);
    drawUnitSquare();
    glPopMatrix();
}

// "Menu" at a fixed place on the text plane, grey while the pointer is over it.
void drawMenuLabel() {
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(menuLabelX, menuLabelY, gameState.textDepth);
    useColor(gameState.menuLabelHover ? ScreenColor::HoverGrey : ScreenColor::Black);
    drawText("Menu");
    glPopMatrix();
}

}  // namespace

void drawBoard() {
    drawGridLines();
    drawClues();
    drawCells();
    drawColorSwatch();
    drawMenuLabel();
}
