// The deadline's time limit over the numbers a caller may pass: none for 0 or less, NaN, the
// infinite and anything beyond a year; a limit of its own seconds for the rest.
#include "solver/complete/deadline.h"

#include <gtest/gtest.h>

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

}  // namespace
