// The SAT check against brute force on tiny boards and against the search on larger ones, its
// stop, the size of its encoding, and the portfolio member that runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "brute_force.h"
#include "hang_guard.h"
#include "puzzle/board_check.h"
#include "puzzle/picture_clues.h"
#include "random_cases.h"
#include "solver/complete/sat_check.h"
#include "solver/complete/sat_member.h"

namespace {

bool sameBoard(const CellGrid& a, const CellGrid& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCell);
}

CompletePuzzle puzzleOfPicture(const CellGrid& picture, std::int32_t width, std::int32_t height,
                               bool colorMode) {
    return completePuzzleFromClues(clueTableOfPicture(picture, width, height, colorMode), width,
                                   height, colorMode);
}

// A tiny puzzle: mostly a random picture's clues (with, in colour, up to three colours from a
// random first), else random runs, which often have no answer; givens none, some of the
// picture's cells, or random cells.
struct TinyCase {
    CompletePuzzle puzzle;
    CellGrid givens;
};

TinyCase drawTiny(std::mt19937& random, int round) {
    const std::int32_t width = uniformInt(random, 1, 5);
    const std::int32_t height = uniformInt(random, 1, 5);
    const bool colorMode = round % 2 == 1;
    const std::int32_t colors = colorMode ? uniformInt(random, 1, 3) : 1;
    const std::int32_t firstColor = colorMode ? uniformInt(random, 0, 13) : 0;
    TinyCase drawn;
    CellGrid picture = randomPicture(random, width, height, firstColor, colors,
                                     std::uniform_real_distribution<double>(0.2, 0.8)(random));
    if (round % 5 != 0) {
        drawn.puzzle = puzzleOfPicture(picture, width, height, colorMode);
    } else {
        drawn.puzzle = {width, height, colorMode, {}, false};
        for (std::int32_t line = 0; line < width + height; ++line) {
            drawn.puzzle.lines.push_back(
                randomRuns(random, 2, line < height ? width : height, firstColor, colors));
        }
    }
    const int givens = uniformInt(random, 0, 3);
    if (givens == 1) {
        drawn.givens = picture;
    } else if (givens == 2) {
        // In black-and-white of colour 7, which counts as filled all the same.
        drawn.givens =
            randomPicture(random, width, height, colorMode ? firstColor : 7, colors, 0.5);
    }
    for (Cell& cell : drawn.givens) {
        if (uniformInt(random, 0, 2) != 0) {
            cell.state = CellState::Unknown;
        }
    }
    return drawn;
}

TEST(SatCheck, TellsUniqueSeveralAndNoneAsBruteForceDoes) {
    ASSERT_TRUE(satCheckBuiltIn());
    std::mt19937 random(4242);
    int verdicts[3] = {0, 0, 0};
    for (int round = 0; round < 400 * caseScale; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const TinyCase drawn = drawTiny(random, round);
        const CompletePuzzle& puzzle = drawn.puzzle;
        const std::vector<CellGrid> expected = bruteForceAnswers(puzzle, drawn.givens, 2);
        const CompleteAnswer answer = solveBySat(puzzle, drawn.givens, {});
        const Verdict verdict = expected.empty()       ? Verdict::None
                                : expected.size() == 1 ? Verdict::Unique
                                                       : Verdict::Several;
        ASSERT_EQ(answer.verdict, verdict);
        ++verdicts[expected.size()];
        const ClueTable clues = clueTableOfRuns(puzzle);
        for (const CellGrid& solution : answer.solutions) {
            EXPECT_TRUE(brokenLines(solution, puzzle.width, puzzle.height, puzzle.colorMode, clues)
                            .empty());
            EXPECT_TRUE(keepsGivens(solution, drawn.givens, puzzle.colorMode));
        }
        if (verdict == Verdict::Unique) {
            EXPECT_TRUE(sameBoard(answer.solutions[0], expected[0]));
        }
        if (verdict == Verdict::Several) {
            EXPECT_FALSE(sameBoard(answer.solutions[0], answer.solutions[1]));
        }
        // What it calls settled, every answer has.
        for (const CellGrid& other : expected) {
            for (std::size_t i = 0; i < answer.settled.size(); ++i) {
                EXPECT_TRUE(answer.settled[i].state == CellState::Unknown ||
                            sameCell(answer.settled[i], other[i]));
            }
        }
    }
    // The cases reach every verdict.
    EXPECT_GT(verdicts[0], 0);
    EXPECT_GT(verdicts[1], 0);
    EXPECT_GT(verdicts[2], 0);
}

// Diagonal dominoes on every fourth diagonal: hard for line logic, as are random pictures at
// 50 %, in black-and-white and in two colours.
TEST(SatCheck, GivesTheSearchsVerdictAndAnswerOnLargerBoards) {
    struct Board {
        std::string name;
        CompletePuzzle puzzle;
    };
    std::vector<Board> boards;
    for (const std::int32_t side : {12, 20}) {
        CellGrid dominoes(static_cast<std::size_t>(side * side), Cell{CellState::Empty, 0, 0});
        for (std::int32_t cell = 0; cell < side * side; ++cell) {
            const std::int32_t diagonal = ((cell % side - cell / side) % 4 + 4) % 4;
            if (diagonal < 2) {
                dominoes[static_cast<std::size_t>(cell)].state = CellState::Filled;
            }
        }
        boards.push_back(
            {"dominoes " + std::to_string(side), puzzleOfPicture(dominoes, side, side, false)});
    }
    std::mt19937 random(99);
    for (int round = 0; round < 2 * caseScale; ++round) {
        const std::int32_t side = uniformInt(random, 14, 22);
        const bool colorMode = round % 2 == 1;
        const CellGrid picture = randomPicture(random, side, side, 1, colorMode ? 2 : 1, 0.5);
        boards.push_back(
            {"random " + std::to_string(round), puzzleOfPicture(picture, side, side, colorMode)});
    }
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        const CompleteAnswer searched = solveComplete(board.puzzle, {});
        const CompleteAnswer answer = solveBySat(board.puzzle, {}, {});
        ASSERT_EQ(answer.verdict, searched.verdict);
        if (answer.verdict == Verdict::Unique) {
            EXPECT_TRUE(sameBoard(answer.solutions[0], searched.solutions[0]));
        }
        const ClueTable clues = clueTableOfRuns(board.puzzle);
        for (const CellGrid& solution : answer.solutions) {
            EXPECT_TRUE(brokenLines(solution, board.puzzle.width, board.puzzle.height,
                                    board.puzzle.colorMode, clues)
                            .empty());
        }
    }
}

// A wide-open 60 x 60 board keeps CaDiCaL searching far longer than the stop takes to come.
TEST(SatCheck, TheStopAndTheTimeLimitEndIt) {
    const HangGuard guard(60);
    std::mt19937 random(8);
    const CompletePuzzle puzzle =
        puzzleOfPicture(randomPicture(random, 60, 60, 0, 1, 0.5), 60, 60, false);
    CompleteOptions limited;
    limited.maxSeconds = 1e-6;
    EXPECT_EQ(solveBySat(puzzle, {}, limited).verdict, Verdict::Unknown);
    std::atomic<bool> stop{false};
    CompleteOptions stopped;
    stopped.stop = &stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    const CompleteAnswer answer = solveBySat(puzzle, {}, stopped);
    stopper.join();
    EXPECT_EQ(answer.verdict, Verdict::Unknown);
    EXPECT_TRUE(answer.solutions.empty());
}

// The state variables worked out by hand, on one row over columns of one cell each: the row's
// automaton, then two per column (its gap before and after its cell, where it has no run; its
// gap before and its one run cell where it holds 1).
TEST(SatCheck, StateVariablesAreTheAutomatonsWindows) {
    struct SizeCase {
        const char* name;
        bool colorMode;
        RunLine row;
        std::int32_t width;
        std::vector<std::int32_t> filledColumns;  // whose clue is one cell of the row's colour
        std::int64_t rowStates;
    };
    const std::vector<SizeCase> cases = {
        // The gap before (places 0..3), the run's cells (1..4, 2..5), the gap after (3..5).
        {"2 in 5", false, {{2, 0}}, 5, {1, 2}, 4 + 4 + 4 + 3},
        // No slack: one place for each state but the last gap, which has none.
        {"1 1 in 3", false, {{1, 0}, {1, 0}}, 3, {0, 2}, 1 + 1 + 1 + 1 + 0},
        // Two colours need no gap: the gap between them has no place, the blue cell one.
        {"red 1 blue 1 in 2", true, {{1, 3}, {1, 4}}, 2, {}, 1 + 1 + 0 + 1 + 0},
        // No runs: the one gap, anywhere.
        {"none in 4", false, {}, 4, {}, 5},
    };
    for (const SizeCase& each : cases) {
        SCOPED_TRACE(each.name);
        CompletePuzzle puzzle{each.width, 1, each.colorMode, {each.row}, false};
        std::int64_t cellVariables = 0;
        for (std::int32_t column = 0; column < each.width; ++column) {
            const bool filled = std::find(each.filledColumns.begin(), each.filledColumns.end(),
                                          column) != each.filledColumns.end();
            puzzle.lines.push_back(filled ? RunLine{{1, 0}} : RunLine{});
            cellVariables += filled ? 1 : 0;
        }
        EXPECT_EQ(satStateVariables(puzzle), each.rowStates + 2 * each.width);
        SatEncodingSize size;
        solveBySat(puzzle, {}, {}, &size);
        EXPECT_EQ(size.variables, each.rowStates + 2 * each.width + cellVariables);
    }
}

TEST(SatCheck, ThePortfoliosLastMemberRunsItOnSmallEncodingsOnly) {
    std::mt19937 random(5);
    const CompletePuzzle small =
        puzzleOfPicture(randomPicture(random, 30, 30, 0, 1, 0.5), 30, 30, false);
    const CompletePuzzle large =
        puzzleOfPicture(randomPicture(random, 100, 100, 0, 1, 0.65), 100, 100, false);
    EXPECT_TRUE(portfolioRunsSat(small, 1, 2));
    EXPECT_TRUE(portfolioRunsSat(small, 3, 4));
    EXPECT_FALSE(portfolioRunsSat(small, 0, 1));
    EXPECT_FALSE(portfolioRunsSat(small, 0, 2));
    EXPECT_FALSE(portfolioRunsSat(small, 2, 4));
    EXPECT_FALSE(portfolioRunsSat(large, 3, 4));
}

}  // namespace
