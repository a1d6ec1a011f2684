// Drags from other programs: a source window that is gone must leave the game playable, a real
// drop opens its file, and SIGTERM still ends the game.
#include <signal.h>

#include <filesystem>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Drop = GameTest;

const std::string source = GRILO_XDND_SOURCE;

// Clicks the cell and waits until it shows filled; the screenshot either way.
Screenshot paint(GameSession& session, const PuzzleOnScreen& board, int column, int row) {
    session.click(board.cellX(column), board.cellY(row));
    return session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(column), board.cellY(row)), filledDarkGrey) &&
               showsNoHighlight(s, board);
    });
}

TEST_F(Drop, AGoneSourceLeavesTheGamePlayableAndDropsStillOpenTheirFile) {
    const PuzzleOnScreen board = puzzle();
    ASSERT_EQ(board.rows, 10);
    ASSERT_TRUE(session.runOnDisplay(source + " gone"));
    EXPECT_TRUE(
        near(paint(session, board, 2, 3).at(board.cellX(2), board.cellY(3)), filledDarkGrey));
    EXPECT_FALSE(session.exitCode().has_value());

    // The same puzzle dropped again starts it afresh: the painted cell is blank once more.
    const std::string dropped = session.file("dropped.pzl");
    std::filesystem::copy_file(session.file("generated.pzl"), dropped);
    ASSERT_TRUE(session.runOnDisplay(source + " drop " + dropped));
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(2), board.cellY(3)), unknownGrey) &&
               showsNoHighlight(s, board);
    });
    EXPECT_TRUE(near(shot.at(board.cellX(2), board.cellY(3)), unknownGrey));
}

TEST_F(Drop, SigtermEndsTheGameAfterAGoneSource) {
    const PuzzleOnScreen board = puzzle();
    ASSERT_TRUE(session.runOnDisplay(source + " gone"));
    paint(session, board, 0, 0);
    const pid_t game = session.gamePid();
    ASSERT_GT(game, 0);
    ASSERT_EQ(kill(game, SIGTERM), 0);
    EXPECT_TRUE(session.waitForExit(milliseconds(5000)).has_value());
}

}  // namespace
