// The TaskList: first in, first out, and a line queued by a step only when it is not waiting.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "solver/task_list.h"

namespace {

using TaskList = SolverTest;
using Lines = std::vector<std::int32_t>;

TEST_F(TaskList, QueueLineAppendsOnlyLinesThatAreNotWaiting) {
    EXPECT_TRUE(queueLine(5));
    EXPECT_TRUE(queueLine(2));
    EXPECT_FALSE(queueLine(5));
    EXPECT_EQ(waitingLines(), (Lines{5, 2}));
    EXPECT_EQ(frontLine(), 5);
}

TEST_F(TaskList, TheFrontEntryCountsAsWaitingUntilItIsRemoved) {
    pushLine(7);
    EXPECT_FALSE(queueLine(7));
    popLine();
    EXPECT_TRUE(taskListEmpty());
    EXPECT_TRUE(queueLine(7));
}

TEST_F(TaskList, PushLineAppendsDuplicatesAndALineWaitsUntilItsLastEntryLeaves) {
    pushLine(1);
    pushLine(1);
    EXPECT_EQ(waitingLines(), (Lines{1, 1}));
    popLine();
    EXPECT_FALSE(queueLine(1));
    popLine();
    EXPECT_TRUE(queueLine(1));
}

}  // namespace
