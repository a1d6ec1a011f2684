// A 45 x 45 puzzle in the 800 x 600 window: it opens at a readable size, the wheel zooms about the
// pointer, a middle drag pans, the clue bands stay on the screen, and clicks paint the cells
// under them; Home shows the whole board again. City at Night, the library's 60 x 48 colour
// puzzle: zoomed in notch by notch its grid keeps most of the window, its overview moves the
// view, and in a portrait window Home shows all of it.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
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
    // 8), the grid's corner beside the bands frozen at the fit box's edges: the 13 row slots
    // whole, of the 20 column slots the 13 that fit in 38 % of the box's 504 pixels. The gap
    // between clues and grid is 0.15 of a cell.
    ASSERT_EQ(columnSlots, 20);
    const ShownGrid opening{16 + rowSlots * 14.5 + 0.15 * 14.5, 48 + 13 * 14.5 + 0.15 * 14.5, 14.5};
    session.waitForScreen(
        [&](const Screenshot& s) { return near(s.at(opening.x(0), opening.y(0)), unknownGrey); });

    // One notch in about a point of the grid, then a middle drag of (-100, -150) pixels.
    session.xdotool("mousemove 500 450 sleep 0.1 click 4 sleep 0.2");
    session.xdotool(
        "mousedown 2 sleep 0.1 mousemove 450 375 sleep 0.1 mousemove 400 300 sleep "
        "0.1 mouseup 2");
    const ShownGrid panned{500 + (opening.left - 500) * 1.25 - 100,
                           450 + (opening.top - 450) * 1.25 - 150, 14.5 * 1.25};
    // The bands are frozen at the fit box's edges: the grid shows right of and below them.
    // Across its band a slot grows with the cells up to 29 pixels, and no more than keeps the band
    // within 38 % of the box (768 x 504 pixels), but at least 14.5 pixels: the rows' slots are the
    // cells' 18.1 (13 x 22.5 would fit), the columns' 14.5 (20 x 9.6 would), and of those the
    // frozen band shows the 13 (188.5 pixels) nearest the grid that fit in 38 %.
    ASSERT_LT(rowSlots * panned.cell, 0.38 * 768);
    const double bandRight = 16 + rowSlots * panned.cell;
    const double bandBottom = 48 + 13 * 14.5;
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

// City at Night's picture (puzzles/buildings/skyline.txt) as a colour puzzle file of the game's
// own: the clues of the picture on the board.
bool writeCityAtNight(const std::string& path) {
    gameState = GameState{};
    setupDefaultBoard();
    putGridOnBoard(readGridFile(std::string(GRILO_PUZZLES_FOLDER) + "/buildings/skyline.txt"));
    gameState.colorMode = true;
    return gameState.width == 60 && gameState.height == 48 && writePuzzleFile(path);
}

bool isGridLine(Rgb8 c) {
    return c.blue > 200 && c.green < 60;  // blue, or magenta every fifth line
}

bool isGridPixel(Rgb8 c) {
    return near(c, unknownGrey) || isGridLine(c);
}

// The most common gap between the grid's lines down across a pixel row, from x `from` to `to`.
int lineSpacing(const Screenshot& shot, int y, int from, int to) {
    std::vector<int> starts;
    for (int x = from; x < to; ++x) {
        if (isGridLine(shot.at(x, y)) && !isGridLine(shot.at(x - 1, y))) {
            starts.push_back(x);
        }
    }
    std::vector<int> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        gaps.push_back(starts[i] - starts[i - 1]);
    }
    if (gaps.empty()) {
        return 0;
    }
    std::sort(gaps.begin(), gaps.end());
    return gaps[gaps.size() / 2];
}

// City at Night opens with 14.5-pixel cells and its 27 row and 20 column slots; the wheel over a
// point of its grid, (550, 420), zooms in by 1.25 a notch up to 72-pixel cells (3 units), after
// eight notches. After every notch the cells have the notch's size (the drawing's 24.14 pixels a
// unit against the mouse's 24 stretch them 0.6 %), and the grid's light grey cells and lines fill
// more than a fifth of the window: the bands stay at 38 % of the box at most, the numbers' 14.5
// pixels across, however large the cells grow.
TEST(Zoom, CityAtNightKeepsItsGridInViewNotchByNotch) {
    GameSession session;
    ASSERT_TRUE(writeCityAtNight(session.file("city.cpzl")));
    ASSERT_TRUE(session.start("city.cpzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    session.waitForScreen([](const Screenshot& s) { return near(s.at(500, 420), unknownGrey); });
    double cell = 14.5;
    for (int notch = 1; notch <= 10; ++notch) {
        session.xdotool("mousemove 550 420 sleep 0.05 click 4");
        cell = std::min(cell * 1.25, 72.0);
        const int expected = static_cast<int>(std::lround(cell * 1.006));
        const auto gridPixels = [](const Screenshot& s) {
            return countPixels(s, 0, 0, 800, 600, isGridPixel);
        };
        const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
            return std::abs(lineSpacing(s, 420, 320, 650) - expected) <= 1 &&
                   gridPixels(s) > 800 * 600 / 5;
        });
        EXPECT_NEAR(lineSpacing(shot, 420, 320, 650), expected, 1) << "notch " << notch;
        EXPECT_GT(gridPixels(shot), 800 * 600 / 5) << "notch " << notch;
    }
    EXPECT_FALSE(session.endedUnasked());
}

// The overview stands in the fit box's bottom-right corner: its grid from pixel (667, 457.8) at
// 1.9 pixels a cell, by the mouse's 24 pixels a unit. A click over cell (57, 45) asks for the
// board's bottom-right part: the view goes there as far as the board allows, which brings the
// grid's bottom-right corner to the overview's top-left one, (664, 455). Then the background
// shows right of the grid and below it, and the overview's outline of the part in view stands in
// its bottom-right part.
TEST(Zoom, CityAtNightsOverviewMovesTheViewWhereItIsClicked) {
    GameSession session;
    ASSERT_TRUE(writeCityAtNight(session.file("city.cpzl")));
    ASSERT_TRUE(session.start("city.cpzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    // Opened at its top-left corner: the overview's outline in its top-left part, to column 33.9
    // and row 24.9.
    const auto outlineIn = [](const Screenshot& s, int left, int top, int right, int bottom) {
        return countPixels(s, left, top, right, bottom, [](Rgb8 c) {
            return near(c, Rgb8{0, 0, 0}, 10);
        });
    };
    Screenshot shot = session.waitForScreen(
        [&](const Screenshot& s) { return outlineIn(s, 668, 459, 720, 500) > 20; });
    ASSERT_GT(outlineIn(shot, 668, 459, 720, 500), 20);
    EXPECT_EQ(outlineIn(shot, 740, 515, 782, 550), 0);

    session.click(776, 544);
    shot = session.waitForScreen([&](const Screenshot& s) {
        return tintedPixels(s, 700, 250, 780, 350) > 100 &&
               tintedPixels(s, 300, 490, 600, 540) > 100;
    });
    EXPECT_GT(tintedPixels(shot, 700, 250, 780, 350), 100) << "right of the grid";
    EXPECT_GT(tintedPixels(shot, 300, 490, 600, 540), 100) << "below the grid";
    EXPECT_TRUE(isGridPixel(shot.at(640, 430))) << "the grid's bottom-right corner";
    EXPECT_GT(outlineIn(shot, 740, 515, 782, 550), 20);
    EXPECT_EQ(outlineIn(shot, 668, 459, 720, 500), 0);
    EXPECT_FALSE(session.endedUnasked());
}

// After a middle drag has moved City at Night's view away from the keyboard cursor (at the
// top-left cell, hidden), the colour key "2" picks a colour and leaves the view where it was;
// the first arrow then shows the cursor inside the view, and the view still stays.
TEST(Zoom, AColourKeyAfterAPanLeavesTheViewWhereItWas) {
    GameSession session;
    ASSERT_TRUE(writeCityAtNight(session.file("city.cpzl")));
    ASSERT_TRUE(session.start("city.cpzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    session.waitForScreen([](const Screenshot& s) { return near(s.at(500, 420), unknownGrey); });
    session.xdotool("mousemove 550 420 sleep 0.05 click 4 sleep 0.05 click 4");
    session.xdotool(
        "mousemove 600 500 sleep 0.05 mousedown 2 sleep 0.05 mousemove 500 420 "
        "sleep 0.05 mousemove 400 340 sleep 0.05 mousemove 350 300 sleep 0.05 "
        "mouseup 2 sleep 0.3");
    const Screenshot panned = session.screenshot();
    const auto changedIn = [](const Screenshot& a, const Screenshot& b) {
        int changed = 0;
        for (int y = 250; y < 600; ++y) {
            for (int x = 320; x < 800; ++x) {
                changed += near(a.at(x, y), b.at(x, y)) ? 0 : 1;
            }
        }
        return changed;
    };
    session.xdotool("key 2 sleep 0.4");
    EXPECT_EQ(changedIn(panned, session.screenshot()), 0) << "the colour key moved the view";
    session.xdotool("key Right sleep 0.4");
    const Screenshot cursor = session.screenshot();
    const int orange = countPixels(cursor, 320, 250, 800, 600, [](Rgb8 c) {
        return near(c, Rgb8{255, 128, 0}, 40);
    });
    EXPECT_GT(orange, 8) << "no cursor in the view";
    // Only the cursor's outline (and the tint of its row and column) differ: the grid's lines
    // stand where they stood.
    EXPECT_EQ(lineSpacing(cursor, 560, 330, 650), lineSpacing(panned, 560, 330, 650));
    EXPECT_FALSE(session.endedUnasked());
}

// In a 500 x 700 window (28 pixels a unit, 28.17 drawn) Home fits the whole board into the box
// 16.52 units wide and 21 tall: 0.1896 units a cell, 5.34 pixels. The board spans x -8.262 to
// 8.262 (pixels 17.3 to 482.7), its grid from x -3.114 and y 2.640 down to -6.461: the corner
// cells' middles at pixels (165, 278), (480, 278), (165, 529) and (480, 529), with the
// background left of the board and right of it.
TEST(Zoom, AFiveHundredBySevenHundredWindowShowsTheWholeBoardAfterHome) {
    GameSession session;
    ASSERT_TRUE(writeCityAtNight(session.file("city.cpzl")));
    session.setScreen(500, 700);
    ASSERT_TRUE(session.start("city.cpzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    ASSERT_TRUE(session.resizeWindow(500, 700));
    session.xdotool("sleep 0.3 mousemove 250 650 key Home");
    const auto wholeBoard = [](const Screenshot& s) {
        return near(s.at(165, 278), unknownGrey) && near(s.at(480, 278), unknownGrey) &&
               near(s.at(165, 529), unknownGrey) && near(s.at(480, 529), unknownGrey) &&
               tintedPixels(s, 486, 300, 498, 500) > 100 && tintedPixels(s, 2, 300, 14, 500) > 100;
    };
    const Screenshot shot = session.waitForScreen(wholeBoard);
    EXPECT_TRUE(wholeBoard(shot));
    EXPECT_FALSE(session.endedUnasked());
}

}  // namespace
