// The window on a bare X server, with no window manager to size it: F11 makes it cover the
// whole screen and F11 again gives it back its size, and on a screen smaller than the window's
// size it opens as large as the screen. The game draws for the window's real size throughout.
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int width;
    int height;
};

bool operator==(Size one, Size other) {
    return one.width == other.width && one.height == other.height;
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << "x" << size.height;
}

class ScreenFit : public ::testing::Test {
  protected:
    void TearDown() override {
        EXPECT_FALSE(session.endedUnasked())
            << "the game ended during the test with code " << session.exitCode().value_or(-1);
    }

    void startOn(Size screen) {
        session.setScreen(screen.width, screen.height);
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
        board = readPuzzleOnScreen(session.file("generated.pzl"), false);
        ASSERT_EQ(board.rows, 10);
    }

    // The game window's size as the X server has it; 0 x 0 when it is not found.
    Size windowSize() {
        const std::string text = session.output(
            "xdotool search --name '^The Grilo - Japanese Puzzles$' getwindowgeometry");
        const std::size_t at = text.find("Geometry: ");
        Size size{0, 0};
        if (at != std::string::npos) {
            std::sscanf(text.c_str() + at, "Geometry: %dx%d", &size.width, &size.height);
        }
        return size;
    }

    // Asks the window's size until it is `expected` or the launch's screen limit passes.
    Size waitForWindowSize(Size expected) {
        const auto deadline = Clock::now() + session.launch().screenLimit;
        Size size = windowSize();
        while (!(size == expected) && Clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(50));
            size = windowSize();
        }
        return size;
    }

    // The board drawn for a window of this size at the screen's top-left corner: its first and
    // last cells where that size puts them, the background right of the last, and the
    // background in the window's corners.
    bool showsBoardFor(const Screenshot& shot, Size window) {
        PuzzleOnScreen placed = board;
        placed.windowWidth = window.width;
        placed.windowHeight = window.height;
        const auto lit = [](Rgb8 pixel) { return pixel.red + pixel.green + pixel.blue > 3 * 150; };
        const int right = window.width - 1;
        const int bottom = window.height - 1;
        return near(shot.at(placed.cellX(0), placed.cellY(0)), unknownGrey) &&
               near(shot.at(placed.cellX(9), placed.cellY(9)), unknownGrey) &&
               !near(shot.at(placed.cellX(10), placed.cellY(9)), unknownGrey) &&
               lit(shot.at(right, 0)) && lit(shot.at(0, bottom)) && lit(shot.at(right, bottom));
    }

    // "Menu" in black at the top-left corner, where the board shows it in every size.
    static bool showsMenuLabel(const Screenshot& shot) {
        return darkPixels(shot, 10, 8, 80, 36) > 20;
    }

    GameSession session;
    PuzzleOnScreen board;
};

// The screen is larger than the window, which the X server alone never resizes: F11 has the
// game cover the screen with the board drawn for the whole of it, and F11 again puts the window
// back at its size, drawn for that size, the screen black beyond it.
TEST_F(ScreenFit, F11CoversTheBareScreenAndF11AgainGivesTheWindowBack) {
    const Size screen{1024, 768};
    const Size window{800, 600};
    startOn(screen);
    ASSERT_EQ(windowSize(), window);

    session.xdotool("key F11");
    EXPECT_EQ(waitForWindowSize(screen), screen);
    Screenshot shot = session.waitForScreen(
        [&](const Screenshot& s) { return showsBoardFor(s, screen) && showsMenuLabel(s); });
    EXPECT_TRUE(showsBoardFor(shot, screen)) << "the board is not drawn for the whole screen";
    EXPECT_TRUE(showsMenuLabel(shot)) << "no \"Menu\"";

    session.xdotool("key F11");
    EXPECT_EQ(waitForWindowSize(window), window);
    const auto black = [](Rgb8 pixel) { return pixel.red + pixel.green + pixel.blue < 30; };
    shot = session.waitForScreen([&](const Screenshot& s) {
        return showsBoardFor(s, window) && black(s.at(900, 700)) && showsMenuLabel(s);
    });
    EXPECT_TRUE(showsBoardFor(shot, window)) << "the board is not drawn for the window";
    EXPECT_TRUE(black(shot.at(900, 700))) << "the window still covers the screen";
    EXPECT_TRUE(showsMenuLabel(shot)) << "no \"Menu\"";
}

// An 800 x 600 window does not fit a 640 x 480 screen: the game opens at the screen's size and
// draws for it, "Menu" and the whole board in sight.
TEST_F(ScreenFit, OnASmallScreenTheWindowOpensAtTheScreensSize) {
    const Size screen{640, 480};
    startOn(screen);
    EXPECT_EQ(waitForWindowSize(screen), screen);
    const Screenshot shot = session.waitForScreen(
        [&](const Screenshot& s) { return showsBoardFor(s, screen) && showsMenuLabel(s); });
    EXPECT_TRUE(showsBoardFor(shot, screen)) << "the board is not drawn for the screen";
    EXPECT_TRUE(showsMenuLabel(shot)) << "no \"Menu\"";
}

}  // namespace
