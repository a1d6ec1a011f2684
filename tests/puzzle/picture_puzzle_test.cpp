// The picture's blank puzzle built in memory: worked examples, and equality with what the file
// round trip (writePuzzleFile, then readPuzzleFile) gives for the same picture.
#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/picture_puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

class PicturePuzzle : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }
};

void expectSameClue(const Clue& a, const Clue& b) {
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.leftBound, b.leftBound);
    EXPECT_EQ(a.rightBound, b.rightBound);
    EXPECT_EQ(a.fixed, b.fixed);
}

// Every field the reader sets: sizes, cells, each clue's fields, slots and layout.
void expectSamePuzzle(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    ASSERT_EQ(a.board.size(), b.board.size());
    for (std::size_t i = 0; i < a.board.size(); ++i) {
        EXPECT_EQ(a.board[i].state, b.board[i].state) << "cell " << i;
        EXPECT_EQ(a.board[i].color, b.board[i].color) << "cell " << i;
    }
    ASSERT_EQ(a.clueTable.size(), b.clueTable.size());
    for (std::size_t line = 0; line < a.clueTable.size(); ++line) {
        SCOPED_TRACE(line);
        ASSERT_EQ(a.clueTable[line].size(), b.clueTable[line].size());
        auto other = b.clueTable[line].begin();
        for (const Clue& clue : a.clueTable[line]) {
            expectSameClue(clue, *other++);
        }
    }
    EXPECT_EQ(a.layout.rowClueSlots, b.layout.rowClueSlots);
    EXPECT_EQ(a.layout.columnClueSlots, b.layout.columnClueSlots);
    EXPECT_EQ(a.layout.boardLeft, b.layout.boardLeft);
    EXPECT_EQ(a.layout.boardTop, b.layout.boardTop);
    EXPECT_EQ(a.layout.gridLeft, b.layout.gridLeft);
    EXPECT_EQ(a.layout.gridTop, b.layout.gridTop);
}

TEST_F(PicturePuzzle, WorkedExamplesInBothModes) {
    struct Case {
        bool colorMode;
        std::vector<std::string> rows;
        const char* clues;
    };
    const Case cases[] = {
        {false, {"#.#", "###", ".#."}, "1 1/3/1/2/2/2"},
        {false, {"...", ".1."}, "0/1/0/1/0"},
        {true, {"12.", "..2"}, "1:1 1:2/1:2/1:1/1:2/1:2"},
        {true, {"..", "a3"}, "0:15/1:10 1:3/1:10/1:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clues);
        paintPicture(c.rows);
        gameState.colorMode = c.colorMode;
        turnPictureIntoPuzzle();
        EXPECT_EQ(describeClues(), c.clues);
        for (const Cell& cell : gameState.board) {
            EXPECT_EQ(cell.state, CellState::Unknown);
        }
    }
}

TEST_F(PicturePuzzle, EqualsTheFileRoundTrip) {
    const std::vector<std::vector<std::string>> pictures = {
        {"#"},
        {"."},
        {"#.#", "###", ".#."},
        {"....", "...."},
        {"1122", "2211", "f..f"},
        {"#", "#", ".", "#"},
        {"#.##.###.####"},
        {"0123456789abcdef", "fedcba9876543210"},
    };
    for (bool colorMode : {false, true}) {
        for (const std::vector<std::string>& rows : pictures) {
            SCOPED_TRACE(rows.front() + (colorMode ? " colour" : " black-and-white"));
            const char* name = colorMode ? "picture_test.cpzl" : "picture_test.pzl";
            paintPicture(rows);
            gameState.colorMode = colorMode;
            ASSERT_TRUE(writePuzzleFile(name));
            ASSERT_TRUE(readPuzzleFile(name));
            const GameState fromFile = gameState;
            paintPicture(rows);
            turnPictureIntoPuzzle();
            expectSamePuzzle(gameState, fromFile);
        }
    }
}

}  // namespace
