// Opening a puzzle of any format ends in the state the game's own reader makes, and a file
// that cannot be opened changes nothing.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "hang_guard.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

// Every field the reader writes, and the paint colour.
void expectSamePuzzleState(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.colorMode, b.colorMode);
    EXPECT_EQ(a.currentColor, b.currentColor);
    expectSamePuzzle(a, b);
}

class OpenPuzzle : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        gameState.mode = AppMode::Menu;
    }

    // The state the game's reader makes of the file, with the paint colour it is to have.
    static GameState readByTheGame(const std::string& name, const std::string& bytes,
                                   std::int32_t currentColor) {
        writeBytes(name, bytes);
        const GameState before = gameState;
        EXPECT_TRUE(readPuzzleFile(name));
        gameState.currentColor = currentColor;
        const GameState read = gameState;
        gameState = before;
        return read;
    }
};

struct SameStateCase {
    const char* ours;       // our file's name
    const char* oursBytes;  // the same puzzle in our format
    const char* other;      // the other file's name
    const char* otherBytes;
    std::int32_t currentColor;  // the first colour of the clues
};

const SameStateCase sameStateCases[] = {
    // Rows 2 1 / (empty) / 4; columns 1 1 / 1 1 / 1 / 1 1.
    {"same.pzl", "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n", "same.non",
     "width 4\nheight 3\nrows\n2,1\n0\n4\ncolumns\n1,1\n1,1\n1\n1,1\n", 0},
    {"same.pzl", "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n", "same.xml",
     "<puzzleset><puzzle><clues type=\"rows\"><line><count>2</count><count>1</count></line>"
     "<line/><line><count>4</count></line></clues><clues type=\"columns\"><line><count>1</count>"
     "<count>1</count></line><line><count>1</count><count>1</count></line><line><count>1</count>"
     "</line><line><count>1</count><count>1</count></line></clues></puzzle></puzzleset>",
     0},
    // Red (1) and blue (3): rows 1:1 1:3 / 1:3, columns 1:1 / 2:3, and an empty third column.
    {"same.cpzl", "2\n3\n1 1 1 3 \n1 3 \n\n1 1 \n2 3 \n0 15\n", "same.xml",
     "<puzzleset><puzzle><color name=\"red\">f00</color><color name=\"blue\">00f</color>"
     "<clues type=\"rows\"><line><count color=\"red\">1</count><count color=\"blue\">1</count>"
     "</line><line><count color=\"blue\">1</count></line></clues><clues type=\"columns\"><line>"
     "<count color=\"red\">1</count></line><line><count color=\"blue\">2</count></line><line/>"
     "</clues></puzzle></puzzleset>",
     1},
};

TEST_F(OpenPuzzle, EveryFormatEndsInTheStateOfTheGamesReader) {
    for (const SameStateCase& c : sameStateCases) {
        SCOPED_TRACE(c.other);
        const GameState expected = readByTheGame(c.ours, c.oursBytes, c.currentColor);
        writeBytes(c.other, c.otherBytes);
        gameState.currentColor = 9;
        EXPECT_EQ(openPuzzle(c.other), "");
        expectSamePuzzleState(gameState, expected);
        EXPECT_EQ(gameState.mode, AppMode::Playing);
        EXPECT_TRUE(gameState.puzzleReady);
        // Our own files open the same way.
        SetUp();
        EXPECT_EQ(openPuzzle(c.ours), "");
        expectSamePuzzleState(gameState, expected);
    }
}

TEST_F(OpenPuzzle, AFileThatCannotBeOpenedChangesNothing) {
    writeBytes("broken.non", "width 2\nrows\n");
    writeBytes("picture.txt", "#.\n");
    gameState.board[3].state = CellState::Filled;
    gameState.puzzleReady = false;
    const GameState before = gameState;
    EXPECT_EQ(openPuzzle("broken.non"),
              "Cannot open the puzzle \"broken.non\": line 2: 'rows' before the 'height' line.");
    EXPECT_EQ(openPuzzle("nowhere/missing.pzl"),
              "Cannot open the puzzle \"nowhere/missing.pzl\": it cannot be opened, or its sizes "
              "are out of range.");
    EXPECT_EQ(openPuzzle("picture.txt"),
              "Cannot open the puzzle \"picture.txt\": its name does not end in a puzzle "
              "extension (.pzl, .cpzl, .non, .xml).");
    expectSamePuzzleState(gameState, before);
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_FALSE(gameState.puzzleReady);
}

// What the player is told of a file that is no regular file or too large, in every format:
// the same words, and a FIFO never waited on.
TEST_F(OpenPuzzle, FilesThatAreNoPuzzleFilesAreRefusedSayingWhy) {
    struct Case {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"fifo.pzl", "it is not a regular file"},        {"fifo.cpzl", "it is not a regular file"},
        {"fifo.non", "it is not a regular file"},        {"fifo.xml", "it is not a regular file"},
        {"zero.pzl", "it is not a regular file"},        {"zero.non", "it is not a regular file"},
        {"folder.pzl", "it is not a regular file"},      {"folder.xml", "it is not a regular file"},
        {"big.pzl", "it is larger than 41992256 bytes"}, {"big.non", "it is larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(c.name);
    }
    for (const char* fifo : {"fifo.pzl", "fifo.cpzl", "fifo.non", "fifo.xml"}) {
        ASSERT_EQ(mkfifo(fifo, 0600), 0);
    }
    std::filesystem::create_symlink("/dev/zero", "zero.pzl");
    std::filesystem::create_symlink("/dev/zero", "zero.non");
    std::filesystem::create_directory("folder.pzl");
    std::filesystem::create_directory("folder.xml");
    // Sparse files a byte past each bound.
    writeBytes("big.pzl", "");
    std::filesystem::resize_file("big.pzl", maxPzlFileBytes + 1);
    writeBytes("big.non", "");
    std::filesystem::resize_file("big.non", (64 << 20) + 1);
    gameState.board[3].state = CellState::Filled;
    const GameState before = gameState;
    const HangGuard guard;
    for (const Case& c : cases) {
        EXPECT_EQ(openPuzzle(c.name),
                  "Cannot open the puzzle \"" + std::string(c.name) + "\": " + c.why + ".");
        expectSamePuzzleState(gameState, before);
        EXPECT_EQ(gameState.mode, AppMode::Menu);
    }
    for (const Case& c : cases) {
        std::filesystem::remove_all(c.name);
    }
}

}  // namespace
