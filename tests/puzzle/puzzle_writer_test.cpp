// The puzzle writer: the format's two worked examples byte for byte, run splitting, odd sizes.
#include <gtest/gtest.h>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

// Holds what writePuzzleFile puts on disk against literal text: height, width, a line of runs for
// each row, a blank line, then a line for each column. Tests fill the shared gameState, usually by
// painting a picture, and written() then sets the colour mode, writes and reads back. SetUp starts
// that global state afresh so that no test sees the board of the one before.
const char* const outName = "writer_test.pzl";

class PuzzleWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }

    // Writes the board in the given mode and gives the file's bytes.
    static std::string written(bool colorMode) {
        gameState.colorMode = colorMode;
        EXPECT_TRUE(writePuzzleFile(outName));
        return readBytes(outName);
    }
};

TEST_F(PuzzleWriter, BlackAndWhiteExample) {
    paintPicture({"##?#", "????", "####"});
    EXPECT_EQ(written(false), "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n");
}

TEST_F(PuzzleWriter, ColourExample) {
    paintPicture({"225", "???"});
    EXPECT_EQ(written(true), "2\n3\n2 2 1 5 \n0 15\n\n1 2 \n1 2 \n1 5 \n");
}

TEST_F(PuzzleWriter, TouchingColoursAreOneRunOnlyInBlackAndWhite) {
    paintPicture({"1233"});
    EXPECT_EQ(written(false), "1\n4\n4 \n\n1 \n1 \n1 \n1 \n");
    // In colour the numbers go in pairs, length then colour: one cell of 1, one of 2, two of 3.
    EXPECT_EQ(written(true), "1\n4\n1 1 1 2 2 3 \n\n1 1 \n1 2 \n1 3 \n1 3 \n");
}

TEST_F(PuzzleWriter, EmptyAndUnknownCellsBothSeparateRuns) {
    paintPicture({"#.#?##"});
    // The unknown cell in column 4 counts as no run, so its line is "0 " just like that of the
    // empty one in column 2.
    EXPECT_EQ(written(false), "1\n6\n1 1 2 \n\n1 \n0 \n1 \n0 \n1 \n1 \n");
}

TEST_F(PuzzleWriter, ColourRunAfterAGapRestartsItsColour) {
    paintPicture({"7?7.3"});
    EXPECT_EQ(written(true), "1\n5\n1 7 1 7 1 3 \n\n1 7 \n0 15\n1 7 \n0 15\n1 3 \n");
}

TEST_F(PuzzleWriter, LinesOfZeroCellsGetThePlaceholder) {
    gameState.width = 0;
    gameState.height = 2;
    resetBoardCells();
    EXPECT_EQ(written(false), "2\n0\n0 \n0 \n\n");
    gameState.width = 2;
    gameState.height = 0;
    resetBoardCells();
    EXPECT_EQ(written(true), "0\n2\n\n0 15\n0 15\n");
}

TEST_F(PuzzleWriter, ReplacesALongerFile) {
    // 500 old bytes are far more than the new text, so any left behind would show in the
    // comparison.
    writeBytes(outName, std::string(500, 'z'));
    paintPicture({"#"});
    EXPECT_EQ(written(false), "1\n1\n1 \n\n1 \n");
}

TEST_F(PuzzleWriter, UnopenableFileGivesFalseAndChangesNothing) {
    paintPicture({"#?"});
    const GameState before = gameState;
    EXPECT_FALSE(writePuzzleFile("no-such-folder/out.pzl"));
    EXPECT_EQ(gameState.width, before.width);
    EXPECT_EQ(gameState.height, before.height);
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);
    EXPECT_TRUE(gameState.clueTable.empty());
}

}  // namespace
