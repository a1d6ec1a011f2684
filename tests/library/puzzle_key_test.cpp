// The puzzle key: the clues alone decide it, every part of them counts, and it is the same on
// every system.
#include "library/puzzle_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "puzzle/puzzle_formats.h"
#include "test_files.h"
#include "tests/temporary_user_folders.h"

namespace {

// The 3 x 2 picture "##." over "#.#".
PuzzleClues smallPuzzle() {
    PuzzleClues clues;
    clues.width = 3;
    clues.height = 2;
    clues.lines = {{{2, 0}}, {{1, 0}, {1, 0}}, {{2, 0}}, {{1, 0}}, {{1, 0}}};
    return clues;
}

// The 2 x 1 colour picture "3.".
PuzzleClues colourPuzzle() {
    PuzzleClues clues;
    clues.width = 2;
    clues.height = 1;
    clues.colorMode = true;
    clues.lines = {{{1, 3}}, {{1, 3}}, {}};
    return clues;
}

// Worked out apart from the game's code, by 128-bit FNV-1a over the same bytes: a key that
// moved would orphan every save made before, and a Windows save must be found on Linux.
TEST(PuzzleKey, IsThirtyTwoHexDigitsFixedForTheClues) {
    EXPECT_EQ(puzzleKeyOf(smallPuzzle()), "0969ee120ba97552f0982af4512df466");
    EXPECT_EQ(puzzleKeyOf(colourPuzzle()), "21f264689d238348facf9bceeee28525");
}

TEST(PuzzleKey, TheTitleAndAuthorDoNotCount) {
    PuzzleClues titled = smallPuzzle();
    titled.title = "A hook";
    titled.author = "Someone";
    EXPECT_EQ(puzzleKeyOf(titled), puzzleKeyOf(smallPuzzle()));
}

// Each change of the clue table gives another key.
TEST(PuzzleKey, EveryPartOfTheClueTableCounts) {
    struct Change {
        const char* what;
        std::function<void(PuzzleClues&)> make;
    };
    const Change changes[] = {
        {"a run's length", [](PuzzleClues& c) { c.lines[0][0].length = 1; }},
        {"a run more",
         [](PuzzleClues& c) {
             c.lines[4].push_back({1, 0});
         }},
        {"the sizes swapped", [](PuzzleClues& c) { std::swap(c.width, c.height); }},
        {"the colour mode", [](PuzzleClues& c) { c.colorMode = true; }},
        // The same runs in the same order, one line further on.
        {"a run moved to the next line",
         [](PuzzleClues& c) {
             c.lines = {{{2, 0}}, {{1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}}, {{1, 0}}};
         }},
    };
    const std::string original = puzzleKeyOf(smallPuzzle());
    for (const Change& change : changes) {
        PuzzleClues changed = smallPuzzle();
        change.make(changed);
        EXPECT_NE(puzzleKeyOf(changed), original) << change.what;
    }
    PuzzleClues recoloured = colourPuzzle();
    recoloured.lines[0][0].color = 4;
    recoloured.lines[1][0].color = 4;
    EXPECT_NE(puzzleKeyOf(recoloured), puzzleKeyOf(colourPuzzle())) << "a run's colour";
}

// A puzzle keeps its key when its file moves to another folder, takes another name, or is
// written in another format with another title.
TEST(PuzzleKey, AMovedFileKeepsIt) {
    const TemporaryUserFolders folders;
    const std::string first = folders.root() + "/hook.non";
    writeBytes(first, "title \"Hook\"\nwidth 3\nheight 2\nrows\n2\n1,1\ncolumns\n2\n1\n1\n");
    std::filesystem::create_directories(folders.root() + "/elsewhere");
    const std::string moved = folders.root() + "/elsewhere/renamed.non";
    std::filesystem::rename(first, moved);
    const std::string other = folders.root() + "/hook.pzl";
    writeBytes(other, puzzleFileBytes(other, readAnyPuzzle(moved)));
    EXPECT_EQ(puzzleKeyOf(readAnyPuzzle(moved)), puzzleKeyOf(smallPuzzle()));
    EXPECT_EQ(puzzleKeyOf(readAnyPuzzle(other)), puzzleKeyOf(smallPuzzle()));
}

}  // namespace
