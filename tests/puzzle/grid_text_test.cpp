// Grid text: every cell character, line ends, and the refusals with their messages.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hang_guard.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"

namespace {

// Cells are stored row by row, so index i runs through ?.#0 and then 9aFf. A digit or letter is
// the colour of a filled cell, in either case (F and f both give 15), and # is a filled cell of
// colour 0, just as 0 is.
TEST(GridText, EveryCharacterGivesItsCell) {
    const GridText grid = parseGridText("?.#0\n9aFf\n");
    EXPECT_EQ(grid.width, 4);
    EXPECT_EQ(grid.height, 2);
    ASSERT_EQ(grid.cells.size(), 8u);
    const CellState states[] = {CellState::Unknown, CellState::Empty, CellState::Filled,
                                CellState::Filled};
    const std::int32_t colors[] = {0, 0, 0, 0, 9, 10, 15, 15};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(grid.cells[i].state, i < 4 ? states[i] : CellState::Filled) << i;
        EXPECT_EQ(grid.cells[i].color, colors[i]) << i;
        EXPECT_EQ(grid.cells[i].selected, 0);
    }
}

TEST(GridText, LineEndsMayBeWindowsOnesAndTheLastMayBeMissing) {
    // The three texts are one 2 x 2 picture; cells[3], its last cell, stands before a newline,
    // before CR LF and at the very end of the text.
    for (const char* text : {"#.\n.#\n", "#.\r\n.#\r\n", "#.\n.#"}) {
        const GridText grid = parseGridText(text);
        EXPECT_EQ(grid.width, 2) << text;
        EXPECT_EQ(grid.height, 2) << text;
        EXPECT_EQ(grid.cells[3].state, CellState::Filled) << text;
    }
}

TEST(GridText, RefusalsSayWhatIsWrongAndWhere) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Lines and columns in the messages count from 1. The control byte is shown in hex, and the
    // row of 4097 cells is one past the longest allowed.
    const Case cases[] = {
        {"##\n#\n", "line 2: row has 1 cells, the first row has 2"},
        {"##\n##\n\n", "line 3: row has 0 cells, the first row has 2"},
        {"#.\n#g\n", "line 2, column 2: unknown character 'g' (use ? . # 0-9 a-f)"},
        {"## \n", "line 1, column 3: unknown character ' ' (use ? . # 0-9 a-f)"},
        {"", "empty grid"},
        {"\n##\n", "line 1: empty row"},
        {"#\x01\n", "line 1, column 2: unknown character byte 0x01 (use ? . # 0-9 a-f)"},
        {std::string(4097, '#'), "line 1: more than 4096 cells"},
    };
    for (const Case& c : cases) {
        try {
            parseGridText(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const GridTextError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(GridText, TallGridsAreRefusedLikePuzzleFiles) {
    std::string rows;
    for (int i = 0; i < 4097; ++i) {
        rows += "#\n";
    }
    // 4097 rows of one cell break the limit on a side. The second grid keeps both sides well under
    // 4096, so it is its 4196352 cells that get it refused.
    EXPECT_THROW(parseGridText(rows), GridTextError);
    std::string square;
    for (int i = 0; i < 2049; ++i) {
        square += std::string(2048, '.') + '\n';
    }
    EXPECT_THROW(parseGridText(square), GridTextError);  // 2049 x 2048 cells
}

// A missing file, a folder, an endless file, a FIFO and one a byte past the largest grid's file
// are all unreadable, each for its own reason.
TEST(GridText, UnreadableFileIsNamed) {
    std::filesystem::create_directories("picture-folder");
    // A link or FIFO left by an earlier run would make create_symlink throw and mkfifo fail;
    // remove does nothing when the name is absent.
    std::filesystem::remove("endless-picture.txt");
    std::filesystem::create_symlink("/dev/zero", "endless-picture.txt");
    std::filesystem::remove("fifo-picture.txt");
    ASSERT_EQ(mkfifo("fifo-picture.txt", 0600), 0);
    std::ofstream("oversized-picture.txt", std::ios::binary)
        << std::string(static_cast<std::size_t>(maxGridFileBytes) + 1, '#');
    struct Case {
        const char* name;
        const char* why;  // after the name
    };
    const Case cases[] = {
        {"no-such-picture.txt", ""},
        {"picture-folder", ": it is not a regular file"},
        {"endless-picture.txt", ": it is not a regular file"},
        {"fifo-picture.txt", ": it is not a regular file"},
        {"oversized-picture.txt", ": it is larger than 4202496 bytes"},
    };
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end. The guard is made
    // before the loop and lives through all five cases.
    const HangGuard guard;
    for (const Case& c : cases) {
        try {
            readGridFile(c.name);
            ADD_FAILURE() << c.name;
        } catch (const GridTextError& error) {
            EXPECT_EQ(error.what(), "cannot read " + std::string(c.name) + c.why);
        }
    }
}

TEST(GridText, BoardWritesBackAsGridText) {
    putGridOnBoard(parseGridText("?.#1\nfA09\n"));
    EXPECT_EQ(gameState.width, 4);
    EXPECT_EQ(gameState.height, 2);
    gameState.colorMode = true;
    // The # was stored as colour 0, so colour mode writes it back as 0, and the A returns in lower
    // case.
    EXPECT_EQ(boardGridText(), "?.01\nfa09\n");
    gameState.colorMode = false;
    EXPECT_EQ(boardGridText(), "?.##\n####\n");
    // Colour 16 has no character. Black-and-white mode does not look at the colour and writes #;
    // colour mode has to throw.
    gameState.board[0] = Cell{CellState::Filled, 16, 0};
    EXPECT_EQ(boardGridText(), "#.##\n####\n");
    gameState.colorMode = true;
    EXPECT_THROW(boardGridText(), GridTextError);
    gameState.colorMode = false;
}

}  // namespace
