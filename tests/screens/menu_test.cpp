// The menu's items, hit tests, actions and page changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/menu.h"
#include "screens/open_url.h"

namespace {

// Pixels in the middle of each item's hit box, worked out from 36 pixels per unit on the
// text plane around the view centre (400, 300): the left column spans pixels x 40..184,
// the mode items x 328..472; the item with top t spans y from 300 - 36 t down 36 pixels.
struct Pixel {
    int x;
    int y;
};
// "Back" has top 6, so it spans y 300 - 216 = 84 to 120 with its middle at 102; each item further
// down the column adds 36. For x, 100 lies well inside 40 to 184.
constexpr Pixel backPixel{100, 102};
constexpr Pixel generatePixel{100, 138};
constexpr Pixel solvePixel{100, 174};
constexpr Pixel optionsPixel{100, 210};
constexpr Pixel homePagePixel{100, 246};
constexpr Pixel aboutPixel{100, 282};
constexpr Pixel exitPixel{100, 318};
constexpr Pixel blackWhitePixel{400, 102};
constexpr Pixel colorPixel{400, 138};
constexpr Pixel helpersPixel{650, 102};
constexpr Pixel oneLineDragPixel{650, 138};
constexpr Pixel checkPixel{650, 174};

// Builds a real menu over the global game state for each test and records the addresses it would
// open instead of opening them. The tests send pixels through the same hover and click functions
// as the pointer does, then read the outcome from gameState.
class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset has to come first: the board and the menu items live in gameState, so a later
        // reset would throw them away.
        gameState = GameState{};
        setupDefaultBoard();
        buildMenu();
        buildPalette();
        gameState.mode = AppMode::Menu;
        openedUrls.clear();
        // The opener captures this fixture and is held outside it, so TearDown must take it away
        // before the fixture is destroyed.
        setUrlOpener([this](const char* url) { openedUrls.emplace_back(url); });
    }
    void TearDown() override { setUrlOpener(nullptr); }

    static void click(Pixel pixel) { menuClick(pixel.x, pixel.y); }
    // menuHover leaves its result in gameState.hoverItemId, so the value read back is the one for
    // this pixel, replacing that of the hover before.
    static int hoverAt(int x, int y) {
        menuHover(x, y);
        return gameState.hoverItemId;
    }

    std::vector<std::string> openedUrls;
};

// The seven items of every page down the left, the two modes on the Options page, then the
// helpers there in a column right of the modes' (x 5 to 9 is pixels 580 to 724), then "Puzzles"
// below "Exit".
TEST_F(Menu, BuildsTheItemsInListOrder) {
    struct Expected {
        const char* text;
        MenuItemId id;
        // Text plane units, y upward. Page 0 stands for an item of every page, 5 for one of the
        // Options page only.
        float left, top;
        int page;
    };
    const Expected expected[] = {
        {"Back", MenuItemId::Back, -10, 6, 0},
        {"Generate", MenuItemId::Generate, -10, 5, 0},
        {"Solve", MenuItemId::Solve, -10, 4, 0},
        {"Options", MenuItemId::Options, -10, 3, 0},
        {"Home Page", MenuItemId::HomePage, -10, 2, 0},
        {"About", MenuItemId::About, -10, 1, 0},
        {"Exit", MenuItemId::Exit, -10, 0, 0},
        {"Black-White", MenuItemId::BlackWhite, -2, 6, 5},
        {"Color", MenuItemId::Color, -2, 5, 5},
        {"Helpers", MenuItemId::Helpers, 5, 6, 5},
        {"One line", MenuItemId::OneLineDrag, 5, 5, 5},
        {"Check", MenuItemId::Check, 5, 4, 5},
        {"Puzzles", MenuItemId::Puzzles, -10, -1, 0},
    };
    // Asserted rather than expected, because the loop below indexes the items up to 12.
    ASSERT_EQ(gameState.menuItems.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) {
        const MenuItem& item = gameState.menuItems[i];
        EXPECT_EQ(item.text, expected[i].text);
        EXPECT_EQ(item.id, expected[i].id);
        // Exact comparison of floats holds here because the positions are small whole numbers.
        EXPECT_EQ(item.left, expected[i].left);
        EXPECT_EQ(item.top, expected[i].top);
        EXPECT_EQ(item.width, 4.0f);
        EXPECT_EQ(item.height, 1.0f);
        EXPECT_EQ(item.page, expected[i].page);
    }
}

// SetUp has built the menu once already, so a build that appended would leave 26 items.
TEST_F(Menu, ASecondBuildReplacesTheItems) {
    buildMenu();
    ASSERT_EQ(gameState.menuItems.size(), 13u);
    EXPECT_EQ(gameState.menuItems[0].text, "Back");
    EXPECT_EQ(gameState.menuItems[8].text, "Color");
    EXPECT_EQ(gameState.menuItems[11].text, "Check");
    EXPECT_EQ(gameState.menuItems[12].text, "Puzzles");
}

// Highlight, done clues and counter start on, drag on one line and check off; each helper item
// switches its own and leaves the Options page showing.
TEST_F(Menu, TheHelperItemsSwitchTheirHelperOnTheOptionsPage) {
    EXPECT_TRUE(gameState.helpers.aids);
    EXPECT_FALSE(gameState.helpers.oneLineDrag);
    EXPECT_FALSE(gameState.helpers.check);
    // The menu starts on page 9, so page 5 is set here to show that a helper click leaves the page
    // as it was.
    gameState.menuPage = 5;
    struct Case {
        Pixel pixel;
        bool aids, oneLineDrag, check;
    };
    // The rows build on each other: each gives the helpers after all clicks so far, from true,
    // false, false. Every helper is clicked twice, so the last row is the starting state again;
    // reordering rows changes what they must expect.
    const Case cases[] = {
        {helpersPixel, false, false, false},   {oneLineDragPixel, false, true, false},
        {checkPixel, false, true, true},       {helpersPixel, true, true, true},
        {oneLineDragPixel, true, false, true}, {checkPixel, true, false, false},
    };
    for (const Case& c : cases) {
        click(c.pixel);
        EXPECT_EQ(gameState.helpers.aids, c.aids);
        EXPECT_EQ(gameState.helpers.oneLineDrag, c.oneLineDrag);
        EXPECT_EQ(gameState.helpers.check, c.check);
        EXPECT_EQ(gameState.menuPage, 5);
        EXPECT_EQ(gameState.mode, AppMode::Menu);
        // Unlike the mode items, a helper leaves the puzzle usable.
        EXPECT_TRUE(gameState.puzzleReady);
    }
    // These are item ids, not places in the list, where the same three items stand at 9, 10 and
    // 11.
    EXPECT_EQ(hoverAt(helpersPixel.x, helpersPixel.y), 12);
    EXPECT_EQ(hoverAt(oneLineDragPixel.x, oneLineDragPixel.y), 13);
    EXPECT_EQ(hoverAt(checkPixel.x, checkPixel.y), 14);
}

TEST_F(Menu, HoverFindsTheItemUnderThePixel) {
    struct Case {
        int x, y, id;
    };
    // A pixel maps to x = (px - 400) / 36 and y = (300 - py) / 36. So (200, 102) is x -5.56, just
    // past the right edge at -6, and (100, 120) is exactly y 5: a shared edge belongs to neither
    // item. The misses between hits also show that a miss clears the id found before.
    const Case cases[] = {
        {100, 100, 0},           // about (-8.33, 5.56)
        {400, 100, 10},          // (0, 5.56): "Black-White" reacts although the About page shows
        {100, 120, NoMenuItem},  // y = 5, the edge between "Back" and "Generate"
        {generatePixel.x, generatePixel.y, 2},
        {solvePixel.x, solvePixel.y, 4},
        {optionsPixel.x, optionsPixel.y, 5},
        {homePagePixel.x, homePagePixel.y, 7},
        {aboutPixel.x, aboutPixel.y, 9},
        {exitPixel.x, exitPixel.y, 8},
        {colorPixel.x, colorPixel.y, 11},
        {200, 102, NoMenuItem},  // right of "Back"'s box, past x = -6
        {100, 336, NoMenuItem},  // y = -1, the edge between "Exit" and "Puzzles" below it
        {100, 354, 15},          // "Puzzles"
        {100, 376, NoMenuItem},  // below "Puzzles"
        {400, 174, NoMenuItem},  // below "Color"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hoverAt(c.x, c.y), c.id) << c.x << ", " << c.y;
    }
}

TEST_F(Menu, ClicksSetThePageAndRunTheSimpleActions) {
    struct Case {
        Pixel pixel;
        int page;
        AppMode mode;
    };
    const Case cases[] = {
        {backPixel, 0, AppMode::Playing},  {optionsPixel, 5, AppMode::Menu},
        {homePagePixel, 7, AppMode::Menu}, {aboutPixel, 9, AppMode::Menu},
        {exitPixel, 8, AppMode::Quitting},
    };
    for (const Case& c : cases) {
        // "Back" and "Exit" change the mode, so each round starts from the menu again; otherwise
        // the "Options" row would still see Playing from the row before.
        gameState.mode = AppMode::Menu;
        gameState.menuPage = 9;
        click(c.pixel);
        EXPECT_EQ(gameState.menuPage, c.page);
        EXPECT_EQ(gameState.mode, c.mode) << c.page;
        EXPECT_TRUE(gameState.puzzleReady);
    }
}

TEST_F(Menu, HomePageOpensTheFixedAddressOnly) {
    click(homePagePixel);
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://grilo.games/"});
    click(aboutPixel);
    click(exitPixel);
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(Menu, HomePageWithoutAnOpenerDoesNothing) {
    setUrlOpener(nullptr);
    click(homePagePixel);
    // The page still changes without an opener; only the opening is left out.
    EXPECT_EQ(gameState.menuPage, 7);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
}

TEST_F(Menu, ClickingWhereNoItemLiesChangesNothing) {
    // A colour other than 0, so that a reset by a stray click would show.
    gameState.currentColor = 4;
    // In turn: the edge between "Back" and "Generate", open space low on the right, and the gap
    // below "Color".
    for (Pixel pixel : {Pixel{100, 120}, Pixel{600, 500}, Pixel{400, 174}}) {
        click(pixel);
    }
    EXPECT_EQ(gameState.menuPage, 9);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_TRUE(gameState.puzzleReady);
    EXPECT_EQ(gameState.currentColor, 4);
}

TEST_F(Menu, ChoosingAModeClearsPuzzleReadyEvenWhenItIsAlreadyInForce) {
    gameState.currentColor = 4;
    click(colorPixel);
    EXPECT_EQ(gameState.menuPage, 5);
    EXPECT_TRUE(gameState.colorMode);
    // Choosing "Color" keeps the current colour, while "Black-White" below puts it back to 0.
    EXPECT_EQ(gameState.currentColor, 4);
    EXPECT_FALSE(gameState.puzzleReady);

    // The click before cleared the flag; it is set again so that the next check proves this click
    // clears it too.
    gameState.puzzleReady = true;
    click(Pixel{400, 100});  // "Black-White", clicked from the About page's place
    EXPECT_EQ(gameState.menuPage, 5);
    EXPECT_FALSE(gameState.colorMode);
    EXPECT_EQ(gameState.currentColor, 0);
    EXPECT_FALSE(gameState.puzzleReady);

    // Black and white is already in force here, and the click must still clear the flag and reset
    // the colour.
    gameState.puzzleReady = true;
    gameState.currentColor = 2;
    click(blackWhitePixel);
    EXPECT_FALSE(gameState.puzzleReady);
    EXPECT_EQ(gameState.currentColor, 0);
}

TEST_F(Menu, BackAndSolveStayInTheMenuUntilAPuzzleOfTheModeIsGenerated) {
    click(colorPixel);
    const CellGrid before = gameState.board;
    // The choice of mode cleared puzzleReady, so "Back" and then "Solve" change only the page:
    // leaving would show a board that does not belong to the chosen mode.
    click(backPixel);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_EQ(gameState.menuPage, 0);
    click(solvePixel);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_EQ(gameState.menuPage, 4);
    EXPECT_EQ(gameState.board.size(), before.size());

    click(generatePixel);
    EXPECT_EQ(gameState.menuPage, 2);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_TRUE(gameState.puzzleReady);
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(gameState.width, 10);
    EXPECT_EQ(gameState.height, 10);
    EXPECT_EQ(gameState.board.size(), 100u);
    // One clue list per line: 10 rows and 10 columns.
    EXPECT_EQ(gameState.clueTable.size(), 20u);

    // The same click that was held back above now leaves the menu, since "Generate" set
    // puzzleReady again.
    gameState.mode = AppMode::Menu;
    click(backPixel);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
}

// A 3 x 3 picture that line logic settles completely:
//   X X X
//   . X .
//   X X X
TEST_F(Menu, SolveReplacesTheBoardWithTheSolversCellsAndShowsTheBoard) {
    auto clues = [](std::vector<int> lengths) {
        ClueList list;
        for (int length : lengths) {
            list.push_back(Clue{length, 0, 0, 2, false});
        }
        return list;
    };
    gameState.width = 3;
    gameState.height = 3;
    resetBoardCells();
    // The rows' clues come first, top to bottom, then the columns', left to right: column 0 reads
    // X . X, hence 1 and 1.
    gameState.clueTable = {clues({3}),    clues({1}), clues({3}),
                           clues({1, 1}), clues({3}), clues({1, 1})};
    // The longest list sets the slots: one clue for a row, two for a column.
    gameState.layout.rowClueSlots = 1;
    gameState.layout.columnClueSlots = 2;
    computeLayout();
    // Cell 3 is row 1, column 0 (1 * 3 + 0), blank in the picture. It is set after
    // resetBoardCells, which would otherwise wipe it.
    gameState.board[3] = Cell{CellState::Empty, 0, 0};  // the player's own correct mark

    click(solvePixel);
    EXPECT_EQ(gameState.menuPage, 4);
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    const CellState X = CellState::Filled;
    const CellState o = CellState::Empty;
    // Row by row. The two 3s fill rows 0 and 2, the middle column's 3 fills the centre, and that
    // uses up row 1's single 1, so its ends are blank.
    const std::vector<CellState> expected = {X, X, X, o, X, o, X, X, X};
    ASSERT_EQ(gameState.board.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(gameState.board[i].state, expected[i]) << "cell " << i;
    }
}

}  // namespace
