// The complete solver against brute force on tiny random puzzles in both modes: pictures'
// clues, clue tables drawn at random (often without an answer), and givens right and wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "brute_force.h"
#include "puzzle/board_check.h"
#include "puzzle/picture_clues.h"
#include "random_cases.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/depth_search.h"

namespace {

// More answers than this and the settled cells are not compared with all of them.
constexpr std::size_t answerLimit = 300;

struct RandomCase {
    CompletePuzzle puzzle;
    ClueTable clues;
    CellGrid givens;
    bool fromPicture;
};

// A random puzzle and, on some rounds, givens: a share of its picture's own cells, never wrong,
// or a share of another random picture, often wrong.
RandomCase drawCase(std::mt19937& random, int round) {
    const RandomPuzzle drawn = randomPuzzle(random, round);
    const std::int32_t width = drawn.puzzle.width;
    const std::int32_t height = drawn.puzzle.height;
    RandomCase c{drawn.puzzle, drawn.clues, {}, !drawn.picture.empty()};
    const int givensKind = uniformInt(random, 0, 3);
    if (givensKind == 1 && c.fromPicture) {
        c.givens = drawn.picture;
        for (Cell& cell : c.givens) {
            if (uniformInt(random, 0, 2) != 0) {
                cell.state = CellState::Unknown;
            }
        }
    } else if (givensKind == 2) {
        c.givens = randomPicture(random, width, height, drawn.firstColor, drawn.colors, 0.5);
        for (Cell& cell : c.givens) {
            if (uniformInt(random, 0, 4) != 0) {
                cell.state = CellState::Unknown;
            }
        }
    }
    return c;
}

// A random square picture at 50 % of `fromSide` to `toSide` cells a side, in two colours every
// fourth round, and its clues.
struct DrawnPicture {
    std::int32_t side;
    bool colorMode;
    CellGrid picture;
    ClueTable clues;
    CompletePuzzle puzzle;
};

DrawnPicture drawPicture(std::mt19937& random, int round, std::int32_t fromSide,
                         std::int32_t toSide) {
    DrawnPicture drawn;
    drawn.side = uniformInt(random, fromSide, toSide);
    drawn.colorMode = round % 4 == 3;
    drawn.picture = randomPicture(random, drawn.side, drawn.side, 0, drawn.colorMode ? 2 : 1, 0.5);
    drawn.clues = clueTableOfPicture(drawn.picture, drawn.side, drawn.side, drawn.colorMode);
    drawn.puzzle = completePuzzleFromClues(drawn.clues, drawn.side, drawn.side, drawn.colorMode);
    return drawn;
}

TEST(CompleteSolver, TellsUniqueSeveralAndNoneAsBruteForceDoes) {
    std::mt19937 random(2024);
    for (int round = 0; round < 500 * caseScale; ++round) {
        const RandomCase drawn = drawCase(random, round);
        const CompletePuzzle& puzzle = drawn.puzzle;
        const std::vector<CellGrid> expected = bruteForceAnswers(puzzle, drawn.givens, answerLimit);
        const CompleteAnswer answer = solveComplete(puzzle, drawn.givens);
        const Verdict verdict = expected.empty()       ? Verdict::None
                                : expected.size() == 1 ? Verdict::Unique
                                                       : Verdict::Several;
        ASSERT_EQ(answer.verdict, verdict) << "round " << round;
        if (drawn.fromPicture && drawn.givens.empty()) {
            EXPECT_NE(answer.verdict, Verdict::None) << "round " << round;
        }
        for (const CellGrid& solution : answer.solutions) {
            EXPECT_TRUE(
                brokenLines(solution, puzzle.width, puzzle.height, puzzle.colorMode, drawn.clues)
                    .empty())
                << "round " << round;
            EXPECT_TRUE(keepsGivens(solution, drawn.givens, puzzle.colorMode)) << "round " << round;
        }
        if (verdict == Verdict::Unique) {
            EXPECT_TRUE(std::equal(answer.solutions[0].begin(), answer.solutions[0].end(),
                                   expected[0].begin(), sameCell))
                << "round " << round;
        }
        if (verdict == Verdict::Several) {
            ASSERT_EQ(answer.solutions.size(), 2u);
            EXPECT_FALSE(std::equal(answer.solutions[0].begin(), answer.solutions[0].end(),
                                    answer.solutions[1].begin(), sameCell))
                << "round " << round;
        }
        if (verdict != Verdict::None && expected.size() < answerLimit) {
            for (const CellGrid& other : expected) {
                for (std::size_t i = 0; i < other.size(); ++i) {
                    const Cell& settled = answer.settled[i];
                    ASSERT_TRUE(settled.state == CellState::Unknown || sameCell(settled, other[i]))
                        << "round " << round << " cell " << i;
                }
            }
        }
    }
}

// The givens' Filled and Empty cells kept on the board; false when one cannot be.
bool putGivens(SearchBoard& board, const CellGrid& givens, bool colorMode) {
    for (std::size_t i = 0; i < givens.size(); ++i) {
        const Cell& given = givens[i];
        if (given.state == CellState::Unknown) {
            continue;
        }
        const ValueMask value =
            given.state == CellState::Empty ? blankValue : colorValue(colorMode ? given.color : 0);
        if (!board.restrict(static_cast<std::int32_t>(i), value)) {
            return false;
        }
    }
    return true;
}

// A search answer's masks as cells: blank Empty, colour bit c + 1 Filled with colour c.
CellGrid cellsOfMasks(const std::vector<ValueMask>& values) {
    CellGrid cells;
    for (const ValueMask value : values) {
        std::int32_t color = 0;
        while (value > colorValue(color)) {
            ++color;
        }
        cells.push_back(value == blankValue ? Cell{CellState::Empty, 0, 0}
                                            : Cell{CellState::Filled, color, 0});
    }
    return cells;
}

// A search's answers to a drawn case against brute force's: as many (up to two), each fitting
// the clues and keeping the givens; `where` names the case in a failure. `search` runs on the
// board with the givens put; where the givens alone rule every answer out, brute force must
// find none. The search's counts, all 0 when it did not run.
template <typename Search>
SearchStats expectBruteForcesAnswers(const RandomCase& drawn, const std::string& where,
                                     Search search) {
    const CompletePuzzle& puzzle = drawn.puzzle;
    const std::size_t expected = bruteForceAnswers(puzzle, drawn.givens, 2).size();
    SearchBoard board(puzzle);
    if (!putGivens(board, drawn.givens, puzzle.colorMode)) {
        EXPECT_EQ(expected, 0u) << where;
        return {};
    }
    const SearchOutcome outcome = search(board);
    EXPECT_EQ(outcome.solutions.size(), expected) << where;
    for (const std::vector<ValueMask>& solution : outcome.solutions) {
        const CellGrid cells = cellsOfMasks(solution);
        EXPECT_TRUE(
            brokenLines(cells, puzzle.width, puzzle.height, puzzle.colorMode, drawn.clues).empty())
            << where;
        EXPECT_TRUE(keepsGivens(cells, drawn.givens, puzzle.colorMode)) << where;
    }
    return outcome.stats;
}

// Runs cut short after one node, then two, four and so on: every run but the last starts over
// from what the runs before refuted (their nogoods, at the root too), and the answers found
// must still be brute force's, as many and each fitting.
TEST(CompleteSolver, RunsStartingOverAfterFewNodesFindWhatBruteForceFinds) {
    std::mt19937 random(7);
    std::int64_t restarts = 0;
    std::int64_t nogoods = 0;
    for (int round = 0; round < 400 * caseScale; ++round) {
        const SearchStats stats = expectBruteForcesAnswers(
            drawCase(random, round), "round " + std::to_string(round), [](SearchBoard& board) {
                return searchSolutions(board, 2, Deadline(0), nullptr, 0, SearchTuning{1});
            });
        restarts += stats.restarts;
        nogoods += stats.nogoods;
    }
    // The cases reach what they are for.
    EXPECT_GT(restarts, 0);
    EXPECT_GT(nogoods, 0);
}

// Probe trials cut short after no line solve, one or three, so that tiny boards' trials
// stop with lines still queued: what a cut trial settled must still be sound to agree on, and
// the answers found brute force's, as many and each fitting.
TEST(CompleteSolver, ProbeTrialsCutShortFindWhatBruteForceFinds) {
    for (const std::int64_t trialSolves : {0, 1, 3}) {
        std::mt19937 random(13);
        std::int64_t cut = 0;
        for (int round = 0; round < 200 * caseScale; ++round) {
            const std::string where =
                std::to_string(trialSolves) + " solves, round " + std::to_string(round);
            cut += expectBruteForcesAnswers(drawCase(random, round), where,
                                            [trialSolves](SearchBoard& board) {
                                                return searchSolutions(
                                                    board, 2, Deadline(0), nullptr, 0,
                                                    SearchTuning{firstRunNodes, trialSolves});
                                            })
                       .trialsCut;
        }
        EXPECT_GT(cut, 0) << trialSolves << " solves: no trial was cut";
    }
}

// Guesses led by the refutations on every board, as otherwise only on wide open ones, with
// runs starting over after 1 to 3 nodes so that refutations pile up, in variant 0 and a hashed
// one, on pictures of 10 x 10 to 16 x 16 (smaller ones seldom leave the rule a choice): the
// plain search's verdict, answers that keep the clues, and a unique answer the picture.
TEST(CompleteSolver, GuessesLedByTheRefutationsGiveThePlainSearchsVerdict) {
    std::mt19937 random(17);
    std::int64_t focused = 0;
    for (int round = 0; round < 100 * caseScale; ++round) {
        const DrawnPicture drawn = drawPicture(random, round, 10, 16);
        const CompleteAnswer plain = solveComplete(drawn.puzzle, {});
        CompleteOptions options;
        options.variant = round % 3 == 2 ? 9 : 0;
        options.tuning.firstRun = 1 + round % 3;
        options.tuning.wideOpen = everyBoardWideOpen;
        const CompleteAnswer led = solveComplete(drawn.puzzle, {}, options);
        const std::string where = "round " + std::to_string(round);
        EXPECT_EQ(led.verdict, plain.verdict) << where;
        for (const CellGrid& answer : led.solutions) {
            EXPECT_TRUE(
                brokenLines(answer, drawn.side, drawn.side, drawn.colorMode, drawn.clues).empty())
                << where;
        }
        if (led.verdict == Verdict::Unique) {
            EXPECT_TRUE(std::equal(led.solutions[0].begin(), led.solutions[0].end(),
                                   drawn.picture.begin(), sameCell))
                << where;
        }
        focused += led.stats.focusedBranches;
    }
    EXPECT_GT(focused, 0);
}

// Pictures of 18 x 18 to 24 x 24, too large for brute force, where guesses go several deep
// and nogoods reach past the first guess (on smaller ones probing leaves too little to
// guess): the picture is an answer, so runs starting over after few nodes must find some
// answer, and when they find only one it must be the picture.
TEST(CompleteSolver, RunsStartingOverAfterFewNodesKeepAPicturesAnswer) {
    std::mt19937 random(11);
    std::int64_t nogoods = 0;
    for (int round = 0; round < 10 * caseScale; ++round) {
        const DrawnPicture drawn = drawPicture(random, round, 18, 24);
        SearchBoard board(drawn.puzzle);
        const SearchOutcome outcome =
            searchSolutions(board, 2, Deadline(0), nullptr, 0, SearchTuning{1});
        ASSERT_FALSE(outcome.solutions.empty()) << "round " << round;
        if (outcome.solutions.size() == 1) {
            const CellGrid answer = cellsOfMasks(outcome.solutions[0]);
            EXPECT_TRUE(std::equal(answer.begin(), answer.end(), drawn.picture.begin(), sameCell))
                << "round " << round;
        }
        nogoods += outcome.stats.nogoods;
    }
    EXPECT_GT(nogoods, 0);
}

// Other variants order their guesses differently; each must still find brute force's answers,
// as many and each fitting, also when its runs start over after few nodes.
TEST(CompleteSolver, EveryVariantFindsWhatBruteForceFinds) {
    std::mt19937 random(31);
    std::int64_t guesses = 0;
    for (int round = 0; round < 400 * caseScale; ++round) {
        const auto variant = static_cast<SearchVariant>(1 + round % 7);
        const std::int64_t firstRun = 1 + round % 3;
        guesses +=
            expectBruteForcesAnswers(drawCase(random, round), "round " + std::to_string(round),
                                     [variant, firstRun](SearchBoard& board) {
                                         return searchSolutions(board, 2, Deadline(0), nullptr,
                                                                variant, SearchTuning{firstRun});
                                     })
                .guesses;
    }
    EXPECT_GT(guesses, 0);
}

// On pictures too large for brute force, where the search guesses several deep, every variant
// gives variant 0's verdict, and the variants do search differently.
TEST(CompleteSolver, EveryVariantGivesVariantZerosVerdict) {
    std::mt19937 random(13);
    int differentSearches = 0;
    for (int round = 0; round < 4 * caseScale; ++round) {
        const CompletePuzzle puzzle = drawPicture(random, round, 16, 22).puzzle;
        const CompleteAnswer plain = solveComplete(puzzle, {});
        for (const std::uint32_t variant : {1u, 2u, 3u, 4u, 5u, 6u, 77u}) {
            CompleteOptions options;
            options.variant = variant;
            const CompleteAnswer varied = solveComplete(puzzle, {}, options);
            EXPECT_EQ(varied.verdict, plain.verdict) << "round " << round << " variant " << variant;
            if (varied.stats.guesses != plain.stats.guesses) {
                ++differentSearches;
            }
        }
    }
    EXPECT_GT(differentSearches, 0);
}

TEST(CompleteSolver, CluesNoBoardCanHoldHaveNoAnswer) {
    // One row of two cells whose clue is a run of colour 20, outside the palette.
    const ClueTable table = {
        {{2, 20, 0, 1, false}}, {{1, 20, 0, 0, false}}, {{1, 20, 0, 0, false}}};
    EXPECT_EQ(solveComplete(completePuzzleFromClues(table, 2, 1, true), {}).verdict, Verdict::None);
    // The same table read as black-and-white has colour 0 everywhere: one answer.
    EXPECT_EQ(solveComplete(completePuzzleFromClues(table, 2, 1, false), {}).verdict,
              Verdict::Unique);
}

// Blocks of 2 x 2 cells between blank lines, each holding one of its two diagonals: no line
// or probe settles a block, so each takes a guess of its own, and the search runs long enough
// to start over before it finds an answer. 8 x 9 blocks give lines of 23 and 26 cells; 16 x 14
// lines of 47 and 41, long enough for the bit sets; 43 x 3 rows of 128, whose results are
// also remembered.
TEST(CompleteSolver, ManyIndependentChoicesGiveTwoDifferentAnswers) {
    struct Blocks {
        std::int32_t across;
        std::int32_t down;
    };
    for (const Blocks blocks : {Blocks{8, 9}, Blocks{16, 14}, Blocks{43, 3}}) {
        SCOPED_TRACE(testing::Message() << blocks.across << " x " << blocks.down << " blocks");
        const std::int32_t width = 3 * blocks.across - 1;
        const std::int32_t height = 3 * blocks.down - 1;
        CellGrid picture(static_cast<std::size_t>(width * height), Cell{CellState::Empty, 0, 0});
        for (std::int32_t row = 0; row < height; row += 3) {
            for (std::int32_t column = 0; column < width; column += 3) {
                picture[static_cast<std::size_t>(row * width + column)].state = CellState::Filled;
                picture[static_cast<std::size_t>((row + 1) * width + column + 1)].state =
                    CellState::Filled;
            }
        }
        const ClueTable clues = clueTableOfPicture(picture, width, height, false);
        const CompleteAnswer answer =
            solveComplete(completePuzzleFromClues(clues, width, height, false), {});
        ASSERT_EQ(answer.verdict, Verdict::Several);
        ASSERT_EQ(answer.solutions.size(), 2u);
        for (const CellGrid& solution : answer.solutions) {
            EXPECT_TRUE(brokenLines(solution, width, height, false, clues).empty());
        }
        EXPECT_FALSE(std::equal(answer.solutions[0].begin(), answer.solutions[0].end(),
                                answer.solutions[1].begin(), sameCell));
        for (std::int32_t cell = 0; cell < width * height; ++cell) {
            const bool inBlock = (cell / width) % 3 != 2 && (cell % width) % 3 != 2;
            EXPECT_EQ(answer.settled[static_cast<std::size_t>(cell)].state,
                      inBlock ? CellState::Unknown : CellState::Empty)
                << "cell " << cell;
        }
    }
}

TEST(CompleteSolver, AnExpiredTimeLimitGivesUnknown) {
    // 12 x 12 all blank-or-not with no runs anywhere but one: search is needed, the limit tiny.
    std::mt19937 random(5);
    const CellGrid picture = randomPicture(random, 40, 40, 0, 1, 0.5);
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, 40, 40, false), 40, 40, false);
    CompleteOptions options;
    options.maxSeconds = 1e-9;
    EXPECT_EQ(solveComplete(puzzle, {}, options).verdict, Verdict::Unknown);
}

// A budget of probes stops the search at exactly that many, as a time limit would; one that
// covers every probe the search needs changes nothing.
TEST(CompleteSolver, ABudgetOfProbesGivesUnknownOnceSpent) {
    std::mt19937 random(8);
    const CellGrid picture = randomPicture(random, 30, 30, 0, 1, 0.5);
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, 30, 30, false), 30, 30, false);
    const CompleteAnswer plain = solveComplete(puzzle, {});
    ASSERT_GT(plain.stats.probes, 1);
    for (const std::int64_t budget : {std::int64_t{1}, plain.stats.probes - 1}) {
        CompleteOptions options;
        options.maxProbes = budget;
        const CompleteAnswer cut = solveComplete(puzzle, {}, options);
        EXPECT_EQ(cut.verdict, Verdict::Unknown) << budget;
        EXPECT_EQ(cut.stats.probes, budget);
    }
    CompleteOptions enough;
    enough.maxProbes = plain.stats.probes;
    const CompleteAnswer whole = solveComplete(puzzle, {}, enough);
    EXPECT_EQ(whole.verdict, plain.verdict);
    EXPECT_EQ(whole.stats.nodes, plain.stats.nodes);
    EXPECT_EQ(whole.stats.lineSolves, plain.stats.lineSolves);
}

}  // namespace
