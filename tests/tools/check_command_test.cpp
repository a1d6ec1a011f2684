// grilo-cli check run as a process: the verdicts, their exit codes, givens from a board, the
// time limit, the counts and the trace, the errors, and the jobs within the memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "address_space_limit.h"
#include "cli_process.h"

namespace {

using CheckCommand = CliProcessTest;

// `side` x `side` random cells; 40 x 40 by default: far more than a microsecond of work, and more
// than the small puzzles'.
std::string randomPicture(int side = 40) {
    std::string picture;
    unsigned next = 1;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            next = next * 1103515245u + 12345u;
            picture += (next >> 16) % 2 == 0 ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

// A 400 x 400 triangle, which line logic solves in some ten thousand times the small puzzles'
// time.
std::string trianglePicture() {
    std::string picture;
    for (int row = 0; row < 400; ++row) {
        picture += std::string(static_cast<std::size_t>(row) + 1, '#') +
                   std::string(static_cast<std::size_t>(399 - row), '.') + '\n';
    }
    return picture;
}

// A batch's output with the times taken out: each file's "name<tab>verdict", and the summary
// up to its time.
std::string withoutTimes(const std::string& out) {
    std::string kept;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        const std::size_t tab = line.rfind('\t');
        const std::size_t summaryTime = line.rfind("; ");
        kept += tab != std::string::npos           ? line.substr(0, tab)
                : summaryTime != std::string::npos ? line.substr(0, summaryTime)
                                                   : line;
        kept += '\n';
    }
    return kept + out.substr(start);
}

// The small puzzles the batch tests share: one answer, two, none, and one that is no puzzle.
class CheckBatch : public CliProcessTest {
  protected:
    void SetUp() override {
        CliProcessTest::SetUp();
        writePuzzle("###\n#..\n##.\n", "l.pzl");
        writePuzzle("#.\n.#\n", "diagonal.pzl");
        write("impossible.pzl", "1\n2\n2 \n\n0 \n0 \n");
        write("bad.cpzl", "1\n1\n1 16 \n\n1 0 \n");
    }
};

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
    writePuzzle(randomPicture(), "big.pzl");
    const CliRun result = run("check big.pzl --max-seconds 0.000001");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "unknown (time limit)\n");
}

// Limits beyond a year are no limit, and whatever is not a number of seconds above 0 is refused,
// for one search and for several.
TEST_F(CheckCommand, TheTimeLimitsExtremes) {
    // Either diagonal: a guess, so the search reads its deadline.
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    struct Case {
        const char* seconds;
        int status;
        const char* out;  // the start of stdout
        const char* err;
    };
    const Case cases[] = {
        {"1e10", 1, "several\n", ""},
        {"1e300", 1, "several\n", ""},
        {"0.5", 1, "several\n", ""},
        {"inf", 2, "", "grilo-cli: --max-seconds needs a number of seconds above 0, not 'inf'\n"},
        {"nan", 2, "", "grilo-cli: --max-seconds needs a number of seconds above 0, not 'nan'\n"},
        {"-1", 2, "", "grilo-cli: --max-seconds needs a number of seconds above 0, not '-1'\n"},
        {"0", 2, "", "grilo-cli: --max-seconds needs a number of seconds above 0, not '0'\n"},
    };
    for (const Case& c : cases) {
        for (const char* jobs : {"", " --jobs 2"}) {
            const std::string arguments =
                std::string("check diagonal.pzl --max-seconds ") + c.seconds + jobs;
            const CliRun result = run(arguments);
            EXPECT_EQ(result.status, c.status) << arguments;
            EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << arguments << '\n' << result.out;
            EXPECT_EQ(result.err, c.err) << arguments;
        }
    }
}

// Under a cap on the address space (which the tool inherits): more jobs than it holds run as
// many as it does, saying so on a line of their own; a search it cannot hold at all is an error,
// not a crash.
TEST_F(CheckCommand, JobsAreBoundByTheMemoryAndItsLackIsAnError) {
    if (windowsBuild() || !AddressSpaceLimit::available()) {
        GTEST_SKIP() << "the cap needs Linux without a sanitizer";
    }
    // Searches of some 70 MB and 600 MB.
    writePuzzle(randomPicture(300), "medium.pzl");
    writePuzzle(randomPicture(2048), "large.pzl");
    struct Case {
        const char* arguments;
        unsigned jobs;
        std::uint64_t room;
        int status;
        const char* after;  // stderr after the line on the jobs
    };
    const Case cases[] = {
        {"check medium.pzl --jobs 64 --max-seconds 0.000001", 64, std::uint64_t{1} << 30, 3, ""},
        {"check large.pzl --jobs 8", 8, std::uint64_t{300} << 20, 2,
         "grilo-cli: not enough memory to run check\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        CliRun result{};
        {
            const AddressSpaceLimit limit(c.room);
            result = run(c.arguments);
        }
        EXPECT_EQ(result.status, c.status);
        unsigned wanted = 0;
        double gigabytes = 0;
        unsigned used = 0;
        int length = 0;
        ASSERT_EQ(
            std::sscanf(result.err.c_str(), "grilo-cli: %u jobs need about %lf GB; using %u\n%n",
                        &wanted, &gigabytes, &used, &length),
            3)
            << result.err;
        EXPECT_EQ(wanted, c.jobs);
        EXPECT_GT(gigabytes, 0.5);
        EXPECT_GE(used, 1u);
        EXPECT_LT(used, c.jobs);
        EXPECT_EQ(result.err.substr(static_cast<std::size_t>(length)), c.after);
    }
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
              "line_solves: 8\nline_cache_hits: 0\nnogoods: 0\nfocused_branches: 0\n");
    // The four lines at the start; each of the four cells probed, both ways solving four
    // lines, the second pass skipping all four; then one guess each way, four lines each,
    // and a node below each guess. The memo's hits depend on where its hash puts each
    // result, so only their line is looked for. The first guess's first value, searched to
    // its end, is the one nogood: the second value is its last, and the search stops at the
    // second answer.
    writePuzzle("#.\n.#\n", "diagonal.pzl");
    const CliRun diagonal = run("check diagonal.pzl --stats");
    EXPECT_EQ(diagonal.status, 1);
    const std::string counts = diagonal.out.substr(diagonal.out.find("nodes"));
    EXPECT_EQ(counts.substr(0, counts.find("line_cache_hits: ")),
              "nodes: 3\nguesses: 2\nrestarts: 0\nprobes: 4\nprobes_skipped: 4\n"
              "line_solves: 44\n");
    EXPECT_NE(counts.find("line_cache_hits: "), std::string::npos);
    EXPECT_EQ(counts.substr(counts.find("\nnogoods: ")), "\nnogoods: 1\nfocused_branches: 0\n");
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
    EXPECT_EQ(failure(run("check diagonal.pzl --board")),
              "grilo-cli: check: --board needs a value; " + usage.substr(11));
    EXPECT_EQ(failure(run("check diagonal.pzl --fast")),
              "grilo-cli: check: unknown option '--fast'; " + usage.substr(11));
    EXPECT_EQ(failure(run("check --stats=yes diagonal.pzl")),
              "grilo-cli: check: --stats takes no value; " + usage.substr(11));
    EXPECT_EQ(failure(run("check diagonal.pzl --max-seconds 0")),
              "grilo-cli: --max-seconds needs a number of seconds above 0, not '0'\n");
    EXPECT_EQ(failure(run("check diagonal.pzl --max-seconds 2s")),
              "grilo-cli: --max-seconds needs a number of seconds above 0, not '2s'\n");
    EXPECT_EQ(failure(run("check diagonal.pzl --board small.txt")),
              "grilo-cli: small.txt is 1 x 1 cells, the puzzle 2 x 2\n");
    EXPECT_EQ(failure(run("check missing.pzl")).rfind("grilo-cli: cannot read missing.pzl", 0), 0u);
}

// The slow puzzle first: the files after it are done before it, and still printed after it.
TEST_F(CheckBatch, EveryFileHasALineInTheOrderGiven) {
    writePuzzle(trianglePicture(), "big.pzl");
    const CliRun result =
        run("check big.pzl l.pzl diagonal.pzl impossible.pzl l.pzl diagonal.pzl --jobs 3");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(withoutTimes(result.out),
              "big.pzl\tunique\n"
              "l.pzl\tunique\n"
              "diagonal.pzl\tseveral\n"
              "impossible.pzl\tnone\n"
              "l.pzl\tunique\n"
              "diagonal.pzl\tseveral\n"
              "6 files: 3 unique, 2 several, 1 none, 0 unknown (time limit), 0 unreadable, 0 "
              "not enough memory\n");
    // No progress bar where stderr is no terminal.
    EXPECT_EQ(result.err, "");
}

TEST_F(CheckBatch, AnUnreadableFileSaysWhyAndTheOthersAreChecked) {
    const CliRun result = run("check l.pzl bad.cpzl missing.non diagonal.pzl");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(withoutTimes(result.out),
              "l.pzl\tunique\n"
              "bad.cpzl\tunreadable: line 3: colour 16 is outside the palette (0 to 15)\n"
              "missing.non\tunreadable: it cannot be opened or read\n"
              "diagonal.pzl\tseveral\n"
              "4 files: 1 unique, 1 several, 0 none, 0 unknown (time limit), 2 unreadable, 0 "
              "not enough memory\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CheckBatch, EachLineEndsInItsSecondsAndTheSummaryInTheWallTimeAndJobs) {
    const CliRun result = run("check l.pzl diagonal.pzl --jobs 2");
    const std::string first = result.out.substr(0, result.out.find('\n'));
    ASSERT_EQ(first.rfind("l.pzl\tunique\t", 0), 0u) << result.out;
    // Seconds with three decimals.
    const std::string seconds = first.substr(first.rfind('\t') + 1);
    const std::size_t point = seconds.find('.');
    ASSERT_NE(point, std::string::npos) << seconds;
    EXPECT_EQ(seconds.substr(point + 4), " s") << seconds;
    const std::string digits = seconds.substr(0, point) + seconds.substr(point + 1, 3);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << seconds;
    EXPECT_NE(result.out.find(" s with 2 jobs\n"), std::string::npos) << result.out;
}

// The worst verdict gives the status: an unreadable file, then a time limit, then several or
// none, then unique.
TEST_F(CheckBatch, TheStatusIsTheWorstVerdicts) {
    writePuzzle(randomPicture(), "big.pzl");
    struct Case {
        const char* arguments;
        int status;
    };
    const Case cases[] = {
        {"l.pzl l.pzl", 0},
        {"l.pzl diagonal.pzl l.pzl", 1},
        {"impossible.pzl l.pzl", 1},
        {"l.pzl big.pzl diagonal.pzl --max-seconds 0.000001", 3},
        {"big.pzl bad.cpzl --max-seconds 0.000001", 2},
        {"bad.cpzl l.pzl diagonal.pzl", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("check ") + c.arguments).status, c.status) << c.arguments;
    }
}

// One puzzle with --jobs runs several searches at once: the same verdicts, answers and status
// as one search, givens kept, the counts printed and the trace refused.
TEST_F(CheckBatch, OnePuzzleWithJobsGivesOneSearchsVerdict) {
    writePuzzle(randomPicture(), "big.pzl");
    write("corner.txt", "#?\n??\n");
    struct Case {
        const char* arguments;
        int status;
        const char* out;  // the start of stdout
    };
    const Case cases[] = {
        {"l.pzl --jobs 3", 0, "unique\n###\n#..\n##.\n"},
        {"diagonal.pzl --jobs 2", 1, "several\n"},
        {"diagonal.pzl --board corner.txt --jobs 4", 0, "unique\n#.\n.#\n"},
        {"impossible.pzl --jobs 2", 1, "none\n"},
        {"big.pzl --jobs 3 --max-seconds 0.000001", 3, "unknown (time limit)\n"},
        {"l.pzl --jobs 2 --stats", 0, "unique\n###\n#..\n##.\nnodes: 1\n"},
    };
    for (const Case& c : cases) {
        const CliRun result = run(std::string("check ") + c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << c.arguments << '\n' << result.out;
    }
    const CliRun several = run("check diagonal.pzl --jobs 2");
    EXPECT_TRUE(several.out == "several\n#.\n.#\n\n.#\n#.\n" ||
                several.out == "several\n.#\n#.\n\n#.\n.#\n")
        << several.out;
    EXPECT_EQ(failure(run("check l.pzl --jobs 2 --trace")),
              "grilo-cli: --trace takes a single job\n");
    EXPECT_EQ(run("check l.pzl --jobs 1 --trace").status, 0);
}

// One puzzle is one check, --jobs or not; options of a single check are refused with many.
TEST_F(CheckBatch, OnePuzzleIsASingleCheckAndItsOptionsTakeNoOther) {
    const CliRun one = run("check l.pzl --jobs 4");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, "unique\n###\n#..\n##.\n");
    const char* const manyOptions =
        "grilo-cli: --board, --stats and --trace take a single puzzle\n";
    write("blank.txt", "??\n??\n");
    EXPECT_EQ(failure(run("check diagonal.pzl l.pzl --board blank.txt")), manyOptions);
    EXPECT_EQ(failure(run("check diagonal.pzl l.pzl --stats")), manyOptions);
    EXPECT_EQ(failure(run("check diagonal.pzl l.pzl --trace")), manyOptions);
    for (const char* jobs : {"0", "x", "1025", "2.5", "-1", "99999"}) {
        EXPECT_EQ(failure(run(std::string("check l.pzl diagonal.pzl --jobs ") + jobs)),
                  std::string("grilo-cli: --jobs needs a whole number of jobs from 1 to 1024, "
                              "not '") +
                      jobs + "'\n");
    }
    EXPECT_EQ(failure(run("check l.pzl diagonal.pzl --jobs"))
                  .rfind("grilo-cli: check: --jobs needs a value; usage:", 0),
              0u);
}

// Options go anywhere among the puzzles, with their values as the next word or after "=", and
// "--" ends them: what follows is a puzzle even when it starts with dashes.
TEST_F(CheckBatch, OptionsAreTakenWhereverTheyStand) {
    std::filesystem::copy_file(file("l.pzl"), file("--odd-name.pzl"));
    struct Case {
        const char* arguments;
        int status;
        const char* outStart;
    };
    const Case cases[] = {
        {"check --stats l.pzl", 0, "unique\n###\n#..\n##.\nnodes: "},
        {"check l.pzl --stats", 0, "unique\n###\n#..\n##.\nnodes: "},
        {"check --jobs 4 l.pzl", 0, "unique\n###\n#..\n##.\n"},
        {"check l.pzl --jobs=4", 0, "unique\n###\n#..\n##.\n"},
        {"check --jobs 4 l.pzl diagonal.pzl", 1, "l.pzl\tunique\t"},
        {"check l.pzl diagonal.pzl --jobs 4", 1, "l.pzl\tunique\t"},
        {"check l.pzl --jobs 2 diagonal.pzl", 1, "l.pzl\tunique\t"},
        {"check -- --odd-name.pzl", 0, "unique\n###\n#..\n##.\n"},
        {"check --max-seconds 5 -- --odd-name.pzl", 0, "unique\n"},
    };
    for (const Case& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << ": " << result.err;
        EXPECT_EQ(result.out.rfind(c.outStart, 0), 0u) << c.arguments << ":\n" << result.out;
        EXPECT_EQ(result.err, "") << c.arguments;
    }
}

}  // namespace
