// A 45 x 45 puzzle in the 800 x 600 window: it opens at a readable size, the wheel zooms about the
// pointer, a middle drag pans, the clue bands stay on the screen, and clicks paint the cells
// under them; Home shows the whole board again.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

constexpr int side = 45;

bool filledAt(int row, int column) {
    return (row * 3 + column * 5) % 7 < 3;
}

// The runs of a line of the picture, by a function of the cell's place along it.
template <typename Filled>
std::vector<int> runsOf(Filled filled) {
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i <= side; ++i) {
        if (i < side && filled(i)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// Writes the picture's clues in the game's own format; gives the most runs of a row and of a
// column.
std::pair<int, int> writePuzzle(const std::string& path) {
    std::ofstream file(path);
    file << side << "\n" << side << "\n";
    int rowSlots = 0;
    int columnSlots = 0;
    for (int row = 0; row < side; ++row) {
        const auto runs = runsOf([&](int i) { return filledAt(row, i); });
        rowSlots = std::max(rowSlots, static_cast<int>(runs.size()));
        for (int run : runs) {
            file << run << " ";
        }
        file << "\n";
    }
    file << "\n";
    for (int column = 0; column < side; ++column) {
        const auto runs = runsOf([&](int i) { return filledAt(i, column); });
        columnSlots = std::max(columnSlots, static_cast<int>(runs.size()));
        for (int run : runs) {
            file << run << " ";
        }
        file << "\n";
    }
    return {rowSlots, columnSlots};
}

// Pixel places of the shown board, worked out from the view: 24 pixels a unit, the window's
// middle at (400, 300), the fit box's top-left corner at pixel (16, 48).
struct ShownGrid {
    double left;  // the grid's left edge
    double top;   // its top edge
    double cell;  // a cell's edge

    int x(int column) const { return static_cast<int>(left + cell * (column + 0.5)); }
    int y(int row) const { return static_cast<int>(top + cell * (row + 0.5)); }
};

TEST(Zoom, ABigBoardZoomsPansAndPaintsTheCellsClicked) {
    GameSession session;
    const auto [rowSlots, columnSlots] = writePuzzle(session.file("big.pzl"));
    ASSERT_TRUE(session.start("big.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    // It opens with 14.5-pixel slots, the smallest whose numbers can be read (its fit view's are
    // 8), the board's corner at the fit box's; the gap between clues and grid is 0.15 of a cell.
    const ShownGrid opening{16 + rowSlots * 14.5 + 0.15 * 14.5,
                            48 + columnSlots * 14.5 + 0.15 * 14.5, 14.5};
    session.waitForScreen(
        [&](const Screenshot& s) { return near(s.at(opening.x(0), opening.y(0)), unknownGrey); });

    // One notch in about the middle, then a middle drag of (-100, -50) pixels.
    session.xdotool("mousemove 400 300 sleep 0.1 click 4 sleep 0.2");
    session.xdotool(
        "mousedown 2 sleep 0.1 mousemove 350 275 sleep 0.1 mousemove 300 250 sleep "
        "0.1 mouseup 2");
    const ShownGrid panned{400 + (opening.left - 400) * 1.25 - 100,
                           300 + (opening.top - 300) * 1.25 - 50, 14.5 * 1.25};
    // The bands are frozen at the fit box's edges: the grid shows right of and below them.
    const double bandRight = 16 + rowSlots * panned.cell;
    const double bandBottom = 48 + columnSlots * panned.cell;
    ASSERT_LT(panned.left, bandRight);
    ASSERT_LT(panned.top, bandBottom);
    const int column = static_cast<int>((bandRight - panned.left) / panned.cell) + 2;
    const int row = static_cast<int>((bandBottom - panned.top) / panned.cell) + 2;
    ASSERT_LT(panned.x(column + 3), 780);

    session.xdotool("mousemove " + std::to_string(panned.x(column)) + " " +
                    std::to_string(panned.y(row)) + " mousedown 1 sleep 0.1 mousemove " +
                    std::to_string(panned.x(column + 1)) + " " + std::to_string(panned.y(row + 1)) +
                    " sleep 0.1 mouseup 1");
    session.click(panned.x(column + 3), panned.y(row), 3);
    // A click on the frozen row band, over a cell the band hides, paints nothing.
    session.click(static_cast<int>(bandRight) - 5, panned.y(row + 3));
    Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(panned.x(column + 3), panned.y(row)), emptyGrey);
    });
    for (int r = row - 1; r <= row + 2; ++r) {
        for (int c = column - 1; c <= column + 3; ++c) {
            const bool painted = c >= column && c <= column + 1 && r >= row && r <= row + 1;
            const Rgb8 expected = painted                       ? filledDarkGrey
                                  : c == column + 3 && r == row ? emptyGrey
                                                                : unknownGrey;
            EXPECT_TRUE(near(shot.at(panned.x(c), panned.y(r)), expected))
                << "cell " << c << "," << r;
        }
    }
    // The visible rows' clues along the left and the visible columns' along the top: digits
    // where, unfrozen, the bands would have left the screen for grid cells.
    const int unfrozenBandRight = static_cast<int>(panned.left) + 5;
    EXPECT_GT(darkPixels(shot, unfrozenBandRight, static_cast<int>(bandBottom) + 5,
                         static_cast<int>(bandRight), 550),
              50);
    const int unfrozenBandBottom = static_cast<int>(panned.top) + 5;
    EXPECT_GT(darkPixels(shot, static_cast<int>(bandRight) + 5, unfrozenBandBottom, 780,
                         static_cast<int>(bandBottom)),
              50);

    // Home: the whole board at its fit size, centred, with exactly those cells changed.
    session.xdotool("key Home");
    // The fit box is 32 by 21 units; the board is scaled to fit it.
    const double fitCell =
        24.0 * std::min(32.0 / (side + rowSlots + 0.15), 21.0 / (side + columnSlots + 0.15));
    const ShownGrid fit{400 + fitCell * (rowSlots + 0.15 - side) / 2.0,
                        300 - fitCell * (side - columnSlots - 0.15) / 2.0, fitCell};
    shot = session.waitForScreen(
        [&](const Screenshot& s) { return near(s.at(fit.x(column), fit.y(row)), filledDarkGrey); });
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const bool painted = c >= column && c <= column + 1 && r >= row && r <= row + 1;
            const Rgb8 expected = painted                       ? filledDarkGrey
                                  : c == column + 3 && r == row ? emptyGrey
                                                                : unknownGrey;
            EXPECT_TRUE(near(shot.at(fit.x(c), fit.y(r)), expected, 12))
                << "cell " << c << "," << r;
        }
    }
    EXPECT_FALSE(session.endedUnasked());
}

}  // namespace
