// The portfolio against the plain complete solver: the same verdict and fitting answers on a
// table of puzzles, for one job and for several, with and without the warm-up, and threads that
// all end; quick puzzles answered by the warm-up alone, hard ones going on to the threads; and
// the variants' running out of memory on their threads given to the caller.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "address_space_limit.h"
#include "puzzle/board_check.h"
#include "puzzle/picture_clues.h"
#include "random_cases.h"
#include "solver/complete/portfolio.h"

namespace {

// The C++ library's threads, each counted as it starts and as it returns.
struct CountingThreads {
    std::atomic<int> started{0};
    std::atomic<int> returned{0};

    RunOnThreads runner() {
        return [this](unsigned count, const std::function<void()>& work) {
            std::vector<std::thread> threads;
            for (unsigned i = 0; i < count; ++i) {
                threads.emplace_back([this, &work] {
                    ++started;
                    work();
                    ++returned;
                });
            }
            for (std::thread& thread : threads) {
                thread.join();
            }
        };
    }
};

// A picture drawn as rows of '#' (filled) and '.' (empty).
CellGrid pictureOf(const std::vector<std::string>& rows) {
    CellGrid picture;
    for (const std::string& row : rows) {
        for (const char c : row) {
            picture.push_back(Cell{c == '#' ? CellState::Filled : CellState::Empty, 0, 0});
        }
    }
    return picture;
}

bool samePicture(const CellGrid& a, const CellGrid& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cell& x, const Cell& y) {
        return x.state == y.state && (x.state != CellState::Filled || x.color == y.color);
    });
}

// Diagonal pairs in 6 x 6 blocks of 2 x 2 cells between blank lines, 17 x 17 cells: each block
// is a guess of its own, so a search guesses, and restarts, before it answers.
CellGrid blocksPicture() {
    std::vector<std::string> blocks(17, std::string(17, '.'));
    for (std::size_t row = 0; row < blocks.size(); row += 3) {
        for (std::size_t column = 0; column < blocks.size(); column += 3) {
            blocks[row][column] = '#';
            blocks[row + 1][column + 1] = '#';
        }
    }
    return pictureOf(blocks);
}

// The answers the verdict calls for, each keeping the clues; two that differ for several, and
// the plain search's own for a unique answer.
void expectFittingAnswers(const CompleteAnswer& answer, const CompleteAnswer& plain,
                          const CompletePuzzle& puzzle, const ClueTable& clues) {
    const std::size_t answers = answer.verdict == Verdict::Unique    ? 1
                                : answer.verdict == Verdict::Several ? 2
                                                                     : 0;
    ASSERT_EQ(answer.solutions.size(), answers);
    for (const CellGrid& solution : answer.solutions) {
        EXPECT_TRUE(brokenLines(solution, puzzle.width, puzzle.height, false, clues).empty());
    }
    if (answers == 2) {
        EXPECT_FALSE(samePicture(answer.solutions[0], answer.solutions[1]));
    }
    if (answer.verdict == Verdict::Unique) {
        EXPECT_TRUE(samePicture(answer.solutions[0], plain.solutions[0]));
    }
}

struct PortfolioCase {
    const char* name;
    CompletePuzzle puzzle;
    ClueTable clues;
    double maxSeconds;
    Verdict verdict;
    bool verdictKnown;  // false: whatever the plain search finds
};

PortfolioCase caseOfPicture(const char* name, const CellGrid& picture, std::int32_t width,
                            std::int32_t height, double maxSeconds, Verdict verdict) {
    const ClueTable clues = clueTableOfPicture(picture, width, height, false);
    return {name, completePuzzleFromClues(clues, width, height, false), clues, maxSeconds, verdict,
            true};
}

std::vector<PortfolioCase> portfolioCases() {
    std::vector<PortfolioCase> cases;
    // Line logic alone settles it.
    cases.push_back(caseOfPicture("an arrow",
                                  pictureOf({"..#..", ".###.", "#####", "..#..", "..#.."}), 5, 5, 0,
                                  Verdict::Unique));
    // Either diagonal of the square fits the clues.
    cases.push_back(
        caseOfPicture("two diagonals", pictureOf({"#.", ".#"}), 2, 2, 0, Verdict::Several));
    // Diagonal pairs in 2 x 2 blocks between blank lines: each block is a guess of its own, so
    // the variants search, and restart, before they answer.
    cases.push_back(caseOfPicture("6 x 6 blocks", blocksPicture(), 17, 17, 0, Verdict::Several));
    // A random 30 x 30 at 50 %: the variants guess and each takes its own way.
    std::mt19937 random(8);
    cases.push_back(caseOfPicture("a random 30 x 30", randomPicture(random, 30, 30, 0, 1, 0.5), 30,
                                  30, 0, Verdict::Unknown));
    cases.back().verdictKnown = false;
    // A row of two cells holding 2 under columns of nothing.
    PortfolioCase none{"clues no board holds", {}, {}, 0, Verdict::None, true};
    none.clues = {{{2, 0, 0, 1, false}}, {}, {}};
    none.puzzle = completePuzzleFromClues(none.clues, 2, 1, false);
    cases.push_back(none);
    // Wide open and allowed almost no time.
    cases.push_back(caseOfPicture("out of time", randomPicture(random, 60, 60, 0, 1, 0.5), 60, 60,
                                  1e-6, Verdict::Unknown));
    return cases;
}

TEST(Portfolio, GivesThePlainSearchsVerdictWithFittingAnswers) {
    for (const PortfolioCase& each : portfolioCases()) {
        CompleteOptions options;
        options.maxSeconds = each.maxSeconds;
        const CompleteAnswer plain = solveComplete(each.puzzle, {}, options);
        if (each.verdictKnown) {
            ASSERT_EQ(plain.verdict, each.verdict) << each.name;
        }
        for (const unsigned jobs : {1u, 2u, 4u}) {
            for (const std::int64_t warmUp : {std::int64_t{0}, warmUpProbeCells}) {
                SCOPED_TRACE(testing::Message()
                             << each.name << ", " << jobs << " jobs, warm-up " << warmUp);
                CountingThreads threads;
                const CompleteAnswer answer =
                    solvePortfolio(each.puzzle, {}, options, jobs, threads.runner(), warmUp);
                EXPECT_EQ(answer.verdict, plain.verdict);
                EXPECT_EQ(threads.returned.load(), threads.started.load());
                // Every puzzle here is quick, or out of time: the warm-up answers it alone.
                const bool threadsAtOnce = jobs > 1 && warmUp <= 0;
                EXPECT_EQ(threads.started.load(), threadsAtOnce ? static_cast<int>(jobs) : 0);
                if (!threadsAtOnce && answer.verdict != Verdict::Unknown) {
                    EXPECT_EQ(answer.stats.nodes, plain.stats.nodes);
                    EXPECT_EQ(answer.stats.lineSolves, plain.stats.lineSolves);
                }
                expectFittingAnswers(answer, plain, each.puzzle, each.clues);
            }
        }
    }
}

// Puzzles that need more probes than the warm-up allows: the plain search's verdict all the
// same, from variants started once on the threads. On one thread taking the variants in turn,
// variant 0 goes on where its warm-up stopped and answers with one search's counts.
TEST(Portfolio, APuzzleTheWarmUpCannotSettleGoesToTheThreads) {
    struct HardCase {
        const char* name;
        CellGrid picture;
        std::int32_t side;
        std::int64_t warmUp;
    };
    std::mt19937 random(8);
    const std::vector<HardCase> cases = {
        {"6 x 6 blocks, a warm-up of 10 probes", blocksPicture(), 17, 10 * 17 * 17},
        {"a hard random 40 x 40", randomPicture(random, 40, 40, 0, 1, 0.5), 40, warmUpProbeCells},
    };
    for (const HardCase& each : cases) {
        SCOPED_TRACE(each.name);
        const ClueTable clues = clueTableOfPicture(each.picture, each.side, each.side, false);
        const CompletePuzzle puzzle = completePuzzleFromClues(clues, each.side, each.side, false);
        const CompleteAnswer plain = solveComplete(puzzle, {});
        ASSERT_GT(plain.stats.probes, each.warmUp / (each.side * each.side));

        std::vector<unsigned> calls;
        const RunOnThreads oneAfterAnother = [&calls](unsigned count,
                                                      const std::function<void()>& work) {
            calls.push_back(count);
            for (unsigned i = 0; i < count; ++i) {
                work();
            }
        };
        const CompleteAnswer inTurn =
            solvePortfolio(puzzle, {}, {}, 3, oneAfterAnother, each.warmUp);
        EXPECT_EQ(calls, std::vector<unsigned>{3});
        EXPECT_EQ(inTurn.verdict, plain.verdict);
        EXPECT_EQ(inTurn.stats.nodes, plain.stats.nodes);
        EXPECT_EQ(inTurn.stats.probes, plain.stats.probes);
        EXPECT_EQ(inTurn.stats.lineSolves, plain.stats.lineSolves);

        CountingThreads threads;
        const CompleteAnswer raced =
            solvePortfolio(puzzle, {}, {}, 4, threads.runner(), each.warmUp);
        EXPECT_EQ(threads.started.load(), 4);
        EXPECT_EQ(threads.returned.load(), 4);
        EXPECT_EQ(raced.verdict, plain.verdict);
        expectFittingAnswers(raced, plain, puzzle, clues);
    }
}

// A caller's budget of probes counts the warm-up's: one search's probes let variant 0, going on
// from its warm-up, settle with one search's counts; one fewer stops it short, and the answer
// is then another variant's or an Unknown, never variant 0's settled one.
TEST(Portfolio, ACallersBudgetOfProbesCountsTheWarmUps) {
    const ClueTable clues = clueTableOfPicture(blocksPicture(), 17, 17, false);
    const CompletePuzzle puzzle = completePuzzleFromClues(clues, 17, 17, false);
    const CompleteAnswer plain = solveComplete(puzzle, {});
    const std::int64_t warmUp = 10 * 17 * 17;
    ASSERT_GT(plain.stats.probes, 10);
    const RunOnThreads oneAfterAnother = [](unsigned count, const std::function<void()>& work) {
        for (unsigned i = 0; i < count; ++i) {
            work();
        }
    };
    CompleteOptions enough;
    enough.maxProbes = plain.stats.probes;
    const CompleteAnswer whole = solvePortfolio(puzzle, {}, enough, 2, oneAfterAnother, warmUp);
    EXPECT_EQ(whole.verdict, plain.verdict);
    EXPECT_EQ(whole.stats.probes, plain.stats.probes);
    EXPECT_EQ(whole.stats.nodes, plain.stats.nodes);

    CompleteOptions oneShort = enough;
    oneShort.maxProbes = plain.stats.probes - 1;
    EXPECT_NE(solvePortfolio(puzzle, {}, oneShort, 2, oneAfterAnother, warmUp).stats.probes,
              plain.stats.probes);
}

// With no warm-up and a single thread for three variants, variant 0 runs first and settles the
// verdict: the answer and counts are its own, not a later variant's.
TEST(Portfolio, OneThreadForSeveralVariantsAnswersAsVariantZero) {
    std::mt19937 random(8);
    const CellGrid picture = randomPicture(random, 20, 20, 0, 1, 0.5);
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, 20, 20, false), 20, 20, false);
    int calls = 0;
    const RunOnThreads oneAfterAnother = [&calls](unsigned count,
                                                  const std::function<void()>& work) {
        for (unsigned i = 0; i < count; ++i) {
            ++calls;
            work();
        }
    };
    const CompleteAnswer plain = solveComplete(puzzle, {});
    const CompleteAnswer answer = solvePortfolio(puzzle, {}, {}, 3, oneAfterAnother, 0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(answer.verdict, plain.verdict);
    EXPECT_EQ(answer.stats.nodes, plain.stats.nodes);
    EXPECT_EQ(answer.stats.lineSolves, plain.stats.lineSolves);
}

// With no warm-up, a runner that makes no thread at all runs the work once on the caller's
// thread: variant 0 then answers alone.
TEST(Portfolio, NoThreadToBeHadStillAnswers) {
    const ClueTable clues = clueTableOfPicture(pictureOf({"#.", ".#"}), 2, 2, false);
    const CompletePuzzle puzzle = completePuzzleFromClues(clues, 2, 2, false);
    const RunOnThreads callerOnly = [](unsigned, const std::function<void()>& work) { work(); };
    EXPECT_EQ(solvePortfolio(puzzle, {}, {}, 8, callerOnly, 0).verdict, Verdict::Several);
}

// With the memory left too small for any variant's search board, every thread's variant runs
// out of it: each thread returns all the same, and the caller gets the exception.
TEST(Portfolio, AVariantsExceptionOnItsThreadComesToTheCaller) {
    if (!AddressSpaceLimit::available()) {
        GTEST_SKIP() << "a sanitizer's shadow memory leaves no room for a cap";
    }
    // One arena for every thread: under the cap glibc would try, and fail, to map one for each
    // thread again at each of its allocations.
    mallopt(M_ARENA_MAX, 1);
    std::mt19937 random(8);
    const CellGrid picture = randomPicture(random, 1000, 1000, 0, 1, 0.5);
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, 1000, 1000, false), 1000, 1000, false);
    // The threads are made before the cap, so that no thread's work takes the room another's
    // stack needs; then they work with half of the 190 MB one search allocates.
    std::atomic<bool> capped{false};
    std::atomic<int> returned{0};
    const RunOnThreads cappedThreads = [&](unsigned count, const std::function<void()>& work) {
        std::vector<std::thread> threads;
        for (unsigned i = 0; i < count; ++i) {
            threads.emplace_back([&] {
                while (!capped.load()) {
                    std::this_thread::yield();
                }
                work();
                ++returned;
            });
        }
        const AddressSpaceLimit limit(std::uint64_t{96} << 20);
        capped = true;
        for (std::thread& thread : threads) {
            thread.join();
        }
    };
    EXPECT_THROW(solvePortfolio(puzzle, {}, {}, 3, cappedThreads, 0), std::bad_alloc);
    EXPECT_EQ(returned.load(), 3);
}

}  // namespace
