// The puzzle reader: the worked examples, its tolerances, early ends, the separator rule, the
// name rule and the refused sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "address_space_limit.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

// The file name alone selects the mode: the reader takes colour mode from the last letters of the
// name, so text in colour form has to go to the second file and plain text to the first.
const char* const blackAndWhiteName = "reader_test.pzl";
const char* const colorName = "reader_test.cpzl";

// Height first, then width, one line of runs for each of the 3 rows, an empty separator line, and
// one line for each of the 4 columns. A line without runs holds the placeholder 0.
const char* const blackAndWhiteExample = "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n";
// In colour form the numbers come in pairs, length then colour: "2 2 1 5" is a run of 2 in colour
// 2 followed by a run of 1 in colour 5. The placeholder carries a colour too, here 15.
const char* const colorExample = "2\n3\n2 2 1 5 \n0 15\n\n1 2 \n1 2 \n1 5 \n";

class PuzzleReader : public ::testing::Test {
  protected:
    // All tests share the global gameState, so it is reset before each one. The default board is
    // 26 wide and 10 high, sizes that the unreadable header test relies on.
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
    }

    // Writes the bytes to the file and reads it back.
    static bool readText(const std::string& name, const std::string& bytes) {
        writeBytes(name, bytes);
        return readPuzzleFile(name);
    }
};

TEST_F(PuzzleReader, BlackAndWhiteExample) {
    // A value other than the default, so that the last check can tell that reading leaves the
    // chosen colour alone.
    gameState.currentColor = 6;
    ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
    EXPECT_FALSE(gameState.colorMode);
    EXPECT_EQ(gameState.height, 3);
    EXPECT_EQ(gameState.width, 4);
    ASSERT_EQ(gameState.board.size(), 12u);
    for (const Cell& cell : gameState.board) {
        EXPECT_EQ(cell.state, CellState::Unknown);
    }
    EXPECT_EQ(describeClues(), "2 1/0/4/1 1/1 1/1/1 1");
    for (std::size_t line = 0; line < gameState.clueTable.size(); ++line) {
        for (const Clue& clue : gameState.clueTable[line]) {
            EXPECT_EQ(clue.color, 0);
            EXPECT_EQ(clue.leftBound, 0);
            EXPECT_EQ(clue.rightBound, line < 3 ? 3 : 2);  // line length - 1
            EXPECT_FALSE(clue.fixed);
        }
    }
    // The slots are the length of the longest clue list on each side: "2 1" among the rows and "1
    // 1" among the columns.
    EXPECT_EQ(gameState.layout.rowClueSlots, 2);
    EXPECT_EQ(gameState.layout.columnClueSlots, 2);
    // ((3 + 2) + 0.15) / 2, then less 2 slots and the gap; ((4 + 2) + 0.15) / -2, then back.
    EXPECT_FLOAT_EQ(gameState.layout.boardTop, 2.575f);
    EXPECT_FLOAT_EQ(gameState.layout.gridTop, 0.425f);
    EXPECT_FLOAT_EQ(gameState.layout.boardLeft, -3.075f);
    EXPECT_FLOAT_EQ(gameState.layout.gridLeft, -0.925f);
    EXPECT_EQ(gameState.currentColor, 6);
}

TEST_F(PuzzleReader, ColourExample) {
    ASSERT_TRUE(readText(colorName, colorExample));
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(describeClues(), "2:2 1:5/0:15/1:2/1:2/1:5");
    EXPECT_EQ(gameState.layout.rowClueSlots, 2);
    EXPECT_EQ(gameState.layout.columnClueSlots, 1);
    EXPECT_EQ(gameState.board.size(), 6u);
}

// A round trip: a painted picture is written as its runs, the board is spoiled, and the file is
// read back. The writer has to produce exactly the form that the reader accepts, in both modes and
// for lines without any run.
TEST_F(PuzzleReader, WrittenPicturesReadBackAsTheirRuns) {
    struct Case {
        bool colorMode;
        std::vector<std::string> picture;
        const char* clues;
        int rowSlots;
        int columnSlots;
    };
    // The mode decides where a run ends. In black and white "12?34" gives "2 2", because
    // neighbouring filled cells join whatever their colour; in colour "12.34" gives four runs of
    // 1, because a change of colour starts a new run. That is why the row slots rise from 3 to 4
    // and the column slots from 1 to 2.
    const Case cases[] = {
        {false, {"????", "????"}, "0/0/0/0/0/0", 1, 1},
        {true, {"????", "????"}, "0:15/0:15/0:15/0:15/0:15/0:15", 1, 1},
        {false, {"#?#?#", "12?34"}, "1 1 1/2 2/2/1/1/1/2", 3, 1},
        {true, {"#.#.#", "12.34"}, "1:0 1:0 1:0/1:1 1:2 1:3 1:4/1:0 1:1/1:2/1:0/1:3/1:0 1:4", 4, 2},
    };
    for (const Case& c : cases) {
        paintPicture(c.picture);
        gameState.colorMode = c.colorMode;
        // The name must agree with the mode set above, because the reader derives the mode from
        // the name and would otherwise parse lengths and colours in the wrong form.
        const char* name = c.colorMode ? colorName : blackAndWhiteName;
        ASSERT_TRUE(writePuzzleFile(name));
        // Every cell gets a state, colour and selection that a fresh board does not have, so a
        // reader that left old cells in place would fail the check below.
        gameState.board.assign(gameState.board.size(), Cell{CellState::Filled, 9, 1});
        ASSERT_TRUE(readPuzzleFile(name));
        EXPECT_EQ(describeClues(), c.clues);
        EXPECT_EQ(gameState.layout.rowClueSlots, c.rowSlots);
        EXPECT_EQ(gameState.layout.columnClueSlots, c.columnSlots);
        EXPECT_TRUE(
            std::all_of(gameState.board.begin(), gameState.board.end(), [](const Cell& cell) {
                return cell.state == CellState::Unknown && cell.color == 0 && cell.selected == 0;
            }));
    }
}

TEST_F(PuzzleReader, TolerantFormsReadLikeTheWrittenOne) {
    // Each form holds the same numbers as the black-and-white example. In clue lines of this mode
    // anything but a digit merely separates numbers, so "-4" reads as 4 and "2,1" as two runs.
    // This does not carry over to the header or to colours, where a minus sign counts.
    const char* const forms[] = {
        "3\n4\n2 1\n0\n4\n\n1 1\n1 1\n1\n1 1\n",                             // no trailing spaces
        "3\n4\n  2\t\t1   \n\t0\n4 \n\n1    1\n1 1\n 1\n1\t1 \n",            // spaces and tabs
        "3\n4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1",                         // no final line end
        "3\r\n4\r\n2 1 \r\n0 \r\n4 \r\n\r\n1 1 \r\n1 1 \r\n1 \r\n1 1 \r\n",  // Windows line ends
        "3\n4\n2,1\n0\n-4\n\n1;1\n(1 1)\n1\n+1 -1\n",           // other characters skipped
        "3\n4\n2\r1\v\n0\f\n4 \n\n1 1 \n1 1 \n1 \n1 1 \r\r\n",  // stray white space
        " 3 \n\n 4\n2 1 \n0 \n4 \n\n1 1 \n1 1 \n1 \n1 1 \n",    // header spacing
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(readText(blackAndWhiteName, form));
        EXPECT_EQ(describeClues(), "2 1/0/4/1 1/1 1/1/1 1");
        EXPECT_EQ(gameState.layout.rowClueSlots, 2);
        EXPECT_EQ(gameState.layout.columnClueSlots, 2);
        EXPECT_FLOAT_EQ(gameState.layout.boardTop, 2.575f);
    }
}

TEST_F(PuzzleReader, ColourIsReadAcrossWhiteSpaceAndLineEnds) {
    ASSERT_TRUE(readText(colorName, "1\n2\n2\t\t3 \n\n1\n3\n1 3\n"));
    // Row 0 is {2:3}; column 0's colour comes from the next line, which then ends column 0.
    EXPECT_EQ(describeClues(), "2:3/1:3/1:3");
}

TEST_F(PuzzleReader, WithoutTheSeparatorTheFirstColumnLosesItsFirstCharacter) {
    // After the last row one character is dropped unseen, normally the line end of the empty
    // separator. Here it is the first "1" of "1 1", which leaves a single run; in the second file
    // "12" becomes 2.
    ASSERT_TRUE(readText(blackAndWhiteName, "3\n4\n2 1 \n0 \n4 \n1 1 \n1 1 \n1 \n1 1 \n"));
    EXPECT_EQ(describeClues(), "2 1/0/4/1/1 1/1/1 1");
    ASSERT_TRUE(readText(blackAndWhiteName, "1\n2\n1 \n12 \n0 \n"));
    EXPECT_EQ(describeClues(), "1/2/0");
}

TEST_F(PuzzleReader, FewerLinesThanTheSizeKeepTheLinesRead) {
    // The clue table holds only the lines that were read, so code that uses it cannot count on
    // height + width entries. No column was read, hence 0 column slots, yet the layout is still
    // computed.
    ASSERT_TRUE(readText(blackAndWhiteName, "3\n4\n2 1 \n0 \n"));
    EXPECT_EQ(describeClues(), "2 1/0");
    EXPECT_EQ(gameState.layout.rowClueSlots, 2);
    EXPECT_EQ(gameState.layout.columnClueSlots, 0);
    EXPECT_FLOAT_EQ(gameState.layout.boardTop, 1.575f);  // ((3 + 0) + 0.15) / 2
    // A row line cut short at the end of the file counts towards the column slots.
    ASSERT_TRUE(readText(blackAndWhiteName, "3\n4\n2 1 \n1 1 1"));
    EXPECT_EQ(describeClues(), "2 1/1 1 1");
    EXPECT_EQ(gameState.layout.rowClueSlots, 2);
    EXPECT_EQ(gameState.layout.columnClueSlots, 3);
}

TEST_F(PuzzleReader, UnreadableNumberStopsReadingWithoutLayout) {
    // A marker value: if the layout were computed after the failed read, it would be overwritten.
    gameState.layout.boardTop = 123.0f;
    // The "x" stands where a colour is due. The column being read is dropped, the line after it is
    // not reached, and the call still returns true. The slots do reflect the lines read before the
    // stop, unlike the board position.
    ASSERT_TRUE(readText(colorName, "2\n3\n2 2 1 5 \n0 15\n\n1 2 \n1 x\n1 5 \n"));
    EXPECT_EQ(describeClues(), "2:2 1:5/0:15/1:2");
    EXPECT_EQ(gameState.layout.rowClueSlots, 2);
    EXPECT_EQ(gameState.layout.columnClueSlots, 1);
    EXPECT_EQ(gameState.layout.boardTop, 123.0f);
}

TEST_F(PuzzleReader, UnreadableHeaderKeepsTheOldSizes) {
    const char* const headers[] = {"", "abc\n", "\n\n\n"};
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        setupDefaultBoard();
        // Three old clue lists make it visible that the table is emptied even though no size could
        // be read.
        gameState.clueTable.assign(3, ClueList{Clue{1, 0, 0, 0, false}});
        ASSERT_TRUE(readText(blackAndWhiteName, header));
        EXPECT_EQ(gameState.width, 26);
        EXPECT_EQ(gameState.height, 10);
        EXPECT_EQ(gameState.board.size(), 260u);
        EXPECT_TRUE(gameState.clueTable.empty());
    }
    // Only the width missing: the height is taken, the width kept.
    ASSERT_TRUE(readText(blackAndWhiteName, "4\n"));
    EXPECT_EQ(gameState.height, 4);
    EXPECT_EQ(gameState.width, 26);
    EXPECT_EQ(gameState.board.size(), 104u);
}

TEST_F(PuzzleReader, RefusedSizesChangeNothingButTheColourMode) {
    // Each side may be at most 4096 and the product at most 4194304, so 2049 x 2048 = 4196352 is
    // just too large. The last pair multiplies to 0 in 32-bit arithmetic, so a test of the product
    // alone could let it pass.
    const char* const headers[] = {
        "-1\n4\n0 \n",
        "4\n-1\n",
        "4097\n1\n",
        "1\n4097\n",
        "2049\n2048\n",
        "4096\n4096\n",
        "-2147483648\n-2147483648\n",
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
        // A filled cell shows whether the board was rebuilt: a successful read would turn it back
        // to Unknown.
        gameState.board[5].state = CellState::Filled;
        const GameState before = gameState;
        EXPECT_FALSE(readText(colorName, header));
        EXPECT_TRUE(gameState.colorMode);
        // The mode is the one thing a refused read changes. It is put back so that the clues can
        // be compared in their black-and-white form.
        gameState.colorMode = false;
        EXPECT_EQ(describeClues(), "2 1/0/4/1 1/1 1/1/1 1");
        EXPECT_EQ(gameState.width, 4);
        EXPECT_EQ(gameState.height, 3);
        ASSERT_EQ(gameState.board.size(), 12u);
        EXPECT_EQ(gameState.board[5].state, CellState::Filled);
        EXPECT_EQ(gameState.layout.rowClueSlots, before.layout.rowClueSlots);
        EXPECT_EQ(gameState.layout.columnClueSlots, before.layout.columnClueSlots);
        EXPECT_EQ(gameState.layout.boardLeft, before.layout.boardLeft);
        EXPECT_EQ(gameState.layout.gridTop, before.layout.gridTop);
    }
}

TEST_F(PuzzleReader, AcceptedSizes) {
    struct Case {
        std::int32_t height;
        std::int32_t width;
        bool accepted;
    };
    // The largest product, 4096 x 1024 = 2048 x 2048 = 4194304, is accepted and 4096 x 1025 is
    // not. Zero is a valid side but does not excuse the other one from its limit, and -4096 x
    // -1024 is refused although its product is in range.
    const Case cases[] = {
        {0, 0, true},          {0, 4096, true},     {4096, 0, true},     {4096, 1024, true},
        {1024, 4096, true},    {2048, 2048, true},  {4096, 1025, false}, {2049, 2048, false},
        {4097, 0, false},      {0, 4097, false},    {-1, 0, false},      {0, -1, false},
        {-4096, -1024, false}, {4096, 4096, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAcceptedPuzzleSize(c.height, c.width), c.accepted)
            << c.height << " x " << c.width;
    }
}

TEST_F(PuzzleReader, NameRuleLooksAtTwoLettersOnly) {
    struct Case {
        const char* name;
        bool color;
    };
    // The letters that count are the fourth and third from the end, "cp" in either case; no dot is
    // needed and the last two may be anything. Names shorter than four characters, the empty one
    // included, have no such place and are black and white.
    const Case cases[] = {
        {"generated.cpzl", true}, {"GENERATED.CPZL", true}, {"a.cPzl", true},
        {"cpxx", true},           {"puzzle.cpXY", true},    {"generated.pzl", false},
        {"abc", false},           {"cpz", false},           {"", false},
        {"a.cpzl.txt", false},    {"a.pzl", false},         {"x.pczl", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isColorPuzzleName(c.name), c.color) << c.name;
    }
}

TEST_F(PuzzleReader, UnopenableFileStillSetsTheColourMode) {
    ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
    // The mode is set from the name before the file is opened, so even a missing file switches it,
    // in both directions, while the board and the 3 + 4 clue lines stay.
    EXPECT_FALSE(readPuzzleFile("no-such-file.cpzl"));
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(gameState.board.size(), 12u);
    EXPECT_EQ(gameState.clueTable.size(), 7u);
    EXPECT_FALSE(readPuzzleFile("no-such-file.pzl"));
    EXPECT_FALSE(gameState.colorMode);
    // A folder opens but cannot be read: the same as a missing file.
    std::filesystem::create_directories("reader_folder.cpzl");
    EXPECT_FALSE(readPuzzleFile("reader_folder.cpzl"));
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(gameState.board.size(), 12u);
    EXPECT_EQ(gameState.clueTable.size(), 7u);
}

// The example followed by spaces (which the reader skips) up to exactly this many bytes.
void writePaddedExample(const std::string& name, std::int64_t size) {
    // Binary mode keeps line ends from being translated, which would alter the exact byte count.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << blackAndWhiteExample;
    // The size must be at least the length of the example: the subtraction is unsigned and would
    // wrap to a huge count.
    const std::string padding(static_cast<std::size_t>(size) - std::strlen(blackAndWhiteExample),
                              ' ');
    out << padding;
}

// What the example leaves, checked after a refused read: nothing but the colour mode changed.
void expectExampleKept() {
    EXPECT_EQ(describeClues(), "2 1/0/4/1 1/1 1/1/1 1");
    EXPECT_EQ(gameState.width, 4);
    EXPECT_EQ(gameState.height, 3);
    // A failed ASSERT only leaves this helper, not the calling test, but that is enough to keep
    // the index below within the board.
    ASSERT_EQ(gameState.board.size(), 12u);
    EXPECT_EQ(gameState.board[5].state, CellState::Filled);
}

TEST_F(PuzzleReader, ColoursOutsideThePaletteAreRefusedNamingTheLine) {
    struct Case {
        const char* bytes;
        const char* refusal;  // "" when the file is read
    };
    const Case cases[] = {
        {"1\n1\n1 -1 \n\n1 0 \n", "line 3: colour -1 is outside the palette (0 to 15)"},
        {"1\n1\n1 0 \n\n1 16 \n", "line 5: colour 16 is outside the palette (0 to 15)"},
        {"1\n1\n1 63 \n\n1 0 \n", "line 3: colour 63 is outside the palette (0 to 15)"},
        {"1\n1\n1 255 \n\n1 0 \n", "line 3: colour 255 is outside the palette (0 to 15)"},
        {"1\n1\n1 1000 \n\n1 0 \n", "line 3: colour 1000 is outside the palette (0 to 15)"},
        {"1\n1\n1 2147483647 \n\n1 0 \n",
         "line 3: colour 2147483647 is outside the palette (0 to 15)"},
        {"1\n1\n1 -2147483648 \n\n1 0 \n",
         "line 3: colour -2147483648 is outside the palette (0 to 15)"},
        // A placeholder's colour is drawn too.
        {"1\n1\n0 16\n\n0 15\n", "line 3: colour 16 is outside the palette (0 to 15)"},
        // A colour read across a line end is named on its own line, CR LF or not.
        {"1\r\n2\r\n2 3\r\n\r\n1\r\n99\r\n1 3\r\n",
         "line 6: colour 99 is outside the palette (0 to 15)"},
        {"1\n1\n1 0 \n\n1 15 \n", ""},
        {"1\n1\n0 15\n\n0 0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
        gameState.board[5].state = CellState::Filled;
        writeBytes(colorName, c.bytes);
        // A marker text, so that a refusal without a message cannot pass as one.
        std::string refusal = "not told";
        const bool read = readPuzzleFile(colorName, refusal);
        EXPECT_TRUE(gameState.colorMode);
        if (*c.refusal == '\0') {
            EXPECT_TRUE(read);
            // An accepted file has replaced the example, so the checks for an unchanged state do
            // not apply.
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(refusal, c.refusal);
        gameState.colorMode = false;
        expectExampleKept();
    }
}

TEST_F(PuzzleReader, OtherRefusalsTellNoLine) {
    std::string refusal = "not told";
    EXPECT_FALSE(readPuzzleFile("no-such-file.cpzl", refusal));
    EXPECT_EQ(refusal, "it cannot be opened, or its sizes are out of range");
    refusal = "not told";
    writeBytes(colorName, "4097\n1\n");
    EXPECT_FALSE(readPuzzleFile(colorName, refusal));
    EXPECT_EQ(refusal, "it cannot be opened, or its sizes are out of range");
}

TEST_F(PuzzleReader, EndlessAndOversizedFilesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
    gameState.board[5].state = CellState::Filled;
    // Creating a link fails if the name exists, so a leftover from an earlier run goes first.
    // Removing it deletes the link, not its target.
    std::filesystem::remove("endless.cpzl");
    std::filesystem::create_symlink("/dev/zero", "endless.cpzl");
    EXPECT_FALSE(readPuzzleFile("endless.cpzl"));
    EXPECT_EQ(readBytes("endless.cpzl"), "<missing>");  // the tests' own reader ends too
    EXPECT_TRUE(gameState.colorMode);
    gameState.colorMode = false;
    expectExampleKept();

    // The content is a valid puzzle plus skipped spaces, so one byte over the bound is the only
    // ground for refusal. The name is black and white, so the mode needs no reset before the
    // check.
    writePaddedExample("oversized.pzl", maxPzlFileBytes + 1);
    EXPECT_FALSE(readPuzzleFile("oversized.pzl"));
    expectExampleKept();

    // At the bound itself the file is still read.
    writePaddedExample("oversized.pzl", maxPzlFileBytes);
    EXPECT_TRUE(readPuzzleFile("oversized.pzl"));
    EXPECT_EQ(describeClues(), "2 1/0/4/1 1/1 1/1/1 1");
    EXPECT_EQ(gameState.board[5].state, CellState::Unknown);
    std::filesystem::remove("oversized.pzl");
}

TEST_F(PuzzleReader, AFileThatDoesNotFitInMemoryIsUnreadableAndChangesNothing) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a cap";
    }
    ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
    gameState.board[5].state = CellState::Filled;
    // The file has 32 MiB and the limit is given half of that, 16 MiB, so its contents cannot be
    // held in memory while the limit is in force.
    const std::int64_t size = 32 * 1024 * 1024;
    writePaddedExample("large.pzl", size);
    // It starts as true so that only the reader's own answer can make the check pass. The inner
    // block ends the limit's lifetime before the checks, which need memory themselves.
    bool read = true;
    {
        const AddressSpaceLimit limit(size / 2);
        read = readPuzzleFile("large.pzl");
    }
    EXPECT_FALSE(read);
    expectExampleKept();
    std::filesystem::remove("large.pzl");
}

// Numbers too large for 32 bits, and more lines or runs than the sizes allow, refuse the whole
// file, naming the line; only the colour mode changes.
TEST_F(PuzzleReader, NumbersTooLargeAndExcessLinesOrRunsAreRefusedNamingTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    // 2147483648 is one more than a signed 32-bit number holds, and 4294967297 would wrap to
    // colour 1 and pass unnoticed. Runs are counted even when their length is 0, so "1 0 0" is
    // three runs for 2 cells; in colour a run is a pair, so six numbers are three runs for a
    // column of 2.
    const Case cases[] = {
        {blackAndWhiteName, "99999999999999999999\n1\n1 \n\n1 \n",
         "line 1: a number too large to read"},
        {blackAndWhiteName, "1\n\n-99999999999999999999\n", "line 3: a number too large to read"},
        {blackAndWhiteName, "1\n2147483648\n", "line 2: a number too large to read"},
        {blackAndWhiteName, "1\n1\n1 \n\n99999999999 \n", "line 5: a number too large to read"},
        {blackAndWhiteName, "1\n1\n1 \n\n1 2147483648\n", "line 5: a number too large to read"},
        {colorName, "1\n1\n1 4294967297 \n\n1 1 \n", "line 3: a number too large to read"},
        {colorName, "1\r\n1\r\n1 1 \r\n\r\n1\r\n99999999999 \r\n",
         "line 6: a number too large to read"},
        {blackAndWhiteName, "1\n2\n1 \n\n1 \n1 \n\n\n",
         "line 8: more lines than the 1 rows and 2 columns"},
        {blackAndWhiteName, "2\n1\n1 \n1 \n\n1 1 \n\n1 ",
         "line 8: more lines than the 2 rows and 1 columns"},
        {blackAndWhiteName, "1\n2\n1 0 0 \n\n1 \n1 \n", "line 3: more runs than its 2 cells"},
        {colorName, "2\n1\n1 1 \n1 1 \n\n1 1 1 2 1 3\n", "line 6: more runs than its 2 cells"},
        {blackAndWhiteName, "1\n0\n0 0 \n", "line 3: more runs than its 0 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(readText(blackAndWhiteName, blackAndWhiteExample));
        gameState.board[5].state = CellState::Filled;
        writeBytes(c.name, c.text);
        std::string problem;
        EXPECT_FALSE(readPuzzleFile(c.name, problem));
        EXPECT_EQ(problem, c.problem);
        // This compares pointers, not text, which works because the cases use the two name
        // constants themselves.
        EXPECT_EQ(gameState.colorMode, c.name == colorName);
        gameState.colorMode = false;
        expectExampleKept();
    }
}

// The most each line may hold is still read: a separator read as a line when there are no rows,
// a line of as many runs as cells, the placeholder of a line without cells.
TEST_F(PuzzleReader, TheMostLinesAndRunsTheSizesAllowAreRead) {
    struct Case {
        const char* text;
        const char* clues;
    };
    // With a height of 0 the empty third line becomes an empty clue list, so the table has three
    // entries for two columns. Only the number of runs is held against the cells, not their
    // length: 2147483647, the largest 32-bit value, is read for a single cell.
    const Case cases[] = {
        {"0\n2\n\n1 \n1 \n", "/1/1"},
        {"1\n2\n0 0 \n\n1 \n1 \n", "0 0/1/1"},
        {"2\n0\n0 \n0 \n", "0/0"},
        {"1\n1\n2147483647 \n\n1 \n", "2147483647/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeBytes(blackAndWhiteName, c.text);
        // Old text shows that a successful read clears the message.
        std::string problem = "old";
        EXPECT_TRUE(readPuzzleFile(blackAndWhiteName, problem));
        EXPECT_EQ(problem, "");
        EXPECT_EQ(describeClues(), c.clues);
    }
}

}  // namespace
