// The deadline's time limit over the numbers a caller may pass (none for 0 or less, NaN, the
// infinite and anything beyond a year), its looks, its stop, and a deadline within another:
// what stops the searches, and what of its budget each kind of look spends.
#include "solver/complete/deadline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>

namespace {

TEST(Deadline, OnlyALimitOfUpToAYearIsKept) {
    struct Case {
        const char* name;
        double seconds;
        bool limited;
    };
    const Case cases[] = {
        {"0.5", 0.5, true},
        {"a year", longestTimeLimitSeconds, true},
        {"1e10", 1e10, false},
        {"1e300", 1e300, false},
        {"inf", std::numeric_limits<double>::infinity(), false},
        {"nan", std::numeric_limits<double>::quiet_NaN(), false},
        {"-1", -1, false},
        {"-inf", -std::numeric_limits<double>::infinity(), false},
        {"0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Deadline deadline(c.seconds);
        EXPECT_FALSE(deadline.passed());
        const double left = deadline.secondsLeft();
        if (c.limited) {
            EXPECT_GT(left, 0.9 * c.seconds);
            EXPECT_LE(left, c.seconds);
        } else {
            EXPECT_GT(left, longestTimeLimitSeconds);
            // What is left makes no limit either, as the portfolio passes it on.
            EXPECT_GT(Deadline(left).secondsLeft(), longestTimeLimitSeconds);
        }
    }
}

// passed() answers false as many times as the budget has looks, then true; overdue() spends
// none of them and says only whether the stop or the time came.
TEST(Deadline, OnlyPassedSpendsTheBudgetOfLooks) {
    const Deadline deadline(0, nullptr, 2);
    EXPECT_FALSE(deadline.overdue());
    EXPECT_FALSE(deadline.passed());
    EXPECT_FALSE(deadline.overdue());
    EXPECT_FALSE(deadline.passed());
    EXPECT_TRUE(deadline.passed());
    EXPECT_FALSE(deadline.overdue());
    EXPECT_GT(deadline.secondsLeft(), 0);
}

TEST(Deadline, AStopEndsItAndEveryDeadlineWithinIt) {
    std::atomic<bool> stop{false};
    const Deadline outer(1000, &stop, 100);
    const Deadline inner(outer, 1000);
    EXPECT_FALSE(inner.passed());
    EXPECT_FALSE(inner.overdue());
    stop = true;
    for (const Deadline* each : {&outer, &inner}) {
        EXPECT_TRUE(each->passed());
        EXPECT_TRUE(each->overdue());
        EXPECT_EQ(each->secondsLeft(), 0);
    }
}

// A deadline within another draws its looks from the other's budget, so that the looks of
// both together never pass the budget.
TEST(Deadline, ADeadlineWithinAnotherSpendsItsLooks) {
    const Deadline outer(0, nullptr, 3);
    const Deadline inner(outer, 0);
    EXPECT_FALSE(inner.passed());
    EXPECT_FALSE(outer.passed());
    EXPECT_FALSE(inner.passed());
    EXPECT_TRUE(inner.passed());
    EXPECT_TRUE(outer.passed());
    // Out of looks is not overdue: neither the time nor the stop came.
    EXPECT_FALSE(inner.overdue());
}

// The sooner of the two limits counts; with neither, the time left is unbounded.
TEST(Deadline, ADeadlineWithinAnotherEndsAtTheSoonerLimit) {
    const Deadline unlimited(0);
    EXPECT_GT(Deadline(unlimited, 0).secondsLeft(), longestTimeLimitSeconds);
    EXPECT_LE(Deadline(unlimited, 10).secondsLeft(), 10);
    const Deadline limited(10);
    EXPECT_LE(Deadline(limited, 1000).secondsLeft(), 10);
    EXPECT_GT(Deadline(limited, 1000).secondsLeft(), 0);
}

}  // namespace
