// An allocation failure inside the driver: the call returns Unsolved and keeps its queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/solve.h"
#include "solver/solver_state.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

// When armed, the next allocation of the program fails.
bool failNextAllocation = false;

}  // namespace

void* operator new(std::size_t size) {
    if (failNextAllocation) {
        failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using AllocationFailure = SolverTest;

TEST_F(AllocationFailure, LeavesTheQueueForTheNextSolveAndReturnsUnsolved) {
    setPuzzle(3, 1, {readClues({3}, 3), readClues({1}, 1), readClues({1}, 1), readClues({1}, 1)});
    buildSolverState(solverTemplate);
    SolverState copy = solverTemplate;
    std::int32_t trialCell = 0;

    // The first allocation in the call is the first line's island buffer.
    failNextAllocation = true;
    EXPECT_EQ(solve(std::move(copy), trialCell), Unsolved);
    EXPECT_FALSE(failNextAllocation);
    EXPECT_EQ(waitingLines(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(textFromCells(solverWork.SolutionGrid), "???");
    EXPECT_FALSE(gameState.clueTable[0].front().fixed);

    // The next solve first examines the four lines left waiting, then its own.
    EXPECT_EQ(solve(solverTemplate, trialCell), Solved);
    EXPECT_TRUE(taskListEmpty());
    EXPECT_EQ(textFromCells(solverWork.SolutionGrid), "###");
}

}  // namespace
