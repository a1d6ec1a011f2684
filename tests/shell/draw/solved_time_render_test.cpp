// The puzzle's time, small beside "Solved!" once solved.
#include <gtest/gtest.h>

#include "puzzle/game_state.h"
#include "tests/shell/draw/board_render_test.h"

namespace {

using SolvedTimeDraw = BoardRenderTest;

// "Solved!" is the red text from about pixel 640 to 785 on the line of "Menu" (pixels 0 to 40);
// the time stands left of it on that line, smaller, and shows only once solved.
TEST_F(SolvedTimeDraw, TheTimeShowsLeftOfSolvedOnceSolved) {
    gameState.timer.milliseconds = 754000;  // 12:34
    gameState.solved = true;
    const Frame without = drawnBoard("solved_time_off");
    gameState.helpers.aids = true;
    const Frame with = drawnBoard("solved_time_on");
    const PixelBox time = differences(without, with);
    const PixelBox solved =
        findPixels(with, [](Color c) { return c.red > 200 && c.green < 60 && c.blue < 60; });
    ASSERT_GT(time.count, 40);
    ASSERT_GT(solved.count, 50);
    EXPECT_LT(time.right, solved.left);
    EXPECT_GT(time.right, solved.left - 30);
    EXPECT_LT(time.bottom - time.top, solved.bottom - solved.top);  // smaller
    EXPECT_NEAR(time.bottom, solved.bottom, 3);                     // on its baseline
    EXPECT_LT(time.bottom, 45);

    gameState.solved = false;
    EXPECT_EQ(differences(drawnBoard("solved_time_unsolved"), drawnBoard("solved_time_none")).count,
              0);
    gameState.helpers.aids = false;
    const Frame unsolvedOff = drawnBoard("solved_time_unsolved_off");
    gameState.helpers.aids = true;
    EXPECT_EQ(differences(unsolvedOff, drawnBoard("solved_time_unsolved_on")).count, 0);
}

}  // namespace
