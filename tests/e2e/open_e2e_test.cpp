// Large puzzles named on the command line: the game starts on them, not on a generated one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

// The same frame in the XML format, drawn as its goal picture in blue.
std::string frameXml(int width, int height) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<!-- made by the test -->\n<puzzleset><puzzle type=\"grid\" "
        "defaultcolor=\"blue\"><title>Frame</title><color name=\"white\" char=\".\">fff</color>"
        "<color name=\"blue\" char=\"b\">00f</color><solution type=\"goal\"><image>\n";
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

struct LargePuzzle {
    int width;
    int height;
    bool xml;  // else .non
};

TEST(OpenOnTheCommandLine, LargePuzzlesStartInPlaceOfTheGeneratedOne) {
    const LargePuzzle puzzles[] = {{25, 25, false}, {40, 30, true}};
    for (const LargePuzzle& puzzle : puzzles) {
        GameSession session;
        // The Windows build has no XML reader: under Wine both puzzles are .non files.
        const bool xml = puzzle.xml && !session.launch().windows;
        const std::string name = "frame" + std::to_string(puzzle.width) + "x" +
                                 std::to_string(puzzle.height) + (xml ? ".xml" : ".non");
        SCOPED_TRACE(name);
        std::ofstream(session.file(name.c_str()), std::ios::binary)
            << (xml ? frameXml(puzzle.width, puzzle.height)
                    : frameNon(puzzle.width, puzzle.height));
        ASSERT_TRUE(session.start(name.c_str())) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame; exit code " << session.exitCode().value_or(-1);
        // Some frames of the puzzle, which must not end the game.
        std::this_thread::sleep_for(milliseconds(500));
        EXPECT_FALSE(session.exitCode().has_value()) << "the game ended on the puzzle";
        // The generated puzzle is written only when it is played.
        EXPECT_FALSE(std::filesystem::exists(session.file("generated.pzl")));
        EXPECT_FALSE(std::filesystem::exists(session.file("generated.cpzl")));
        EXPECT_EQ(session.escapeUntilExit(milliseconds(10000)), 1);
    }
}

}  // namespace
