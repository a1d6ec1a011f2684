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
    const char* name;
    std::string text;
};

TEST(OpenOnTheCommandLine, LargePuzzlesStartInPlaceOfTheGeneratedOne) {
    const LargePuzzle puzzles[] = {
        {"frame25.non", frameNon(25, 25)},
        {"frame40x30.xml", frameXml(40, 30)},
    };
    for (const LargePuzzle& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.name);
        GameSession session;
        std::ofstream(session.file(puzzle.name), std::ios::binary) << puzzle.text;
        ASSERT_TRUE(session.start(puzzle.name)) << "Xvfb did not start";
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
