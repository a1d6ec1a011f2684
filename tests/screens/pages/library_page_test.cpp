// The library page: the shelf it reads, its order, the keys and the pointer on it, opening a
// puzzle, and the endless puzzles' controls.
#include "screens/pages/library_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/progress_store.h"
#include "library/puzzle_key.h"
#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_clues.h"
#include "screens/board/board_keys.h"
#include "screens/menu.h"
#include "screens/pages/endless_maker.h"
#include "screens/pages/library_screens.h"
#include "screens/pages/open_page.h"
#include "screens/pages/page_keys.h"
#include "screens/session/notice.h"
#include "screens/session/puzzle_session.h"
#include "tests/screens/pages/page_test_folder.h"

namespace {

// The index names the symbols first, so they come first; inside a collection, the fewest cells
// first, and the index's order between equals.
constexpr char indexText[] =
    "# the test library\n"
    "symbols/heart.txt\tHeart\t7x6\t1\n"
    "animals/fish.txt\tFish\t8x5\t2\n"
    "\n"
    "animals/cat.txt\tCat\t5x5\t1\n"
    "symbols/bar.txt\tBar\t6x4\t3\n"
    "animals/ant.txt\tAnt\t5x5\t2\n";

// Titles in the shelf's order.
const std::vector<std::string> shelfOrder{"Bar", "Heart", "Cat", "Ant", "Fish"};

constexpr char cat[] = "#...#\n##.##\n#####\n#.#.#\n.###.\n";
constexpr char ant[] = "#....\n.#...\n..#..\n...#.\n....#\n";
constexpr char fish[] = "..##....\n.####..#\n########\n.####..#\n..##....\n";
constexpr char heart[] = ".11.11.\n1111111\n1111111\n.11111.\n..111..\n...1...\n";
constexpr char bar[] = "######\n......\n######\n......\n";

class LibraryPage : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        buildMenu();
        gameState.mode = AppMode::Menu;
        libraryPage() = LibraryPageState{};
        setNoticeShower([this](const char* text) { notices.emplace_back(text); });
    }
    void TearDown() override {
        keepPuzzleSaves(false);
        dropEndlessPuzzle();
        setNoticeShower(nullptr);
    }

    void writeLibrary() const {
        folder.write("puzzles/index.txt", indexText);
        folder.write("puzzles/animals/cat.txt", cat);
        folder.write("puzzles/animals/ant.txt", ant);
        folder.write("puzzles/animals/fish.txt", fish);
        folder.write("puzzles/symbols/heart.txt", heart);
        folder.write("puzzles/symbols/bar.txt", bar);
    }

    static std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (const ShelfPuzzle& puzzle : libraryPage().shelf) {
            shown.push_back(puzzle.entry.title);
        }
        return shown;
    }

    static std::string selectedTitle() {
        const LibraryPageState& page = libraryPage();
        return page.shelf.at(static_cast<std::size_t>(page.selected)).entry.title;
    }

    // The pixel in the middle of a box of the text plane.
    static PixelPoint middleOf(const PlaneBox& box) {
        return planeToPixel(gameState.window,
                            BoardPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                            gameState.textDepth);
    }

    static void pointAt(const PlaneBox& box) {
        const PixelPoint pixel = middleOf(box);
        libraryPointerMove(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Moves the pointer onto the box and clicks it, as the window procedure routes them.
    static void click(const PlaneBox& box) {
        pointAt(box);
        const PixelPoint pixel = middleOf(box);
        libraryLeftPress(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static const PageButton* findButton(LibraryButton id) {
        static LibraryLayout layout;
        layout = libraryLayout();
        for (const PageButton& button : layout.buttons) {
            if (button.id == static_cast<std::int32_t>(id)) {
                return &button;
            }
        }
        return nullptr;
    }

    static void pointAtPuzzle(std::size_t index) { pointAt(libraryLayout().thumbnails.at(index)); }

    static void pressButton(LibraryButton id) {
        const PageButton* button = findButton(id);
        ASSERT_NE(button, nullptr) << "no button " << static_cast<int>(id);
        click(button->box);
    }

    // Marks cells of the board on show as one change: '#' filled, '.' blank, '?' left alone.
    static void mark(const std::string& cells) {
        beginBoardChange();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] != '?') {
                gameState.board[i].state = cells[i] == '#' ? CellState::Filled : CellState::Empty;
            }
        }
        endBoardChange();
    }

    static bool boardIsBlank() {
        return std::all_of(gameState.board.begin(), gameState.board.end(),
                           [](const Cell& cell) { return cell.state == CellState::Unknown; });
    }

    // With saves kept: Cat solved in 5 seconds, then one cell changed and played for 2 seconds
    // more, so that it is solved once and in progress again; Ant played after it when asked,
    // which leaves Cat's save behind. The library page then shows.
    void playCatThen(bool antAfter) {
        writeLibrary();
        std::filesystem::remove_all(savesFolder());
        keepPuzzleSaves(true);
        showLibrary();
        playShelfPuzzle(catIndex);
        gameState.timer.milliseconds = 5000;
        std::string picture = cat;
        picture.erase(std::remove(picture.begin(), picture.end(), '\n'), picture.end());
        mark(picture);
        ASSERT_TRUE(gameState.solved);
        tickPuzzleSession(0);
        gameState.timer.milliseconds = 7000;
        mark("?#");
        ASSERT_FALSE(gameState.solved);
        tickPuzzleSession(1);
        if (antAfter) {
            playShelfPuzzle(antIndex);
        }
        showLibrary();
    }

    static constexpr std::size_t catIndex = 2;
    static constexpr std::size_t antIndex = 3;

    PageTestFolder folder;
    std::vector<std::string> notices;
};

TEST_F(LibraryPage, TheMenusPuzzlesItemShowsTheShelfByCollectionThenSize) {
    writeLibrary();
    // "Puzzles" stands below "Exit": top -1, pixels y 336 to 372.
    menuClick(100, 354);
    EXPECT_EQ(gameState.mode, AppMode::Library);
    EXPECT_EQ(libraryScreen(), LibraryScreen::Shelf);
    EXPECT_EQ(libraryPage().problem, "");
    EXPECT_EQ(titles(), shelfOrder);
    for (const ShelfPuzzle& puzzle : libraryPage().shelf) {
        EXPECT_EQ(puzzle.problem, "") << puzzle.entry.title;
        EXPECT_FALSE(puzzle.progress.played) << puzzle.entry.title;
    }
}

// Two collections of two and three puzzles: rows of their own, under their headings.
TEST_F(LibraryPage, EachCollectionStartsARowUnderItsHeading) {
    writeLibrary();
    showLibraryPage();
    const LibraryLayout layout = libraryLayout();
    ASSERT_EQ(layout.headings.size(), 2u);
    EXPECT_EQ(layout.headings[0].collection, "symbols");
    EXPECT_EQ(layout.headings[1].collection, "animals");
    ASSERT_EQ(layout.thumbnails.size(), 5u);
    EXPECT_EQ(layout.thumbnails[0].top, layout.thumbnails[1].top);
    EXPECT_LT(layout.headings[1].box.top, layout.thumbnails[0].top);
    EXPECT_LE(layout.thumbnails[2].top, layout.headings[1].box.bottom);
    EXPECT_EQ(layout.thumbnails[2].left, layout.thumbnails[0].left);
    EXPECT_EQ(layout.thumbnails[3].left, layout.thumbnails[1].left);
    EXPECT_LT(layout.thumbnails[1].right, layout.thumbnails[4].left);
}

// Collections that end short of a row, on a full row, and a row into the next: at 800 and 1024
// pixels wide, no heading, thumbnail or caption lies over another, so a click on a thumbnail
// can only mean that one.
TEST_F(LibraryPage, NoCollectionIsDrawnOverTheOneBeforeIt) {
    for (const std::int32_t width : {800, 1024}) {
        gameState.window = WindowSize{width, width * 3 / 4};
        libraryPage().shelf.clear();
        const LibraryLayout probe = [&] {
            libraryPage().shelf.assign(40, ShelfPuzzle{});
            return libraryLayout();
        }();
        std::int32_t columns = 0;
        while (probe.thumbnails[static_cast<std::size_t>(columns)].top == probe.thumbnails[0].top) {
            ++columns;
        }
        ASSERT_GT(columns, 1) << width;
        std::vector<ShelfPuzzle> shelf;
        const std::int32_t sizes[] = {columns - 1, columns, 2 * columns, columns + 1, 1};
        for (std::size_t c = 0; c < std::size(sizes); ++c) {
            for (std::int32_t i = 0; i < sizes[c]; ++i) {
                ShelfPuzzle puzzle;
                puzzle.entry.collection = "collection " + std::to_string(c);
                shelf.push_back(puzzle);
            }
        }
        libraryPage().shelf = shelf;
        const LibraryLayout layout = libraryLayout();
        std::vector<PlaneBox> boxes;
        for (const ShelfHeading& heading : layout.headings) {
            boxes.push_back(heading.box);
        }
        for (std::size_t i = 0; i < layout.thumbnails.size(); ++i) {
            boxes.push_back(PlaneBox{layout.thumbnails[i].left, layout.thumbnails[i].top,
                                     layout.captions[i].right, layout.captions[i].bottom});
        }
        ASSERT_EQ(layout.headings.size(), std::size(sizes)) << width;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const bool apart =
                    boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left ||
                    boxes[a].bottom >= boxes[b].top || boxes[b].bottom >= boxes[a].top;
                EXPECT_TRUE(apart) << width << " px: boxes " << a << " and " << b;
            }
        }
    }
}

// The arrows along the shelf and between its rows, stopping at its ends.
TEST_F(LibraryPage, TheArrowsMoveTheSelection) {
    writeLibrary();
    showLibraryPage();
    const struct {
        std::uint32_t key;
        const char* selected;
    } steps[] = {
        {PageKey::Left, "Bar"},   {PageKey::Right, "Heart"}, {PageKey::Down, "Ant"},
        {PageKey::Right, "Fish"}, {PageKey::Down, "Fish"},   {PageKey::Right, "Fish"},
        {PageKey::Up, "Heart"},   {PageKey::Up, "Heart"},    {PageKey::Left, "Bar"},
        {PageKey::Down, "Cat"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(libraryPageKey(step.key), LibraryRequest::None);
        EXPECT_EQ(selectedTitle(), step.selected) << "after key " << step.key;
    }
    EXPECT_TRUE(libraryPage().selectionShown);
    EXPECT_EQ(libraryPageKey(PageKey::Escape), LibraryRequest::Back);
}

// Return plays the selected puzzle: its clues from its picture, on the board.
TEST_F(LibraryPage, ReturnPlaysTheSelectedPuzzle) {
    writeLibrary();
    showLibrary();
    libraryPageKey(PageKey::Right);
    libraryPageKey(PageKey::Right);
    libraryPageKey(PageKey::Return);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    const PuzzleClues clues = cluesOfGame();
    ASSERT_EQ(clues.width, 5);
    ASSERT_EQ(clues.height, 5);
    EXPECT_FALSE(clues.colorMode);
    // Cat's first row "#...#" and its last column ".###." read back from the clue table.
    ASSERT_EQ(clues.lines[0].size(), 2u);
    EXPECT_EQ(clues.lines[0][0].length, 1);
    EXPECT_EQ(clues.lines[0][1].length, 1);
    ASSERT_EQ(clues.lines[9].size(), 1u);
    EXPECT_EQ(clues.lines[9][0].length, 4);
}

TEST_F(LibraryPage, AColourPictureIsPlayedAsAColourPuzzle) {
    writeLibrary();
    showLibrary();
    libraryPageKey(PageKey::Right);
    libraryPageKey(PageKey::Return);
    EXPECT_EQ(gameState.width, 7);
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(gameState.currentColor, 1);
}

// Pixels of the 800 x 600 window, 36 a unit: the shelf starts 2.4 units below the plane's top
// (8.33), under a heading 0.8 tall, so the first row's thumbnails span pixels y 115 to 209;
// the first from pixel x 15 to 108, the second from 125 to 218.
TEST_F(LibraryPage, AClickOnAThumbnailPlaysItAndBetweenThemNothing) {
    writeLibrary();
    showLibrary();
    EXPECT_EQ(libraryPageClick(116, 160), LibraryRequest::None);
    EXPECT_EQ(gameState.mode, AppMode::Library);
    libraryPagePointerMove(170, 160);
    EXPECT_EQ(libraryPage().hovered, 1);
    EXPECT_FALSE(libraryPage().selectionShown);
    libraryPageClick(170, 160);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.width, 7);
    EXPECT_EQ(gameState.height, 6);
}

// A picture that does not read stays on the shelf; playing it says why and changes nothing.
TEST_F(LibraryPage, APictureThatDoesNotReadIsRefusedWithANotice) {
    writeLibrary();
    folder.write("puzzles/animals/cat.txt", "#...#\n##.##\n");
    showLibrary();
    EXPECT_EQ(titles(), shelfOrder);
    ASSERT_NE(libraryPage().shelf[2].problem, "");
    const std::int32_t width = gameState.width;
    libraryPageKey(PageKey::Down);
    libraryPageKey(PageKey::Return);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], libraryPage().shelf[2].problem);
    EXPECT_EQ(gameState.mode, AppMode::Library);
    EXPECT_EQ(gameState.width, width);
}

TEST_F(LibraryPage, WithoutAnIndexThePageSaysWhyAndTheKeysDoNothing) {
    showLibrary();
    EXPECT_NE(libraryPage().problem, "");
    EXPECT_TRUE(libraryPage().shelf.empty());
    for (std::uint32_t key :
         {PageKey::Left, PageKey::Right, PageKey::Up, PageKey::Down, PageKey::Return}) {
        EXPECT_EQ(libraryPageKey(key), LibraryRequest::None);
    }
    EXPECT_EQ(gameState.mode, AppMode::Library);
}

// Forty puzzles of one collection make six rows of seven (the last of five), 4 units a row:
// the shelf is 24.4 units tall in a window of 13.87, so it scrolls 10.53 at most.
TEST_F(LibraryPage, TheWheelScrollsARowANotchWithinTheShelf) {
    std::string index;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "animals/a" + std::to_string(i) + ".txt";
        index += name + "\tA\t5x5\t1\n";
        folder.write("puzzles/" + name, ant);
    }
    folder.write("puzzles/index.txt", index);
    showLibrary();
    libraryPageWheel(120);
    EXPECT_EQ(libraryPage().scroll, 0.0f);
    libraryPageWheel(-120);
    EXPECT_NEAR(libraryPage().scroll, 4.0f, 1e-4);
    libraryPageWheel(-120 * 10);
    EXPECT_NEAR(libraryPage().scroll, 10.533f, 1e-3);
    libraryPageWheel(120 * 10);
    EXPECT_EQ(libraryPage().scroll, 0.0f);
    // From the first row's last column down to the short last row: its nearest, the last
    // puzzle, brought into sight whole.
    for (int i = 0; i < 6; ++i) {
        libraryPageKey(PageKey::Right);
    }
    for (int i = 0; i < 6; ++i) {
        libraryPageKey(PageKey::Down);
    }
    EXPECT_EQ(libraryPage().selected, 39);
    const LibraryLayout layout = libraryLayout();
    EXPECT_GE(layout.captions[39].bottom, layout.shelfArea.bottom - 1e-4f);
    EXPECT_LE(layout.thumbnails[39].top, layout.shelfArea.top);
}

// The endless controls' row (pixels y 47 to 75): the size's "-" at pixel x 144 and "+" at 274,
// the stars' at 317 and 436, "Play" at 504.
TEST_F(LibraryPage, TheEndlessControlsStayWithinTheirRanges) {
    showLibrary();
    const struct {
        int x;
        int clicks;
        std::int32_t size;
        std::int32_t stars;
    } steps[] = {
        {144, 1, 5, 2}, {144, 1, 5, 2}, {274, 12, 50, 2}, {317, 3, 50, 1}, {436, 7, 50, 5},
    };
    for (const auto& step : steps) {
        for (int i = 0; i < step.clicks; ++i) {
            libraryPageClick(step.x, 61);
        }
        EXPECT_EQ(libraryPage().endlessSize, step.size) << step.x;
        EXPECT_EQ(libraryPage().endlessStars, step.stars) << step.x;
    }
}

TEST_F(LibraryPage, PlayMakesAnEndlessPuzzleOfTheChosenSize) {
    showLibrary();
    libraryPageClick(144, 61);
    libraryPageClick(317, 61);
    libraryPageClick(504, 61);
    EXPECT_TRUE(endlessPending());
    EXPECT_EQ(gameState.mode, AppMode::Library);
    awaitEndlessPuzzle();
    EXPECT_TRUE(takeFinishedEndless());
    EXPECT_FALSE(endlessPending());
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.width, 5);
    EXPECT_EQ(gameState.height, 5);
}

// Leaving the page stops the making: nothing comes later to replace the board.
TEST_F(LibraryPage, GoingBackDropsThePuzzleBeingMade) {
    showLibrary();
    for (int i = 0; i < 9; ++i) {
        libraryPageClick(274, 61);
    }
    for (int i = 0; i < 3; ++i) {
        libraryPageClick(436, 61);
    }
    libraryPageClick(504, 61);
    ASSERT_TRUE(endlessPending());
    libraryKeyDown(PageKey::Escape, false);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_FALSE(endlessPending());
    EXPECT_FALSE(takeFinishedEndless());
}

TEST_F(LibraryPage, OpenLeadsToTheOpenPageAndEscapeBackToTheShelf) {
    showLibrary();
    // "Open..." spans pixels x 238 to 346 on the first row (y 11 to 40).
    libraryLeftPress(290, 25);
    EXPECT_EQ(libraryScreen(), LibraryScreen::OpenFile);
    libraryKeyDown(PageKey::Escape, false);
    EXPECT_EQ(libraryScreen(), LibraryScreen::Shelf);
    EXPECT_EQ(gameState.mode, AppMode::Library);
    libraryKeyDown(PageKey::Escape, false);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
}

// With saves kept: a puzzle played and left shows its progress on the shelf, and "Continue"
// (pixels x 105 to 227 on the first row) brings it back as it was left.
TEST_F(LibraryPage, APlayedPuzzleShowsItsProgressAndContinueBringsItBack) {
    writeLibrary();
    keepPuzzleSaves(true);
    showLibrary();
    EXPECT_FALSE(libraryPage().continueShown);
    libraryPageKey(PageKey::Down);
    libraryPageKey(PageKey::Return);  // Cat
    beginBoardChange();
    gameState.board[0].state = CellState::Filled;
    endBoardChange();
    showLibrary();
    libraryPageKey(PageKey::Right);
    libraryPageKey(PageKey::Return);  // Ant, which leaves Cat's save behind
    showLibrary();
    ASSERT_TRUE(libraryPage().continueShown);
    const ShelfPuzzle& played = libraryPage().shelf[2];
    EXPECT_TRUE(played.progress.played);
    EXPECT_FALSE(played.progress.solved);
    EXPECT_NEAR(played.progress.doneFraction, 1.0 / 25, 1e-9);
    EXPECT_FALSE(libraryPage().shelf[3].progress.played);
    libraryPageClick(166, 25);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);
    EXPECT_EQ(gameState.board[1].state, CellState::Unknown);
}

// The puzzle being played, chosen again on the shelf, goes on where it was: its marks, its undo
// history and its time are kept, with saves kept or not.
TEST_F(LibraryPage, ThePuzzleBeingPlayedGoesOnWhereItWas) {
    for (const bool saves : {false, true}) {
        writeLibrary();
        keepPuzzleSaves(saves);
        showLibrary();
        libraryPageKey(PageKey::Down);
        libraryPageKey(PageKey::Return);  // Cat
        beginBoardChange();
        gameState.board[0].state = CellState::Filled;
        endBoardChange();
        const std::size_t steps = gameState.history.undoSteps.size();
        showLibrary();
        libraryPageKey(PageKey::Down);
        libraryPageKey(PageKey::Return);  // Cat again
        EXPECT_EQ(gameState.mode, AppMode::Playing) << saves;
        EXPECT_EQ(gameState.board[0].state, CellState::Filled) << saves;
        EXPECT_EQ(gameState.history.undoSteps.size(), steps) << saves;
        keepPuzzleSaves(false);
    }
}

// A click that brings up the other page shows the hover of what lies under the pointer there, not
// of where the pointer last moved on that page: "Menu", clicked on the Open page, does not still
// look hovered when the page comes back from the shelf's "Open..." (pixels 290, 25).
TEST_F(LibraryPage, APageBroughtUpByAClickHoversWhatIsUnderThePointer) {
    showLibrary();
    libraryLeftPress(290, 25);
    ASSERT_EQ(libraryScreen(), LibraryScreen::OpenFile);
    libraryPointerMove(40, 20);
    ASSERT_EQ(openPage().hoveredButton, static_cast<std::int32_t>(OpenButton::Menu));
    libraryLeftPress(40, 20);
    ASSERT_EQ(gameState.mode, AppMode::Menu);
    showLibrary();
    libraryLeftPress(290, 25);
    ASSERT_EQ(libraryScreen(), LibraryScreen::OpenFile);
    EXPECT_NE(openPage().hoveredButton, static_cast<std::int32_t>(OpenButton::Menu));
    libraryPointerMove(40, 20);
    EXPECT_EQ(openPage().hoveredButton, static_cast<std::int32_t>(OpenButton::Menu));
}

// The top-left corner leads to the menu from either page, as the board's "Menu" label does.
TEST_F(LibraryPage, TheTopLeftCornerLeadsToTheMenuFromEitherPage) {
    for (bool openPageFirst : {false, true}) {
        showLibrary();
        if (openPageFirst) {
            libraryLeftPress(290, 25);
            ASSERT_EQ(libraryScreen(), LibraryScreen::OpenFile);
        }
        libraryLeftPress(40, 20);
        EXPECT_EQ(gameState.mode, AppMode::Menu) << openPageFirst;
    }
}

}  // namespace

namespace {

// "Start over" shows for the puzzle the keys select when it has progress, and for the last one
// with progress the pointer passed over: the pointer may cross puzzles not played on its way
// up to the button.
TEST_F(LibraryPage, StartOverIsOfferedForThePuzzleChosenWithProgress) {
    playCatThen(true);
    ASSERT_EQ(titles(), shelfOrder);
    ASSERT_TRUE(libraryPage().shelf[catIndex].progress.played);
    const struct {
        const char* step;
        std::function<void()> act;
        std::int32_t chosen;
    } steps[] = {
        {"shown with nothing chosen", [] {}, -1},
        {"the pointer on Ant, untouched on the board", [] { pointAtPuzzle(antIndex); }, -1},
        {"the pointer on Cat", [] { pointAtPuzzle(catIndex); }, 2},
        {"on to Heart, never played", [] { pointAtPuzzle(1); }, 2},
        {"off the shelf", [] { libraryPointerMove(400, 25); }, 2},
        {"the keys select Ant", [] { libraryPageKey(PageKey::Right); }, -1},
        {"the keys select Cat", [] { libraryPageKey(PageKey::Left); }, 2},
        {"the keys select Bar, never played", [] { libraryPageKey(PageKey::Up); }, -1},
    };
    // The pointer first; then the keys, from Cat.
    libraryPage().selected = static_cast<std::int32_t>(catIndex);
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(libraryPage().chosen, step.chosen) << step.step;
        EXPECT_EQ(findButton(LibraryButton::StartOver) != nullptr, step.chosen >= 0) << step.step;
    }
}

// The puzzle on the board has progress while its board has marks or its time runs, with or
// without a save.
TEST_F(LibraryPage, ThePuzzleOnTheBoardHasProgressByItsMarksOrItsTime) {
    writeLibrary();
    showLibrary();
    playShelfPuzzle(catIndex);
    const struct {
        const char* board;
        std::uint64_t milliseconds;
        bool progress;
    } cases[] = {
        {"untouched", 0, false},
        {"timed", 1500, true},
        {"marked", 0, true},
    };
    for (const auto& board : cases) {
        if (std::string(board.board) == "marked") {
            mark(".");
        }
        gameState.timer.milliseconds = board.milliseconds;
        showLibrary();
        EXPECT_EQ(libraryPage().playing, static_cast<std::int32_t>(catIndex)) << board.board;
        EXPECT_EQ(shelfPuzzleHasProgress(catIndex), board.progress) << board.board;
        EXPECT_FALSE(shelfPuzzleHasProgress(antIndex)) << board.board;
    }
}

// Pressing "Start over" asks; every other click or key, Escape too, takes the question away
// and does nothing else: the page stays, the board and Cat's save stay as they were.
TEST_F(LibraryPage, StartOverAsksAndAnyOtherActionTakesTheQuestionAway) {
    const struct {
        const char* action;
        std::function<void()> act;
    } actions[] = {
        {"Escape", [] { libraryKeyDown(PageKey::Escape, false); }},
        {"Return", [] { libraryKeyDown(PageKey::Return, false); }},
        {"an arrow", [] { libraryKeyDown(PageKey::Right, false); }},
        {"Back", [] { pressButton(LibraryButton::Back); }},
        {"Start over again, as a double click", [] { pressButton(LibraryButton::StartOver); }},
        {"a thumbnail", [] { click(libraryLayout().thumbnails.at(antIndex + 1)); }},
        {"the page's empty corner", [] { libraryLeftPress(790, 590); }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.action);
        SetUp();
        playCatThen(true);
        const std::string antKey = puzzleKeyOf(cluesOfGame());
        pointAtPuzzle(catIndex);
        pressButton(LibraryButton::StartOver);
        EXPECT_EQ(startOverQuestion(), "Start Cat over? Its marks and time go.");
        EXPECT_NE(findButton(LibraryButton::ConfirmStartOver), nullptr);
        EXPECT_EQ(findButton(LibraryButton::Make), nullptr);
        action.act();
        EXPECT_EQ(startOverQuestion(), "");
        EXPECT_EQ(findButton(LibraryButton::ConfirmStartOver), nullptr);
        EXPECT_NE(findButton(LibraryButton::Make), nullptr);
        EXPECT_EQ(gameState.mode, AppMode::Library);
        EXPECT_EQ(puzzleKeyOf(cluesOfGame()), antKey);
        showLibrary();
        EXPECT_NEAR(libraryPage().shelf[catIndex].progress.doneFraction, 1.0, 1e-9);
        TearDown();
    }
}

// "Yes, start over" opens Cat on a blank board with its time from none, whether it was left
// with a save or is the puzzle on the board; it keeps its best time, and the whole start over
// is one step of the history: undo brings back the board it replaced.
TEST_F(LibraryPage, YesStartsThePuzzleOverBlankKeepingItsBestTimeAsOneUndoStep) {
    for (const bool antAfter : {true, false}) {
        SCOPED_TRACE(antAfter ? "Cat left for Ant" : "Cat on the board");
        SetUp();
        playCatThen(antAfter);
        const std::string replacedKey = puzzleKeyOf(cluesOfGame());
        const std::size_t steps = gameState.history.undoSteps.size();
        pointAtPuzzle(catIndex);
        pressButton(LibraryButton::StartOver);
        pressButton(LibraryButton::ConfirmStartOver);
        EXPECT_EQ(gameState.mode, AppMode::Playing);
        EXPECT_EQ(puzzleKeyOf(cluesOfGame()), libraryPage().shelf[catIndex].key);
        EXPECT_TRUE(boardIsBlank());
        EXPECT_EQ(gameState.timer.milliseconds, 0u);
        EXPECT_FALSE(gameState.solved);
        EXPECT_EQ(gameState.history.undoSteps.size(), steps + 1);

        showLibrary();
        const ProgressSummary& cat = libraryPage().shelf[catIndex].progress;
        EXPECT_TRUE(cat.solved);
        EXPECT_EQ(cat.bestMilliseconds, 5000u);
        EXPECT_EQ(cat.doneFraction, 0.0);

        gameState.mode = AppMode::Playing;
        boardKeyDown('Z', KeyModifiers{false, true}, false);
        EXPECT_EQ(puzzleKeyOf(cluesOfGame()), replacedKey);
        EXPECT_EQ(boardIsBlank(), antAfter);
        EXPECT_EQ(gameState.history.undoSteps.size(), steps);
        TearDown();
    }
}

}  // namespace
