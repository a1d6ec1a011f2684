// The library as a player meets it: a puzzle opened from it and painted, the game quit and
// started again, "Continue" bringing the cells back, and the solved puzzle's picture on its
// thumbnail.
#include <filesystem>
#include <string>

#include "tests/e2e/e2e_fixture.h"
#include "tests/test_files.h"

namespace {

// A plus sign, 5 x 5: its middle row and middle column filled.
constexpr char plusPicture[] = "..#..\n..#..\n#####\n..#..\n..#..\n";

// Pixels of the 800 x 600 window: "Puzzles" below "Exit" in the menu; on the library page
// "Continue" on the first row of buttons, and the first thumbnail, whose picture's cells are
// 18.7 pixels square from pixel (15, 115).
constexpr int puzzlesItemY = 354;
constexpr int continueX = 166;
constexpr int continueY = 25;
constexpr int thumbnailX = 61;  // the picture's middle cell
constexpr int thumbnailY = 162;
constexpr int cornerCellX = 24;  // its top-left cell
constexpr int cornerCellY = 124;

constexpr Rgb8 unplayedBlue{217, 222, 230};
constexpr Rgb8 startedSand{230, 224, 199};
constexpr Rgb8 white{255, 255, 255};

// Where the game draws the plus: one clue a line, cells at full size.
PuzzleOnScreen plusOnScreen() {
    PuzzleOnScreen board;
    board.rows = 5;
    board.columns = 5;
    board.rowSlots = 1;
    board.columnSlots = 1;
    return board;
}

class LibraryGame : public ::testing::Test {
  protected:
    // The game's working directory (where the session keeps its saves and settings too) gets a
    // library of one puzzle, and a copy of the game that finds it there before the build's.
    void SetUp() override {
        session.runCopyOfProgram();
        std::filesystem::create_directories(session.file("puzzles/symbols"));
        writeBytes(session.file("puzzles/index.txt"), "symbols/plus.txt\tPlus\t5x5\t1\n");
        writeBytes(session.file("puzzles/symbols/plus.txt"), plusPicture);
    }

    void TearDown() override {
        EXPECT_FALSE(session.endedUnasked())
            << "the game ended during the test with code " << session.exitCode().value_or(-1);
    }

    void startGame() {
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
    }

    // From the board to the library page, whose first thumbnail then shows `shows`.
    Screenshot openLibrary(const std::function<bool(const Screenshot&)>& shows) {
        session.click(menuLabelX, menuLabelY);
        session.waitForScreen(
            [](const Screenshot& shot) { return darkPixels(shot, 40, 84, 120, 120) > 20; });
        session.click(menuPixel::itemX, puzzlesItemY);
        return session.waitForScreen(shows);
    }

    void drag(int fromColumn, int fromRow, int toColumn, int toRow) {
        const PuzzleOnScreen board = plusOnScreen();
        session.xdotool(
            "mousemove " + std::to_string(board.cellX(fromColumn)) + " " +
            std::to_string(board.cellY(fromRow)) + " mousedown 1 sleep 0.05 mousemove " +
            std::to_string(board.cellX(toColumn)) + " " + std::to_string(board.cellY(toRow)) +
            " sleep 0.05 mouseup 1 sleep 0.05" + GameSession::parkWords());
    }

    static bool cellIs(const Screenshot& shot, int column, int row, Rgb8 color) {
        const PuzzleOnScreen board = plusOnScreen();
        return near(shot.at(board.cellX(column), board.cellY(row)), color);
    }

    GameSession session;
};

TEST_F(LibraryGame, ContinueBringsTheCellsBackAndTheSolvedPuzzleShowsItsPicture) {
    startGame();
    Screenshot shot = openLibrary(
        [](const Screenshot& s) { return near(s.at(cornerCellX, cornerCellY), unplayedBlue); });
    ASSERT_TRUE(near(shot.at(cornerCellX, cornerCellY), unplayedBlue)) << "no library page";
    session.click(thumbnailX, thumbnailY);
    shot = session.waitForScreen([](const Screenshot& s) { return cellIs(s, 2, 0, unknownGrey); });
    ASSERT_TRUE(cellIs(shot, 2, 0, unknownGrey)) << "the plus is not on the board";

    drag(2, 0, 2, 1);
    shot = session.waitForScreen([](const Screenshot& s) {
        return cellIs(s, 2, 0, filledDarkGrey) && cellIs(s, 2, 1, filledDarkGrey);
    });
    ASSERT_TRUE(cellIs(shot, 2, 1, filledDarkGrey));
    ASSERT_TRUE(session.escapeUntilExit(milliseconds(10000)).has_value());

    startGame();
    shot = openLibrary([](const Screenshot& s) {
        return near(s.at(cornerCellX, cornerCellY), startedSand) &&
               darkPixels(s, 110, 12, 220, 38) > 20;
    });
    ASSERT_GT(darkPixels(shot, 110, 12, 220, 38), 20) << "no \"Continue\"";
    session.click(continueX, continueY);
    shot =
        session.waitForScreen([](const Screenshot& s) { return cellIs(s, 2, 1, filledDarkGrey); });
    EXPECT_TRUE(cellIs(shot, 2, 0, filledDarkGrey));
    EXPECT_TRUE(cellIs(shot, 2, 1, filledDarkGrey));
    EXPECT_TRUE(cellIs(shot, 2, 2, unknownGrey));
    EXPECT_TRUE(cellIs(shot, 0, 0, unknownGrey));

    drag(2, 0, 2, 4);
    drag(0, 2, 4, 2);
    shot = session.waitForScreen(showsSolved);
    ASSERT_TRUE(showsSolved(shot));

    shot = openLibrary(
        [](const Screenshot& s) { return near(s.at(thumbnailX, thumbnailY), paletteColors[0]); });
    EXPECT_TRUE(near(shot.at(thumbnailX, thumbnailY), paletteColors[0]));
    EXPECT_TRUE(near(shot.at(cornerCellX, cornerCellY), white));
    ASSERT_TRUE(session.escapeUntilExit(milliseconds(10000)).has_value());
}

}  // namespace
