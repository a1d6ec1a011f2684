// Endless puzzles: a seeded run gives a puzzle of the size with one answer and, where one is
// found, the stars asked for; the same seed gives the same puzzle; stop ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "library/difficulty.h"
#include "library/endless_puzzle.h"

namespace {

TEST(EndlessPuzzle, ASeededRunHasOneAnswerOfTheSizeAndStars) {
    struct Case {
        std::int32_t size;
        std::int32_t stars;
        std::uint32_t seed;
    };
    // Stars pictures of the size reach within the tries: the first try's density gives 1 star,
    // sparser pictures the higher grades.
    const Case cases[] = {{5, 1, 0}, {10, 1, 7}, {8, 3, 1}, {16, 2, 4}, {10, 4, 12345}};
    for (const Case& c : cases) {
        const std::atomic<bool> stop{false};
        std::atomic<std::int32_t> tries{0};
        const PuzzleClues clues = makeEndlessPuzzle(c.size, c.stars, c.seed, stop, tries);
        EXPECT_EQ(clues.width, c.size) << c.size;
        EXPECT_EQ(clues.height, c.size) << c.size;
        EXPECT_FALSE(clues.colorMode);
        EXPECT_GE(tries.load(), 1);
        const Difficulty difficulty = gradePuzzle(clues);
        EXPECT_EQ(difficulty.verdict, Verdict::Unique) << c.size;
        EXPECT_EQ(difficulty.stars, c.stars) << c.size;
    }
}

TEST(EndlessPuzzle, TheSameSeedGivesTheSamePuzzle) {
    const std::atomic<bool> stop{false};
    std::atomic<std::int32_t> tries{0};
    const PuzzleClues first = makeEndlessPuzzle(12, 1, 99, stop, tries);
    const PuzzleClues again = makeEndlessPuzzle(12, 1, 99, stop, tries);
    const PuzzleClues other = makeEndlessPuzzle(12, 1, 100, stop, tries);
    ASSERT_EQ(first.lines.size(), again.lines.size());
    for (std::size_t i = 0; i < first.lines.size(); ++i) {
        ASSERT_EQ(first.lines[i].size(), again.lines[i].size()) << "line " << i;
        for (std::size_t r = 0; r < first.lines[i].size(); ++r) {
            EXPECT_EQ(first.lines[i][r].length, again.lines[i][r].length) << "line " << i;
        }
    }
    bool differs = false;
    for (std::size_t i = 0; i < first.lines.size(); ++i) {
        differs = differs || first.lines[i].size() != other.lines[i].size();
    }
    EXPECT_TRUE(differs) << "seeds 99 and 100 gave runs of the same counts";
}

TEST(EndlessPuzzle, TheUnreachableIsTheNearestFound) {
    // No 5 x 5 picture needs a guess; a 1-star one with one answer is as near as it gets. Sizes
    // outside 5 to 50 are taken as the nearest.
    const std::atomic<bool> stop{false};
    std::atomic<std::int32_t> tries{0};
    const PuzzleClues clues = makeEndlessPuzzle(2, 9, 3, stop, tries);
    EXPECT_EQ(clues.width, minEndlessSize);
    EXPECT_EQ(tries.load(), maxEndlessTries);
    EXPECT_EQ(gradePuzzle(clues).verdict, Verdict::Unique);
}

TEST(EndlessPuzzle, StopEndsItWithNoPuzzle) {
    const std::atomic<bool> stopped{true};
    std::atomic<std::int32_t> tries{0};
    EXPECT_EQ(makeEndlessPuzzle(10, 1, 0, stopped, tries).width, 0);
    EXPECT_EQ(tries.load(), 0);

    // Stopped from another thread part way through a search that would run all its tries.
    std::atomic<bool> stop{false};
    std::atomic<std::int32_t> running{0};
    std::thread stopper([&] {
        while (running.load() < 2) {
            std::this_thread::yield();
        }
        stop = true;
    });
    // No 10 x 10 picture needed a guess in our runs: all 200 tries would run (half a second).
    const PuzzleClues clues = makeEndlessPuzzle(10, 5, 0, stop, running);
    stopper.join();
    EXPECT_EQ(clues.width, 0);
    EXPECT_LT(running.load(), maxEndlessTries);
}

}  // namespace
