// Checking boards against clues line by line, and clues made from a picture in memory
// against the ones its puzzle file reads back as.
#include <gtest/gtest.h>

#include <random>

#include "puzzle/board_check.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

// One row of grid text; its blank cells carry a stray colour, which must never count.
CellGrid rowOf(const std::string& text) {
    CellGrid cells = parseGridText(text + "\n").cells;
    for (Cell& cell : cells) {
        if (cell.state != CellState::Filled) {
            cell.color = 3;
        }
    }
    return cells;
}

// Builds one line's clues from (length, colour) pairs in line order. The other members stay zero
// or false, as these tests compare runs and not bounds.
ClueList cluesOf(std::initializer_list<std::pair<int, int>> runs) {
    ClueList clues;
    for (const auto& [length, color] : runs) {
        clues.push_back({length, color, 0, 0, false});
    }
    return clues;
}

TEST(BoardCheck, ALineAgreesWhenItsRunsAreTheClues) {
    struct Case {
        const char* row;
        bool colorMode;
        ClueList clues;
        bool agrees;
    };
    const Case cases[] = {
        {"##.#", false, cluesOf({{2, 0}, {1, 0}}), true},
        {"##.#", false, cluesOf({{1, 0}, {2, 0}}), false},  // order counts
        {"##.#", false, cluesOf({{3, 0}}), false},
        {"##?#", false, cluesOf({{2, 0}, {1, 0}}), true},  // Unknown is blank
        {"....", false, cluesOf({{0, 0}}), true},          // the placeholder
        {"..#.", false, cluesOf({{0, 0}}), false},
        {"12..", false, cluesOf({{2, 0}}), true},  // black-and-white ignores colours
        {"12..", true, cluesOf({{1, 1}, {1, 2}}), true},
        {"12..", true, cluesOf({{2, 1}}), false},
        {"11..", true, cluesOf({{1, 1}, {1, 1}}), false},  // one run of two
        {"1.1.", true, cluesOf({{1, 1}, {1, 1}}), true},
        {"1.1.", true, cluesOf({{1, 1}, {1, 2}}), false},  // colour counts
        {"....", true, cluesOf({{0, 15}}), true},
    };
    for (const Case& c : cases) {
        const CellGrid row = rowOf(c.row);
        EXPECT_EQ(lineAgreesWithClues(row, 4, 1, c.colorMode, 0, c.clues), c.agrees) << c.row;
    }
}

TEST(BoardCheck, BrokenLinesAreListedRowsFirst) {
    // #.
    // #.   rows want 1 and 1, columns 1 and 1: column 0 has two, column 1 none.
    const CellGrid board = {{CellState::Filled, 0, 0},
                            {CellState::Empty, 0, 0},
                            {CellState::Filled, 0, 0},
                            {CellState::Empty, 0, 0}};
    const ClueList one = cluesOf({{1, 0}});
    // Lines are numbered rows first, then columns: 0 and 1 are the rows, 2 and 3 the columns. Both
    // rows hold their run of 1; column 0 holds a run of 2 and column 1 none, which leaves 2 and 3.
    EXPECT_EQ(brokenLines(board, 2, 2, false, {one, one, one, one}),
              (std::vector<std::int32_t>{2, 3}));
    // Row 0 now wants 2 but holds 1, and column 1 wants 1 but holds none. Column 0 wants the 2 it
    // has, so the broken lines are 0 and 3.
    EXPECT_EQ(brokenLines(board, 2, 2, false, {cluesOf({{2, 0}}), one, cluesOf({{2, 0}}), one}),
              (std::vector<std::int32_t>{0, 3}));
    // Lines the table lacks have no runs: column 0 is then broken.
    EXPECT_EQ(brokenLines(board, 2, 2, false, {one, one}), (std::vector<std::int32_t>{2}));
}

TEST(PictureClues, TheSameAsThePuzzleFileReadsBack) {
    // The fixed seed gives the same 200 pictures on every run, so a failing round can be repeated.
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        gameState = GameState{};
        gameState.colorMode = round % 2 == 1;
        gameState.width = 1 + static_cast<std::int32_t>(random() % 7);
        gameState.height = 1 + static_cast<std::int32_t>(random() % 7);
        CellGrid picture;
        for (std::int32_t i = 0; i < gameState.width * gameState.height; ++i) {
            const bool filled = random() % 2 == 0;
            // Blank cells get a random colour as well, so a clue builder that looked at the colour
            // of a blank cell would show up here.
            picture.push_back({filled ? CellState::Filled : CellState::Empty,
                               static_cast<std::int32_t>(random() % 3), 0});
        }
        // writePuzzleFile is given just a name, so the picture has to stand in gameState before
        // the call. The clues in made are a separate table, compared below with the one
        // readPuzzleFile leaves in gameState.
        gameState.board = picture;
        const ClueTable made =
            clueTableOfPicture(picture, gameState.width, gameState.height, gameState.colorMode);
        // The extension goes with the mode, .cpzl for colour and .pzl for black and white. Later
        // rounds write over the same two files.
        const std::string name = gameState.colorMode ? "picture_clues.cpzl" : "picture_clues.pzl";
        ASSERT_TRUE(writePuzzleFile(name));
        ASSERT_TRUE(readPuzzleFile(name));
        ASSERT_EQ(made.size(), gameState.clueTable.size());
        for (std::size_t line = 0; line < made.size(); ++line) {
            const ClueList& read = gameState.clueTable[line];
            // The lengths must match before the clues are walked in step, or the second iterator
            // could run past the end of its list.
            ASSERT_EQ(made[line].size(), read.size()) << "round " << round;
            auto other = read.begin();
            for (const Clue& clue : made[line]) {
                EXPECT_EQ(clue.length, other->length);
                EXPECT_EQ(clue.color, other->color);
                EXPECT_EQ(clue.leftBound, other->leftBound);
                EXPECT_EQ(clue.rightBound, other->rightBound);
                ++other;
            }
        }
    }
}

// A 3 x 3 cross: rows 1 / 3 / 1 and columns 1 / 3 / 1.
class SolvedBoard : public ::testing::Test {
  protected:
    // Starts each test from a fresh state with all nine cells Unknown. The clue lists go in rows
    // first, then columns, the order in which the checks number the lines.
    void SetUp() override {
        gameState = GameState{};
        paintPicture({"???", "???", "???"});
        for (int length : {1, 3, 1, 1, 3, 1}) {
            gameState.clueTable.push_back(cluesOf({{length, 0}}));
        }
    }
};

// The clues stay as SetUp left them while the picture is repainted. The first check sees the
// all-Unknown board, which has no runs and so cannot agree.
TEST_F(SolvedBoard, TheCrossAgreesOnlyWhenEveryLineDoes) {
    EXPECT_FALSE(boardAgreesWithClues());
    paintPicture({".#.", "###", ".#."});
    EXPECT_TRUE(boardAgreesWithClues());
    paintPicture({"?#?", "###", "?#?"});
    EXPECT_TRUE(boardAgreesWithClues());
    // Every row agrees, column 0 does not.
    paintPicture({"#..", "###", ".#."});
    // Column 0 holds a run of 2 where 1 is wanted, and column 1 a run of 2 where 3 is wanted, so
    // checking the rows alone would pass this board.
    EXPECT_FALSE(boardAgreesWithClues());
}

TEST_F(SolvedBoard, LinesTheClueTableLacksCountAsEmpty) {
    gameState.clueTable.resize(3);  // the columns' clues are gone
    paintPicture({".#.", "###", ".#."});
    // The three rows still agree, but the columns now count as having no runs while the cross
    // fills cells in each of them.
    EXPECT_FALSE(boardAgreesWithClues());
    paintPicture({"...", "...", "..."});
    gameState.clueTable.clear();
    // With no clues at all, a blank board agrees, since no line has a run.
    EXPECT_TRUE(boardAgreesWithClues());
}

}  // namespace
