// The board in a window resized to fill screens of other sizes: the pointer paints exactly the
// cells it clicks, and the background covers the whole window.
#include <string>
#include <utility>

#include "tests/e2e/e2e_fixture.h"

namespace {

// Runs the same two checks at each of three screen sizes, with the game's window resized to fill
// the screen. SetUp starts the game, resizes it and records the new window size in the board,
// whose cellX and cellY then give the pixels to click and to sample. Input goes through the
// session, and each test waits for a screenshot that shows the result before it checks single
// pixels.
struct ScreenSize {
    int width;
    int height;
};

class WindowSize : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        // The screen size has to be set before the start, and the resize needs a window that has
        // already drawn its first frame.
        session.setScreen(GetParam().width, GetParam().height);
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
        ASSERT_TRUE(session.resizeWindow(GetParam().width, GetParam().height));
        board = readPuzzleOnScreen(session.file("generated.pzl"), false);
        // The tests address cells 0 to 9 by number, so another row count stops the test before its
        // body runs.
        ASSERT_EQ(board.rows, 10);
        board.windowWidth = GetParam().width;
        board.windowHeight = GetParam().height;
    }

    void TearDown() override {
        // Runs even after a failed ASSERT, so an early exit of the game is reported beside the
        // failure it caused.
        EXPECT_FALSE(session.endedUnasked())
            << "the game ended during the test with code " << session.exitCode().value_or(-1);
    }

    // A left drag between two pixels, held across a few frames.
    void drag(int fromX, int fromY, int toX, int toY) {
        session.xdotool("mousemove " + std::to_string(fromX) + " " + std::to_string(fromY) +
                        " mousedown 1 sleep 0.1 mousemove " + std::to_string(toX) + " " +
                        std::to_string(toY) + " sleep 0.1 mouseup 1 sleep 0.05" +
                        GameSession::parkWords());
    }

    GameSession session;
    PuzzleOnScreen board;
};

TEST_P(WindowSize, ThePointerPaintsExactlyTheCellsClicked) {
    // The board drawn at the new size: its first cell where the new size puts it, and the last
    // cell's right neighbour is background.
    Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        // Column 10 is one past the last, so its pixel tells a board drawn at the new size from
        // one whose cells are still larger or shifted.
        return near(s.at(board.cellX(0), board.cellY(0)), unknownGrey) &&
               near(s.at(board.cellX(9), board.cellY(9)), unknownGrey) &&
               !near(s.at(board.cellX(10), board.cellY(9)), unknownGrey);
    });
    ASSERT_TRUE(near(shot.at(board.cellX(9), board.cellY(9)), unknownGrey));

    // The drag spans a rectangle, not a line: columns 1 to 3 of rows 1 and 2, six cells.
    drag(board.cellX(1), board.cellY(1), board.cellX(3), board.cellY(2));
    session.click(board.cellX(9), board.cellY(9));
    session.click(board.cellX(0), board.cellY(9), 3);
    // A drag over the empty background, left of the clues and below the grid, paints nothing.
    drag(5, board.cellY(4), board.cellX(5), GetParam().height - 5);
    // This click comes last on purpose: once its cell is dark, the input sent before it has had
    // its turn too.
    session.click(board.cellX(8), board.cellY(0));
    shot = session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(8), board.cellY(0)), filledDarkGrey) &&
               showsNoHighlight(s, board);
    });
    // All 100 cells are compared, so a stray one fails as well: 8 filled, 1 marked empty, 91
    // untouched.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const bool dragged = column >= 1 && column <= 3 && row >= 1 && row <= 2;
            const bool clicked = (column == 9 && row == 9) || (column == 8 && row == 0);
            const Rgb8 expected = dragged || clicked        ? filledDarkGrey
                                  : column == 0 && row == 9 ? emptyGrey
                                                            : unknownGrey;
            EXPECT_TRUE(near(shot.at(board.cellX(column), board.cellY(row)), expected))
                << "cell " << column << "," << row;
        }
    }
}

TEST_P(WindowSize, TheBackgroundCoversTheWholeWindow) {
    const int right = GetParam().width - 1;
    const int bottom = GetParam().height - 1;
    const std::pair<int, int> corners[] = {
        {0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right, bottom / 2}};
    // The channels must sum to more than 450, an average above 150; black, which at() also gives
    // outside the picture, fails.
    const auto lit = [](Rgb8 pixel) { return pixel.red + pixel.green + pixel.blue > 3 * 150; };
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        for (const auto& [x, y] : corners) {
            if (!lit(s.at(x, y))) {
                return false;
            }
        }
        return true;
    });
    for (const auto& [x, y] : corners) {
        EXPECT_TRUE(lit(shot.at(x, y))) << "pixel " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowSize,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{1024, 768},
                                           ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
