// Saved progress and settings from the real game: what a run leaves in the user's folders, and
// what the next run takes back from them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Saves = GameTest;

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in the folder, none when it is missing.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A cell painted, then Escape: the puzzle's save is there, named by its key, with the mark in its
// board, and it is the last puzzle played. The next start makes the same puzzle (the seed), whose
// mark comes back.
TEST_F(Saves, APaintedPuzzleIsSavedAtExitAndComesBack) {
    const PuzzleOnScreen board = puzzle();
    ASSERT_EQ(board.rows, 10);
    session.click(board.cellX(2), board.cellY(0));
    session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(2), board.cellY(0)), filledDarkGrey);
    });
    ASSERT_EQ(session.escapeUntilExit(milliseconds(10000)), 1);

    const std::vector<std::string> saves = namesIn(session.file("data/grilo/saves"));
    ASSERT_EQ(saves.size(), 1u) << "one save, and no temporary file left";
    EXPECT_EQ(saves[0].size(), 32u) << saves[0];
    const std::string save = fileText(session.file("data/grilo/saves/") + saves[0]);
    EXPECT_EQ(save.rfind("grilo save 1\n", 0), 0u) << save;
    EXPECT_NE(save.find("\nboard\n??#???????\n"), std::string::npos) << save;
    EXPECT_EQ(fileText(session.file("data/grilo/last")), saves[0] + "\n");
    EXPECT_NE(fileText(session.file("config/grilo/settings")).find("mode = black-white"),
              std::string::npos);

    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForFirstFrame());
    // A new screen starts with the pointer at its centre, over the board, whose lines it tints.
    session.parkPointer();
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(2), board.cellY(0)), filledDarkGrey);
    });
    EXPECT_TRUE(near(shot.at(board.cellX(2), board.cellY(0)), filledDarkGrey));
    EXPECT_TRUE(near(shot.at(board.cellX(3), board.cellY(0)), unknownGrey));
}

// "Color" on the Options page is kept: the next start opens on a colour puzzle.
TEST_F(Saves, TheColourModeIsKeptForTheNextStart) {
    openMenu();
    session.click(menuPixel::itemX, menuPixel::optionsY);
    session.waitForScreen(
        [](const Screenshot& s) { return darkPixels(s, 330, 84, 470, 156) > 40; });
    session.click(menuPixel::colorX, menuPixel::colorY);
    ASSERT_EQ(session.escapeUntilExit(milliseconds(10000)), 1);
    EXPECT_NE(fileText(session.file("config/grilo/settings")).find("\nmode = color\n"),
              std::string::npos);

    std::filesystem::remove(session.file("generated.cpzl"));
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitForFirstFrame());
    EXPECT_TRUE(std::filesystem::exists(session.file("generated.cpzl")))
        << "the first puzzle was not a colour one";
}

}  // namespace
