// The portfolio's memory estimate against what a search really allocates, and the jobs it lets
// run within a room.
#include "solver/complete/portfolio_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "puzzle/picture_clues.h"
#include "random_cases.h"
#include "solver/complete/complete_search.h"

namespace {

CompletePuzzle randomPuzzle(std::int32_t width, std::int32_t height, std::int32_t colors,
                            double fill) {
    std::mt19937 random(static_cast<std::uint32_t>(width * 7 + height));
    const bool colorMode = colors > 1;
    const CellGrid picture = randomPicture(random, width, height, 0, colors, fill);
    return completePuzzleFromClues(clueTableOfPicture(picture, width, height, colorMode), width,
                                   height, colorMode);
}

// The bytes the allocator has handed out and not had back.
std::uint64_t allocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A search that has probed for a while takes no more than the estimate, nor much less: too low
// an estimate lets the jobs run out of memory, too high one runs fewer than fit.
TEST(PortfolioMemory, TheEstimateCoversWhatASearchAllocates) {
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        std::int32_t colors;
        double fill;
    };
    const Case cases[] = {
        {"100 x 100, lines too short for the line memo", 100, 100, 1, 0.5},
        {"300 x 300, a line memo within its budget", 300, 300, 1, 0.5},
        {"1000 x 1000, a line memo of all its budget", 1000, 1000, 1, 0.5},
        {"1200 x 400 at 20 %", 1200, 400, 1, 0.2},
        {"200 x 200 in three colours", 200, 200, 3, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompletePuzzle puzzle = randomPuzzle(c.width, c.height, c.colors, c.fill);
        const std::uint64_t before = allocatedBytes();
        const auto search = std::make_unique<CompleteSearch>(puzzle, CellGrid{}, CompleteOptions{});
        search->goOn(Deadline(0, nullptr, 2000));
        const std::uint64_t allocated = allocatedBytes() - before;
        if (allocated == 0) {
            GTEST_SKIP() << "this allocator does not count what it hands out";
        }
        const std::uint64_t estimate = searchMemoryBytes(puzzle);
        EXPECT_GE(estimate, allocated);
        EXPECT_LE(estimate, allocated + allocated / 2 + (std::uint64_t{8} << 20));
    }
}

// The most jobs within the room, each variant's search and thread counted; never fewer than
// one, and one job has no thread of its own.
TEST(PortfolioMemory, TheJobsAreTheMostThatFitTheRoom) {
    const CompletePuzzle puzzle = randomPuzzle(300, 300, 1, 0.5);
    const std::uint64_t perThread = std::uint64_t{72} << 20;
    const std::uint64_t search = searchMemoryBytes(puzzle);
    EXPECT_EQ(portfolioMemoryBytes(puzzle, 1, perThread), search);
    EXPECT_EQ(portfolioMemoryBytes(puzzle, 5, perThread), 5 * (search + perThread));
    struct Case {
        const char* name;
        unsigned wanted;
        std::uint64_t room;
        unsigned jobs;
    };
    const std::uint64_t five = portfolioMemoryBytes(puzzle, 5, perThread);
    const Case cases[] = {
        {"room for all", 64, UINT64_MAX, 64},      {"room for five exactly", 64, five, 5},
        {"a byte short of five", 64, five - 1, 4}, {"fewer wanted than fit", 3, five, 3},
        {"room for not even one", 64, 0, 1},       {"none wanted", 0, UINT64_MAX, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portfolioJobsWithin(puzzle, c.wanted, c.room, perThread), c.jobs) << c.name;
    }
}

}  // namespace
