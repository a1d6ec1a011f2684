// The generator with a fixed tick count: repeatable files, the colour bars, currentColor, and
// the blank board with its clues afterwards.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "hang_guard.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/tick_count.h"
#include "puzzle_fixtures.h"
#include "test_files.h"

namespace {

// Runs the generator on the global gameState with a chosen seed, then checks both the file it
// writes and the puzzle it leaves in memory. The seed arrives through the replaceable tick source,
// so a test picks one with useSeed, generates, and can repeat the same result at will. Each test
// starts from a fresh GameState with the default board and seed 1. The file name follows
// gameState.colorMode, which therefore has to be set before generatePuzzle runs. Later tests call
// the painting functions directly, because a finished generatePuzzle leaves only a blank board and
// its clues.
class Generator : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        useSeed(1);
    }
    void TearDown() override { setTickSource(nullptr); }

    static void useSeed(std::uint32_t seed) {
        // The seed is captured by value because the source is called long after this function has
        // returned. It gives the same number on each call, so a seed stays in force until the next
        // useSeed.
        setTickSource([seed] { return seed; });
    }

    // Generates with the seed in the mode and gives the file's bytes.
    static std::string generatedFile(std::uint32_t seed, bool colorMode) {
        useSeed(seed);
        gameState.colorMode = colorMode;
        generatePuzzle();
        return readBytes(colorMode ? "generated.cpzl" : "generated.pzl");
    }

    // Clue lists are indexed with the ten rows first (0 to 9) and the ten columns after them (10
    // to 19), so a test asks for (0, 10) or (10, 10). If all the lists are empty the result is 0.
    static std::int32_t largestListSize(std::size_t first, std::size_t count) {
        std::size_t largest = 0;
        for (std::size_t line = first; line < first + count; ++line) {
            largest = std::max(largest, gameState.clueTable[line].size());
        }
        return static_cast<std::int32_t>(largest);
    }
};

TEST_F(Generator, TickSourceCanBeReplaced) {
    EXPECT_EQ(tickCount(), 1u);
    // Above 2147483647, so a tick count passed through a signed 32-bit value would not compare
    // equal.
    useSeed(4000000000u);
    EXPECT_EQ(tickCount(), 4000000000u);
}

TEST_F(Generator, SameSeedGivesTheSameFile) {
    for (bool colorMode : {false, true}) {
        const std::string first = generatedFile(77, colorMode);
        // Without this check, two failed reads would compare equal below and pass as a repeatable
        // file.
        EXPECT_NE(first, "<missing>");
        EXPECT_EQ(generatedFile(77, colorMode), first);
        EXPECT_NE(generatedFile(78, colorMode), first);
    }
}

TEST_F(Generator, LeavesABlank10By10BoardWithItsClues) {
    for (bool colorMode : {false, true}) {
        SCOPED_TRACE(colorMode);
        generatedFile(5, colorMode);
        EXPECT_EQ(gameState.width, 10);
        EXPECT_EQ(gameState.height, 10);
        ASSERT_EQ(gameState.board.size(), 100u);
        EXPECT_TRUE(std::all_of(gameState.board.begin(), gameState.board.end(),
                                [](const Cell& cell) { return cell.state == CellState::Unknown; }));
        // One list for each of 10 rows and 10 columns. The slot counts below must equal the
        // longest list on each side.
        ASSERT_EQ(gameState.clueTable.size(), 20u);
        EXPECT_EQ(gameState.layout.rowClueSlots, largestListSize(0, 10));
        EXPECT_EQ(gameState.layout.columnClueSlots, largestListSize(10, 10));
    }
}

TEST_F(Generator, BlackAndWhiteKeepsCurrentColourAndColourZero) {
    // 9 lies outside the 1 to 7 checked for generated colours, so a stray write to currentColor
    // would show.
    gameState.currentColor = 9;
    generatedFile(1, false);
    EXPECT_EQ(gameState.currentColor, 9);
    for (const ClueList& list : gameState.clueTable) {
        for (const Clue& clue : list) {
            EXPECT_EQ(clue.color, 0);
        }
    }
}

TEST_F(Generator, ColourRowsHoldOneBarOfTheFirstColour) {
    for (std::uint32_t seed : {1u, 2u, 12345u, 4294967295u}) {
        SCOPED_TRACE(seed);
        generatedFile(seed, true);
        const std::int32_t a = gameState.currentColor;
        if (seed == 1) {
            EXPECT_EQ(a, 4);  // the first draw 16838 gives 16838 / 32767 * 6 + 1 = 4.08
        }
        // Gathers each clue colour other than the bar's, from rows and columns together. A final
        // size of 1 means the whole picture uses exactly one second colour.
        std::set<std::int32_t> others;
        for (std::size_t row = 0; row < 10; ++row) {
            int bars = 0;
            for (const Clue& clue : gameState.clueTable[row]) {
                if (clue.color == a) {
                    ++bars;
                    EXPECT_GE(clue.length, 4);
                } else {
                    others.insert(clue.color);
                }
            }
            EXPECT_EQ(bars, 1) << "row " << row;
        }
        for (std::size_t column = 10; column < 20; ++column) {
            for (const Clue& clue : gameState.clueTable[column]) {
                if (clue.color != a) {
                    others.insert(clue.color);
                }
            }
        }
        // Must stop the test on failure: with an empty set, the dereferences below would be
        // undefined.
        ASSERT_EQ(others.size(), 1u);
        EXPECT_GE(*others.begin(), 1);
        EXPECT_LE(*others.begin(), 7);
    }
}

// A folder in the file's place: the same blank puzzle with the same clues, and false.
TEST_F(Generator, UnwritableFileStillLeavesTheSamePuzzle) {
    for (bool colorMode : {false, true}) {
        SCOPED_TRACE(colorMode);
        const char* name = colorMode ? "generated.cpzl" : "generated.pzl";
        // An earlier run that stopped midway may have left a folder here, and remove_all also
        // clears one that is not empty.
        std::filesystem::remove_all(name);
        generatedFile(9, colorMode);
        const std::string clues = describeClues();
        const std::int32_t rowSlots = gameState.layout.rowClueSlots;
        const float gridLeft = gameState.layout.gridLeft;
        std::filesystem::remove(name);
        std::filesystem::create_directory(name);
        useSeed(9);
        // Called directly because generatedFile drops the result. The colour mode is still the one
        // generatedFile set.
        EXPECT_FALSE(generatePuzzle());
        std::filesystem::remove(name);
        EXPECT_EQ(describeClues(), clues);
        EXPECT_EQ(gameState.layout.rowClueSlots, rowSlots);
        EXPECT_EQ(gameState.layout.gridLeft, gridLeft);
        ASSERT_EQ(gameState.board.size(), 100u);
        EXPECT_TRUE(std::all_of(gameState.board.begin(), gameState.board.end(),
                                [](const Cell& cell) { return cell.state == CellState::Unknown; }));
    }
}

// The file is replaced, never written in place: a link planted at its name keeps its target,
// a FIFO there is not waited on, and a disk that fills keeps the old file whole.
TEST_F(Generator, TheFileIsReplacedWholeOrKept) {
    // Seeds 9 and 8 give two different texts, so the checks below can tell a replaced file from a
    // kept one.
    const std::string expected = generatedFile(9, false);
    const std::string older = generatedFile(8, false);
    std::filesystem::remove("generated.pzl");
    writeBytes("victim.txt", "keep me");
    std::filesystem::create_symlink("victim.txt", "generated.pzl");
    useSeed(9);
    EXPECT_TRUE(generatePuzzle());
    EXPECT_EQ(readBytes("victim.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink("generated.pzl"));
    EXPECT_EQ(readBytes("generated.pzl"), expected);

    std::filesystem::remove("generated.pzl");
    // mkfifo fails if the name is taken, hence the remove before it. Opening a FIFO for writing
    // normally blocks until a reader appears, so the guard covers the call.
    ASSERT_EQ(mkfifo("generated.pzl", 0600), 0);
    {
        const HangGuard guard;
        EXPECT_TRUE(generatePuzzle());
    }
    EXPECT_EQ(readBytes("generated.pzl"), expected);

    // Written before the limit starts, so the old content is complete.
    writeBytes("generated.pzl", older);
    {
        // 16 bytes cannot hold the puzzle: the two size lines take 6 bytes, and 20 clue lines of
        // at least 2 bytes each add 40.
        const FileSizeLimit full(16);
        useSeed(9);
        EXPECT_FALSE(generatePuzzle());
    }
    EXPECT_EQ(readBytes("generated.pzl"), older);
    // A failed write must also clean up its partial temporary file.
    EXPECT_EQ(temporaryFilesBeside("generated.pzl"), std::vector<std::string>{});
    std::filesystem::remove("victim.txt");
}

TEST_F(Generator, PaintedPictureIsOnTheBoardBeforeTheReadBack) {
    gameState.colorMode = false;
    // Seed 1 from SetUp is still in force, so the count below is the same on each run.
    paintRandomPicture();
    const auto filled = std::count_if(
        gameState.board.begin(), gameState.board.end(),
        [](const Cell& cell) { return cell.state == CellState::Filled && cell.color == 0; });
    // 100 draws over 100 cells: repeats only, so some cells but never all of them.
    EXPECT_GT(filled, 30);
    // Reaching 100 would need every draw to land on a different cell.
    EXPECT_LT(filled, 100);
}

TEST_F(Generator, RandomPicturesOfAnySizeLeaveTheGameAlone) {
    // The game is in colour while the first two pictures are asked for in black-and-white, so the
    // argument must decide, not gameState.
    gameState.colorMode = true;
    gameState.currentColor = 9;
    const std::int32_t width = gameState.width;
    const std::uint64_t cellChanges = gameState.cellChanges;
    // 5 draws over 21 cells: at most 5 cells, at least 1.
    const PaintedPicture sparse = randomPicture(7, 3, false, 5, 5);
    ASSERT_EQ(sparse.cells.size(), 21u);
    const auto filled = std::count_if(sparse.cells.begin(), sparse.cells.end(), [](const Cell& c) {
        return c.state == CellState::Filled && c.color == 0;
    });
    EXPECT_GE(filled, 1);
    EXPECT_LE(filled, 5);
    EXPECT_EQ(sparse.barColor, 0);
    // With no draws and no bars, all 24 cells stay Unknown rather than Empty.
    const PaintedPicture none = randomPicture(4, 6, false, 5, 0);
    EXPECT_TRUE(std::all_of(none.cells.begin(), none.cells.end(),
                            [](const Cell& c) { return c.state == CellState::Unknown; }));
    // A colour picture of 40 columns: each of its 2 rows holds a bar of 4 or more cells.
    const PaintedPicture bars = randomPicture(40, 2, true, 8, 0);
    EXPECT_GE(bars.barColor, 1);
    for (std::size_t row = 0; row < 2; ++row) {
        // Cells are stored row by row: row 0 is cells 0 to 39, row 1 is 40 to 79.
        const auto begin = bars.cells.begin() + static_cast<std::ptrdiff_t>(row * 40);
        EXPECT_GE(std::count_if(begin, begin + 40,
                                [&](const Cell& c) {
                                    return c.state == CellState::Filled && c.color == bars.barColor;
                                }),
                  4)
            << "row " << row;
    }
    // The game's own puzzle is untouched.
    EXPECT_EQ(gameState.width, width);
    EXPECT_EQ(gameState.cellChanges, cellChanges);
    EXPECT_EQ(gameState.currentColor, 9);
    EXPECT_TRUE(gameState.colorMode);
}

TEST_F(Generator, ThePaintedPuzzleIsTheRandomPictureOfItsSeed) {
    for (const bool colorMode : {false, true}) {
        gameState.colorMode = colorMode;
        // paintRandomPicture takes its seed from the tick source, while randomPicture gets the
        // same 31 as an argument. The last argument, 100, is the number of draws and has to match
        // what paintRandomPicture uses.
        useSeed(31);
        paintRandomPicture();
        const PaintedPicture picture =
            randomPicture(generatorColumns, generatorRows, colorMode, 31, 100);
        // Equal sizes are required before the loop indexes both arrays with one counter.
        ASSERT_EQ(gameState.board.size(), picture.cells.size());
        for (std::size_t i = 0; i < picture.cells.size(); ++i) {
            EXPECT_EQ(gameState.board[i].state, picture.cells[i].state) << i;
            EXPECT_EQ(gameState.board[i].color, picture.cells[i].color) << i;
        }
    }
}

}  // namespace
