// grilo-cli check run as a process: the verdicts, their exit codes, givens from a board, the
// time limit, the counts and the trace, and the errors.
#include <gtest/gtest.h>

#include "cli_process.h"

namespace {

using CheckCommand = CliProcessTest;

TEST_F(CheckCommand, AUniqueAnswerIsPrintedWithStatusZero) {
    struct Case {
        const char* picture;
        const char* puzzle;
        int status;
        const char* out;
    };
    const Case cases[] = {
        // Line logic alone finishes it.
        {"###\n#..\n##.\n", "l.pzl", 0, "unique\n###\n#..\n##.\n"},
        // Two colours that touch inside each row.
        {"12\n21\n", "cross.cpzl", 0, "unique\n12\n21\n"},
        // Colours tell the diagonals apart, which black-and-white cannot (below).
        {"1.\n.2\n", "diagonal.cpzl", 0, "unique\n1.\n.2\n"},
    };
    for (const Case& c : cases) {
        writePuzzle(c.picture, c.puzzle);
        const CliRun result = run(std::string("check ") + c.puzzle);
        EXPECT_EQ(result.status, c.status) << c.puzzle;
        EXPECT_EQ(result.out, c.out) << c.puzzle;
        EXPECT_EQ(result.err, "") << c.puzzle;
    }
}

TEST_F(CheckCommand, SeveralAnswersPrintTwoWithStatusOne) {
    // Each row and column one cell: either diagonal, in either order.
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    const CliRun result = run("check diagonal.pzl");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out == "several\n#.\n.#\n\n.#\n#.\n" ||
                result.out == "several\n.#\n#.\n\n#.\n.#\n")
        << result.out;
}

TEST_F(CheckCommand, CluesWithoutAnAnswerAreNone) {
    // Row 0 wants two cells, both columns want none.
    write("impossible.pzl", "1\n2\n2 \n\n0 \n0 \n");
    const CliRun result = run("check impossible.pzl");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "none\n");
}

TEST_F(CheckCommand, TheBoardsMarksAreGivens) {
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    write("right.txt", "?.\n??\n");
    write("wrong.txt", "##\n??\n");
    write("blank.txt", "??\n??\n");
    EXPECT_EQ(run("check diagonal.pzl --board right.txt").out, "unique\n#.\n.#\n");
    const CliRun wrong = run("check diagonal.pzl --board wrong.txt");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "none\n");
    EXPECT_EQ(run("check diagonal.pzl --board blank.txt").status, 1);
}

TEST_F(CheckCommand, APassedTimeLimitIsUnknown) {
    // 40 x 40 random cells: far more than a microsecond of work.
    std::string picture;
    unsigned next = 1;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            next = next * 1103515245u + 12345u;
            picture += (next >> 16) % 2 == 0 ? '#' : '.';
        }
        picture += '\n';
    }
    writePuzzle(picture, "big.pzl");
    const CliRun result = run("check big.pzl --max-seconds 0.000001");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "unknown (time limit)\n");
}

// The counts, worked out by hand from the order lines are queued in: rows, then columns, a line
// queued again when a cell of it changes while it is not being solved.
TEST_F(CheckCommand, StatsFollowTheAnswerAsNameColonCount) {
    // Row 0 fills itself, column 0 then, and the rest follows; rows 1 and 2 are solved twice.
    writePuzzle("###\n#..\n##.\n", "l.pzl");
    const CliRun lines = run("check l.pzl --stats");
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out,
              "unique\n###\n#..\n##.\n"
              "nodes: 1\nguesses: 0\nrestarts: 0\nprobes: 0\nprobes_skipped: 0\n"
              "line_solves: 8\nline_cache_hits: 0\n");
    // The four lines at the start; each of the four cells probed, both ways solving four
    // lines, the second pass skipping all four; then one guess each way, four lines each,
    // and a node below each guess. The memo's hits depend on where its hash puts each
    // result, so only their line is looked for.
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    const CliRun diagonal = run("check diagonal.pzl --stats");
    EXPECT_EQ(diagonal.status, 1);
    const std::string counts = diagonal.out.substr(diagonal.out.find("nodes"));
    EXPECT_EQ(counts.substr(0, counts.find("line_cache_hits: ")),
              "nodes: 3\nguesses: 2\nrestarts: 0\nprobes: 4\nprobes_skipped: 4\n"
              "line_solves: 44\n");
    EXPECT_NE(counts.find("line_cache_hits: "), std::string::npos);
}

TEST_F(CheckCommand, TheTraceShowsWhatLinesProbesAndGuessesSettle) {
    struct Case {
        const char* picture;
        const char* puzzle;
        const char* trace;  // what comes before the verdict
    };
    const Case cases[] = {
        // Line logic alone: no probe, no guess.
        {"###\n#..\n##.\n", "l.pzl", "lines: 9 cells settled\nanswer 1 at depth 0\n"},
        // Columns 1 and 3 are empty; a filled top left corner would fill column 0's first
        // two cells and leave column 2's last two for rows 2 and 3, one run where its clue
        // has two; so the corner is blank, and the rest follows.
        {"..#.\n#...\n#...\n..#.\n", "corner.pzl",
         "lines: 8 cells settled\n"
         "probe row 0 column 0: # fails; 8 cells settled\n"
         "answer 1 at depth 0\n"},
        // Either diagonal: every probe holds both ways and agrees on nothing, so the search
        // guesses the first cell, first the way its trials settled the most (a tie: the
        // later), and finds an answer each way.
        {"#.\n.#\n", "diagonal.pzl",
         "lines: 0 cells settled\n"
         "guess 1: row 0 column 0 = #; 4 cells settled\n"
         "answer 1 at depth 1\n"
         "guess 1: row 0 column 0 = .; 4 cells settled\n"
         "answer 2 at depth 1\n"},
        // Lines settle the middle block and row 2's ends. Then a blank top left corner
        // forces row 0 to .#.# and a filled one forces #.#., and either way the bottom
        // corners are blank; the rest is one guess, two answers.
        {".#.#\n###.\n.##.\n..#.\n", "corners.pzl",
         "lines: 6 cells settled\n"
         "probe row 0 column 0: every way agrees on 2 cells; 2 cells settled\n"
         "guess 1: row 0 column 0 = #; 8 cells settled\n"
         "answer 1 at depth 1\n"
         "guess 1: row 0 column 0 = .; 8 cells settled\n"
         "answer 2 at depth 1\n"},
        // The same in colour 1: a colour is named by its digit.
        {"1.\n.1\n", "diagonal.cpzl",
         "lines: 0 cells settled\n"
         "guess 1: row 0 column 0 = 1; 4 cells settled\n"
         "answer 1 at depth 1\n"
         "guess 1: row 0 column 0 = .; 4 cells settled\n"
         "answer 2 at depth 1\n"},
    };
    for (const Case& c : cases) {
        writePuzzle(c.picture, c.puzzle);
        const CliRun result = run(std::string("check ") + c.puzzle + " --trace");
        const std::string trace = c.trace;
        EXPECT_EQ(result.out.substr(0, trace.size()), trace) << c.puzzle << '\n' << result.out;
        const std::string rest = result.out.substr(trace.size());
        EXPECT_TRUE(rest.rfind("unique\n", 0) == 0 || rest.rfind("several\n", 0) == 0)
            << c.puzzle << '\n'
            << result.out;
    }
}

TEST_F(CheckCommand, ErrorsAreOneLineWithStatusTwo) {
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    write("small.txt", "#\n");
    const std::string usage =
        "grilo-cli: usage: grilo-cli check PUZZLE [--board BOARD] [--max-seconds S] [--stats] "
        "[--trace]\n";
    EXPECT_EQ(failure(run("check")), usage);
    EXPECT_EQ(failure(run("check diagonal.pzl --board")), usage);
    EXPECT_EQ(failure(run("check diagonal.pzl --fast")), usage);
    EXPECT_EQ(failure(run("check diagonal.pzl --max-seconds 0")),
              "grilo-cli: --max-seconds needs a number of seconds above 0, not '0'\n");
    EXPECT_EQ(failure(run("check diagonal.pzl --max-seconds 2s")),
              "grilo-cli: --max-seconds needs a number of seconds above 0, not '2s'\n");
    EXPECT_EQ(failure(run("check diagonal.pzl --board small.txt")),
              "grilo-cli: small.txt is 1 x 1 cells, the puzzle 2 x 2\n");
    EXPECT_EQ(failure(run("check missing.pzl")).rfind("grilo-cli: cannot read missing.pzl", 0), 0u);
}

}  // namespace
