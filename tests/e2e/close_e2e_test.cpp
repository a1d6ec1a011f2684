// Ending the game from a real window, and a background picture that is not a TGA.
#include <cstdio>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Close = GameTest;

TEST_F(Close, EscapeEndsTheGameWithCodeOne) {
    session.pressEscape();
    EXPECT_EQ(session.waitForExit(milliseconds(10000)), 1);
}

TEST_F(Close, ExitEndsTheGameWithCodeOne) {
    session.click(menuLabelX, menuLabelY);
    session.click(menuPixel::itemX, menuPixel::exitY);
    EXPECT_EQ(session.waitForExit(milliseconds(10000)), 1);
}

TEST(BadBackground, ShowsItsBoxThenRunsOnWhite) {
    GameSession session(std::string("This file is plainly not a TGA picture.\n"));
    ASSERT_TRUE(session.start());
    // The box comes up during window creation, before the game's window is shown.
    const std::string box = session.findWindow("Invalid Image", milliseconds(15000));
    ASSERT_FALSE(box.empty()) << "no \"Invalid Image\" box";
    int width = 0, height = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(box.c_str() + box.find(")") + 1, " %dx%d+%d+%d", &width, &height, &x, &y),
              4)
        << box;
    // SDL centres its one button near the bottom of the box.
    const Screenshot boxShot = session.screenshot();
    EXPECT_GT(darkPixels(boxShot, 0, 0, 800, 600), 400000) << "the game drew before the box";
    // A click that lands before the box takes input is lost, so it is repeated until the
    // game's first frame shows.
    bool running = false;
    for (int attempt = 0; attempt < 5 && !running; ++attempt) {
        session.click(x + width / 2, y + height - 28);
        running = session.waitForFirstFrame(milliseconds(3000));
    }
    ASSERT_TRUE(running) << "the box was not dismissed";
    const Screenshot shot = session.screenshot();
    for (const auto& [px, py] : {std::pair{5, 595}, std::pair{10, 300}, std::pair{790, 590}}) {
        EXPECT_TRUE(near(shot.at(px, py), {255, 255, 255})) << px << "," << py;
    }
    session.pressEscape();
    EXPECT_EQ(session.waitForExit(milliseconds(10000)), 1);
}

}  // namespace
