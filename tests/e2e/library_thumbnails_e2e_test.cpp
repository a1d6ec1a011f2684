// Every thumbnail of the library page, clicked in its middle, opens its own puzzle, in windows
// of 800 x 600 and 1024 x 768, the wheel scrolling the shelf as the clicks go down it. Where the
// thumbnails lie comes from the page's own layout over the shipped library, read as the game
// reads it. Which puzzle opened shows on the page: a mark made on it, and the way back through
// the menu, leave that thumbnail drawn as in progress, since its save, named by its clues, now
// exists; on Linux the game's "last" file names the same clues.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "library/game_data.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/pages/library_page.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

struct WindowCase {
    int width;
    int height;
};

constexpr Rgb8 startedSand{230, 224, 199};

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool holdsWhole(const PlaneBox& outer, const PlaneBox& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

class LibraryThumbnails : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        const WindowCase window = GetParam();
        session.setScreen(window.width, window.height);
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
        ASSERT_TRUE(session.resizeWindow(window.width, window.height));

        // The page as the game lays it out at this size, over the library beside its program.
        setupDefaultBoard();
        gameState.window = WindowSize{window.width, window.height};
        const std::filesystem::path program = session.launch().command.back();
        setProgramFolder(program.parent_path().string() + "/");
        libraryPage() = LibraryPageState{};
        showLibraryPage();
        ASSERT_EQ(libraryPage().problem, "");
        ASSERT_GT(libraryPage().shelf.size(), 100u);
    }

    void TearDown() override {
        EXPECT_FALSE(session.endedUnasked())
            << "the game ended during the test with code " << session.exitCode().value_or(-1);
    }

    // The pixel of a point of the text plane, where the page and the menu lie.
    static PixelPoint pixelOf(float x, float y) {
        return planeToPixel(gameState.window, BoardPoint{x, y}, gameState.textDepth);
    }

    static std::string at(PixelPoint pixel) {
        return std::to_string(static_cast<int>(pixel.x)) + " " +
               std::to_string(static_cast<int>(pixel.y));
    }

    // From the board, by the "Menu" label and the menu's "Puzzles" (left -10, top -1, 4 x 1).
    // xdotool's clicks go without their pause: the game takes its input in order.
    static std::string backToTheLibrary() {
        return "mousemove 30 15 click --delay 0 1 mousemove " + at(pixelOf(-9, -1.5f)) +
               " click --delay 0 1";
    }

    // Turns the wheel a notch down, on the game and on the page's copy here, until the
    // thumbnail shows whole or the shelf goes no further.
    void bringIntoSight(std::size_t index) {
        for (;;) {
            const LibraryLayout layout = libraryLayout();
            if (holdsWhole(layout.shelfArea, layout.thumbnails[index])) {
                return;
            }
            const float before = libraryPage().scroll;
            libraryPageWheel(-120);
            if (libraryPage().scroll == before) {
                return;
            }
            session.xdotool("click --delay 0 5");
        }
    }

    // A pixel a little inside the thumbnail's top-left corner, clear of its outlines.
    static std::pair<int, int> insideCorner(const PlaneBox& thumbnail) {
        const PixelPoint corner = pixelOf(thumbnail.left, thumbnail.top);
        return {static_cast<int>(corner.x) + 8, static_cast<int>(corner.y) + 8};
    }

    GameSession session;
};

TEST_P(LibraryThumbnails, EachThumbnailClickedInItsMiddleOpensItsPuzzle) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(session.xdotool(backToTheLibrary()));
    const std::vector<ShelfPuzzle>& shelf = libraryPage().shelf;
    for (std::size_t i = 0; i < shelf.size(); ++i) {
        const ShelfPuzzle& puzzle = shelf[i];
        const std::string name = puzzle.entry.file + " (" + puzzle.entry.title + ")";
        ASSERT_EQ(puzzle.problem, "") << name;
        bringIntoSight(i);
        const LibraryLayout layout = libraryLayout();
        const PlaneBox& box = layout.thumbnails[i];
        const PixelPoint middle = pixelOf((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        // Opened, marked blank at the cursor with X, and left for the library page again.
        session.xdotool("mousemove " + at(middle) + " click --delay 0 1 key x " +
                        backToTheLibrary());
        const auto [x, y] = insideCorner(box);
        const Screenshot shot = session.waitForScreen(
            [&](const Screenshot& s) { return near(s.at(x, y), startedSand); });
        ASSERT_TRUE(near(shot.at(x, y), startedSand))
            << name << ", thumbnail " << i << " at " << at(middle) << ", did not open";
        if (!session.launch().windows) {
            EXPECT_EQ(fileText(session.file("data/grilo/last")), puzzle.key + "\n") << name;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << shelf.size() << " thumbnails clicked in " << seconds.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Windows, LibraryThumbnails,
                         ::testing::Values(WindowCase{800, 600}, WindowCase{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
