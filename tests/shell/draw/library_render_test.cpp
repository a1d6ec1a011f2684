// Pictures of the library's screens: what each thumbnail shows by its progress, the selection,
// the endless controls and the Open page's list.
#include "shell/draw/library_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/pages/library_page.h"
#include "screens/pages/library_screens.h"
#include "screens/pages/open_page.h"
#include "shell/render/background.h"
#include "tests/render/render_test.h"

namespace {

// Window pixels of the 800 x 600 frame, 36 a unit on the text plane: the shelf's first row of
// thumbnails spans y 115 to 209 (its captions 209 to 245); thumbnail i spans x 15 + 110 i to
// 108 + 110 i.
PixelRect thumbnail(int i) {
    return {17 + 110 * i, 117, 106 + 110 * i, 207};
}
PixelRect caption(int i) {
    return {15 + 110 * i, 211, 108 + 110 * i, 245};
}

const Color red{255, 0, 0};          // palette 1
const Color gold{242, 166, 0};       // a star of the difficulty
const Color doneGreen{51, 153, 64};  // progress so far
const Color orange{255, 128, 0};     // the keyboard's selection

int darkIn(const Frame& frame, PixelRect rect) {
    return findPixels(frame, rect,
                      [](Color c) { return c.red < 80 && c.green < 80 && c.blue < 80; })
        .count;
}

// A 4 x 4 picture: a red ring around a blank middle.
ShelfPuzzle ringPuzzle() {
    ShelfPuzzle puzzle;
    puzzle.entry = LibraryEntry{"symbols/ring.txt", "symbols", "Ring", 4, 4, 3};
    puzzle.picture.width = 4;
    puzzle.picture.height = 4;
    puzzle.picture.colorMode = true;
    puzzle.picture.cells = {1, 1, 1, 1, 1, -1, -1, 1, 1, -1, -1, 1, 1, 1, 1, 1};
    puzzle.key = "0123456789abcdef0123456789abcdef";
    return puzzle;
}

class LibraryDraw : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        gameState = GameState{};
        setupDefaultBoard();
        buildPalette();
        gameState.mode = AppMode::Library;
        libraryPage() = LibraryPageState{};
    }

    Frame drawn(const std::string& name) {
        beginFrame();
        drawBackground();
        glLoadIdentity();
        drawLibraryScreens();
        const Frame frame = readFrame();
        saveFrame(frame, name);
        return frame;
    }
};

// The same picture three times: solved, half done, and never played.
TEST_F(LibraryDraw, EachThumbnailShowsWhatItsProgressAllows) {
    ShelfPuzzle solved = ringPuzzle();
    solved.progress = ProgressSummary{true, true, 1.0, 83000};
    ShelfPuzzle started = ringPuzzle();
    started.progress = ProgressSummary{true, false, 0.5, 0};
    ShelfPuzzle unplayed = ringPuzzle();
    libraryPage().shelf = {solved, started, unplayed};
    const Frame frame = drawn("library_progress");

    // Solved: the picture's red ring, its title and time in dark letters, no stars.
    EXPECT_GT(countIn(frame, thumbnail(0), red), 3000);
    EXPECT_GT(darkIn(frame, caption(0)), 100);
    EXPECT_EQ(countIn(frame, caption(0), gold), 0);
    // Unsolved: no picture, the size in letters and three gold stars under it.
    for (int i : {1, 2}) {
        EXPECT_EQ(countIn(frame, thumbnail(i), red), 0) << i;
        EXPECT_GT(darkIn(frame, caption(i)), 50) << i;
        EXPECT_GT(countIn(frame, caption(i), gold), 30) << i;
    }
    // Half done: a bar along the foot, green over half its width.
    const PixelBox done = findPixels(frame, [](Color c) { return near(c, doneGreen); });
    EXPECT_GE(done.left, thumbnail(1).left);
    EXPECT_LE(done.right, thumbnail(1).right);
    EXPECT_NEAR(done.right - done.left + 1, (108 - 17 - 18) / 2.0, 4.0);
    EXPECT_EQ(countIn(frame, thumbnail(2), doneGreen), 0);
}

// Five stars for the difficulty: more gold the more stars.
TEST_F(LibraryDraw, TheStarsCountTheDifficulty) {
    int gilded[3] = {};
    for (int stars : {1, 3, 5}) {
        ShelfPuzzle puzzle = ringPuzzle();
        puzzle.entry.stars = stars;
        libraryPage().shelf = {puzzle};
        const Frame frame = drawn("library_stars_" + std::to_string(stars));
        gilded[stars / 2] = countIn(frame, caption(0), gold);
    }
    EXPECT_GT(gilded[0], 10);
    EXPECT_NEAR(gilded[1], 3 * gilded[0], gilded[0] / 2);
    EXPECT_NEAR(gilded[2], 5 * gilded[0], gilded[0]);
}

// The keys' selection is outlined in orange; the pointer's hovering is not.
TEST_F(LibraryDraw, TheSelectionIsOutlinedWhileTheKeysWereUsedLast) {
    libraryPage().shelf = {ringPuzzle(), ringPuzzle()};
    libraryPage().selected = 1;
    libraryPage().hovered = 0;
    libraryPage().selectionShown = true;
    Frame frame = drawn("library_selection");
    const PixelBox outline = findPixels(frame, [](Color c) { return near(c, orange); });
    EXPECT_GT(outline.count, 300);
    // Around the second thumbnail (pixels 125 to 218), clear of the first (which ends at 108).
    EXPECT_GT(outline.left, 112);
    EXPECT_LT(outline.right, 232);
    libraryPage().selectionShown = false;
    frame = drawn("library_hover");
    EXPECT_EQ(findPixels(frame, [](Color c) { return near(c, orange); }).count, 0);
}

// The Open page's rows from pixel y 101, 25 pixels apart: a folder's name in blue, a file's in
// black, the selected row outlined in orange.
TEST_F(LibraryDraw, TheOpenPageShowsFoldersInBlueAndOutlinesTheSelection) {
    libraryLeftPress(290, 25);
    ASSERT_EQ(libraryScreen(), LibraryScreen::OpenFile);
    OpenPageState& page = openPage();
    page.folder = "/puzzles";
    page.listing.entries = {FolderEntry{"animals", true}, FolderEntry{"cat.non", false}};
    page.problem.clear();
    page.selected = 1;
    page.firstShown = 0;
    page.hovered = -1;
    const Frame frame = drawn("open_page");
    const Color folderBlue{26, 51, 179};
    const PixelRect folderRow{15, 102, 300, 125};
    const PixelRect fileRow{15, 127, 300, 150};
    EXPECT_GT(countIn(frame, folderRow, folderBlue), 30);
    EXPECT_EQ(countIn(frame, fileRow, folderBlue), 0);
    EXPECT_GT(darkIn(frame, fileRow), 30);
    const PixelBox outline = findPixels(frame, [](Color c) { return near(c, orange); });
    EXPECT_GT(outline.count, 300);
    EXPECT_GE(outline.top, 124);
    EXPECT_LE(outline.bottom, 153);
}

}  // namespace
