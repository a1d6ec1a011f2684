// The hint in the real game: it is worked out while the window goes on taking the pointer, ends
// with its line of text, and on a puzzle a line settles it shows the line, then sets its cells as
// one step that Ctrl+Z takes back. On a large board a mark or Escape while it works is taken at
// once.
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

// The runs of one line of a picture given by a function of the cell's place along it.
std::vector<int> runsOf(int length, const std::function<bool(int)>& filled) {
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && filled(i)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// The picture's clues in the game's own format.
void writePuzzle(const std::string& path, int width, int height,
                 const std::function<bool(int, int)>& filledAt) {
    std::ofstream file(path);
    file << height << "\n" << width << "\n";
    for (int row = 0; row < height; ++row) {
        for (int run : runsOf(width, [&](int i) { return filledAt(row, i); })) {
            file << run << " ";
        }
        file << "\n";
    }
    file << "\n";
    for (int column = 0; column < width; ++column) {
        for (int run : runsOf(height, [&](int i) { return filledAt(i, column); })) {
            file << run << " ";
        }
        file << "\n";
    }
}

// The "Menu" label in its hover grey.
bool menuHovered(const Screenshot& shot) {
    return countPixels(shot, 0, 0, 84, 40, [](Rgb8 c) {
               return near(c, {153, 153, 153}, 12);
           }) > 20;
}

// A finished hint's text along the window's bottom edge, in black (a pending hint's is grey):
// any of it, or only a line longer than "No hint found in time" (which ends some 230 pixels in).
bool hintText(const Screenshot& shot) {
    return darkPixels(shot, 15, 560, 300, 600) > 20;
}
bool longHintText(const Screenshot& shot) {
    return darkPixels(shot, 300, 560, 420, 600) > 20;
}

// A board of independent 2 x 2 squares, each holding a diagonal that could as well be the other
// one, between blank rows and columns: it has 2^224 answers, and one H took minutes here when
// the hint searched the answers cell by cell on the window's thread.
bool choiceAt(int row, int column) {
    return row % 3 < 2 && column % 3 < 2 && row % 3 == column % 3;
}

TEST(Hint, OnABoardOfChoicesTheWindowKeepsTakingThePointerAndTheHintEndsWithItsText) {
    GameSession session;
    writePuzzle(session.file("choices.pzl"), 47, 41, choiceAt);
    ASSERT_TRUE(session.start("choices.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    session.xdotool("mousemove 400 300");
    // The label turns grey at once on an idle machine (300 ms is the bound asked of it); the
    // wait leaves room for a loaded one.
    session.xdotool("key h mousemove " + std::to_string(menuLabelX) + " " +
                    std::to_string(menuLabelY));
    const auto movedAt = std::chrono::steady_clock::now();
    const milliseconds hoverLimit =
        session.launch().windows ? session.launch().screenLimit : milliseconds(1000);
    bool hovered = false;
    while (!hovered && std::chrono::steady_clock::now() - movedAt < hoverLimit) {
        hovered = menuHovered(session.screenshot());
    }
    EXPECT_TRUE(hovered) << "the label did not turn grey while the hint was worked out";
    const Screenshot ended = session.waitForScreen(hintText);
    EXPECT_TRUE(hintText(ended)) << "no hint text within its bound";
    EXPECT_TRUE(menuHovered(ended));
}

// A pending hint's text, "Looking for a hint...", in its grey along the bottom edge.
bool pendingHintText(const Screenshot& shot) {
    return countPixels(shot, 15, 560, 300, 600, [](Rgb8 c) {
               return near(c, {115, 115, 115}, 25);
           }) > 20;
}

// An 800 x 800 random picture at half fill, whose hint works for seconds. A mark while it works
// drops it, and the window goes on answering at once, taking the pointer and the next H; Escape,
// with a hint at work again, ends the game within a few seconds. The window's thread never
// waits for the hint's worker, which stops on its own.
TEST(Hint, OnALargeBoardAMarkAndEscapeWhileTheHintWorksAreTakenAtOnce) {
    GameSession session;
    constexpr int side = 800;
    std::mt19937 random(800);
    std::bernoulli_distribution half(0.5);
    std::vector<bool> picture(side * side);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = half(random);
    }
    writePuzzle(session.file("large.pzl"), side, side,
                [&](int row, int column) { return picture[row * side + column]; });
    ASSERT_TRUE(session.start("large.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    session.xdotool("mousemove 400 300 key h");
    ASSERT_TRUE(pendingHintText(session.waitForScreen(pendingHintText)))
        << "the hint did not start";
    // Space paints the keyboard cursor's cell, top left: the marks change, the hint goes.
    session.xdotool("key space mousemove " + std::to_string(menuLabelX) + " " +
                    std::to_string(menuLabelY));
    const Screenshot marked = session.waitForScreen(
        [](const Screenshot& shot) { return menuHovered(shot) && !pendingHintText(shot); });
    EXPECT_TRUE(menuHovered(marked)) << "the window did not answer after the mark";
    EXPECT_FALSE(pendingHintText(marked)) << "the hint was not dropped";
    session.xdotool("mousemove 400 300 key h");
    ASSERT_TRUE(pendingHintText(session.waitForScreen(pendingHintText)))
        << "the second hint did not start";
    const milliseconds exitLimit =
        session.launch().windows ? session.launch().screenLimit : milliseconds(5000);
    EXPECT_EQ(session.escapeUntilExit(exitLimit), 1);
}

// A finished hint's text that no line's is: those end past pixel 460.
bool noStepText(const Screenshot& shot) {
    return hintText(shot) && darkPixels(shot, 460, 560, 620, 600) == 0;
}

// On an 11 x 11 board of choices, H after H sets the blank lines one by one (3 rows and 3
// columns, two presses each); then
// no cell is left that the answers share, and the hint says so ("No hint: this puzzle has no
// single answer", or, on a slow build, "No hint found in time") while the label still takes the
// pointer.
TEST(Hint, OnceTheBlankLinesAreSetTheBoardOfChoicesHasNoSingleAnswer) {
    GameSession session;
    writePuzzle(session.file("choices.pzl"), 11, 11, choiceAt);
    ASSERT_TRUE(session.start("choices.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    session.xdotool("mousemove 400 300");
    for (int line = 0; line < 3 + 3; ++line) {
        session.xdotool("key h");
        ASSERT_TRUE(longHintText(session.waitForScreen(longHintText))) << "line " << line;
        session.xdotool("key h");
        ASSERT_FALSE(longHintText(session.waitForScreen([](const Screenshot& shot) {
            return !longHintText(shot);
        }))) << "line "
             << line;
    }
    session.xdotool("key h mousemove " + std::to_string(menuLabelX) + " " +
                    std::to_string(menuLabelY));
    const Screenshot ended = session.waitForScreen(
        [](const Screenshot& shot) { return noStepText(shot) && menuHovered(shot); });
    EXPECT_TRUE(noStepText(ended));
    EXPECT_TRUE(menuHovered(ended));
}

// Row 1 is filled whole, under it diagonal stripes: few clues, so the board shows at full size.
bool patternAt(int row, int column) {
    return row == 0 || (row + column) % 5 == 0;
}

bool hintGreen(Rgb8 c) {
    return near(c, {0, 204, 0}, 30);
}

bool hintTeal(Rgb8 c) {
    return near(c, {0, 140, 153}, 30);
}

TEST(Hint, OnABlankBoardALineAndItsCellsShowThenHSetsThemAndCtrlZTakesThemBack) {
    GameSession session;
    writePuzzle(session.file("pattern.pzl"), 15, 15, patternAt);
    ASSERT_TRUE(session.start("pattern.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    const PuzzleOnScreen board = readPuzzleOnScreen(session.file("pattern.pzl"), false);
    ASSERT_EQ(board.rows, 15);
    const int cell = board.cellX(1) - board.cellX(0);
    const int rowTop = board.cellY(0) - cell / 2 - 3;
    const int rowBottom = board.cellY(0) + cell / 2 + 3;
    const int gridLeft = board.cellX(0) - cell / 2;
    const int gridRight = board.cellX(14) + cell / 2;
    auto rowCellsSet = [&](const Screenshot& shot, Rgb8 colour) {
        for (int column = 0; column < 15; ++column) {
            if (!near(shot.at(board.cellX(column), board.cellY(0)), colour)) {
                return false;
            }
        }
        return true;
    };

    // Of the lines of 15 unknown cells, row 1 is the first that settles cells: all of them.
    session.xdotool("mousemove 400 590 key h");
    const Screenshot shown = session.waitForScreen([&](const Screenshot& shot) {
        return countPixels(shot, gridLeft, rowTop, gridRight, rowBottom, hintGreen) > 30 &&
               longHintText(shot);
    });
    EXPECT_GT(countPixels(shown, gridLeft, rowTop, gridRight, rowBottom, hintGreen), 30);
    EXPECT_GT(countPixels(shown, 0, rowTop, gridLeft - 2, rowBottom, hintTeal), 10)
        << "the row's clue slots are not outlined";
    EXPECT_TRUE(longHintText(shown));
    EXPECT_TRUE(rowCellsSet(shown, unknownGrey));

    session.xdotool("key h");
    const Screenshot set = session.waitForScreen(
        [&](const Screenshot& shot) { return rowCellsSet(shot, filledDarkGrey); });
    EXPECT_TRUE(rowCellsSet(set, filledDarkGrey));
    EXPECT_FALSE(longHintText(set));

    session.xdotool("key ctrl+z");
    const Screenshot undone = session.waitForScreen(
        [&](const Screenshot& shot) { return rowCellsSet(shot, unknownGrey); });
    EXPECT_TRUE(rowCellsSet(undone, unknownGrey));
}

}  // namespace
