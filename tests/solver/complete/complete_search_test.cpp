// A search stopped at budget after budget of probes and gone on each time: the same work, the
// same answers and the same counts as one search that never stopped, whatever the budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "puzzle/picture_clues.h"
#include "random_cases.h"
#include "solver/complete/complete_search.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/search_board.h"

namespace {

bool sameCells(const CellGrid& a, const CellGrid& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCell);
}

void expectSameCounts(const SearchStats& a, const SearchStats& b) {
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.guesses, b.guesses);
    EXPECT_EQ(a.restarts, b.restarts);
    EXPECT_EQ(a.nogoods, b.nogoods);
    EXPECT_EQ(a.probes, b.probes);
    EXPECT_EQ(a.probesSkipped, b.probesSkipped);
    EXPECT_EQ(a.trialsCut, b.trialsCut);
    EXPECT_EQ(a.focusedBranches, b.focusedBranches);
    EXPECT_EQ(a.lineSolves, b.lineSolves);
    EXPECT_EQ(a.lineCacheHits, b.lineCacheHits);
}

struct StoppedCase {
    std::string name;
    CompletePuzzle puzzle;
    CellGrid givens;
    SearchVariant variant;
    SearchTuning tuning;
};

StoppedCase pictureCase(const std::string& name, const CellGrid& picture, std::int32_t side,
                        bool colorMode, SearchVariant variant) {
    const ClueTable clues = clueTableOfPicture(picture, side, side, colorMode);
    return {name, completePuzzleFromClues(clues, side, side, colorMode), {}, variant, {}};
}

// Blocks of `block` x `block` cells between blank lines, each holding its diagonal, `across`
// blocks a side: any one filled cell a row and a column of a block fits the clues, so every
// block is a guess of its own, and the search restarts, learns nogoods and finds two answers.
CellGrid blocksPicture(std::int32_t across, std::int32_t block) {
    const std::int32_t side = across * (block + 1) - 1;
    CellGrid picture(static_cast<std::size_t>(side * side), Cell{CellState::Empty, 0, 0});
    for (std::int32_t row = 0; row < side; row += block + 1) {
        for (std::int32_t column = 0; column < side; column += block + 1) {
            for (std::int32_t i = 0; i < block; ++i) {
                picture[static_cast<std::size_t>((row + i) * side + column + i)].state =
                    CellState::Filled;
            }
        }
    }
    return picture;
}

std::vector<StoppedCase> stoppedCases() {
    std::mt19937 random(8);
    std::vector<StoppedCase> cases;
    cases.push_back(pictureCase("random 30 x 30 at 50 %", randomPicture(random, 30, 30, 0, 1, 0.5),
                                30, false, 0));
    // Wide open at the root: its whole passes end on probes in a row that learn nothing.
    cases.push_back(pictureCase("random 100 x 100 at 65 %",
                                randomPicture(random, 100, 100, 0, 1, 0.65), 100, false, 0));
    cases.push_back(pictureCase("2 x 2 blocks, restarting", blocksPicture(6, 2), 17, false, 0));
    cases.push_back(
        pictureCase("2 x 2 blocks, a hashed variant", blocksPicture(6, 2), 17, false, 9));
    // Cells inside the blocks are far from every settled one: the root's pass over every cell
    // ends after as many probes in a row that learn nothing as the board has lines.
    cases.push_back(pictureCase("4 x 4 blocks", blocksPicture(6, 4), 29, false, 0));
    // The branch rule led where the search refuted guesses: the pass's candidates and the
    // refutations' scores must outlast the stops.
    StoppedCase led = cases.back();
    led.name = "4 x 4 blocks, led by the refutations";
    led.tuning.wideOpen = everyBoardWideOpen;
    led.tuning.firstRun = 4;
    cases.push_back(led);
    cases.push_back(
        pictureCase("colour 20 x 20", randomPicture(random, 20, 20, 2, 3, 0.6), 20, true, 0));
    StoppedCase given = cases.front();
    given.name = "random 30 x 30 with wrong givens";
    given.givens = randomPicture(random, 30, 30, 0, 1, 0.5);
    for (Cell& cell : given.givens) {
        if (uniformInt(random, 0, 40) != 0) {
            cell.state = CellState::Unknown;
        }
    }
    cases.push_back(given);
    return cases;
}

TEST(CompleteSearch, StoppedAndGoneOnAgainAndAgainDoesOneSearchsWork) {
    for (const StoppedCase& each : stoppedCases()) {
        SCOPED_TRACE(each.name);
        CompleteOptions options;
        options.variant = each.variant;
        options.tuning = each.tuning;
        const CompleteAnswer whole = solveComplete(each.puzzle, each.givens, options);
        ASSERT_NE(whole.verdict, Verdict::Unknown);
        // Only the case led by the refutations everywhere is.
        EXPECT_EQ(whole.stats.focusedBranches > 0, each.tuning.wideOpen == everyBoardWideOpen);
        for (const std::int64_t budget : {std::int64_t{1}, std::int64_t{7}}) {
            SCOPED_TRACE(testing::Message() << "budget " << budget);
            CompleteSearch search(each.puzzle, each.givens, options);
            std::int64_t stops = 0;
            while (!search.goOn(Deadline(0, nullptr, budget))) {
                ++stops;
                EXPECT_EQ(search.answer().verdict, Verdict::Unknown);
                ASSERT_LE(stops, whole.stats.probes);
            }
            // Each stop but the last comes after a whole budget of probes.
            EXPECT_GE(stops, whole.stats.probes / budget - 1);
            const CompleteAnswer answer = search.answer();
            EXPECT_EQ(answer.verdict, whole.verdict);
            ASSERT_EQ(answer.solutions.size(), whole.solutions.size());
            for (std::size_t i = 0; i < answer.solutions.size(); ++i) {
                EXPECT_TRUE(sameCells(answer.solutions[i], whole.solutions[i])) << i;
            }
            EXPECT_TRUE(sameCells(answer.settled, whole.settled));
            expectSameCounts(answer.stats, whole.stats);
            EXPECT_TRUE(search.goOn(Deadline(0, nullptr, 1)));
        }
    }
}

// A stop that comes while the board is built, or within its first propagation, ends the
// search for good: no call goes on with it, whatever its deadline. Random 400 x 400 boards, too
// open to solve here: the stop set at once comes before the first propagation's end (its first
// look comes after about a quarter of the lines).
TEST(CompleteSearch, AStopWithinTheBuildingOrAPropagationEndsTheSearch) {
    std::mt19937 random(11);
    const std::int32_t side = 400;
    const CellGrid picture = randomPicture(random, side, side, 0, 1, 0.5);
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, side, side, false), side, side, false);
    CellGrid givens = picture;
    for (Cell& cell : givens) {
        if (uniformInt(random, 0, 1) == 0) {
            cell.state = CellState::Unknown;
        }
    }
    const auto lines = static_cast<std::int64_t>(puzzle.lines.size());
    const std::atomic<bool> stopped{true};
    struct Case {
        const char* what;
        CellGrid givens;
        bool stoppedWhileBuilt;
        std::int64_t fewestLineSolves;  // the first propagation's, before the stop is seen
    };
    const Case cases[] = {
        {"stopped before it is built", {}, true, 0},
        {"stopped before its givens are put", givens, true, 0},
        {"stopped in its first propagation", {}, false, 1},
        {"stopped in its first propagation, with givens", givens, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Deadline stop(0, &stopped);
        CompleteSearch search(puzzle, c.givens, CompleteOptions(),
                              c.stoppedWhileBuilt ? stop : Deadline(0));
        EXPECT_FALSE(search.goOn(stop));
        const CompleteAnswer answer = search.answer();
        EXPECT_EQ(answer.verdict, Verdict::Unknown);
        EXPECT_GE(answer.stats.lineSolves, c.fewestLineSolves);
        EXPECT_LT(answer.stats.lineSolves, lines);
        EXPECT_EQ(answer.stats.probes, 0);
        // Broken off, it cannot go on, even with time to spare.
        EXPECT_FALSE(search.goOn(Deadline(0, nullptr, 1)));
        EXPECT_EQ(search.answer().stats.lineSolves, answer.stats.lineSolves);
    }
}

// A search broken off within a propagation puts the board back as it found it, so that the
// board can be searched again: a 300 x 300 board of filled and blank columns, which line logic
// solves; the stop is seen among its rows of 150 runs, before the columns.
TEST(CompleteSearch, ASearchBrokenOffPutsTheBoardBack) {
    const std::int32_t side = 300;
    CellGrid picture(static_cast<std::size_t>(side * side), Cell{CellState::Empty, 0, 0});
    for (std::size_t i = 0; i < picture.size(); i += 2) {
        picture[i].state = CellState::Filled;
    }
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, side, side, false), side, side, false);
    SearchBoard board(puzzle);
    const std::atomic<bool> stopped{true};
    const SearchOutcome cut = searchSolutions(board, 2, Deadline(0, &stopped));
    EXPECT_TRUE(cut.timedOut);
    EXPECT_TRUE(cut.solutions.empty());
    EXPECT_LT(board.lineSolves(), 2 * side);
    EXPECT_EQ(board.unsettledCells(), board.cellCount());
    EXPECT_FALSE(board.overdue());
    const SearchOutcome whole = searchSolutions(board, 2, Deadline(0));
    EXPECT_FALSE(whole.timedOut);
    ASSERT_EQ(whole.solutions.size(), 1u);
    EXPECT_EQ(whole.solutions[0][0], colorValue(0));
}

}  // namespace
