// Large puzzles named on the command line: the game starts on them, not on a generated one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/game_session.h"

namespace {

// A frame: every border cell filled, the rest blank. Rows and columns on the border have one
// run of the full length; the others have 1,1.
std::string frameNon(int width, int height) {
    std::string text = "title \"Frame\"\nwidth " + std::to_string(width) + "\nheight " +
                       std::to_string(height) + "\nrows\n";
    for (int row = 0; row < height; ++row) {
        text += row == 0 || row == height - 1 ? std::to_string(width) : "1,1";
        text += "\n";
    }
    text += "columns\n";
    for (int column = 0; column < width; ++column) {
        text += column == 0 || column == width - 1 ? std::to_string(height) : "1,1";
        text += "\n";
    }
    return text;
}

// The same frame in the XML format, drawn as its goal picture in black (a black-and-white
// puzzle, so that its filled cells show in the same dark grey as the .non one's).
std::string frameXml(int width, int height) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<!-- made by the test -->\n<puzzleset><puzzle type=\"grid\" "
        "defaultcolor=\"black\"><title>Frame</title><color name=\"white\" char=\".\">fff</color>"
        "<color name=\"black\" char=\"b\">000</color><solution type=\"goal\"><image>\n";
    for (int row = 0; row < height; ++row) {
        text += "|";
        for (int column = 0; column < width; ++column) {
            const bool border = row == 0 || row == height - 1 || column == 0 || column == width - 1;
            text += border ? "b" : ".";
        }
        text += "|\n";
    }
    return text + "</image></solution></puzzle></puzzleset>\n";
}

// How far the board's filled dark grey reaches along a row or a column of the screen: from
// its first pixel to its last (the grid lines cross the cells, so it is not one run).
int darkSpan(const Screenshot& shot, int x, int y, int dx, int dy) {
    int first = -1;
    int last = -1;
    for (int i = 0; x >= 0 && y >= 0 && x < shot.width && y < shot.height; x += dx, y += dy, ++i) {
        if (near(shot.at(x, y), filledDarkGrey, 8)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Where the solved frame's dark cells lie: their bounding box on the screen.
struct DarkBox {
    int left = 800, top = 600, right = -1, bottom = -1;
};

DarkBox darkBox(const Screenshot& shot) {
    DarkBox box;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (near(shot.at(x, y), filledDarkGrey, 8)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

struct LargePuzzle {
    int width;
    int height;
    bool xml;  // else .non
};

TEST(OpenOnTheCommandLine, LargePuzzlesStartInPlaceOfTheGeneratedOne) {
    const LargePuzzle puzzles[] = {{25, 25, false}, {40, 30, true}};
    for (const LargePuzzle& puzzle : puzzles) {
        GameSession session;
        const bool xml = puzzle.xml;
        const std::string name = "frame" + std::to_string(puzzle.width) + "x" +
                                 std::to_string(puzzle.height) + (xml ? ".xml" : ".non");
        SCOPED_TRACE(name);
        std::ofstream(session.file(name.c_str()), std::ios::binary)
            << (xml ? frameXml(puzzle.width, puzzle.height)
                    : frameNon(puzzle.width, puzzle.height));
        ASSERT_TRUE(session.start(name.c_str())) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame; exit code " << session.exitCode().value_or(-1);
        // Solve paints the whole frame (line logic settles it): its bottom row and right column
        // must show whole, inside the window, in the puzzle's proportions.
        session.click(40, 20);
        session.waitForScreen(
            [](const Screenshot& shot) { return darkPixels(shot, 40, 84, 120, 120) > 20; });
        session.click(76, 174);
        const Screenshot solved = session.waitForScreen([](const Screenshot& shot) {
            const DarkBox box = darkBox(shot);
            return box.right > 400 && box.bottom > 300;
        });
        const DarkBox box = darkBox(solved);
        EXPECT_GT(box.left, 0);
        EXPECT_GT(box.top, 0);
        EXPECT_LT(box.right, 799);
        EXPECT_LT(box.bottom, 599);
        // The swatch lies up and left of the grid: the grid ends the box at the right and bottom.
        const int across = darkSpan(solved, 0, box.bottom - 1, 1, 0);
        const int down = darkSpan(solved, box.right - 1, 0, 0, 1);
        // Cells of a board this size stay several pixels wide.
        EXPECT_GT(across, puzzle.width * 6);
        ASSERT_GT(down, puzzle.height * 6);
        EXPECT_NEAR(static_cast<double>(across) / down,
                    static_cast<double>(puzzle.width) / puzzle.height, 0.08)
            << across << " x " << down << " pixels";
        // The generated puzzle is written only when it is played.
        EXPECT_FALSE(std::filesystem::exists(session.file("generated.pzl")));
        EXPECT_FALSE(std::filesystem::exists(session.file("generated.cpzl")));
        EXPECT_EQ(session.escapeUntilExit(milliseconds(10000)), 1);
    }
}

}  // namespace
