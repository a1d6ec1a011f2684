// The save text: what it looks like, that it reads back as written, and what it refuses.
#include "library/save_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Holds saveText and parseSaveText to one exact text format, in both directions. Two saves built
// in code, one black-and-white and one in colour, are each paired with a text written out by hand;
// the tests write the save and compare the text, or parse the text and compare the save field by
// field. The refusal test damages those same texts one place at a time and expects
// SaveFormatError. A change to a save here therefore needs the same change in its text, and the
// damages must still find their words.
PuzzleSave blackWhiteSave() {
    PuzzleSave save;
    save.origin = "/tmp/my puzzles/hook.non";
    save.milliseconds = 83215;
    save.solved = true;
    save.bestMilliseconds = 80000;
    save.clues.width = 3;
    save.clues.height = 2;
    save.clues.lines = {{{2, 0}}, {{1, 0}, {1, 0}}, {{2, 0}}, {{1, 0}}, {{1, 0}}};
    save.board = parseGridText("##?\n#..\n");
    return save;
}

// The size is width first; the runs of the two rows come before those of the three columns, one
// line each. The board follows as one text row per puzzle row.
const char* const blackWhiteText =
    "grilo save 1\n"
    "origin /tmp/my puzzles/hook.non\n"
    "time 83215\n"
    "solved yes\n"
    "best 80000\n"
    "size 3 2\n"
    "color no\n"
    "rows\n"
    "2\n"
    "1 1\n"
    "columns\n"
    "2\n"
    "1\n"
    "1\n"
    "board\n"
    "##?\n"
    "#..\n";

// The origin, times and solved mark keep their defaults, which the colour text shows as a bare
// "origin", zeros and "no".
PuzzleSave colourSave() {
    PuzzleSave save;
    save.clues.width = 2;
    save.clues.height = 1;
    save.clues.colorMode = true;
    save.clues.lines = {{{1, 3}}, {{1, 3}}, {}};
    save.board = parseGridText("3.\n");
    return save;
}

// A colour run is length/colour, so "1/3" is one cell of colour 3. The second column has no runs
// and is written "0", as an empty line is refused.
const char* const colourText =
    "grilo save 1\n"
    "origin\n"
    "time 0\n"
    "solved no\n"
    "best 0\n"
    "size 2 1\n"
    "color yes\n"
    "rows\n"
    "1/3\n"
    "columns\n"
    "1/3\n"
    "0\n"
    "board\n"
    "3.\n";

// The clues' title and author are not compared; the save text has no line for them.
void expectSameSave(const PuzzleSave& read, const PuzzleSave& written) {
    EXPECT_EQ(read.origin, written.origin);
    EXPECT_EQ(read.milliseconds, written.milliseconds);
    EXPECT_EQ(read.solved, written.solved);
    EXPECT_EQ(read.bestMilliseconds, written.bestMilliseconds);
    EXPECT_EQ(read.clues.width, written.clues.width);
    EXPECT_EQ(read.clues.height, written.clues.height);
    EXPECT_EQ(read.clues.colorMode, written.clues.colorMode);
    // The size is asserted before the loop indexes both sides. A failed assertion here ends only
    // this helper, not the test that called it.
    ASSERT_EQ(read.clues.lines.size(), written.clues.lines.size());
    for (std::size_t i = 0; i < read.clues.lines.size(); ++i) {
        ASSERT_EQ(read.clues.lines[i].size(), written.clues.lines[i].size()) << "line " << i;
        for (std::size_t j = 0; j < read.clues.lines[i].size(); ++j) {
            EXPECT_EQ(read.clues.lines[i][j].length, written.clues.lines[i][j].length);
            EXPECT_EQ(read.clues.lines[i][j].color, written.clues.lines[i][j].color);
        }
    }
    ASSERT_EQ(read.board.cells.size(), written.board.cells.size());
    for (std::size_t i = 0; i < read.board.cells.size(); ++i) {
        EXPECT_EQ(read.board.cells[i].state, written.board.cells[i].state) << "cell " << i;
        EXPECT_EQ(read.board.cells[i].color, written.board.cells[i].color) << "cell " << i;
    }
}

// Lines end in "\n" on Linux, where these tests run.
TEST(SaveFile, IsWrittenAsAPersonReadsIt) {
    // One side is a std::string, so the characters are compared and not the pointers.
    EXPECT_EQ(saveText(blackWhiteSave()), blackWhiteText);
    EXPECT_EQ(saveText(colourSave()), colourText);
}

TEST(SaveFile, ReadsBackAsWritten) {
    expectSameSave(parseSaveText(blackWhiteText), blackWhiteSave());
    expectSameSave(parseSaveText(colourText), colourSave());
    PuzzleSave large = blackWhiteSave();
    large.milliseconds = 18446744073709551615u;  // the most a save can hold
    expectSameSave(parseSaveText(saveText(large)), large);
}

// A save edited on Windows, or written there, reads the same.
TEST(SaveFile, TakesWindowsLineEnds) {
    std::string text;
    // Every "\n" becomes "\r\n", those of the board rows included, and the result must still parse
    // to the same save.
    for (const char* c = blackWhiteText; *c != '\0'; ++c) {
        text += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    }
    expectSameSave(parseSaveText(text), blackWhiteSave());
}

// An origin of two lines would split the save: it is kept as none.
TEST(SaveFile, AnOriginOfSeveralLinesIsKeptAsNone) {
    PuzzleSave save = blackWhiteSave();
    save.origin = "/tmp/a\nsolved no";
    EXPECT_EQ(parseSaveText(saveText(save)).origin, "");
}

// An origin the writer keeps as none (a carriage return in it, longer than the bound) is refused
// by the reader, so that what reads is written back the same; one of the bound is kept.
TEST(SaveFile, AnOriginItWouldNotKeepIsRefused) {
    struct Origin {
        const char* what;
        std::string origin;
        bool kept;
    };
    const Origin origins[] = {
        {"a carriage return inside", "/tmp/a\rb.non", false},
        {"a carriage return of its own at its end", "/tmp/a.non\r\r", false},
        {"longer than the bound", std::string(maxSaveOriginBytes + 1, 'o'), false},
        {"as long as the bound", std::string(maxSaveOriginBytes, 'o'), true},
    };
    for (const Origin& origin : origins) {
        SCOPED_TRACE(origin.what);
        PuzzleSave save = blackWhiteSave();
        save.origin = origin.origin;
        EXPECT_EQ(parseSaveText(saveText(save)).origin, origin.kept ? origin.origin : "");
        std::string text = blackWhiteText;
        text.replace(text.find("/tmp/my puzzles/hook.non"), 24, origin.origin);
        if (origin.kept) {
            EXPECT_EQ(parseSaveText(text).origin, origin.origin);
        } else {
            EXPECT_THROW(parseSaveText(text), SaveFormatError);
        }
    }
}

// The save of the largest board the game holds, with the longest lines it can have (one-cell runs
// of two-digit colours, each cell's neighbours of other colours, the taller way round, where the
// lines are more), an origin of the bound and the largest times, fits maxSaveBytes and reads back
// as written.
TEST(SaveFile, TheLargestSaveFitsTheBoundAndReadsBack) {
    const std::int32_t width = 1024;
    const std::int32_t height = 4096;
    ASSERT_EQ(std::int64_t{width} * height, maxPuzzleCells);
    std::vector<std::int32_t> picture(static_cast<std::size_t>(maxPuzzleCells));
    for (std::int32_t row = 0; row < height; ++row) {
        for (std::int32_t column = 0; column < width; ++column) {
            picture[static_cast<std::size_t>(row) * width + column] = 10 + (row + column) % 6;
        }
    }
    PuzzleSave save;
    save.origin = std::string(maxSaveOriginBytes, 'o');
    save.milliseconds = 18446744073709551615u;
    save.solved = true;
    save.bestMilliseconds = 18446744073709551615u;
    save.clues = cluesOfPicture(height, width, picture, true);
    save.board.width = width;
    save.board.height = height;
    for (const std::int32_t color : picture) {
        save.board.cells.push_back(Cell{CellState::Filled, color, 0});
    }
    const std::string text = saveText(save);
    EXPECT_LE(static_cast<std::int64_t>(text.size()), maxSaveBytes);
    EXPECT_GT(static_cast<std::int64_t>(text.size()), 11 * maxPuzzleCells) << "a tight bound";
    EXPECT_TRUE(saveText(parseSaveText(text)) == text);
}

// In a black-and-white puzzle a hex digit on the board is a filled cell of colour 0.
TEST(SaveFile, ABlackWhiteBoardHasOneColour) {
    std::string text = blackWhiteText;
    // "##?" stands only in the board's first row, so the 5 lands on cell 1.
    text.replace(text.find("##?"), 3, "#5?");
    const PuzzleSave save = parseSaveText(text);
    EXPECT_EQ(save.board.cells[1].state, CellState::Filled);
    EXPECT_EQ(save.board.cells[1].color, 0);
}

TEST(SaveFile, RefusesWhatItDoesNotWrite) {
    struct Damage {
        const char* what;
        const char* from;
        const char* to;
    };
    // Each entry replaces one piece of the black-and-white text. 18446744073709551616 is one more
    // than 64 bits hold; a run of 4 cannot fit a row of 3, and "1 1 1" would need 5 cells with its
    // gaps.
    const Damage damages[] = {
        {"another version", "grilo save 1", "grilo save 2"},
        {"no version line", "grilo save 1\n", ""},
        {"a field out of order", "time 83215\nsolved yes", "solved yes\ntime 83215"},
        {"a time that is not a number", "time 83215", "time 83s"},
        {"a negative time", "time 83215", "time -1"},
        {"a time past 64 bits", "time 83215", "time 18446744073709551616"},
        {"neither yes nor no", "solved yes", "solved maybe"},
        {"no height", "size 3 2", "size 3"},
        {"a size of no cells", "size 3 2", "size 0 2"},
        {"a size too large", "size 3 2", "size 5000 2"},
        {"a row missing", "1 1\ncolumns", "columns"},
        {"a colour in black-and-white", "1 1\n", "1/1 1\n"},
        {"an empty line of runs", "1 1\n", "\n"},
        {"a run too long for its line", "rows\n2\n", "rows\n4\n"},
        {"clues that break their line", "1 1\ncolumns", "1 1 1\ncolumns"},
        {"a board row too short", "#..\n", "#.\n"},
        {"a board row missing", "#..\n", ""},
        {"a board character of no cell", "#..\n", "#x.\n"},
        {"a line after the board", "#..\n", "#..\n\n"},
    };
    for (const Damage& damage : damages) {
        std::string text = blackWhiteText;
        const std::size_t at = text.find(damage.from);
        // Without this, a damage whose words are no longer in the text would make replace throw
        // out_of_range instead of naming the case.
        ASSERT_NE(at, std::string::npos) << damage.what;
        text.replace(at, std::string(damage.from).size(), damage.to);
        EXPECT_THROW(parseSaveText(text), SaveFormatError) << damage.what;
    }
    std::string colour = colourText;
    // Searching with "columns" attached picks the row's run, not the column's; replacing 3
    // characters changes just "1/3" and leaves the rest.
    colour.replace(colour.find("1/3\ncolumns"), 3, "1");
    EXPECT_THROW(parseSaveText(colour), SaveFormatError) << "a colour run without its colour";
    EXPECT_THROW(parseSaveText(""), SaveFormatError) << "an empty file";
}

}  // namespace
