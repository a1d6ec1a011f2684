// The grade: the stars each kind of solver work earns, and whole puzzles graded by their solve.
#include <gtest/gtest.h>

#include <string>

#include "library/difficulty.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"

namespace {

SearchStats statsOf(std::int64_t lineSolves, std::int64_t probes, std::int64_t guesses) {
    SearchStats stats;
    stats.nodes = 1 + guesses;
    stats.lineSolves = lineSolves;
    stats.probes = probes;
    stats.guesses = guesses;
    return stats;
}

TEST(Stars, EachKindOfWorkHasItsGrade) {
    struct Case {
        SearchStats stats;
        std::int32_t lines;
        std::int32_t stars;
    };
    const Case cases[] = {
        // Line logic alone: 1 star up to three line solves a line, then 2.
        {statsOf(20, 0, 0), 20, 1},
        {statsOf(60, 0, 0), 20, 1},
        {statsOf(61, 0, 0), 20, 2},
        {statsOf(300, 0, 0), 100, 1},
        {statsOf(301, 0, 0), 100, 2},
        {statsOf(5000, 0, 0), 20, 2},
        // Probing: 3 stars up to one probe for every two lines, then 4, however few the passes.
        {statsOf(20, 1, 0), 20, 3},
        {statsOf(20, 10, 0), 20, 3},
        {statsOf(20, 11, 0), 20, 4},
        {statsOf(20, 50, 0), 100, 3},
        {statsOf(20, 51, 0), 100, 4},
        // Any guess is search: 5 stars, with or without probes.
        {statsOf(20, 0, 1), 20, 5},
        {statsOf(20, 3, 2), 100, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(starsOfStats(c.stats, c.lines), c.stars)
            << c.stats.lineSolves << " line solves, " << c.stats.probes << " probes, "
            << c.stats.guesses << " guesses, " << c.lines << " lines";
    }
}

PuzzleClues cluesOf(const std::string& picture) {
    const GridText grid = parseGridText(picture);
    return cluesOfPicture(grid.height, grid.width, pictureIndices(grid.cells, false), false);
}

TEST(GradePuzzle, ThePuzzlesSolveGivesItsStars) {
    struct Case {
        const char* name;
        const char* picture;
        std::int32_t stars;
    };
    // The 8 x 8 ones are random pictures of our generator, each the first of its grade.
    const Case cases[] = {
        {"a line logic finishes in one pass", "###\n#..\n##.\n", 1},
        {"line logic in many passes",
         "##.#....\n.#.#..##\n.##.#.#.\n....###.\n.#.####.\n..#####.\n..#..#..\n.#.#.#.#\n", 2},
        {"one probe",
         ".#...#.#\n...##.#.\n#...###.\n###..#..\n#.#...#.\n...#.##.\n#....###\n##.###..\n", 3},
        {"many probes",
         ".....##.\n..#....#\n##..##..\n#..##..#\n...##.##\n.##..#.#\n#.#....#\n.#....##\n", 4},
    };
    for (const Case& c : cases) {
        const Difficulty difficulty = gradePuzzle(cluesOf(c.picture));
        EXPECT_EQ(difficulty.verdict, Verdict::Unique) << c.name;
        EXPECT_EQ(difficulty.stars, c.stars) << c.name;
    }
}

TEST(GradePuzzle, TheVerdictTellsPuzzlesWithoutOneAnswer) {
    EXPECT_EQ(gradePuzzle(cluesOf("#.\n.#\n")).verdict, Verdict::Several);
    PuzzleClues none = cluesOf("#.\n..\n");
    none.lines[1] = RunLine{{2, 0}};  // row 1 wants two cells, the columns one between them
    EXPECT_EQ(gradePuzzle(none).verdict, Verdict::None);
    const std::atomic<bool> stopped{true};
    CompleteOptions options;
    options.stop = &stopped;
    EXPECT_EQ(gradePuzzle(cluesOf(".....##.\n..#....#\n##..##..\n#..##..#\n...##.##\n.##..#.#\n"
                                  "#.#....#\n.#....##\n"),
                          options)
                  .verdict,
              Verdict::Unknown);
}

}  // namespace
