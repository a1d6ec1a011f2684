// Pictures of clue numbers on boards of many sizes: each stands clear of its neighbours, and none
// is drawn too small to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/readable_numbers.h"
#include "screens/board/board_view.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

// The digits are black; the slots light grey, their lines blue, the background pale.
bool isInk(Color c) {
    return c.red < 100 && c.green < 100 && c.blue < 100;
}

// A slot's pixels: x from left to right and y from top to bottom, both exclusive of the ends,
// which the slot's outline may cover.
struct SlotPixels {
    int left;
    int top;
    int right;
    int bottom;
};

// Where a board is drawn: fitted into the window as the game lays it out, or at a given cell
// size with the board's top-left corner near the window's (below the "Menu" label), as a
// view zoomed in shows it.
struct BoardCase {
    const char* name;
    int columns;
    int rows;
    int slots;                 // clue slots of every row and every column, all holding numbers
    float zoomedCellSize;      // 0: fitted
    std::vector<int> lengths;  // the clues, cycled along and across the lines
};

class ClueNumberDraw : public BoardRenderTest {
  protected:
    void setUpBoard(const BoardCase& board) {
        gameState.width = board.columns;
        gameState.height = board.rows;
        gameState.layout.rowClueSlots = board.slots;
        gameState.layout.columnClueSlots = board.slots;
        resetBoardCells();
        gameState.clueTable.clear();
        for (int line = 0; line < board.rows + board.columns; ++line) {
            ClueList clues;
            for (int k = 0; k < board.slots; ++k) {
                const int length = board.lengths[(line + k) % board.lengths.size()];
                clues.push_back(Clue{length, 0, 0, 1, false});
            }
            gameState.clueTable.push_back(clues);
        }
        computeLayout();
        // The layout below is the one shown: the view shows the fit layout as it is.
        fitWholeBoard();
        if (board.zoomedCellSize > 0) {
            BoardLayout& l = gameState.layout;
            l.cellSize = board.zoomedCellSize;
            l.areaGap = fullAreaGap * l.cellSize;
            l.boardLeft = -16.0f;
            l.boardTop = 10.0f;
            l.gridLeft = l.boardLeft + board.slots * l.cellSize + l.areaGap;
            l.gridTop = l.boardTop - board.slots * l.cellSize - l.areaGap;
        }
        frame = drawnBoard(std::string("clue_numbers_") + board.name);
    }

    // The slot whose top-left corner is at (x, y) on the board plane, when it lies wholly in the
    // window.
    bool slotAt(double x, double y, SlotPixels& slot) const {
        const double s = gameState.layout.cellSize;
        const PixelPosition from = pixelOf(x, y, boardDepth);
        const PixelPosition to = pixelOf(x + s, y - s, boardDepth);
        slot = {static_cast<int>(std::ceil(from.x)), static_cast<int>(std::ceil(from.y)),
                static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y))};
        return slot.left >= 0 && slot.top >= 0 && slot.right < frame.width &&
               slot.bottom < frame.height;
    }

    // Slot k (from the outside) of row `row`'s clues, and of column `column`'s.
    bool rowSlot(int row, int k, SlotPixels& slot) const {
        const BoardLayout& l = gameState.layout;
        return slotAt(l.boardLeft + k * l.cellSize, l.gridTop - row * l.cellSize, slot);
    }
    bool columnSlot(int column, int k, SlotPixels& slot) const {
        const BoardLayout& l = gameState.layout;
        return slotAt(l.gridLeft + column * l.cellSize, l.boardTop - k * l.cellSize, slot);
    }

    int inkIn(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += isInk(frame.at(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Ink inside the board-plane rectangle from (left, top) to (right, bottom).
    int inkInArea(double left, double top, double right, double bottom) const {
        const PixelPosition from = pixelOf(left, top, boardDepth);
        const PixelPosition to = pixelOf(right, bottom, boardDepth);
        return inkIn(static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                     static_cast<int>(to.y));
    }

    // The widest run of pixel columns without ink between the two slots' centres, over their
    // common rows.
    int gapColumnsBetween(const SlotPixels& left, const SlotPixels& right) const {
        const int top = std::max(left.top, right.top) + 1;
        const int bottom = std::min(left.bottom, right.bottom);
        int widest = 0;
        int run = 0;
        for (int x = (left.left + left.right) / 2; x <= (right.left + right.right) / 2; ++x) {
            run = inkIn(x, top, x + 1, bottom) == 0 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        return widest;
    }

    // The widest run of pixel rows without ink between the two slots' centres, over their
    // common columns.
    int gapRowsBetween(const SlotPixels& upper, const SlotPixels& lower) const {
        const int left = std::max(upper.left, lower.left) + 1;
        const int right = std::min(upper.right, lower.right);
        int widest = 0;
        int run = 0;
        for (int y = (upper.top + upper.bottom) / 2; y <= (lower.top + lower.bottom) / 2; ++y) {
            run = inkIn(left, y, right, y + 1) == 0 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        return widest;
    }

    int inkInSlot(const SlotPixels& slot) const {
        return inkIn(slot.left + 1, slot.top + 1, slot.right, slot.bottom);
    }

    Frame frame;
};

// Every pair of neighbouring numbers on screen, across and down, in both clue areas, is parted
// by columns (a quarter of a slot) or rows (a fifth) of pixels without ink; each number shows.
// Before, neighbours across were 1 to 4 pixels apart, two-digit numbers reading as one, and on
// small slots a row's digits touched the next row's.
constexpr double acrossGap = 0.25;
constexpr double downGap = 0.2;

TEST_F(ClueNumberDraw, NeighbouringNumbersLeaveAGapBetweenThem) {
    const BoardCase boards[] = {
        // Full size (24-pixel slots): "%2d" as ever for single digits, two digits condensed.
        {"15x15_full", 15, 15, 5, 0, {2, 13, 15, 13, 2, 10, 12}},
        // Scaled to fit: 8 slots make the board 23.15 cells tall, 21.88-pixel slots.
        {"15x15_scaled", 15, 15, 8, 0, {2, 13, 15, 13, 2, 14, 11, 12}},
        // 34.15 cells in 21 units: 14.85-pixel slots, just above the smallest that shows numbers.
        {"30x30", 30, 30, 4, 0, {20, 28, 30, 26, 22, 7}},
        // Zoomed in to 0.62-unit (14.97-pixel) slots.
        {"59x50", 59, 50, 8, 0.62f, {1, 2, 13, 4, 5, 20, 8, 30, 9}},
        // Three and four digits, as on the largest boards, condensed and made smaller to fit,
        // on slots of 1.1 units (26.6 pixels), where four digits are readable.
        {"long_numbers", 40, 40, 4, 1.1f, {1024, 2000, 999, 4096, 7, 100}},
    };
    for (const BoardCase& board : boards) {
        setUpBoard(board);
        int pairs = 0;
        const double slotPixels = gameState.layout.cellSize * pixelsPerUnit(-boardDepth);
        const int lines = std::min(board.columns, board.rows);
        for (int line = 0; line < lines; ++line) {
            for (int k = 0; k < board.slots; ++k) {
                SlotPixels here{}, across{}, down{};
                if (rowSlot(line, k, here)) {
                    EXPECT_GT(inkInSlot(here), 10)
                        << board.name << " row " << line << " slot " << k;
                    if (k + 1 < board.slots && rowSlot(line, k + 1, across)) {
                        EXPECT_GE(gapColumnsBetween(here, across), acrossGap * slotPixels)
                            << board.name << " row " << line << " slots " << k << ", " << k + 1;
                        ++pairs;
                    }
                    if (line + 1 < board.rows && rowSlot(line + 1, k, down)) {
                        EXPECT_GE(gapRowsBetween(here, down), downGap * slotPixels)
                            << board.name << " rows " << line << ", " << line + 1 << " slot " << k;
                        ++pairs;
                    }
                }
                if (columnSlot(line, k, here)) {
                    EXPECT_GT(inkInSlot(here), 10)
                        << board.name << " column " << line << " slot " << k;
                    if (line + 1 < board.columns && columnSlot(line + 1, k, across)) {
                        EXPECT_GE(gapColumnsBetween(here, across), acrossGap * slotPixels)
                            << board.name << " columns " << line << ", " << line + 1 << " slot "
                            << k;
                        ++pairs;
                    }
                    if (k + 1 < board.slots && columnSlot(line, k + 1, down)) {
                        EXPECT_GE(gapRowsBetween(here, down), downGap * slotPixels)
                            << board.name << " column " << line << " slots " << k << ", " << k + 1;
                        ++pairs;
                    }
                }
            }
        }
        EXPECT_GT(pairs, 100) << board.name << ": too few neighbours on screen to judge";
    }
}

// A slot too small for a readable number stays blank; at the smallest that shows one, every
// number of up to two digits is at least 10 pixels tall (0.72 of a 14.6-pixel slot is 10.5),
// while four digits, which would have to shrink to fit, stay blank. Before, 59 x 50 and 80 x 80
// boards fitted into the window drew their numbers 5 to 8 pixels tall. The column band of such a
// board holds the notice that says to zoom in, on its own pale strip, and no other ink.
TEST_F(ClueNumberDraw, NumbersShowOnlyWhereTheyCanBeRead) {
    const BoardCase blank[] = {
        // 8.43-pixel and 5.62-pixel slots.
        {"59x50_fitted", 59, 50, 10, 0, {1, 2, 13, 4, 5}},
        {"80x80_fitted", 80, 80, 10, 0, {12, 3, 14, 7, 11}},
    };
    const Color strip{247, 247, 247};
    for (const BoardCase& board : blank) {
        setUpBoard(board);
        const BoardLayout& l = gameState.layout;
        EXPECT_EQ(
            inkInArea(l.boardLeft, l.gridTop, l.gridLeft, l.gridTop - board.rows * l.cellSize), 0)
            << board.name << ": row clues";
        const PixelPosition from = pixelOf(l.gridLeft, l.boardTop, boardDepth);
        const PixelPosition to =
            pixelOf(l.gridLeft + board.columns * l.cellSize, l.gridTop, boardDepth);
        PixelBox notice{frame.width, frame.height, -1, -1, 0};
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                if (frame.at(x, y) == strip) {
                    notice.left = std::min(notice.left, x);
                    notice.right = std::max(notice.right, x);
                    notice.top = std::min(notice.top, y);
                    notice.bottom = std::max(notice.bottom, y);
                    ++notice.count;
                }
            }
        }
        ASSERT_GT(notice.count, 500) << board.name << ": the notice's strip";
        const int words = inkIn(notice.left, notice.top, notice.right + 1, notice.bottom + 1);
        EXPECT_GT(words, 100) << board.name << ": the notice's words";
        const int band = inkIn(static_cast<int>(from.x), static_cast<int>(from.y),
                               static_cast<int>(to.x), static_cast<int>(to.y));
        EXPECT_EQ(band - words, 0) << board.name << ": column clues";
    }

    // Slots of 14.6 pixels: 0.605 units at 24.142 pixels a unit. The lengths cycle along the
    // rows' four slots and shift by one a row, so every length stands in every slot.
    ASSERT_GE(14.6f, smallestNumberedSlotPixels);
    const std::vector<int> lengths{1, 7, 4, 12, 20, 30, 2048};
    const BoardCase smallest{"80x80_smallest", 80, 80, 4, 0.605f, lengths};
    setUpBoard(smallest);
    int measured = 0;
    for (int row = 0; row < 20; ++row) {
        for (int k = 0; k < smallest.slots; ++k) {
            SlotPixels slot{};
            ASSERT_TRUE(rowSlot(row, k, slot));
            int top = slot.bottom;
            int bottom = slot.top;
            for (int y = slot.top + 1; y < slot.bottom; ++y) {
                if (inkIn(slot.left + 1, y, slot.right, y + 1) > 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            const int length = lengths[(row + k) % lengths.size()];
            if (length < 100) {
                EXPECT_GE(bottom - top + 1, 10) << "row " << row << " slot " << k;
                ++measured;
            } else {
                EXPECT_EQ(inkInSlot(slot), 0) << "row " << row << " slot " << k;
            }
        }
    }
    EXPECT_GT(measured, 60);
}

}  // namespace
