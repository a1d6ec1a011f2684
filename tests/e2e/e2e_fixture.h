// A running game for each test, and the hand-worked pixel places of the menu's items.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/game_session.h"

// Menu items are 4 x 1 boxes on the text plane (36 pixels a unit, y up from pixel 300) with
// their left edge at x -10, pixel 40; x 76 is inside every one of them.
namespace menuPixel {
constexpr int itemX = 76;
constexpr int backY = 102;      // top 6
constexpr int generateY = 138;  // top 5
constexpr int solveY = 174;     // top 4
constexpr int optionsY = 210;   // top 3
constexpr int exitY = 318;      // top 0
constexpr int colorX = 400;     // "Color": left -2, top 5
constexpr int colorY = 138;
}  // namespace menuPixel

// The board's "Menu" label zone is pixels x 0-83, y 0-40.
constexpr int menuLabelX = 40;
constexpr int menuLabelY = 20;

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
    }

    void TearDown() override {
        EXPECT_FALSE(session.endedUnasked())
            << "the game ended during the test with code " << session.exitCode().value_or(-1);
    }

    // Opens the menu from the board and waits until it shows: "Back" in black at its top.
    Screenshot openMenu() {
        session.click(menuLabelX, menuLabelY);
        return session.waitForScreen(
            [](const Screenshot& shot) { return darkPixels(shot, 40, 84, 120, 120) > 20; });
    }

    PuzzleOnScreen puzzle(bool color = false) {
        return readPuzzleOnScreen(session.file(color ? "generated.cpzl" : "generated.pzl"), color);
    }

    GameSession session;
};
