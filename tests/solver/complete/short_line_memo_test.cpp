// The short-line memo gives back a stored result only for the very cells and line it was
// stored for, and nothing before it is started or after it is started again.
#include <gtest/gtest.h>

#include "solver/complete/short_line_memo.h"

namespace {

// Four cells, all open but the second, which is filled; solved to .##. (a run of 2).
constexpr ShortLine open4{0b1101, 0b1111};
constexpr ShortLine solved4{0b1001, 0b0110};

TEST(ShortLineMemo, RecallsOnlyTheCellsAndLineItStored) {
    ShortLineMemo memo;
    memo.start(2);
    memo.store(0, open4, solved4, true);
    ShortLine result;
    bool solved = false;
    ASSERT_TRUE(memo.recall(0, open4, result, solved));
    EXPECT_TRUE(solved);
    EXPECT_EQ(result.blank, solved4.blank);
    EXPECT_EQ(result.filled, solved4.filled);
    const ShortLine oneCellOff[] = {{0b1100, 0b1111}, {0b1101, 0b0111}};
    for (const ShortLine cells : oneCellOff) {
        EXPECT_FALSE(memo.recall(0, cells, result, solved));
    }
    EXPECT_FALSE(memo.recall(1, open4, result, solved));
}

TEST(ShortLineMemo, AStoredContradictionIsRecalledAsOne) {
    ShortLineMemo memo;
    memo.start(1);
    memo.store(0, {0b000, 0b111}, {}, false);
    ShortLine result;
    bool solved = true;
    ASSERT_TRUE(memo.recall(0, {0b000, 0b111}, result, solved));
    EXPECT_FALSE(solved);
}

TEST(ShortLineMemo, IsOffUntilStartedAndStartingAgainForgets) {
    ShortLineMemo memo;
    EXPECT_FALSE(memo.enabled());
    memo.start(1);
    ASSERT_TRUE(memo.enabled());
    memo.store(0, open4, solved4, true);
    memo.start(1);
    ShortLine result;
    bool solved = false;
    EXPECT_FALSE(memo.recall(0, open4, result, solved));
}

// An empty slot holds no bits; a line of no cells, whose key has none either, never hits it.
TEST(ShortLineMemo, ALineOfNoCellsIsNeverRecalled) {
    ShortLineMemo memo;
    memo.start(1);
    ShortLine result;
    bool solved = false;
    EXPECT_FALSE(memo.recall(0, {}, result, solved));
}

}  // namespace
