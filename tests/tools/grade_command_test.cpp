// grilo-cli grade run as a process: the stars of a picture or a puzzle file, the counts they
// come from, and puzzles the library could not take.
#include <gtest/gtest.h>

#include "cli_process.h"

namespace {

using GradeCommand = CliProcessTest;

TEST_F(GradeCommand, PicturesAndPuzzleFilesGetTheirStars) {
    // An L that line logic settles in one pass, and an 8 x 8 that needs one probe.
    write("l.txt", "###\n#..\n##.\n");
    write("probe.txt",
          ".#...#.#\n...##.#.\n#...###.\n###..#..\n#.#...#.\n...#.##.\n#....###\n##.###..\n");
    writePuzzle("###\n#..\n##.\n", "l.pzl");
    write("colour.txt", "12\n21\n");
    write("upper.TXT", "###\n#..\n##.\n");
    struct Case {
        const char* name;
        const char* out;
    };
    const Case cases[] = {
        {"l.txt", "stars: 1\n"},       // line logic in one pass
        {"probe.txt", "stars: 3\n"},   // one probe
        {"l.pzl", "stars: 1\n"},       // a puzzle file, by its format's extension
        {"colour.txt", "stars: 1\n"},  // a colour picture
        {"upper.TXT", "stars: 1\n"},   // the extension in any case
    };
    for (const Case& c : cases) {
        const CliRun result = run(std::string("grade ") + c.name);
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(result.out, c.out) << c.name;
        EXPECT_EQ(result.err, "") << c.name;
    }
}

TEST_F(GradeCommand, StatsFollowTheStars) {
    write("l.txt", "###\n#..\n##.\n");
    const CliRun result = run("grade --stats l.txt");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("stars: 1\nnodes: 1\nguesses: 0\nrestarts: 0\nprobes: 0\n", 0), 0u)
        << result.out;
    EXPECT_NE(result.out.find("\nline_cache_hits: "), std::string::npos) << result.out;
}

TEST_F(GradeCommand, PuzzlesWithoutOneAnswerHaveNoStars) {
    write("diagonal.txt", "#.\n.#\n");
    const CliRun several = run("grade diagonal.txt");
    EXPECT_EQ(several.status, 1);
    EXPECT_EQ(several.out, "several\n");
    // Row 0 wants two cells, both columns want none.
    write("impossible.pzl", "1\n2\n2 \n\n0 \n0 \n");
    const CliRun none = run("grade impossible.pzl");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "none\n");
}

TEST_F(GradeCommand, BadInputsFailWithOneLine) {
    write("unknown.txt", "#?\n..\n");
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"grade", "grilo-cli: usage: grilo-cli grade PUZZLE_OR_PICTURE [--stats]"},
        {"grade a.txt b.txt", "grilo-cli: usage: grilo-cli grade PUZZLE_OR_PICTURE [--stats]"},
        {"grade --trace a.txt",
         "grilo-cli: grade: unknown option '--trace'; usage: grilo-cli grade PUZZLE_OR_PICTURE "
         "[--stats]"},
        {"grade unknown.txt", "grilo-cli: unknown.txt: a picture has no '?' cells"},
        {"grade missing.txt", "grilo-cli: cannot read missing.txt"},
        {"grade missing.pzl", "grilo-cli: cannot read missing.pzl"},
    };
    for (const Case& c : cases) {
        const std::string line = failure(run(c.arguments));
        EXPECT_EQ(line.rfind(c.message, 0), 0u) << c.arguments << ": " << line;
    }
}

}  // namespace
