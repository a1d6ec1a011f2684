// grilo-cli solve run as a process on puzzles written from pictures by grilo-cli clues.
#include <gtest/gtest.h>

#include "cli_process.h"

namespace {

using SolveCommand = CliProcessTest;

TEST_F(SolveCommand, APuzzleTheRulesFinishIsPrintedSolved) {
    writePuzzle("###\n#..\n##.\n", "l.pzl");
    const CliRun result = run("solve l.pzl");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "###\n#..\n##.\nsolved\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(SolveCommand, WhatTheRulesCannotSettleStaysUnknown) {
    // The top left 2 x 2 can be either diagonal; the rest follows from the full column.
    writePuzzle("#..#\n.#.#\n..##\n", "corner.pzl");
    const CliRun result = run("solve corner.pzl");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "??.#\n??.#\n..##\nunsolved\n");
}

TEST_F(SolveCommand, AColourPuzzlePrintsTheColoursDigits) {
    writePuzzle("112\n.22\n", "two.cpzl");
    EXPECT_EQ(run("solve two.cpzl").out, "112\n.22\nsolved\n");
}

TEST_F(SolveCommand, TheBoardsMarksCountAsKnownCells) {
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    EXPECT_EQ(run("solve diagonal.pzl").out, "??\n??\nunsolved\n");
    write("board.txt", "#?\n??\n");
    EXPECT_EQ(run("solve diagonal.pzl --board board.txt").out, "#.\n.#\nsolved\n");
}

TEST_F(SolveCommand, ACompleteBoardThatBreaksCluesIsAContradiction) {
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    struct Case {
        const char* board;
        const char* out;
    };
    const Case cases[] = {
        // Both rows hold one cell, as asked; column 0 holds two and column 1 none.
        {"#.\n#.\n", "#.\n#.\ncontradiction\ncolumn 0\ncolumn 1\n"},
        // Row 0 holds two, row 1 none; each column holds one.
        {"##\n..\n", "##\n..\ncontradiction\nrow 0\nrow 1\n"},
        // The marks fit: complete and solved.
        {".#\n#.\n", ".#\n#.\nsolved\n"},
    };
    for (const Case& c : cases) {
        write("board.txt", c.board);
        const CliRun result = run("solve diagonal.pzl --board board.txt");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.out) << c.board;
    }
}

TEST_F(SolveCommand, RefusesABoardOfAnotherSizeAndAnUnreadablePuzzle) {
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    write("board.txt", "???\n???\n");
    const CliRun wrongSize = run("solve diagonal.pzl --board board.txt");
    EXPECT_EQ(wrongSize.status, 2);
    EXPECT_EQ(wrongSize.out, "");
    EXPECT_EQ(wrongSize.err, "grilo-cli: board.txt is 3 x 2 cells, the puzzle 2 x 2\n");

    const CliRun missing = run("solve missing.pzl");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err.rfind("grilo-cli: cannot read missing.pzl", 0), 0u) << missing.err;

    EXPECT_EQ(run("solve diagonal.pzl --board").status, 2);
}

}  // namespace
