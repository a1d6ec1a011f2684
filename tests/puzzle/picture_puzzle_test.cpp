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
    // The tests paint and read into the one global gameState, so each starts again from the
    // default board.
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }
};

TEST_F(PicturePuzzle, WorkedExamplesInBothModes) {
    struct Case {
        bool colorMode;
        std::vector<std::string> rows;
        const char* clues;
    };
    // In the first case each column has two filled cells together, hence 2/2/2. In black-and-white
    // the 1 is just a filled cell. In colour, 1 and 2 side by side are two runs with no gap
    // between them, and an empty line is 0:15 instead of 0.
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
            // Both ways of building the puzzle work on gameState, so the first result is copied
            // out before the second overwrites it.
            const GameState fromFile = gameState;
            // The read left a blank board, so the picture is painted again. The colour mode is not
            // set again: the second build runs in the mode the read left.
            paintPicture(rows);
            turnPictureIntoPuzzle();
            expectSamePuzzle(gameState, fromFile);
        }
    }
}

}  // namespace
