// Boards and clues that contradict each other: the solver stays inside every line and never
// changes a cell that was decided.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/solve.h"
#include "solver/solve_board.h"
#include "solver/solver_state.h"

namespace {

using Contradictions = SolverTest;

std::int32_t pick(std::mt19937& random, std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
}

// A random clue list for a line of `length` cells: runs that may not fit at all, now and
// then one as long as the reader can read.
ClueList randomClues(std::mt19937& random, std::int32_t length, bool colorMode) {
    ClueList list;
    const std::int32_t count = pick(random, 0, 4);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t runLength = pick(random, 0, 20) == 0
                                           ? std::numeric_limits<std::int32_t>::max()
                                           : pick(random, 0, length + 3);
        const std::int32_t color = colorMode ? pick(random, 0, 3) : 0;
        list.push_back({runLength, color, 0, length - 1, false});
    }
    return list;
}

Cell randomCell(std::mt19937& random, bool colorMode) {
    switch (pick(random, 0, 4)) {
        case 0:
            return {CellState::Filled, colorMode ? pick(random, 0, 3) : 0, 0};
        case 1:
            return {CellState::Empty, 0, 0};
        default:
            return {CellState::Unknown, 0, 0};
    }
}

TEST_F(Contradictions, RandomCluesAndMarksNeverReachOutsideALine) {
    std::mt19937 random(7);
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        gameState.colorMode = round % 2 == 1;
        const std::int32_t width = pick(random, 1, 12);
        const std::int32_t height = pick(random, 1, 12);
        std::vector<ClueList> lines;
        const std::int32_t listed =
            pick(random, 0, 3) == 0 ? pick(random, 0, width + height) : width + height;
        for (std::int32_t line = 0; line < listed; ++line) {
            lines.push_back(
                randomClues(random, line < height ? width : height, gameState.colorMode));
        }
        setPuzzle(width, height, lines);
        for (Cell& cell : gameState.board) {
            cell = randomCell(random, gameState.colorMode);
        }
        const CellGrid before = gameState.board;

        solveBoard();

        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i].state != CellState::Unknown) {
                ASSERT_EQ(gameState.board[i].state, before[i].state) << "cell " << i;
                ASSERT_EQ(gameState.board[i].color, before[i].color) << "cell " << i;
            }
        }
    }
}

TEST_F(Contradictions, CluesThatCannotFitTheirLines) {
    // A row clue longer than the row, and a column asking for more than its cells.
    setPuzzle(3, 2,
              {readClues({5}, 3), readClues({1, 1, 1}, 3), readClues({2, 2}, 2), readClues({0}, 2),
               readClues({1}, 2)});
    buildSolverState(solverTemplate);
    std::int32_t trialCell = 0;
    const std::int32_t result = solve(solverTemplate, trialCell);
    EXPECT_TRUE(result == Solved || result == Unsolved);
}

}  // namespace
