// The puzzle's time: what the ticks count, and how it reads.
#include "screens/board/puzzle_timer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"

namespace {

class PuzzleTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }
};

// Only the stretches between ticks during which the board showed the puzzle unsolved count; the
// first tick only starts the count.
TEST_F(PuzzleTimerTest, CountsWhileTheBoardShowsTheUnsolvedPuzzle) {
    tickPuzzleTimer(1000);
    EXPECT_EQ(gameState.timer.milliseconds, 0u);
    tickPuzzleTimer(4000);
    EXPECT_EQ(gameState.timer.milliseconds, 3000u);
    gameState.mode = AppMode::Menu;
    tickPuzzleTimer(9000);  // 5 s in the menu
    gameState.mode = AppMode::Playing;
    tickPuzzleTimer(10000);
    EXPECT_EQ(gameState.timer.milliseconds, 4000u);
    gameState.solved = true;
    tickPuzzleTimer(70000);  // a minute looking at the solved board
    EXPECT_EQ(gameState.timer.milliseconds, 4000u);
    gameState.solved = false;
    tickPuzzleTimer(70500);
    EXPECT_EQ(gameState.timer.milliseconds, 4500u);
}

// The system's tick count wraps at 2^32 milliseconds; the step across it still counts.
TEST_F(PuzzleTimerTest, AStepAcrossTheTickCountsWrapCounts) {
    tickPuzzleTimer(0xFFFFFF00u);
    tickPuzzleTimer(0x100u);
    EXPECT_EQ(gameState.timer.milliseconds, 0x200u);
}

// A new puzzle starts from none.
TEST_F(PuzzleTimerTest, ANewPuzzleStartsFromNone) {
    tickPuzzleTimer(0);
    tickPuzzleTimer(5000);
    beginPuzzleChange();
    endPuzzleChange();
    EXPECT_EQ(gameState.timer.milliseconds, 0u);
}

TEST_F(PuzzleTimerTest, ReadsAsMinutesAndSecondsOrHours) {
    const struct {
        std::uint64_t milliseconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},        {999, "0:00"},        {59999, "0:59"},      {61000, "1:01"},
        {3599999, "59:59"}, {3600000, "1:00:00"}, {3725000, "1:02:05"}, {90000000, "25:00:00"},
    };
    for (const auto& c : cases) {
        gameState.timer.milliseconds = c.milliseconds;
        EXPECT_EQ(puzzleTimeText(), c.text) << c.milliseconds;
    }
}

}  // namespace
