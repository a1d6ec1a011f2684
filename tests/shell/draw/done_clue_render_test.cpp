// Done clue numbers: greyed once the marks settle them, readable on every slot colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

class DoneClueDraw : public BoardRenderTest {
  protected:
    // A board of `rows` rows of `columns` cells with one row-clue slot and one column-clue slot:
    // row r's clue is a single 1 in colour `rowColor(r)`, every column's the placeholder 0.
    template <typename RowColor>
    static void board(int columns, int rows, bool colorMode, RowColor rowColor) {
        gameState.width = columns;
        gameState.height = rows;
        gameState.colorMode = colorMode;
        gameState.layout.rowClueSlots = 1;
        gameState.layout.columnClueSlots = 1;
        resetBoardCells();
        computeLayout();
        gameState.clueTable.clear();
        for (int row = 0; row < rows; ++row) {
            gameState.clueTable.push_back({Clue{1, rowColor(row), 0, columns - 1, false}});
        }
        for (int column = 0; column < columns; ++column) {
            gameState.clueTable.push_back({Clue{0, colorMode ? 15 : 0, 0, rows - 1, false}});
        }
    }

    static void fill(int column, int row, int color) {
        gameState.board[static_cast<std::size_t>(row * gameState.width + column)] =
            Cell{CellState::Filled, color, 0};
        ++gameState.cellChanges;
    }

    // The window pixels of row r's clue slot, less a pixel at each edge.
    static PixelRect rowSlot(int row) {
        const BoardLayout& l = gameState.layout;
        const PixelPosition a = pixelOf(l.boardLeft, l.gridTop - row * l.cellSize, boardDepth);
        const PixelPosition b =
            pixelOf(l.boardLeft + l.cellSize, l.gridTop - (row + 1) * l.cellSize, boardDepth);
        return PixelRect{static_cast<int>(a.x) + 2, static_cast<int>(a.y) + 2,
                         static_cast<int>(b.x) - 2, static_cast<int>(b.y) - 2};
    }

    // The slot's own colour, at its top-left corner, clear of the number.
    static Color slotColour(const Frame& frame, const PixelRect& box) {
        return frame.at(box.left, box.top);
    }
};

// Relative luminance of a pixel, as the contrast ratio of readable text counts it.
double luminance(Color c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrast(Color a, Color b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int channelGap(Color a, Color b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Black-and-white: a row whose cells form its clue shows its number grey, the others stay black;
// an empty column's 0 is done from the start, and a filled cell takes it back. The clue picture
// follows each change.
TEST_F(DoneClueDraw, ANumberTurnsGreyWhenItsLineIsSettled) {
    board(10, 10, false, [](int) { return 0; });
    gameState.helpers.aids = true;
    fill(3, 2, 0);
    const Frame frame = drawnBoard("done_clues_black_white");
    const Color black{0, 0, 0};
    const Color doneGrey{140, 140, 140};  // 0.55
    EXPECT_GT(countIn(frame, rowSlot(2), doneGrey), 20);
    EXPECT_EQ(countIn(frame, rowSlot(2), black), 0);
    EXPECT_GT(countIn(frame, rowSlot(1), black), 20);
    EXPECT_EQ(countIn(frame, rowSlot(1), doneGrey), 0);

    // Another filled cell in row 2 undoes it; the picture of the clues is made again.
    fill(5, 2, 0);
    const Frame twice = drawnBoard("done_clues_black_white_undone");
    EXPECT_EQ(countIn(twice, rowSlot(2), doneGrey), 0);
    EXPECT_GT(countIn(twice, rowSlot(2), black), 20);

    // With the helpers off, nothing is grey.
    gameState.helpers.aids = false;
    fill(5, 1, 0);
    const Frame off = drawnBoard("done_clues_off");
    EXPECT_EQ(countIn(off, rowSlot(1), doneGrey), 0);
    EXPECT_GT(countIn(off, rowSlot(1), black), 20);
}

// Colour: on each of the 16 slot colours a number not done reads, at least 4.5 : 1 against its
// slot: light on the dark slots (black, navy, maroon, dark grey ...), dark on the light ones,
// light grey on blue and black on yellow.
TEST_F(DoneClueDraw, OpenNumbersReadOnEverySlotColour) {
    board(4, 16, true, [](int row) { return row; });
    gameState.helpers.aids = true;
    const Frame open = drawnBoard("open_clues_colour");
    for (int row = 0; row < 16; ++row) {
        const PixelRect box = rowSlot(row);
        const Color slot = slotColour(open, box);
        const int readable =
            findPixels(open, box, [&](Color c) { return contrast(c, slot) >= 4.5; }).count;
        EXPECT_GT(readable, 10) << "row " << row << " on slot " << int(slot.red) << ","
                                << int(slot.green) << "," << int(slot.blue);
    }
    constexpr int yellow = 6;  // 0x00FFFF, red in the lowest byte
    const auto has = [&](int row, Color c) { return countIn(open, rowSlot(row), c) > 0; };
    EXPECT_TRUE(has(PaletteIndex::Blue, Color{230, 230, 230}));
    EXPECT_TRUE(has(yellow, Color{0, 0, 0}));
}

// Colour: on each of the 16 slot colours, the done number's pixels stand apart both from the
// slot and from the number drawn not done (black on black, colour 14, shows no number at all).
TEST_F(DoneClueDraw, DoneNumbersReadOnEverySlotColour) {
    board(4, 16, true, [](int row) { return row; });
    gameState.helpers.aids = true;
    const Frame open = drawnBoard("done_clues_colour_open");
    for (int row = 0; row < 16; ++row) {
        fill(0, row, row);
    }
    const Frame done = drawnBoard("done_clues_colour_done");
    for (int row = 0; row < 16; ++row) {
        const PixelRect box = rowSlot(row);
        const Color slot = slotColour(open, box);
        int digitPixels = 0;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                const Color before = open.at(x, y);
                if (channelGap(before, slot) < 40 && channelGap(done.at(x, y), slot) < 40) {
                    continue;  // not a digit's pixel
                }
                ++digitPixels;
                EXPECT_GE(channelGap(done.at(x, y), slot), 60) << "row " << row;
                EXPECT_GE(channelGap(done.at(x, y), before), 60) << "row " << row;
            }
        }
        EXPECT_GT(digitPixels, 10) << "row " << row;
    }
}

}  // namespace
